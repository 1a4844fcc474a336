/*
 * Drives the game from a second thread while the main thread runs the window. Whatever reads or
 * changes the game goes through `onMain`, which queues the work and blocks until it is answered,
 * while touches go through the pointer. `playCourse` waits for Home, plants a prepared board and
 * then runs the phases in a fixed order, each relying on the screen that the one before it left
 * open. An error at any step ends the course, is kept as text, and still closes the window.
 */
#include "frames/player.h"

#include "app/app_manager.h"
#include "app/common.h"
#include "app/globals.h"
#include "app/scene_names.h"
#include "app/screens/screens_manager.h"
#include "core/saved_game.h"
#include "drive/board_probe.h"
#include "drive/crowd.h"
#include "drive/inspect.h"
#include "engine/base/main_queue.h"
#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"
#include "engine/window.h"
#include "frames/clocks.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <thread>

namespace zentiq {
namespace {

constexpr double pollSeconds = 0.05;
constexpr double stillSeconds = 0.5;
/// Long enough for any entrance to end.
constexpr double settleSeconds = 4;
constexpr double answerSeconds = 30;
constexpr int rankedPlayers = 100;
constexpr size_t scoreDigits = 9;
constexpr int flingSteps = 6;

// From the bottom row up. Pulling the top left 4 onto its neighbour sets off eight merges down the second column, to
// a new highest block; the others alternate so that nothing else merges.
const std::vector<int> cascadeBoard{
    2, 11, 2, 3, 2, //
    3, 10, 3, 2, 3, //
    2, 9,  2, 3, 2, //
    3, 8,  3, 2, 3, //
    2, 7,  2, 3, 2, //
    3, 6,  3, 2, 3, //
    2, 5,  2, 3, 2, //
    4, 4,  3, 2, 3,
};

void sleepFor(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

bool isOpen(ScreenType type) {
    return ScreensManager::instance().isOpen(type);
}

bool canPress(const std::string& name) {
    return std::ranges::any_of(inspect::buttons(), [&](const auto& each) { return each.name == name; });
}

// Null if no active list has more content than fits its box. It walks the live scene, so it has to
// run on the main thread.
ScrollView* largestList() {
    ScrollView* largest = nullptr;
    stage().canvas().visit([&](Node& node) {
        auto* list = dynamic_cast<ScrollView*>(&node);
        const auto area = [](const Node& each) { return each.worldRect().size().x * each.worldRect().size().y; };
        if (list && list->activeInHierarchy() && list->maxOffset() > 0 && (!largest || area(*list) > area(*largest)))
            largest = list;
    });
    return largest;
}

} // namespace

// Holds on to the window and the log by reference, so both must outlive the player.
Player::Player(engine::Window& window, const FrameLog& log, Pace pace) : window(window), log(log), pace(pace) {}

// Must not be called on the main thread, which would then block the very queue it waits for until
// the time runs out.
template <class Work>
auto Player::onMain(Work work) -> decltype(work()) {
    using Result = decltype(work());
    // Shared, because the queued task may still run after this call has timed out and left.
    auto promise = std::make_shared<std::promise<Result>>();
    auto answer = promise->get_future();
    engine::MainQueue::instance().post(Callback<>::unowned([promise, work] {
        try {
            if constexpr (std::is_void_v<Result>) {
                work();
                promise->set_value();
            } else {
                promise->set_value(work());
            }
        } catch (...) {
            // Carries an error over to the playing thread, where `get` throws it again. That is
            // how a missing list in `fling` ends up in `failure_`.
            promise->set_exception(std::current_exception());
        }
    }));
    if (answer.wait_for(std::chrono::duration<double>(answerSeconds)) != std::future_status::ready)
        throw std::runtime_error("the game stopped answering");
    return answer.get();
}

void Player::play() {
    try {
        playCourse();
    } catch (const std::exception& error) {
        failure_ = error.what();
    }
    // Posted after a failure as well, since the main loop has to end before this thread is joined.
    engine::MainQueue::instance().post(Callback<>::unowned([this] { window.close(); }));
}

void Player::playCourse() {
    waitUntil("Home", [] { return stage().sceneName() == SceneNames::home; });
    waitUntilSettled();
    pointer.emplace("Zentiq");
    // Has to come before the tap on Play, so that the game opens on the prepared board.
    onMain([this] { prepare(); });

    // Gives back a function rather than a point, so the button is looked up only when its phase
    // aims; most of them are not on screen yet when the course starts.
    const auto tap = [this](const std::string& name) { return [this, name] { return Gesture{buttonPoint(name)}; }; };
    phase("Home to the game", tap("OnBtnPlayClick"));
    phase(
        "cascade of eight, HUD",
        [&] {
            return Gesture{cellPoint(7, 0), cellPoint(7, 0.5f), cellPoint(7, 1)};
        },
        [] { return isOpen(ScreenType::NewMileStoneAchievedScreen); });
    // The dialog offers its ways out last.
    phase(
        "milestone dialog opening", [] { return Gesture{}; }, [] { return canPress("showCoinAnim#1"); });
    phase("fly-in diamonds", tap("showCoinAnim#1"),
          [] { return !isOpen(ScreenType::DiamondsAnimScreen) && !isOpen(ScreenType::NewMileStoneAchievedScreen); });
    // Waits between phases, so that what still moves after the condition was met is charged to
    // neither.
    waitUntilSettled();
    phase("leaderboard opening", tap("onBtnLeaderboardClick"), [] { return canPress("onBtnByTop100Click"); });
    waitUntilSettled();
    // A list counts only once it can scroll, so this holds when there are rows enough to overflow
    // the box.
    phase("top 100 opening", tap("onBtnByTop100Click"), [] { return largestList() != nullptr; });
    waitUntilSettled();
    // The second stroke goes back along the path of the first.
    phase("100 rows flung up", [this] { return fling(0.2f, 0.8f); });
    phase("100 rows flung down", [this] { return fling(0.8f, 0.2f); });
}

void Player::prepare() {
    // A player who has named themselves, whom the leaderboard does not ask for a name.
    profile().firstName = "Tamsin";
    // These are exponents: 4 and 4 make a 5, which meets the 5 below it, and so on until 11 and 11
    // make a 12. As the save gives 11 as the highest so far, the 12 brings up the milestone dialog
    // that the cascade's phase waits for.
    profile().savedGame = SavedGame{.blocksList = cascadeBoard, .window = {2, 7}, .maxBlockExp = 11}.toJson();
    app().updateUserProfile(profile(), false);
    addCrowd(rankedPlayers, scoreDigits);
}

void Player::phase(const std::string& name, const std::function<Gesture()>& aim, const std::function<bool()>& over) {
    // Aiming asks the game for positions, so it comes before the rest; asking later would disturb
    // the idle stretch that the touch is meant to end.
    const Gesture gesture = aim();
    // What follows on by itself is timed from where the last phase ended.
    if (!gesture.empty())
        rest();
    // Nothing may add another phase until `end` is set below, as a growing vector would leave this
    // reference dangling.
    Phase& current = phases_.emplace_back(Phase{.name = name, .start = wallSeconds()});
    if (gesture.size() == 1)
        pointer->tap(gesture.front());
    else if (!gesture.empty())
        pointer->drag(gesture);
    if (over)
        waitUntil(name, over);
    else
        waitUntilSettled();
    // After settling, this includes the half second of stillness. The summary's own times do not
    // suffer, as they stop at the last drawn frame.
    current.end = wallSeconds();
}

void Player::rest() const {
    sleepFor(pace.rest);
}

// Asks first and looks at the clock afterwards, so a condition that already holds passes without a
// sleep. The error lists the buttons on screen to show where the course got stuck.
void Player::waitUntil(const std::string& what, const std::function<bool()>& condition, double seconds) {
    for (const double deadline = wallSeconds() + seconds; !onMain(condition); sleepFor(pollSeconds))
        if (wallSeconds() > deadline)
            throw std::runtime_error(fmt::format("waited in vain for {}; on screen: {}", what,
                                                 fmt::join(onMain([] { return inspect::buttonNames(); }), " ")));
}

// Running out of time is no error here, unlike in `waitUntil`; the course simply goes on.
void Player::waitUntilSettled() {
    // A crowned block twinkles for ever, so the board is never still for long.
    for (const double deadline = wallSeconds() + settleSeconds; wallSeconds() < deadline; sleepFor(pollSeconds))
        if (onMain([this] { return log.stillFor() >= stillSeconds; }))
            return;
}

Vec2 Player::buttonPoint(const std::string& name) {
    return onMain([&] { return window.toWindow(inspect::button(name).worldRect().centre()); });
}

Vec2 Player::cellPoint(float row, float col) {
    return onMain([&] { return window.toWindow(cellOnCanvas(row, col)); });
}

Player::Gesture Player::fling(float from, float to) {
    return onMain([&] {
        const ScrollView* list = largestList();
        if (!list)
            throw std::runtime_error("no list to fling");
        const Rect box = list->worldRect();
        Gesture path;
        // Six steps make seven points: from 0.2 to 0.8 the shares are 0.2, 0.3 and so on up to
        // 0.8, all halfway across the box.
        for (int step = 0; step <= flingSteps; ++step) {
            const float share = mix(from, to, static_cast<float>(step) / flingSteps);
            path.push_back(window.toWindow(box.min + box.size() * Vec2{0.5f, share}));
        }
        return path;
    });
}

} // namespace zentiq
