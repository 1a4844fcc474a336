#pragma once

#include "engine/base/instance.h"
#include "platform/date_time.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zentiq::platform {

/// Small values that outlive the process. A key that is missing, or holds another type, reads as the fallback.
class Preferences : public engine::Instance<Preferences> {
public:
    using Value = std::variant<int, float, std::string>;

    virtual ~Preferences() = default;

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    DateTime getDateTime(std::string_view key, DateTime fallback = {}) const;

    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    /// Kept as the decimal text of the serialised form.
    void setDateTime(std::string_view key, DateTime value);

    bool has(std::string_view key) const { return find(key) != nullptr; }

    /// Null when missing; good until the next change.
    virtual const Value* find(std::string_view key) const = 0;
    virtual std::vector<std::string> keys() const = 0;
    virtual void set(std::string_view key, Value value) = 0;
    virtual void remove(std::string_view key) = 0;
    virtual void removeAll() = 0;
    /// Stores whatever is not stored yet.
    virtual void flush() = 0;
};

inline Preferences& prefs() {
    return Preferences::instance();
}

} // namespace zentiq::platform
