#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace zentiq::platform {

/// A JSON value whose objects keep their order. Reading never throws: what is missing is null, and what is of the
/// wrong type gives the fallback.
///
///     Json::object({{"userId", id}, {"ranks", Json::array({1, 2})}}).dump()
///     reply["data"][0]["stars"].asInt()
class Json {
public:
    using Array = std::vector<Json>;
    using Member = std::pair<std::string, Json>;
    using Object = std::vector<Member>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<int64_t>(value)) {}
    /// Written with the digits of a float: 0.1, not 0.10000000149.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);

    // Out of line, which keeps the variant's machinery out of every file that holds a value.
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json array(Array items = {});
    static Json object(Object members = {});
    template <class Range>
    static Json arrayOf(const Range& range) {
        return array(Array(range.begin(), range.end()));
    }

    /// Nothing when the text is malformed or nested absurdly deep.
    static std::optional<Json> parse(std::string_view text);
    /// Compact text. Bytes that are not UTF-8 are replaced.
    std::string dump() const;

    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isInteger() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    /// A number, or a text that spells one; nothing unless it is whole and fits.
    std::optional<int> toInt() const;
    std::optional<int64_t> toInt64() const;
    std::optional<double> toDouble() const;
    /// Also a number, and the texts "true" and "false" in any case.
    std::optional<bool> toBool() const;

    int asInt(int fallback = 0) const { return toInt().value_or(fallback); }
    int64_t asInt64(int64_t fallback = 0) const { return toInt64().value_or(fallback); }
    double asDouble(double fallback = 0) const { return toDouble().value_or(fallback); }
    bool asBool(bool fallback = false) const { return toBool().value_or(fallback); }
    /// A text without its quotes, the fallback for null, and anything else as it is dumped.
    std::string asString(std::string_view fallback = {}) const;

    const Json& operator[](std::string_view key) const;
    const Json& operator[](size_t index) const;
    bool has(std::string_view key) const;
    /// The number of items or members.
    size_t size() const;
    /// Empty unless this is an array.
    const Array& items() const;
    /// Empty unless this is an object.
    const Object& members() const;

    /// Replaces the member in place, or adds it at the end. What was not an object becomes one.
    Json& set(std::string_view key, Json member);
    /// What was not an array becomes one.
    Json& push(Json item);
    void erase(std::string_view key);

    bool operator==(const Json& other) const;

private:
    std::variant<std::nullptr_t, bool, int64_t, double, std::string, Array, Object> value;
};

} // namespace zentiq::platform
