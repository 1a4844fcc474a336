/*
 * Turns board positions into canvas positions and posts them to the stage's input, running one
 * frame after each event so that the events arrive in separate frames.
 */
#include "drive/board_pointer.h"

#include "drive/board_probe.h"
#include "engine/scene/stage.h"

namespace zentiq {

void BoardPointer::press(BoardPoint point) {
    send(InputEvent::Kind::Down, cellOnCanvas(point.row, point.col));
}

void BoardPointer::release() {
    send(InputEvent::Kind::Up, stage().input().position());
}

void BoardPointer::move(BoardPoint point, int frames) {
    const Vec2 from = stage().input().position();
    const Vec2 to = cellOnCanvas(point.row, point.col);
    // Counting from 1 makes the last step land on the target: four frames give 0.25, 0.5, 0.75 and
    // 1.
    for (int frame = 1; frame <= frames; ++frame)
        send(InputEvent::Kind::Move, mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
}

void BoardPointer::send(InputEvent::Kind kind, Vec2 position) {
    stage().input().post({.kind = kind, .position = position});
    runFrame();
}

} // namespace zentiq
