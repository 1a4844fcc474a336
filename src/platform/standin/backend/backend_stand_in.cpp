/*
 * Runs a BackendServer inside the process: the constructor sets it up from the settings and a
 * database path, and each request is then passed to it with the current time.
 */
#include "platform/standin/backend/backend_stand_in.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace zentiq::platform {

namespace {

constexpr auto databaseFile = "backend.sqlite";

} // namespace

BackendStandIn::BackendStandIn()
    : server({.path = Files::instance().path(databaseFile),
              .socialKey = settings().text("standInSocialKey"),
              .welcomeGift = settings()["standInWelcomeGift"].asInt(),
              .onDamaged = [] { Files::instance().keepAside(databaseFile); }}) {}

std::string BackendStandIn::answer(const HttpRequest& request) {
    return server.answer(request, now());
}

} // namespace zentiq::platform
