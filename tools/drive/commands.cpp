/*
 * Runs the driver's text commands. `Driver::run` takes the first word as the name, finds it in the
 * `commands` table, launches the application if the entry asks for that, and hands the handler a
 * `Call` with the remaining arguments and an answer to fill in. Handlers take their arguments from
 * the front of the line, so the order of reading is the order of the syntax. They report failure
 * by throwing, and `run` turns the exception into an answer with "ok" false and the message.
 */
#include "app/app_manager.h"
#include "app/globals.h"
#include "drive/board_probe.h"
#include "drive/crowd.h"
#include "drive/driver.h"
#include "drive/inspect.h"
#include "drive/samples.h"
#include "engine/scene/stage.h"
#include "platform/lifecycle.h"
#include "platform/parse.h"
#include "platform/standin/journal.h"
#include "platform/standin/standin_backend.h"
#include "platform/standin/switched_network.h"
#include "platform/standin/virtual_clock.h"

namespace zentiq {
namespace {

// A magnitude up to 1e9 fits a 32-bit int, whose limit is 2147483647; `board` and `crowd` cast
// their numbers to int and rely on this.
constexpr double largestNumber = 1e9;

/// What is left of a command line.
class Arguments {
public:
    // Only a view is kept, so the text must outlive the object. In `Driver::run` it does, as the
    // `Call` ends before the function returns.
    explicit Arguments(std::string_view line) : line(platform::trim(line)) {}

    bool empty() const { return line.empty(); }

    // Takes one word off the front and trims what follows: "tap  play" yields "tap" and leaves
    // "play". With nothing left it throws, so an empty command line ends as an error answer too.
    std::string word() {
        const std::string_view first = line.substr(0, line.find_first_of(" \t"));
        if (first.empty())
            throw std::runtime_error("an argument is missing");
        line = platform::trim(line.substr(first.size()));
        return std::string(first);
    }

    double number() {
        const std::string text = word();
        const auto value = platform::parseDouble(text);
        if (!value || std::abs(*value) > largestNumber)
            throw std::runtime_error("not a usable number: " + text);
        return *value;
    }

    // The braces matter: they evaluate from left to right, so the first word becomes x. Arguments
    // in a plain function call could be read in either order.
    Vec2 pair() { return {static_cast<float>(number()), static_cast<float>(number())}; }

    Vec2 cell() {
        const Vec2 rowAndCol = pair();
        return cellOnCanvas(rowAndCol.x, rowAndCol.y);
    }

    // Takes the remainder with its inner spaces, for paths and typed text. When nothing is left,
    // `word` is called for its exception.
    std::string rest() { return empty() ? word() : std::string(std::exchange(line, {})); }

private:
    std::string_view line;
};

struct Call {
    Driver& driver;
    Arguments arguments;
    Json answer = Json::object({{"ok", true}});
};

void wait(Call& call) {
    const double seconds = call.arguments.number();
    if (seconds < 0)
        throw std::runtime_error("cannot wait a negative time");
    call.driver.wait(seconds);
}

void pointer(Call& call) {
    const std::string action = call.arguments.word();
    if (action == "down")
        call.driver.pointerDown(stage().toCanvas(call.arguments.pair()));
    else if (action == "move")
        call.driver.pointerMove(stage().toCanvas(call.arguments.pair()));
    else if (action == "up")
        call.driver.pointerUp();
    else
        throw std::runtime_error("the pointer goes down, move or up");
}

void pref(Call& call) {
    const std::string key = call.arguments.word();
    // A key alone reads the preference, and one that is not stored answers null. With a value
    // after it, the key is written, or removed if the value is null.
    if (call.arguments.empty()) {
        const auto* stored = prefs().find(key);
        call.answer.set("value", stored ? std::visit([](const auto& value) { return Json(value); }, *stored) : Json());
        return;
    }
    const std::optional<Json> value = Json::parse(call.arguments.rest());
    if (value && value->isNull())
        prefs().remove(key);
    else if (value && value->isString())
        prefs().setString(key, value->asString());
    else if (value && value->isInteger() && value->toInt())
        prefs().setInt(key, value->asInt());
    else if (value && value->isNumber() && !value->isInteger())
        prefs().setFloat(key, static_cast<float>(value->asDouble()));
    else
        throw std::runtime_error("a preference is a 32-bit number, a text or null, in JSON");
}

void screens(Call& call) {
    Json names = Json::array();
    for (const auto& [type, sample] : samples())
        names.push(nameOf(type));
    call.answer.set("screens", names);
}

void open(Call& call) {
    const std::string name = call.arguments.word();
    // Matches against `nameOf`, which `screens` also uses, so the names listed there are the ones
    // accepted here.
    const auto match = std::ranges::find_if(samples(), [&](const auto& each) { return nameOf(each.first) == name; });
    if (match == samples().end())
        throw std::runtime_error("there is no screen " + name);
    call.driver.open(match->first);
}

void scene(Call& call) {
    const std::string name = call.arguments.word();
    if (!stage().hasScene(name))
        throw std::runtime_error("there is no scene " + name);
    stage().loadScene(name);
    call.driver.wait(frames(1));
}

/// Takes a button's name or a cell.
void where(Call& call) {
    // Peeks at the first word through a copy, so that `cell` or `word` on the next line still
    // finds it in the original. A word that parses as a number is taken for a row, never for a
    // button's name.
    const bool isCell = platform::parseDouble(Arguments(call.arguments).word()).has_value();
    const Vec2 onCanvas = isCell ? call.arguments.cell() : inspect::button(call.arguments.word()).worldRect().centre();
    // Goes from canvas units, centred and with y upwards, to pixels counted from the top left. On
    // a display of 1000 by 2000 with a scale of 2, the point (100, 50) becomes 500 + 200 and 1000
    // - 100, answered as "700 900".
    const Vec2 pixel = stage().displaySize() / 2 + Vec2{onCanvas.x, -onCanvas.y} * stage().scaleFactor();
    call.answer.set("pixel", fmt::format("{:.0f} {:.0f}", pixel.x, pixel.y));
}

void board(Call& call) {
    std::vector<int> exponents;
    while (!call.arguments.empty())
        exponents.push_back(static_cast<int>(call.arguments.number()));
    setBoard(exponents);
}

/// `crowd COUNT [DIGITS]`: made-up players on the built-in backend's boards.
void crowd(Call& call) {
    const auto count = static_cast<int>(call.arguments.number());
    addCrowd(count, call.arguments.empty() ? 9 : static_cast<size_t>(call.arguments.number()));
}

void events(Call& call) {
    Json list = Json::array();
    for (const auto& entry : platform::Journal::instance().take())
        list.push(Json::object({{"service", entry.service}, {"name", entry.name}, {"params", entry.params}}));
    call.answer.set("events", list);
}

/// `hostile SEED` or `hostile off`: the built-in backend's replies go wrong, in the ways that seed chooses.
void hostile(Call& call) {
    const std::string seed = call.arguments.word();
    const auto number = platform::parseInt64(seed);
    // "off" does not parse, so `number` stays empty and the backend receives no seed. Other text
    // and negative numbers are refused.
    if (seed != "off" && (!number || *number < 0))
        throw std::runtime_error("hostile takes a seed or off");
    standIn<platform::StandinBackend>().beHostile(number ? std::optional(static_cast<uint64_t>(*number))
                                                         : std::nullopt);
}

/// `group TEST LETTER`: the player in that group of an A/B test, as an earlier version would have placed them.
void group(Call& call) {
    const std::string test = call.arguments.word();
    const std::string letter = call.arguments.word();
    // The profile must hold the group before the application is given it and applies the test.
    // `group speed B` stores the test "speed" and the id "speed_B".
    profile().abTest = test;
    profile().abTestId = fmt::format("{}_{}", test, letter);
    app().updateUserProfile(profile(), false);
    app().applyABTest();
}

struct Command {
    std::string_view name;
    void (*run)(Call&);
    // False for commands that must be able to act before the application starts, such as setting a
    // preference or cutting the network. The others launch it first.
    bool launches = true;
};

// Names must match in full. `state` replaces the whole answer, including the "ok" it began with,
// where other handlers only add fields.
constexpr Command commands[] = {
    {"wait", wait},
    {"skip", [](Call& call) { standIn<platform::VirtualClock>().advance(call.arguments.number()); }},
    {"press", [](Call& call) { call.driver.pointerDown(call.arguments.cell()); }},
    {"move", [](Call& call) { call.driver.pointerMove(call.arguments.cell()); }},
    {"release", [](Call& call) { call.driver.pointerUp(); }},
    {"pointer", pointer},
    {"tap", [](Call& call) { call.driver.tap(call.arguments.word()); }},
    {"reveal", [](Call& call) { call.driver.reveal(call.arguments.word()); }},
    {"type", [](Call& call) { call.driver.type(call.arguments.rest()); }},
    {"back", [](Call& call) { call.driver.back(); }},
    {"background", [](Call&) { platform::Lifecycle::instance().setInBackground(true); }},
    {"foreground", [](Call&) { platform::Lifecycle::instance().setInBackground(false); }},
    {"offline", [](Call&) { standIn<platform::SwitchedNetwork>().setReachable(false); }, false},
    {"online", [](Call&) { standIn<platform::SwitchedNetwork>().setReachable(true); }, false},
    {"pref", pref, false},
    {"screens", screens},
    {"open", open},
    {"scene", scene},
    {"shot", [](Call& call) { call.driver.shot(call.arguments.rest()); }},
    {"thumb", [](Call& call) { call.driver.shot(call.arguments.rest(), 0.5f); }},
    {"layout", [](Call& call) { call.answer.set("problems", Json::arrayOf(inspect::layoutProblems())); }},
    {"where", where},
    {"board", board},
    {"crowd", crowd},
    {"events", events},
    {"hostile", hostile},
    {"group", group},
    {"state", [](Call& call) { call.answer = call.driver.state(); }},
};

} // namespace

// Keeps the message of a failed launch in the driver and throws again, so that `run` also reports
// it for the command at hand. It is called before each launching command, not just the first.
void Driver::launch() {
    try {
        application.launch();
    } catch (const std::exception& error) {
        launchFailure_ = error.what();
        throw;
    }
}

Json Driver::run(std::string_view line) {
    try {
        Call call{*this, Arguments(line)};
        const std::string name = call.arguments.word();
        const auto* command = std::ranges::find(commands, name, &Command::name);
        if (command == std::end(commands))
            throw std::runtime_error("unknown command " + name);
        if (command->launches)
            launch();
        command->run(call);
        return call.answer;
    } catch (const std::exception& error) {
        return Json::object({{"ok", false}, {"error", error.what()}});
    }
}

} // namespace zentiq
