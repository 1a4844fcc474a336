/*
 * Holds the sound, vibration and theme choices as plain values, everything off until filled in.
 */
#pragma once

namespace zentiq {

struct GameSettings {
    bool sounds = false;
    bool music = false;
    bool vibrate = false;
    int selectedThemeId = 0;
    bool stars = false;
};

} // namespace zentiq
