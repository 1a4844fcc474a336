/*
 * Gives each test a bare engine that moves only when told to, in steps of 1/60 s; send() runs one
 * frame for each event, so click() takes two.
 */
#pragma once

#include "engine/runtime.h"
#include "engine/scene/stage.h"
#include "engine/widgets/builders.h"

#include <gtest/gtest.h>

namespace zentiq::engine {

/// The engine with nothing of the game on it.
class StageTest : public testing::Test {
protected:
    void run(int frameCount = 1) {
        for (int i = 0; i < frameCount; ++i)
            stage.frame(1.0 / 60);
    }

    void send(InputEvent::Kind kind, Vec2 position = {}) {
        stage.input().post({kind, position});
        run();
    }

    void click(Vec2 position = {}) {
        send(InputEvent::Kind::Down, position);
        send(InputEvent::Kind::Up);
    }

    // Declared before the stage, so it outlives it; root needs the stage built first.
    Runtime runtime;
    Stage stage{{1080, 1920}};
    Node& root = stage.overlay();
};

} // namespace zentiq::engine
