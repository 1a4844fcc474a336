#include "drive/driven_game.h"

#include "platform/clock.h"
#include "platform/parse.h"

namespace zentiq {

DrivenGame::DrivenGame(LaunchOptions options) : options(std::move(options)) {
    startApplication();
}

DrivenGame::~DrivenGame() {
    if (application_)
        application_->quit();
}

void DrivenGame::startApplication() {
    application_ = std::make_unique<Application>(options);
    driver_ = std::make_unique<Driver>(*application_);
    driver_->afterFrame = [this] {
        if (afterFrame)
            afterFrame();
    };
}

Json DrivenGame::run(std::string_view line) {
    if (platform::trim(line) != "restart")
        return driver_->run(line);
    try {
        restart();
        return Json::object({{"ok", true}});
    } catch (const std::exception& error) {
        return Json::object({{"ok", false}, {"error", error.what()}});
    }
}

void DrivenGame::restart() {
    const bool wasLaunched = application_->launched();
    application_->quit();
    options.now = now();
    // The same seed would hand out the same ids again.
    options.seed = options.seed.value_or(0) + 1;
    driver_.reset();
    application_.reset();
    startApplication();
    if (wasLaunched)
        driver_->launch();
}

} // namespace zentiq
