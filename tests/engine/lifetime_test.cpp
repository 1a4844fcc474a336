/*
 * Checks which calls still arrive once a node, an owner or a scene has gone. Callbacks, timers,
 * signals, tweens, routines and input handlers are tied to an owner, the owner is destroyed from
 * outside or from inside the handler itself, and frames are run to see what is left. The last
 * tests cover scene changes and exceptions raised inside handlers.
 */
#include "engine/stage_test.h"
#include "engine/time/routine.h"

namespace zentiq::engine {
namespace {

using Lifetime = StageTest;

Routine destroyMidway(Node* node, int* steps) {
    ++*steps;
    co_await seconds(0.1);
    node->destroy();
    // The routine still runs here after destroying its owner, so the node must stay usable until
    // the next wait; the increment after that wait is the one that must not happen.
    node->setX(1);
    ++*steps;
    co_await nextFrame();
    ++*steps;
}

Routine throwAfterAWait() {
    co_await nextFrame();
    throw std::runtime_error("routine");
}

TEST_F(Lifetime, NothingRunsAfterItsOwnerOrAnAncestorIsDestroyed) {
    Node& parent = root.make<Node>();
    Node& child = parent.make<Node>();
    const Handle<Node> handle = &child;
    int calls = 0;
    const auto count = [&] { ++calls; };
    const Callback<> reply{&child, count};
    Signal<> event;
    event.connect(reply);
    child.after(0, count);
    child.everyFrame(count);
    child.tween().alpha(0, 0.1).then(count);

    // Destroying the parent rather than the child shows that ownership reaches down the tree to
    // everything tied to the child.
    parent.destroy();
    EXPECT_FALSE(handle);
    reply();
    event.emit();
    run(20);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(stage.idleTime(), never);
}

TEST_F(Lifetime, ANodeMayDestroyItselfFromItsOwnTween) {
    Node& node = root.make<Node>();
    bool wentOn = false;
    node.tween().moveX(1, 0.05).then([&] { node.destroy(); }).then([&] { wentOn = true; });
    run(10);
    EXPECT_FALSE(wentOn);
    EXPECT_TRUE(root.children().empty());
}

TEST_F(Lifetime, ARoutineStartsAtOnceAndEndsAtTheFirstWaitAfterItsOwner) {
    Node& node = root.make<Node>();
    int steps = 0;
    const Task task = node.start(destroyMidway(&node, &steps));
    EXPECT_EQ(steps, 1);
    run(20);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(task.running());
}

TEST_F(Lifetime, AButtonMayDestroyItselfWhenClickedOrVanishWhileHeld) {
    Button* button = nullptr;
    int clicks = 0;
    const auto addButton = [&] {
        root.add(ui::tappable().size(200).as(button).onClick("vanish", [&] {
            // The handler is still running when its button goes, so the count after this line also
            // shows that its captures outlive the call.
            button->destroy();
            ++clicks;
        }));
    };
    addButton();
    click();
    click();
    EXPECT_EQ(clicks, 1);

    addButton();
    send(InputEvent::Kind::Down);
    button->destroy();
    // A frame passes between the destruction and the rest of the gesture, so the Move and Up
    // arrive with the pressed button already gone.
    run();
    send(InputEvent::Kind::Move, {100, 0});
    send(InputEvent::Kind::Up);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Lifetime, AListenerMayEndTheOwnerOfALaterOneAndAddAnother) {
    Signal<> event;
    auto doomed = std::make_unique<Owner>();
    std::string heard;
    event.connect({&root, [&] {
                       heard += "first ";
                       doomed.reset();
                       // Connected during the emit, so it must wait for the next one: the string
                       // ends as "first " without "late ".
                       event.connect({&root, [&] { heard += "late "; }});
                   }});
    event.connect({doomed.get(), [&] { heard += "doomed "; }});
    event.emit();
    EXPECT_EQ(heard, "first ");
}

TEST_F(Lifetime, ASceneAskedForByAHandlerLoadsWhenTheFrameEnds) {
    std::string sceneInHandler;
    stage.addScene("second", [] { return std::make_unique<Scene>(); });
    stage.addScene("first", [&] {
        auto scene = std::make_unique<Scene>();
        scene->add(ui::tappable().size(200).onClick("next", [&] {
            stage.loadScene("second");
            // Still "first", because the change asked for on the line before waits for the end of
            // the frame.
            sceneInHandler = stage.scene()->name();
        }));
        return scene;
    });
    stage.loadScene("first");
    run();
    const Handle<Scene> first = stage.scene();
    click();
    EXPECT_EQ(sceneInHandler, "first");
    EXPECT_EQ(stage.sceneName(), "second");
    EXPECT_FALSE(first);
}

TEST_F(Lifetime, AHandlerThatThrowsIsReportedAndTheFrameGoesOn) {
    std::vector<std::string> reported;
    runtime.faults.onFault = {&root, [&](const std::string& message) { reported.push_back(message); }};
    bool ranAfterwards = false;
    root.add(ui::tappable().size(200).onClick("bad", [] { throw std::runtime_error("click"); }));
    root.after(0, [] { throw std::runtime_error("timer"); });
    root.start(throwAfterAWait());
    // Registered after the throwing timer and routine, so it shows that one failure does not cost
    // the others their turn.
    root.after(0, [&] { ranAfterwards = true; });
    click();
    // click() runs two frames and the click needs the Up of the second, so its report comes last.
    EXPECT_EQ(reported, (std::vector<std::string>{"timer", "routine", "click"}));
    EXPECT_TRUE(ranAfterwards);
}

} // namespace
} // namespace zentiq::engine
