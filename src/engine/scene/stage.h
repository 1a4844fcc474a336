#pragma once

#include "engine/base/instance.h"
#include "engine/input/input.h"

#include <map>

namespace zentiq::engine {

class Graphics;

/// The root of one scene. It fills the canvas.
class Scene : public Node {
public:
    Scene();
    /// Runs once everything the constructor made is on the canvas and has its size.
    virtual void onStart() {}
};

/// The canvas, the scene on it, and the frame that moves them. It needs no window.
class Stage : public Instance<Stage> {
public:
    static constexpr float canvasHeight = 1920;
    using SceneFactory = std::function<std::unique_ptr<Scene>()>;

    /// `displaySize` is the size in pixels that the game is told its display has.
    explicit Stage(Vec2 displaySize);
    ~Stage();

    Vec2 displaySize() const { return displaySize_; }
    /// The display's height divided by its width.
    float aspect() const { return displaySize_.y / displaySize_.x; }
    /// Display pixels per canvas unit.
    float scaleFactor() const { return displaySize_.y / canvasHeight; }
    Vec2 canvasSize() const { return displaySize_ / scaleFactor(); }
    /// From display pixels, counted from the top left.
    Vec2 toCanvas(Vec2 pixel) const;

    Node& canvas() { return root; }
    /// Fills the canvas in front of every scene and outlasts them: the place for what the device itself would show.
    Node& overlay() { return *overlay_; }
    Input& input() { return input_; }

    void addScene(const std::string& name, SceneFactory factory) { factories[name] = std::move(factory); }
    bool hasScene(const std::string& name) const { return factories.contains(name); }
    /// Replaces the scene at the end of the frame.
    void loadScene(std::string name) { nextScene = std::move(name); }
    const std::string& sceneName() const { return sceneName_; }
    Scene* scene() const { return scene_; }
    /// Ends the scene now. The application does this before it destroys the services that the scene uses.
    void unloadScene();

    /// Notices, input, timers and tweens; then the dead are freed and a waiting scene is loaded.
    void frame(double seconds);
    /// How long the next frame can wait if no input comes.
    double idleTime() const;

    /// Keeps a destroyed node's memory until the end of the frame.
    void bury(std::unique_ptr<Node> node) { graveyard.push_back(std::move(node)); }

private:
    void freeDead();
    void switchScene();

    Vec2 displaySize_;
    std::unique_ptr<Graphics> graphics;
    Node root;
    Node* overlay_ = nullptr;
    Scene* scene_ = nullptr;
    Input input_{root};
    std::map<std::string, SceneFactory> factories;
    std::string sceneName_;
    std::optional<std::string> nextScene;
    std::vector<std::unique_ptr<Node>> graveyard;
};

inline Stage& stage() {
    return Stage::instance();
}

} // namespace zentiq::engine
