#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// The log goes to standard error. It is off for players, who only see what `always` says.
namespace zentiq::engine::log {

enum class Level { Info, Warning, Error, Always };

void setEnabled(bool enabled);
bool enabled();
void write(Level level, fmt::string_view format, fmt::format_args args);

/// Sees every line, written or not, from any thread: for checks from outside, such as the soak's. Empty stops it.
using Observer = std::function<void(Level, const std::string&)>;
void observe(Observer observer);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, format, fmt::make_format_args(args...));
}

template <class... Args>
void always(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Always, format, fmt::make_format_args(args...));
}

} // namespace zentiq::engine::log
