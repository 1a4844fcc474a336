#include "engine/message_box.h"

#include <SDL.h>

#include <cstdlib>

namespace zentiq::engine {
namespace {

bool hasDisplay() {
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

} // namespace

void showErrorBox(const std::string& title, const std::string& message) {
    // A box that cannot open may still write its complaint, and the player's one line is already on stderr.
    if (hasDisplay())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

} // namespace zentiq::engine
