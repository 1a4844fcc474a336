#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace zentiq {

/// Puts the device in another time zone for as long as it lives.
class TimeZone {
public:
    explicit TimeZone(const char* name) {
        if (const char* current = std::getenv("TZ"))
            home = current;
        moveTo(name);
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;
    ~TimeZone() { moveTo(home ? home->c_str() : nullptr); }

private:
    static void moveTo(const char* name) {
        name ? ::setenv("TZ", name, 1) : ::unsetenv("TZ");
        ::tzset();
    }

    std::optional<std::string> home;
};

} // namespace zentiq
