/*
 * Ties the lifetime of the whole game together in stages: the constructor makes the device and
 * outside services, startServices adds the game's services and scenes, and launch loads the first
 * scene. After that, frame drives the stage until quit.
 */
#include "main/application.h"

#include "app/scene_names.h"
#include "engine/runtime.h"
#include "engine/scene/stage.h"
#include "main/device_services.h"
#include "main/game_services.h"
#include "main/outside_services.h"
#include "main/scenes.h"
#include "platform/standin/virtual_clock.h"

namespace zentiq {
namespace {

constexpr double realSecondsPerRequest = 2;

} // namespace

// Members are built from top to bottom and destroyed in reverse, so the game services go before
// the stage and the device they rely on.
struct Application::Parts {
    explicit Parts(const LaunchOptions& options)
        : options(options), device(options),
          stage({static_cast<float>(options.displaySize.width), static_cast<float>(options.displaySize.height)}) {}

    LaunchOptions options;
    engine::Runtime runtime;
    DeviceServices device;
    Stage stage;
    OutsideServices outside;
    std::unique_ptr<GameServices> game;
    bool hasQuit = false;
};

Application::Application(const LaunchOptions& options) : parts(std::make_unique<Parts>(options)) {}

Application::~Application() {
    // The scene must go while the game services still exist, because the stage itself is destroyed
    // after them.
    parts->stage.unloadScene();
}

void Application::startServices() {
    if (launched())
        return;
    parts->game = std::make_unique<GameServices>();
    addScenes(parts->stage);
}

void Application::launch() {
    startServices();
    // A scene that is already loaded makes a second launch do nothing.
    if (!parts->stage.sceneName().empty())
        return;
    parts->stage.loadScene(SceneNames::splash);
    parts->stage.frame(0);
}

bool Application::launched() const {
    return parts->game != nullptr;
}

void Application::frame(double seconds) {
    if (parts->options.headless) {
        parts->device.curl.waitForReplies(realSecondsPerRequest);
        standIn<platform::VirtualClock>().advance(seconds);
    }
    parts->stage.frame(seconds);
}

bool Application::quitRequested() const {
    return parts->device.device.quitRequested();
}

void Application::quit() {
    if (std::exchange(parts->hasQuit, true))
        return;
    // Listeners may still write preferences, so the flush comes after them.
    parts->device.lifecycle.onQuit.emit();
    parts->device.preferences.flush();
}

} // namespace zentiq
