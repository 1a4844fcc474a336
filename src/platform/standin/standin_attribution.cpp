/*
 * Journals attribution events and ad revenue, and plays the part of the service that says where an
 * install came from. initialize stores the listener that start and openThroughLink later call, so
 * it has to come first. The outcome that start reports follows `conversion`: a failure, or an
 * organic install.
 */
#include "platform/standin/standin_attribution.h"

#include "engine/base/log.h"
#include "platform/device.h"
#include "platform/standin/journal.h"

namespace zentiq::platform {
namespace {

// `values` holds the fields the caller has already fixed, and the entries of `params` are then
// added to the same object.
void record(std::string_view name, const AttributionParams& params, Json values = Json::object()) {
    for (const auto& [key, value] : params.entries())
        values.set(key, value);
    Journal::instance().record("attribution", std::string(name), std::move(values));
}

} // namespace

void StandinAttribution::initialize(const std::string&, const std::string&, AttributionListener newListener) {
    listener = std::move(newListener);
}

void StandinAttribution::start() {
    // The listener is looked up when the answer runs, so a later initialize changes who hears it.
    notifier.answer(conversion, [this](bool fails) {
        Notifier::deliver([&] {
            if (fails)
                listener.onConversionDataFail("The stand-in was told to fail");
            else
                listener.onConversionData(R"({"af_status":"Organic"})");
        });
    });
}

void StandinAttribution::openThroughLink(const std::string& attributionData) const {
    Notifier::deliver([&] { listener.onAppOpenAttribution(attributionData); });
}

// The event's name becomes the name of the journal entry, and its parameters become the values.
void StandinAttribution::sendEvent(std::string_view name, const AttributionParams& params) {
    record(name, params);
}

void StandinAttribution::logAdRevenue(const AdRevenue& revenue) {
    record("ad_revenue", revenue.extras,
           Json::object({{"network", revenue.network},
                         {"mediationNetwork", revenue.mediationNetwork},
                         {"revenue", revenue.amount},
                         {"currency", revenue.currency}}));
}

std::string StandinAttribution::installationId() {
    return "standin-" + Device::instance().facts().deviceUniqueIdentifier;
}

void StandinAttribution::log(std::string_view label, std::string_view text) {
    // Silent until setDebug(true), as isDebug starts out false.
    if (isDebug)
        engine::log::info("Attribution {}: {}", label, text);
}

} // namespace zentiq::platform
