#include "app/common.h"
#include "app/ui/art.h"
#include "app/ui/kit/look.h"
#include "engine/audio/audio.h"
#include "engine/window.h"
#include "main/application.h"
#include "main/command_line.h"
#include "platform/lifecycle.h"

#include <malloc.h>

namespace zentiq {
namespace {

void play(const LaunchOptions& options) {
    Application application(options);
    Window window("Zentiq");
    // A phone shows its launch screen at once; the splash then draws over the same colour.
    window.showGround(palette::ground);
    window.setIcon(art::icon);
    const SpeakerInUse speaker;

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
    // Pictures pass through large buffers on their way to the renderer. By default the heap would keep that room.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    return zentiq::runProgram(zentiq::Program::Game, argc, argv, zentiq::play);
}
