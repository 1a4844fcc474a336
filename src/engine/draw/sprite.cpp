/*
 * Makes sprites from text that need not outlive the call: their names point into a set that lasts
 * until exit.
 */
#include "engine/draw/sprite.h"

#include <set>
#include <string>

namespace zentiq::engine {
namespace {

// Set elements never move, so views given out earlier stay valid as more are added.
std::string_view keep(std::string_view text) {
    static std::set<std::string, std::less<>> names;
    return *names.emplace(text).first;
}

} // namespace

Sprite Sprite::emoji(std::string_view characters) {
    return {keep(characters), 0, Kind::Emoji};
}

Sprite Sprite::named(std::string_view path) {
    return {keep(path)};
}

} // namespace zentiq::engine
