#pragma once

#include "app/records/fields.h"

/// Records as JSON objects, keyed by their field names. Reading is strict about shape and throws
/// `std::invalid_argument`; a member that is missing or null leaves its field as it was.
namespace zentiq {

Json fieldsToJson(const Fields& fields);
/// A text field takes any value: an object or an array as its compact JSON, a number as its digits.
void fieldsFromJson(const Fields& fields, const Json& object);
const Json::Array& requireArray(const Json& json);

template <Record R>
Json toJson(R record) {
    return fieldsToJson(record.fields());
}

template <Record R>
Json toJson(const std::vector<R>& records) {
    auto array = Json::array();
    for (const auto& record : records)
        array.push(toJson(record));
    return array;
}

template <Record R>
R fromJson(const Json& object) {
    R record;
    fieldsFromJson(record.fields(), object);
    return record;
}

template <Record R>
std::vector<R> listFromJson(const Json& array) {
    std::vector<R> records;
    for (const auto& item : requireArray(array))
        records.push_back(fromJson<R>(item));
    return records;
}

template <Record R>
std::vector<R> parseList(std::string_view text) {
    return listFromJson<R>(Json::parse(text).value_or(Json()));
}

} // namespace zentiq
