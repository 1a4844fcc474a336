/*
 * Runs the backend inside the process, on a database file, and claims the two server addresses
 * from the settings. For each request WebService::send asks mannerFor first and then, if the
 * request gets through, answer.
 */
#include "platform/standin/standin_backend.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace zentiq::platform {

namespace {

// The server opens this name and keepAside moves it when damaged, so both must use the same one.
constexpr auto databaseFile = "backend.sqlite";

} // namespace

StandinBackend::StandinBackend()
    : server({.path = Files::instance().path(databaseFile),
              .socialKey = settings().text("standInSocialKey"),
              .welcomeGift = settings()["standInWelcomeGift"].asInt(),
              .onDamaged = [] { Files::instance().keepAside(databaseFile); }}) {
    standInFor(settings().text("VESKAPIServerURL"));
    standInFor(settings().text("VESKContentServer"));
}

void StandinBackend::beHostile(std::optional<uint64_t> seed) {
    hostile.reset();
    if (seed)
        hostile.emplace(*seed);
}

std::string StandinBackend::answer(const HttpRequest& request) {
    // The server handles the request before the body is distorted, so its effects are real even
    // when the reply is spoilt.
    const std::string body = server.answer(request, now());
    return hostile ? hostile->distort(body) : body;
}

Notifier::Manner StandinBackend::mannerFor(const HttpRequest& request) {
    return hostile ? hostile->manner(request.timeout) : manner;
}

} // namespace zentiq::platform
