/*
 * Builds the typed reads on the one virtual `find`, and keeps a date as decimal text, so a store
 * has to hold only the three types of `Value`.
 */
#include "platform/preferences.h"

#include "platform/parse.h"

namespace zentiq::platform {
namespace {

template <class T>
T valueOr(const Preferences::Value* value, T fallback) {
    // `get_if` gives null for a null `value` as well as for another held type, so both end in the
    // fallback.
    const T* held = std::get_if<T>(value);
    return held ? *held : fallback;
}

} // namespace

int Preferences::getInt(std::string_view key, int fallback) const {
    return valueOr(find(key), fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    return valueOr(find(key), fallback);
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    return valueOr(find(key), std::string(fallback));
}

DateTime Preferences::getDateTime(std::string_view key, DateTime fallback) const {
    // A missing key reads as empty text, which is no number, so it ends in the fallback like any
    // malformed text.
    const auto serialised = parseInt64(getString(key));
    return serialised ? DateTime::fromSerialised(*serialised).value_or(fallback) : fallback;
}

void Preferences::setDateTime(std::string_view key, DateTime value) {
    set(key, std::to_string(value.serialised()));
}

} // namespace zentiq::platform
