#pragma once

namespace zentiq::SceneNames {

inline constexpr auto splash = "Splash";
inline constexpr auto home = "Home";
inline constexpr auto game = "Game";
/// A hop on the way to `Globals::nextScene`, so that a scene starts again from nothing.
inline constexpr auto empty = "Empty";

} // namespace zentiq::SceneNames
