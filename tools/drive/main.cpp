#include "drive/driver.h"
#include "main/command_line.h"

#include <iostream>

namespace zentiq {
namespace {

void answerCommands(const LaunchOptions& options) {
    Application application(options);
    Driver driver(application);
    for (std::string line; std::getline(std::cin, line);)
        std::cout << driver.run(line).dump() << std::endl;
    application.quit();
}

} // namespace
} // namespace zentiq

int main(int argc, char** argv) {
    return zentiq::runProgram(zentiq::Program::Driver, argc, argv, zentiq::answerCommands);
}
