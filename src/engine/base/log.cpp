/*
 * Sends each log line to standard error, to the observer, or to both. Two atomic flags make those
 * choices without a lock, so a line nobody wants costs no formatting and a wanted one is formatted
 * once.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>
#include <mutex>

namespace zentiq::engine::log {
namespace {

std::atomic<bool> isEnabled = false;
std::atomic<bool> isObserved = false;
std::mutex observerMutex;
Observer observer;

spdlog::logger& logger() {
    static spdlog::logger stderrLogger("zentiq", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    return stderrLogger;
}

spdlog::level::level_enum severity(Level level) {
    switch (level) {
    case Level::Info: return spdlog::level::info;
    case Level::Warning: return spdlog::level::warn;
    // Error and Always both come out as err.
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

void observe(Observer newObserver) {
    const std::scoped_lock lock(observerMutex);
    observer = std::move(newObserver);
    // Set under the lock along with the observer, yet read without it in write, which therefore
    // tests the observer again once it holds the mutex.
    isObserved = bool(observer);
}

void write(Level level, fmt::string_view format, fmt::format_args args) {
    const bool written = level == Level::Always || enabled();
    if (!written && !isObserved)
        return;
    const std::string line = fmt::vformat(format, args);
    if (written)
        logger().log(severity(level), line);
    if (isObserved) {
        // The observer runs with the mutex held, so its calls never overlap, and it must not log
        // or call observe itself.
        const std::scoped_lock lock(observerMutex);
        if (observer)
            observer(level, line);
    }
}

} // namespace zentiq::engine::log
