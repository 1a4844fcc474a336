#include "drive/driven_game.h"
#include "main/command_line.h"

#include <iostream>

namespace zentiq {
namespace {

void answerCommands(const LaunchOptions& options) {
    DrivenGame game(options);
    for (std::string line; std::getline(std::cin, line);) {
        std::cout << game.run(line).dump() << std::endl;
        // A game that cannot start would only answer every later command with the same error.
        if (const auto& failure = game.launchFailure())
            throw std::runtime_error(*failure);
    }
}

} // namespace
} // namespace zentiq

int main(int argc, char** argv) {
    return zentiq::runProgram(zentiq::Program::Driver, argc, argv, zentiq::answerCommands);
}
