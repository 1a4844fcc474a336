#pragma once

#include "engine/base/signal.h"
#include "engine/scene/node.h"

#include <deque>

namespace zentiq::engine {

class TextField;

struct InputEvent {
    enum class Kind { Down, Move, Up, Wheel, Back, Text, Backspace, Enter };

    Kind kind = Kind::Move;
    /// On the canvas.
    Vec2 position;
    float notches = 0;
    std::string text;
};

/// The one pointer, the back key and typing, routed to the nodes of a tree.
class Input {
public:
    explicit Input(Node& root) : root(root) {}

    void post(InputEvent event) { queue.push_back(std::move(event)); }
    /// Delivers what was posted. A press or release gets a frame to itself, so that code which polls the pointer
    /// sees every state of a quick flick even when frames are slow.
    void dispatch();
    /// Frames must go on, for what is queued or for whoever follows the held pointer.
    bool busy() const { return down || !queue.empty(); }

    bool isDown() const { return down; }
    Vec2 position() const { return position_; }
    /// How far, in canvas units, the pointer may stray before a press is a drag and no longer a click.
    void setDragThreshold(float units) { dragThreshold = units; }

    TextField* focus() const;
    void setFocus(TextField* field);

private:
    void deliver(const InputEvent& event);
    void press();
    void move(Vec2 to);
    void beginDrag();
    void release();
    void turnWheel(float notches);

    Node& root;
    std::deque<InputEvent> queue;
    Vec2 position_;
    Vec2 pressPosition;
    float dragThreshold = 30;
    bool down = false;
    bool strayed = false;
    Handle<Node> pressed;
    Handle<Node> dragged;
    Handle<Node> focused;
};

} // namespace zentiq::engine
