#include "engine/message_box.h"

#include "engine/base/log.h"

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
    // The player's line is already on stderr. Without a word on why no box came, a desktop that lacks what the box
    // is drawn with would look like a game that failed to say anything.
    if (hasDisplay() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0)
        log::always("No box could show this ({}): it is drawn with the X core fonts, or by zenity", SDL_GetError());
}

} // namespace zentiq::engine
