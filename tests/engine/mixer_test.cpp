#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/base/assets.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zentiq::engine {
namespace {

class MixerTest : public testing::Test {
protected:
    ~MixerTest() override { unsetenv("SDL_AUDIODRIVER"); }

    static void useDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    bool loop(const char* file) { return mixer.play(1, assets::path(file), 1, true); }

    Mixer mixer{Audio::sampleRate};
};

TEST_F(MixerTest, OpensOnDemandAndAgainAfterClosing) {
    useDriver("dummy");
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(loop("sounds/missing.wav"));
        EXPECT_FALSE(mixer.isSounding());
        EXPECT_TRUE(loop("sounds/click.wav"));
        EXPECT_TRUE(mixer.isSounding());
        mixer.close();
        EXPECT_FALSE(mixer.isSounding());
    }
}

TEST_F(MixerTest, NoDeviceMeansSilence) {
    useDriver("none");
    EXPECT_FALSE(loop("sounds/click.wav"));
    mixer.fadeOut(1);
    mixer.setPaused(true);
    EXPECT_FALSE(mixer.isSounding());
}

} // namespace
} // namespace zentiq::engine
