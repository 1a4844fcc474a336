/*
 * Turns text into Json and back. For reading, nlohmann's parser sends events to Builder, which
 * keeps a stack of open containers and moves each finished one into its parent; an event that
 * returns false stops the parse. For writing, the overloads of `write` call each other down the
 * tree and append to one string.
 */
#include "platform/json.h"

#include <nlohmann/json.hpp>

namespace zentiq::platform {
namespace {

/// Values are copied, written and destroyed recursively, so a hostile text must not get to choose the depth.
constexpr size_t maxDepth = 64;

/// Builds a value from the parser's events, in time linear in the text.
class Builder final : public nlohmann::json::json_sax_t {
public:
    // Stays null until the outermost value is complete.
    Json result;

    bool null() override { return add(nullptr); }
    bool boolean(bool value) override { return add(value); }
    bool number_integer(int64_t value) override { return add(value); }
    bool number_unsigned(uint64_t value) override {
        // 9223372036854775808 is one too many for int64_t, so it becomes a double and may lose
        // digits.
        return std::in_range<int64_t>(value) ? add(value) : add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return add(value); }
    bool string(std::string& value) override { return add(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool start_object(size_t) override { return enter(true); }
    bool start_array(size_t) override { return enter(false); }
    bool end_object() override { return leave(); }
    bool end_array() override { return leave(); }
    bool key(std::string& name) override {
        // The null holds the place until the member's value arrives, which `add` writes into the
        // last member.
        open.back().members.emplace_back(std::move(name), nullptr);
        return true;
    }

    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

private:
    struct Container {
        bool isObject = false;
        Json::Array items;
        Json::Object members;
    };

    // Puts a finished value where it belongs: as the result when nothing is open, else into the
    // innermost container.
    bool add(Json value) {
        if (open.empty())
            result = std::move(value);
        else if (open.back().isObject)
            open.back().members.back().second = std::move(value);
        else
            open.back().items.push_back(std::move(value));
        return true;
    }

    bool enter(bool isObject) {
        open.push_back({.isObject = isObject});
        // Checked after the push, so 64 nested containers pass and the 65th ends the parse.
        return open.size() <= maxDepth;
    }

    bool leave() {
        // Taken off the stack before `add`, which must find the parent on top, or an empty stack
        // for the outermost container.
        Container done = std::move(open.back());
        open.pop_back();
        return add(done.isObject ? Json::object(std::move(done.members)) : Json::array(std::move(done.items)));
    }

    std::vector<Container> open;
};

// Declared ahead because a member's overload calls it, and it reaches members in turn through
// `writeList`.
void write(std::string& out, const Json& json);

void write(std::string& out, const std::string& text) {
    // nlohmann does the quoting and escaping. Its default handler would throw on invalid UTF-8.
    out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void write(std::string& out, const Json::Member& member) {
    write(out, member.first);
    out += ':';
    write(out, member.second);
}

template <class List>
void writeList(std::string& out, char opening, const List& list, char closing) {
    out += opening;
    for (const auto& each : list) {
        // The items are contiguous, so the address tells the first one, which gets no comma.
        if (&each != list.data())
            out += ',';
        write(out, each);
    }
    out += closing;
}

// Integers are tested before numbers, since `isNumber` holds for both and the detour through a
// double would change 9007199254740993. A real that is NaN or infinite comes out as null.
void write(std::string& out, const Json& json) {
    if (json.isObject())
        writeList(out, '{', json.members(), '}');
    else if (json.isArray())
        writeList(out, '[', json.items(), ']');
    else if (json.isString())
        write(out, json.asString());
    else if (json.isInteger())
        out += std::to_string(json.asInt64());
    else if (json.isNumber())
        out += nlohmann::json(json.asDouble()).dump();
    else if (json.isBool())
        out += json.asBool() ? "true" : "false";
    else
        out += "null";
}

} // namespace

std::optional<Json> Json::parse(std::string_view text) {
    Builder builder;
    // Text left over after the first complete value also counts as malformed.
    if (!nlohmann::json::sax_parse(text, &builder))
        return std::nullopt;
    return std::move(builder.result);
}

std::string Json::dump() const {
    std::string text;
    write(text, *this);
    return text;
}

} // namespace zentiq::platform
