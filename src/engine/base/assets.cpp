/*
 * Locates the asset folder from the program's own path and resolves every file name against it.
 */
#include "engine/base/assets.h"

#include <fstream>
#include <sstream>

namespace zentiq::engine::assets {
namespace {

// The link names the running program, so the working directory does not matter: /opt/game/bin/play
// without assets beside it gives /opt/game/share/zentiq.
std::filesystem::path findRoot() {
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto beside = programFolder / "assets";
    return std::filesystem::is_directory(beside) ? beside : programFolder.parent_path() / "share" / "zentiq";
}

} // namespace

std::filesystem::path path(std::string_view name) {
    // Searched for once, at the first call, and kept from then on.
    static const std::filesystem::path root = findRoot();
    return root / name;
}

std::string read(std::string_view name) {
    const std::ifstream file(path(name), std::ios::binary);
    if (!file)
        throw std::runtime_error("Missing game file " + path(name).string());
    std::ostringstream content;
    // An empty file yields an empty string, as inserting nothing only sets the stream's fail bit.
    content << file.rdbuf();
    return std::move(content).str();
}

void checkInstalled() {
    std::istringstream listing(read("manifest.txt"));
    for (std::string name; std::getline(listing, name);)
        if (!name.empty() && !std::filesystem::exists(path(name)))
            throw std::runtime_error("Missing game file " + path(name).string());
}

} // namespace zentiq::engine::assets
