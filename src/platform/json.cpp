/*
 * Stores a JSON value in a variant and converts between its types leniently. Lookups, sizes and
 * edits all go through `items`, `members` and `findMember`, which treat a value of another type as
 * an empty container. A failed lookup therefore yields a null that can itself be indexed, and a
 * chain of lookups needs no checks in between.
 */
#include "platform/json.h"

#include "platform/parse.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace zentiq::platform {
namespace {

// Lookups return references, so what they give for a missing item or member has to outlive the
// call.
const Json null;
const Json::Array noItems;
const Json::Object noMembers;

/// Of two members with one name the later counts.
template <class Members>
auto* findMember(Members& members, std::string_view key) {
    // Searched from the end: in {"a":1,"a":2} the key "a" finds 2.
    const auto found = std::find_if(members.rbegin(), members.rend(), [key](auto& each) { return each.first == key; });
    return found == members.rend() ? nullptr : &found->second;
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value(value) {}
Json::Json(int64_t value) : value(value) {}
// The float's shortest text is read back as a double. NaN and infinity, which `parseDouble`
// refuses, are widened directly instead.
Json::Json(float value) : value(parseDouble(fmt::format("{}", value)).value_or(value)) {}
Json::Json(double value) : value(value) {}
Json::Json(std::string value) : value(std::move(value)) {}
Json::Json(std::string_view value) : value(std::string(value)) {}
Json::Json(const char* value) : value(std::string(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking `other` by value completes the copy before the old content goes, so `json = json["data"]`
// works although the source lies inside the target.
Json& Json::operator=(Json other) noexcept {
    value = std::move(other.value);
    return *this;
}

Json Json::array(Array items) {
    Json json;
    json.value = std::move(items);
    return json;
}

Json Json::object(Object members) {
    Json json;
    json.value = std::move(members);
    return json;
}

bool Json::isNull() const {
    return std::holds_alternative<std::nullptr_t>(value);
}

bool Json::isBool() const {
    return std::holds_alternative<bool>(value);
}

bool Json::isNumber() const {
    return isInteger() || std::holds_alternative<double>(value);
}

bool Json::isInteger() const {
    return std::holds_alternative<int64_t>(value);
}

bool Json::isString() const {
    return std::holds_alternative<std::string>(value);
}

bool Json::isArray() const {
    return std::holds_alternative<Array>(value);
}

bool Json::isObject() const {
    return std::holds_alternative<Object>(value);
}

std::optional<int> Json::toInt() const {
    const auto whole = toInt64();
    // 3000000000 is whole but beyond an int, so it gives nothing rather than a wrapped number.
    return whole && std::in_range<int>(*whole) ? std::optional(static_cast<int>(*whole)) : std::nullopt;
}

std::optional<int64_t> Json::toInt64() const {
    if (const auto* whole = std::get_if<int64_t>(&value))
        return *whole;
    // A text must spell an integer: "2.0" gives nothing, although the number 2.0 gives 2.
    if (const auto* text = std::get_if<std::string>(&value))
        return parseInt64(*text);
    // The bound is strict because 2^63 is one more than the largest int64_t, and casting it would
    // be undefined. NaN fails the comparison with itself, infinity fails the bound.
    if (const auto* real = std::get_if<double>(&value); real && std::trunc(*real) == *real && std::abs(*real) < 0x1p63)
        return static_cast<int64_t>(*real);
    return std::nullopt;
}

std::optional<double> Json::toDouble() const {
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    if (const auto* whole = std::get_if<int64_t>(&value))
        return static_cast<double>(*whole);
    if (const auto* text = std::get_if<std::string>(&value))
        return parseDouble(*text);
    return std::nullopt;
}

std::optional<bool> Json::toBool() const {
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag;
    // Covers texts that spell numbers too, so "0" is false and "0.5" is true before the words are
    // tried.
    if (const auto number = toDouble())
        return *number != 0;
    if (const std::string word = isString() ? toLower(asString()) : ""; word == "true" || word == "false")
        return word == "true";
    return std::nullopt;
}

std::string Json::asString(std::string_view fallback) const {
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    // An empty text is not null, so it comes back empty and the fallback is not used.
    return isNull() ? std::string(fallback) : dump();
}

// The reference points into this value or to the shared null. Adding a member can move the others
// and leave it dangling.
const Json& Json::operator[](std::string_view key) const {
    const Json* member = findMember(members(), key);
    return member ? *member : null;
}

const Json& Json::operator[](size_t index) const {
    return index < items().size() ? items()[index] : null;
}

bool Json::has(std::string_view key) const {
    return findMember(members(), key) != nullptr;
}

size_t Json::size() const {
    // At least one of the two is empty, so the sum is the count of the other; a text or number has
    // size 0.
    return items().size() + members().size();
}

const Json::Array& Json::items() const {
    return isArray() ? std::get<Array>(value) : noItems;
}

const Json::Object& Json::members() const {
    return isObject() ? std::get<Object>(value) : noMembers;
}

Json& Json::set(std::string_view key, Json member) {
    // `emplace` discards what was there, so setting a member on an array or a text loses its
    // content.
    Object& all = isObject() ? std::get<Object>(value) : value.emplace<Object>();
    // Among duplicates this changes the last one, which is the one that lookups see.
    if (Json* existing = findMember(all, key))
        *existing = std::move(member);
    else
        all.emplace_back(key, std::move(member));
    return *this;
}

Json& Json::push(Json item) {
    (isArray() ? std::get<Array>(value) : value.emplace<Array>()).push_back(std::move(item));
    return *this;
}

void Json::erase(std::string_view key) {
    // Removes every duplicate, since an earlier one would otherwise show up in the next lookup.
    if (auto* all = std::get_if<Object>(&value))
        std::erase_if(*all, [key](const Member& each) { return each.first == key; });
}

// Spelled out: clang 14 crashes on the defaulted comparison of a variant that holds its own type.
bool Json::operator==(const Json& other) const {
    // `std::get` below would throw on a different type. It also means that the integer 1 and the
    // real 1.0 are unequal.
    if (value.index() != other.value.index())
        return false;
    const auto sameAsOther = [&](const auto& mine) {
        return mine == std::get<std::decay_t<decltype(mine)>>(other.value);
    };
    return std::visit(sameAsOther, value);
}

} // namespace zentiq::platform
