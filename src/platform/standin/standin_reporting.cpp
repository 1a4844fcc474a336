/*
 * Turns each analytics, progression and crash call into one journal entry, filed under a service
 * name. The dependency check is the exception: it writes nothing and answers through the notifier.
 */
#include "platform/standin/standin_reporting.h"

#include "platform/standin/journal.h"

namespace zentiq::platform {
namespace {

constexpr int dependenciesUnavailable = 1;

void record(const char* service, std::string_view name, Json params = Json::object()) {
    Journal::instance().record(service, std::string(name), std::move(params));
}

} // namespace

void StandinAnalytics::checkAndFixDependencies(engine::Callback<int> done) {
    // `done` is copied into the lambda because the answer can come after this call has returned.
    notifier.answer(
        check, [done](bool fails) { Notifier::deliver([&] { done(fails ? dependenciesUnavailable : available); }); });
}

void StandinAnalytics::logEvent(std::string_view name, const std::vector<AnalyticsParam>& params) {
    Json values = Json::object();
    // The visit hands each value over in its own type, so a number is not turned into text.
    for (const AnalyticsParam& param : params)
        std::visit([&](const auto& value) { values.set(param.name, value); }, param.value);
    record("analytics", name, std::move(values));
}

void StandinEngineAnalytics::customEvent(std::string_view name) {
    record("engine", name);
}

void StandinProgression::logCompleted(std::string_view name) {
    record("progression", name, Json::object({{"status", "complete"}}));
}

void StandinCrashReporter::recordException(std::string_view message) {
    // Exceptions and log lines share the "crash" service and are told apart by the entry's name.
    record("crash", "exception", Json::object({{"message", message}}));
}

void StandinCrashReporter::log(std::string_view line) {
    record("crash", "log", Json::object({{"message", line}}));
}

} // namespace zentiq::platform
