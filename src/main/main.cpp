#include "app/common.h"
#include "app/ui/art.h"
#include "engine/audio/audio.h"
#include "engine/window.h"
#include "main/application.h"
#include "main/command_line.h"
#include "platform/lifecycle.h"

namespace zentiq {
namespace {

void play(const LaunchOptions& options) {
    Application application(options);
    Window window("Zentiq");
    window.setIcon(art::icon);
    Audio::instance().useSpeaker();

    platform::Lifecycle& lifecycle = platform::Lifecycle::instance();
    window.onHidden = Callback<bool>::unowned([&](bool hidden) { lifecycle.setInBackground(hidden); });
    window.onLowMemory = Callback<>::unowned([&] { lifecycle.onLowMemory.emit(); });

    application.launch();
    window.run([&](double seconds) {
        application.frame(seconds);
        if (application.quitRequested())
            window.close();
    });
    application.quit();
}

} // namespace
} // namespace zentiq

int main(int argc, char** argv) {
    return zentiq::runProgram(zentiq::Program::Game, argc, argv, zentiq::play);
}
