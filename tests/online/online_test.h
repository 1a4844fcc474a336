#pragma once

#include "app/app_manager.h"
#include "app/constants.h"
#include "app/globals.h"
#include "online/backend/vesk_http_request.h"
#include "platform/standin/standin_backend.h"
#include "platform/standin/standin_social_login.h"
#include "support/game_test.h"

#include <gmock/gmock.h>

namespace zentiq {

/// A game that has started up and whose first calls have been answered, with callbacks that note what they get.
class OnlineTest : public GameTest {
protected:
    explicit OnlineTest(Json settings = {}) : GameTest(std::move(settings)) { startUp(); }

    void startUp() {
        app().appStartUp({});
        settle();
    }

    /// Long enough for a chain of calls that each wait for the last.
    void settle() { wait(0.2); }

    CallBackDelegate noteResult() {
        return {&owner, [this](int status, const BackendResult& given) {
                    statuses.push_back(status);
                    result = given;
                }};
    }

    StatusCallBackDelegate noteStatus() {
        return {&owner, [this](int status) { statuses.push_back(status); }};
    }

    /// What the callbacks got since the last time, once everything has been answered.
    std::vector<int> reports() {
        settle();
        return std::exchange(statuses, {});
    }

    static platform::StandinBackend& backend() { return standIn<platform::StandinBackend>(); }
    static platform::StandinSocialLogin& social() { return standIn<platform::StandinSocialLogin>(); }
    static std::string accepted(std::string_view data) { return fmt::format(R"({{"status":100,"data":{}}})", data); }

    const std::vector<int> succeeded{Constants::Success};
    const std::vector<int> failed{Constants::Failure};
    std::vector<int> statuses;
    BackendResult result;
};

} // namespace zentiq
