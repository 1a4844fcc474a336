#pragma once

#include "engine/base/callback.h"
#include "engine/base/instance.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zentiq::platform {

/// The events that the analytics service knows by name.
namespace StandardEvents {
inline constexpr std::string_view earnVirtualCurrency = "earn_virtual_currency";
inline constexpr std::string_view spendVirtualCurrency = "spend_virtual_currency";
inline constexpr std::string_view login = "login";
inline constexpr std::string_view share = "share";
inline constexpr std::string_view tutorialBegin = "tutorial_begin";
inline constexpr std::string_view tutorialComplete = "tutorial_complete";
} // namespace StandardEvents

struct AnalyticsParam {
    std::string name;
    std::variant<int, double, std::string> value;
};

/// The analytics service. Safe to call from any thread.
class Analytics : public engine::Instance<Analytics> {
public:
    /// The dependency status that means the service can run.
    static constexpr int available = 0;

    virtual ~Analytics() = default;

    /// Gives `done` the dependency status, later and on a worker thread.
    virtual void checkAndFixDependencies(engine::Callback<int> done) = 0;
    virtual void setUserId(const std::string& userId) = 0;
    virtual void logEvent(std::string_view name, const std::vector<AnalyticsParam>& params) = 0;

    void logEvent(std::string_view name) { logEvent(name, {}); }
    void logEvent(std::string_view name, std::string_view parameter, int value) {
        logEvent(name, {AnalyticsParam{std::string(parameter), value}});
    }
};

/// The engine's own usage statistics.
class EngineAnalytics : public engine::Instance<EngineAnalytics> {
public:
    virtual ~EngineAnalytics() = default;

    virtual void customEvent(std::string_view name) = 0;
};

/// The service that follows how far players get.
class Progression : public engine::Instance<Progression> {
public:
    virtual ~Progression() = default;

    virtual void setCustomId(const std::string& id) = 0;
    virtual void initialize() = 0;
    /// A progression event with the status "complete".
    virtual void logCompleted(std::string_view name) = 0;
};

} // namespace zentiq::platform
