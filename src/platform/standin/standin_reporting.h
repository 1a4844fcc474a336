/*
 * Declares four reporters that keep the ids they are given in public fields, where a caller can
 * read them back. The ids are not added to the journal entries.
 */
#pragma once

#include "platform/analytics.h"
#include "platform/crash_reporter.h"
#include "platform/standin/notifier.h"

// These write to the journal and send nothing anywhere.
namespace zentiq::platform {

// Overriding one logEvent would hide any other overload of the base, so the using-declaration
// brings them back into view.
class StandinAnalytics : public Analytics {
public:
    using Analytics::logEvent;

    void checkAndFixDependencies(engine::Callback<int> done) override;
    void setUserId(const std::string& id) override { userId = id; }
    void logEvent(std::string_view name, const std::vector<AnalyticsParam>& params) override;

    // Decides whether checkAndFixDependencies reports success or failure.
    Notifier::Manner check;
    std::string userId;

private:
    Notifier notifier;
};

class StandinEngineAnalytics : public EngineAnalytics {
public:
    void customEvent(std::string_view name) override;
};

class StandinProgression : public Progression {
public:
    void setCustomId(const std::string& id) override { customId = id; }
    void initialize() override { isInitialized = true; }
    void logCompleted(std::string_view name) override;

    std::string customId;
    // Set by initialize and not consulted by logCompleted, which records either way.
    bool isInitialized = false;
};

class StandinCrashReporter : public CrashReporter {
public:
    void setUserId(const std::string& id) override { userId = id; }
    void recordException(std::string_view message) override;
    void log(std::string_view line) override;
    bool isCollectionEnabled() const override { return true; }

    std::string userId;
};

} // namespace zentiq::platform
