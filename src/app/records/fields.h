#pragma once

#include "app/common.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <variant>

namespace zentiq {

/// A text that may never have been set: null in JSON and in the database.
using OptionalText = std::optional<std::string>;

using FieldRef = std::variant<int*, int64_t*, double*, bool*, std::string*, OptionalText*, DateTime*>;

/// One member of a live record, under the name it has in tables and in JSON.
struct Field {
    template <class T>
    Field(T& member) requires(!std::same_as<std::remove_const_t<T>, Field>) : value(&member) {}

    /// The value as the developer screens show it; empty for an unset text.
    std::string text() const;

    std::string_view name;
    FieldRef value;
};

using Fields = std::vector<Field>;

/// Appends `members` to `fields` under the comma-separated `names`.
Fields nameFields(std::string_view names, std::initializer_list<Field> members, Fields fields = {});

/// Lists a record's members once, for its table, its JSON and its developer dump. A table's key comes first.
#define RECORD_FIELDS(...)                                                                                             \
    Fields fields() {                                                                                                  \
        return nameFields(#__VA_ARGS__, {__VA_ARGS__});                                                                \
    }

/// The same for a record that extends `Base`.
#define RECORD_FIELDS_AFTER(Base, ...)                                                                                 \
    Fields fields() {                                                                                                  \
        return nameFields(#__VA_ARGS__, {__VA_ARGS__}, Base::fields());                                                \
    }

template <class T>
concept Record = requires(T record) {
    { record.fields() } -> std::same_as<Fields>;
};

} // namespace zentiq
