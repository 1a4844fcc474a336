/*
 * Turns records into JSON and back by way of their field lists: `nameFields` pairs members with
 * names, and a visitor then picks the `write` or `read` overload for each member's type. Fields
 * point into the live record, so reading changes it in place and a list must not outlive its
 * record. Reading goes member by member, so when one throws, those before it have already been
 * changed.
 */
#include "app/records/record_json.h"

namespace zentiq {

namespace {

Json write(const auto& value) {
    return value;
}

// An unset text becomes null, which reading skips, so it is still unset after a round trip into a
// new record.
Json write(const OptionalText& value) {
    return value ? Json(*value) : Json();
}

Json write(const DateTime& value) {
    return value.format();
}

template <class T>
bool take(const std::optional<T>& value, T& field) {
    // A failed conversion assigns the field its own value, which leaves it unchanged.
    field = value.value_or(field);
    return value.has_value();
}

// clang-format off
bool read(const Json& json, int& field) { return take(json.toInt(), field); }
bool read(const Json& json, int64_t& field) { return take(json.toInt64(), field); }
bool read(const Json& json, double& field) { return take(json.toDouble(), field); }
bool read(const Json& json, bool& field) { return take(json.toBool(), field); }
bool read(const Json& json, std::string& field) { return take({json.asString()}, field); }
// Null members never get here, so the text can be created first and then filled.
bool read(const Json& json, OptionalText& field) { return read(json, field.emplace()); }
bool read(const Json& json, DateTime& field) { return take(DateTime::parse(json.asString()), field); }
// clang-format on

Json valueOf(const Field& field) {
    return std::visit([](const auto* value) { return write(*value); }, field.value);
}

} // namespace

Fields nameFields(std::string_view names, std::initializer_list<Field> members, Fields fields) {
    fields.reserve(fields.size() + members.size());
    // A copy, since the elements of an initializer list are const and the name has yet to be set.
    for (Field field : members) {
        // From "id, title" this takes "id" and leaves ", title", whose separators the next round
        // skips. There must be a name for each member. The names are views into the macro's string
        // literal, so they stay valid.
        names.remove_prefix(names.find_first_not_of(", "));
        field.name = names.substr(0, names.find(','));
        names.remove_prefix(field.name.size());
        fields.push_back(field);
    }
    return fields;
}

std::string Field::text() const {
    return valueOf(*this).asString();
}

Json fieldsToJson(const Fields& fields) {
    Json::Object members;
    for (const auto& field : fields)
        members.emplace_back(field.name, valueOf(field));
    return Json::object(std::move(members));
}

void fieldsFromJson(const Fields& fields, const Json& object) {
    if (!object.isObject())
        throw std::invalid_argument("A record must be a JSON object");
    for (const auto& field : fields) {
        const Json& member = object[field.name];
        if (!member.isNull() && !std::visit([&](auto* value) { return read(member, *value); }, field.value))
            throw std::invalid_argument(fmt::format("\"{}\" has a value of the wrong kind", field.name));
    }
}

const Json::Array& requireArray(const Json& json) {
    if (!json.isArray())
        throw std::invalid_argument("A list of records must be a JSON array");
    return json.items();
}

} // namespace zentiq
