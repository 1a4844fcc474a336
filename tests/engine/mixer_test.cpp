#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/audio/speaker.h"
#include "engine/base/assets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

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

class Speaker : public MixerTest {
protected:
    static constexpr double quietSeconds = 0.2;

    static void waitFor(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }
    std::string clip(const char* name) const { return assets::path(std::string("sounds/") + name + ".wav").string(); }
};

TEST_F(Speaker, PlaysInTheOrderAskedAndGivesTheDeviceBackAfterAQuietSpell) {
    useDriver("dummy");
    engine::Speaker speaker(Audio::sampleRate, quietSeconds);
    speaker.play(7, clip("click"), 1, true);
    EXPECT_TRUE(speaker.isSounding());
    waitFor(3 * quietSeconds);
    EXPECT_TRUE(speaker.isOpen()) << "a loop keeps it";

    speaker.fadeOut(7);
    waitFor(quietSeconds / 2);
    EXPECT_FALSE(speaker.isSounding());
    EXPECT_TRUE(speaker.isOpen());
    waitFor(3 * quietSeconds);
    EXPECT_FALSE(speaker.isOpen()) << "given back";

    speaker.play(8, clip("click"), 1, false);
    EXPECT_TRUE(speaker.isOpen()) << "and taken again by the next sound";
}

TEST_F(Speaker, WithoutADeviceStaysSilent) {
    useDriver("none");
    engine::Speaker speaker(Audio::sampleRate, quietSeconds);
    speaker.play(1, clip("click"), 1, true);
    speaker.setPaused(true);
    EXPECT_FALSE(speaker.isOpen());
    EXPECT_FALSE(speaker.isSounding());
}

} // namespace
} // namespace zentiq::engine
