/*
 * Plays clips through the mixer directly and through the speaker that works on its own thread,
 * choosing SDL's audio driver by environment variable so that no real device is needed. The driver
 * must be set before the first sound, since the device is opened on demand.
 */
#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/audio/speaker.h"
#include "engine/base/assets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace zentiq::engine {
namespace {

class MixerTest : public testing::Test {
protected:
    // The variable belongs to the whole process and would otherwise carry over into later tests.
    ~MixerTest() override { unsetenv("SDL_AUDIODRIVER"); }

    static void useDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    bool loop(const char* file) { return mixer.play(1, assets::path(file), 1, true); }

    Mixer mixer{Audio::sampleRate};
};

TEST_F(MixerTest, OpensOnDemandAndAgainAfterClosing) {
    useDriver("dummy");
    for (int round = 0; round < 2; ++round) {
        // A clip that cannot be found still returns true: the result tells whether there is a
        // device, and isSounding() whether anything plays.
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
    // With no device open these calls must simply do nothing.
    mixer.fadeOut(1);
    mixer.setPaused(true);
    EXPECT_FALSE(mixer.isSounding());
}

class SpeakerThread : public MixerTest {
protected:
    static constexpr double quietSeconds = 0.2;

    std::string clip(const char* name) const { return assets::path(std::string("sounds/") + name + ".wav").string(); }
    /// The speaker's own thread and the sound driver's may lag behind under load.
    static bool becomes(const std::function<bool()>& condition) {
        // Polls every 10 ms for up to 5 s, so a fast machine goes on at once and only a real
        // failure takes the full time.
        for (const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(std::chrono::milliseconds(10)))
            if (condition())
                return true;
        return false;
    }
};

TEST_F(SpeakerThread, PlaysInTheOrderAskedAndGivesTheDeviceBackAfterAQuietSpell) {
    useDriver("dummy");
    Speaker speaker(Audio::sampleRate, quietSeconds);
    speaker.play(7, clip("click"), 1, true);
    EXPECT_TRUE(speaker.isSounding());
    // Three quiet spells, 0.6 s, are long enough for the device to have been given back if a loop
    // counted as quiet.
    std::this_thread::sleep_for(std::chrono::duration<double>(3 * quietSeconds));
    EXPECT_TRUE(speaker.isOpen()) << "a loop keeps it";

    speaker.fadeOut(7);
    EXPECT_TRUE(becomes([&] { return !speaker.isSounding(); }));
    EXPECT_TRUE(becomes([&] { return !speaker.isOpen(); })) << "given back";

    speaker.play(8, clip("click"), 1, false);
    // Checked without polling: play() must have the device open by the time it returns.
    EXPECT_TRUE(speaker.isOpen()) << "and taken again by the next sound";
}

} // namespace
} // namespace zentiq::engine
