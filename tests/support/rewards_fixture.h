#pragma once

#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "app/storage/database_manager.h"
#include "platform/standin/standin_backend.h"
#include "support/game_test.h"

#include <algorithm>

namespace zentiq {

/// A new guest with 300 diamonds, on Wednesday 2026-03-04 at 10:00. A video is loaded after the first `wait`.
class RewardsFixture : public GameTest {
protected:
    static constexpr double minute = 60;
    static constexpr double hour = 60 * minute;
    static constexpr double day = 24 * hour;

    explicit RewardsFixture(Json settings = {}) : GameTest(std::move(settings)) { startUp(); }

    void relaunch() {
        restart();
        startUp();
    }

    /// The balance as a restart would find it.
    static int storedStars() { return database().GetUserProfile()->stars; }
    static platform::StandinBackend& backend() { return platform::StandinBackend::instance(); }

    /// How many requests of that name have gone to the backend.
    long calls(std::string_view name) const { return std::ranges::count(callNames, name); }

    /// The parameters of each event of that name that went to that service.
    std::vector<Json> sent(std::string_view service, std::string_view name) const {
        std::vector<Json> params;
        for (const auto& event : events(name))
            if (event.service == service)
                params.push_back(event.params);
        return params;
    }

private:
    void startUp() {
        app().appStartUp({});
        backend().onRequest.connect({&owner, [this](const platform::HttpRequest& request) {
                                         callNames.push_back(request.field("apiSubType"));
                                     }});
    }

    std::vector<std::string> callNames;
};

} // namespace zentiq
