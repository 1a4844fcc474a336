#pragma once

#include "platform/attribution.h"
#include "platform/standin/notifier.h"

namespace zentiq::platform {

/// Writes events to the journal. No campaign brought this install, and it says so.
class StandinAttribution : public Attribution {
public:
    void initialize(const std::string& devKey, const std::string& appId, AttributionListener listener) override;
    void setCustomerUserId(const std::string& userId) override { customerUserId = userId; }
    void setDebug(bool debug) override { isDebug = debug; }
    void start() override;
    void startAdRevenue() override {}

    void sendEvent(std::string_view name, const AttributionParams& params) override;
    void logAdRevenue(const AdRevenue& revenue) override;
    std::string installationId() override;
    void log(std::string_view label, std::string_view text) override;

    /// As when the player opens the game through a campaign's link.
    void openThroughLink(const std::string& attributionData) const;

    Notifier::Manner conversion;
    std::string customerUserId;

private:
    Notifier notifier;
    AttributionListener listener;
    bool isDebug = false;
};

} // namespace zentiq::platform
