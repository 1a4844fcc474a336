#include "platform/standin/standin_backend.h"

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace zentiq::platform {

namespace {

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

std::string StandinBackend::answer(const HttpRequest& request) {
    return server.answer(request, now());
}

} // namespace zentiq::platform
