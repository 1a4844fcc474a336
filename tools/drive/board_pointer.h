#pragma once

#include "core/cell.h"
#include "engine/input/input.h"

#include <functional>

namespace zentiq {

/// A place on the board in cells, with fractions for what lies between their middles.
struct BoardPoint {
    float row = 0;
    float col = 0;

    static BoardPoint of(Cell cell) { return {static_cast<float>(cell.row), static_cast<float>(cell.col)}; }
};

/// A finger on the running board. Its events go through the stage's input like a real one's.
class BoardPointer {
public:
    static constexpr int framesPerMove = 12;

    /// `runFrame` moves the game on by one frame.
    explicit BoardPointer(std::function<void()> runFrame) : runFrame(std::move(runFrame)) {}

    /// These two take one frame each.
    void press(BoardPoint point);
    void release();
    /// In a straight line.
    void move(BoardPoint point, int frames = framesPerMove);

private:
    void send(engine::InputEvent::Kind kind, engine::Vec2 position);

    std::function<void()> runFrame;
};

} // namespace zentiq
