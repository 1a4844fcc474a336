/*
 * Passes a message to the log when its type equals `currentLogType`, or whatever its type while
 * that is `All`, the default.
 */
#pragma once

#include "app/common.h"

#include <string_view>

namespace zentiq {

/// A log that lets one category through, or all of them.
class DebugLogsManager : public Instance<DebugLogsManager> {
public:
    enum class LogType { All, None, GamePlay, Home, DB, FB, Ads, FrameByFrameBlockMovement };

    void ShowDebugLog(std::string_view str, LogType type) const {
        if (shows(type))
            log::info("{}", str);
    }

    void ShowDebugLogError(std::string_view str, LogType type) const {
        if (shows(type))
            log::error("{}", str);
    }

    LogType currentLogType = LogType::All;

private:
    // With `Ads` selected, an `Ads` message is shown and a `Home` one dropped; a message typed
    // `All` shows only while `All` is selected.
    bool shows(LogType type) const { return currentLogType == LogType::All || currentLogType == type; }
};

} // namespace zentiq
