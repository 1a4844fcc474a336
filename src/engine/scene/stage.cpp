/*
 * Runs the canvas: the root node, the overlay, the current scene and the order of work in a frame.
 * Destroyed nodes wait in `graveyard` and a requested scene in `nextScene` until the frame's
 * handlers have run, so a handler may ask for either while its own node is in use.
 */
#include "engine/scene/stage.h"

#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/draw/graphics.h"
#include "engine/time/timeline.h"

namespace zentiq::engine {
namespace {

void fillParent(Node& node) {
    Layout& layout = node.editLayout();
    layout.width = layout.height = Sizing::Fill;
}

} // namespace

Scene::Scene() {
    fillParent(*this);
}

Stage::Stage(Vec2 displaySize) : displaySize_(displaySize), graphics(std::make_unique<Graphics>()) {
    root.setName("Canvas");
    root.setSize(canvasSize());
    overlay_ = &root.make<Node>();
    fillParent(*overlay_);
}

Stage::~Stage() {
    root.destroyChildren();
    freeDead();
}

Vec2 Stage::toCanvas(Vec2 pixel) const {
    // Moves the origin to the centre and turns y up: on a 540 by 960 display the scale is 0.5, so
    // pixel (0, 0) becomes (-540, 960).
    return Vec2{pixel.x - displaySize_.x / 2, displaySize_.y / 2 - pixel.y} / scaleFactor();
}

void Stage::frame(double seconds) {
    Timeline& timeline = Timeline::instance();
    timeline.moveClock(seconds);
    MainQueue::instance().drain();
    input_.dispatch();
    timeline.runJobs();
    freeDead();
    if (nextScene)
        switchScene();
}

double Stage::idleTime() const {
    return nextScene || input_.busy() || !MainQueue::instance().empty() ? 0 : Timeline::instance().idleTime();
}

void Stage::freeDead() {
    // A destructor may destroy further nodes.
    while (!graveyard.empty())
        std::vector<std::unique_ptr<Node>>{}.swap(graveyard);
}

void Stage::unloadScene() {
    if (scene_)
        std::exchange(scene_, nullptr)->destroy();
    freeDead();
}

void Stage::switchScene() {
    // Emptied first, so `onStart()` can already ask for another scene.
    const std::string name = *std::exchange(nextScene, {});
    if (!hasScene(name)) {
        log::error("There is no scene named {}", name);
        return;
    }
    unloadScene();
    sceneName_ = name;
    guarded([&] {
        scene_ = &static_cast<Scene&>(root.adopt(factories[name]()));
        scene_->setName(name);
        // `adopt()` puts the scene in front, where it would cover the overlay.
        scene_->sendToBack();
        scene_->onStart();
    });
}

} // namespace zentiq::engine
