#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>

namespace zentiq::engine::log {
namespace {

std::atomic<bool> isEnabled = false;

spdlog::logger& logger() {
    static spdlog::logger stderrLogger("zentiq", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    return stderrLogger;
}

spdlog::level::level_enum severity(Level level) {
    switch (level) {
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    default: return spdlog::level::err;
    }
}

} // namespace

void setEnabled(bool enabled) {
    isEnabled = enabled;
}

bool enabled() {
    return isEnabled;
}

void write(Level level, fmt::string_view format, fmt::format_args args) {
    if (level == Level::Always || enabled())
        logger().log(severity(level), fmt::vformat(format, args));
}

} // namespace zentiq::engine::log
