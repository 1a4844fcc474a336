#include "platform/desktop/desktop_links.h"

#include "engine/base/log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

namespace zentiq::platform {

void DesktopLinks::launch(std::string_view url) {
    // An opener may run for as long as the browser does, so the finished ones are collected here.
    std::erase_if(openers, [](pid_t opener) { return ::waitpid(opener, nullptr, WNOHANG) != 0; });

    std::string program = "xdg-open";
    std::string address(url);
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};
    pid_t opener = 0;
    if (::posix_spawnp(&opener, program.c_str(), nullptr, nullptr, arguments.data(), environ) == 0)
        openers.push_back(opener);
    else
        engine::log::always("There is no xdg-open to open {}", url);
}

} // namespace zentiq::platform
