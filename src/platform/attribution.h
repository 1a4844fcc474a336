#pragma once

#include "engine/base/callback.h"
#include "engine/base/instance.h"

#include <string>
#include <string_view>
#include <vector>

namespace zentiq::platform {

/// Texts by key, in the order in which the keys were first set.
class AttributionParams {
public:
    struct Entry {
        std::string key;
        std::string value;
    };

    AttributionParams() = default;
    AttributionParams(std::initializer_list<Entry> entries) : entries_(entries) {}

    /// Adds the key, or replaces its value.
    AttributionParams& set(std::string_view key, std::string value);
    AttributionParams& set(std::string_view key, int value) { return set(key, std::to_string(value)); }

    /// Null when the key is missing.
    const std::string* find(std::string_view key) const;
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

/// The data is a JSON object as text. These may be called on any thread.
struct AttributionListener {
    engine::Callback<std::string> onConversionData;
    engine::Callback<std::string> onConversionDataFail;
    engine::Callback<std::string> onAppOpenAttribution;
    engine::Callback<std::string> onAppOpenAttributionFailure;
};

struct AdRevenue {
    std::string network;
    std::string mediationNetwork;
    double amount = 0;
    std::string currency;
    AttributionParams extras;
};

/// The service that tells which campaign brought an install, and what its players went on to do. Main thread only.
class Attribution : public engine::Instance<Attribution> {
public:
    virtual ~Attribution() = default;

    virtual void initialize(const std::string& devKey, const std::string& appId, AttributionListener listener) = 0;
    virtual void setCustomerUserId(const std::string& userId) = 0;
    virtual void setDebug(bool debug) = 0;
    virtual void start() = 0;
    virtual void startAdRevenue() = 0;

    virtual void sendEvent(std::string_view name, const AttributionParams& params = {}) = 0;
    virtual void logAdRevenue(const AdRevenue& revenue) = 0;

    /// The service's id of this installation.
    virtual std::string installationId() = 0;
    /// Writes to the service's own log.
    virtual void log(std::string_view label, std::string_view text) = 0;
};

} // namespace zentiq::platform
