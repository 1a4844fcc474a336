/*
 * Spoils replies with faults drawn from one seeded generator. `distort` works on the body, which
 * it may cut, empty, strip of a member or rebuild with a wrong value somewhere in its tree, while
 * `manner` separately decides when the reply arrives or whether it fails. Both share the
 * generator, so a series repeats only if the calls come in the same order, and an added draw
 * shifts the faults after it.
 */
#include "platform/standin/backend/hostile_replies.h"

#include <limits>
#include <optional>

namespace zentiq::platform {

namespace {

// This share belongs to `distort`, the next three to `manner`. What those three leave, 1 - 0.8 -
// 0.08 - 0.06 = 0.06, is the share of replies that fail outright.
constexpr double shareUntouched = 0.5;
constexpr double shareOnTime = 0.8;
constexpr double shareLate = 0.08;
constexpr double shareStalled = 0.06;
constexpr double longestLateness = 5;
/// Long enough to find what is quadratic, short enough not to be the only thing found.
constexpr int longestText = 5000;

// Counts the value itself and all that is beneath it: [1, [2, 3]] gives 5, for two arrays and
// three numbers.
int nodeCount(const Json& value) {
    int count = 1;
    for (const Json& item : value.items())
        count += nodeCount(item);
    for (const auto& [key, member] : value.members())
        count += nodeCount(member);
    return count;
}

} // namespace

std::string HostileReplies::distort(const std::string& body) {
    if (random.fraction() < shareUntouched)
        return body;
    const std::optional<Json> envelope = Json::parse(body);
    // Draws above 4 fall to the default, which makes a wrong value inside "data" the commonest
    // fault.
    switch (random.range(0, 8)) {
    case 0: return "";
    case 1: return "null";
    case 2: return body.substr(0, body.size() / 2);
    case 3: {
        Json changed = envelope.value_or(Json::object());
        changed.erase(random.fraction() < 0.5 ? "data" : "status");
        return changed.dump();
    }
    case 4: return envelope ? distortValue(*envelope).dump() : body;
    default: {
        if (!envelope)
            return body;
        Json changed = *envelope;
        // Zero picks "data" itself, higher numbers the nodes beneath it.
        int countdown = random.range(0, nodeCount((*envelope)["data"]));
        changed.set("data", distortNode((*envelope)["data"], countdown));
        return changed.dump();
    }
    }
}

Notifier::Manner HostileReplies::manner(double timeout) {
    // One draw is held against running totals: below 0.8 is on time, up to 0.88 late, up to 0.94
    // later than the caller's timeout, and the rest fails.
    const double pick = random.fraction();
    if (pick < shareOnTime)
        return {};
    if (pick < shareOnTime + shareLate)
        return {.delay = random.range(0.5f, static_cast<float>(longestLateness))};
    if (pick < shareOnTime + shareLate + shareStalled)
        return {.delay = timeout + 1};
    return {.fails = true};
}

/// Rebuilds the tree with the node at `countdown`, counted depth first, made wrong.
Json HostileReplies::distortNode(const Json& node, int& countdown) {
    // The whole walk shares the counter, which goes on below zero after the hit, so no second node
    // is replaced. For [7, 8] and a countdown of 2, the array takes it to 1, the 7 to 0, and the 8
    // is replaced.
    if (countdown-- == 0)
        return distortValue(node);
    if (node.isArray()) {
        Json copy = Json::array();
        for (const Json& item : node.items())
            copy.push(distortNode(item, countdown));
        return copy;
    }
    if (node.isObject()) {
        Json copy = Json::object();
        const bool dropsOne = random.fraction() < 0.2;
        // An index of -1 matches no member. A dropped member is not walked, so its nodes do not
        // use up the countdown.
        const int dropped = dropsOne ? random.range(0, static_cast<int>(node.members().size())) : -1;
        for (int index = 0; const auto& [key, member] : node.members())
            if (index++ != dropped)
                copy.set(key, distortNode(member, countdown));
        return copy;
    }
    return node;
}

Json HostileReplies::distortValue(const Json& value) {
    switch (random.range(0, 12)) {
    case 0: return std::numeric_limits<int64_t>::max();
    case 1: return std::numeric_limits<int64_t>::min();
    case 2: return std::numeric_limits<double>::max();
    case 3: return -random.range(1, std::numeric_limits<int>::max());
    case 4: return std::string(static_cast<size_t>(random.range(10, longestText)), '9');
    case 5: return "-" + std::string(static_cast<size_t>(random.range(1, 30)), '9');
    case 6: return longText();
    case 7: return nullptr;
    // Changes the type but keeps it plausible: text becomes a small number, anything else its own
    // JSON as text.
    case 8: return value.isString() ? Json(random.range(-5, 5)) : Json(value.dump());
    case 9: return value.isArray() ? Json::object({{"0", value}}) : Json::array({value});
    case 10: return random.fraction() < 0.5;
    // The bytes 0xff and 0xfe never occur in valid UTF-8.
    default: return value.isString() ? Json(value.asString() + "\xff\xfe") : Json("");
    }
}

std::string HostileReplies::longText() {
    std::string text;
    const auto length = static_cast<size_t>(random.range(300, longestText));
    // Multi-byte characters are added whole, so the text stays valid UTF-8 and may run up to two
    // bytes over `length`.
    while (text.size() < length)
        text += random.fraction() < 0.5 ? "W" : "\xe6\x97\xa5";
    return text;
}

} // namespace zentiq::platform
