#pragma once

#include "main/launch_options.h"

#include <functional>

namespace zentiq {

enum class Program { Game, Driver };

/// The body of a `main`: reads the options, runs `run` with them and gives the exit status. A bad option, or an
/// exception that escapes, becomes one line on standard error.
int runProgram(Program program, int argc, const char* const* argv,
               const std::function<void(const LaunchOptions&)>& run);

} // namespace zentiq
