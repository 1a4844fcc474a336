#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The files packaged with the game. They lie in `assets` beside the program, or in `../share/zentiq` once installed.
namespace zentiq::engine::assets {

std::filesystem::path path(std::string_view name);
/// Throws, naming the file, when it is missing.
std::string read(std::string_view name);
/// Throws, naming the first file that the build packaged and that is missing now.
void checkInstalled();

} // namespace zentiq::engine::assets
