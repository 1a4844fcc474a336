/*
 * Moves the player's settings between the preferences and the globals, and offers small helpers
 * for network, time, text and pictures.
 */
#include "app/utillites.h"

#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/ui/themes/theme_manager.h"
#include "platform/files.h"
#include "platform/network.h"
#include "platform/parse.h"

namespace zentiq::Utillites {

namespace {

int readOrStore(const char* key, int fallback) {
    if (!prefs().has(key))
        prefs().setInt(key, fallback);
    // By now the key exists, so the fall-back has been stored as if the player had chosen it.
    return prefs().getInt(key, fallback);
}

} // namespace

void loadSettings() {
    auto& settings = globals().gameSettings;
    // Only a stored 1 means on. Music starts off, sounds and vibration start on.
    settings.music = readOrStore(PrefKeys::music, 0) == 1;
    settings.sounds = readOrStore(PrefKeys::sounds, 1) == 1;
    settings.vibrate = readOrStore(PrefKeys::vibrate, 1) == 1;
    settings.selectedThemeId = readOrStore(PrefKeys::themeId, ThemeManager::defaultThemeId);
    // Needs selectedThemeId from the line above. It may replace an unknown id with the default and
    // store that, so the flush comes after it.
    themes().LoadTheme();
    prefs().flush();
}

void saveSettings() {
    const auto& settings = globals().gameSettings;
    prefs().setInt(PrefKeys::music, settings.music);
    prefs().setInt(PrefKeys::sounds, settings.sounds);
    prefs().setInt(PrefKeys::vibrate, settings.vibrate);
    prefs().flush();
}

const ColorThemes& getColorThemes() {
    return themes().GameColorThemes();
}

bool isInternetAvailable() {
    return platform::Network::instance().reachable();
}

int64_t GetUnixTimestamp() {
    return now().unixSeconds();
}

DateTime installTime() {
    return prefs().getDateTime(PrefKeys::installDt, now());
}

bool IsJson(std::string_view text) {
    text = platform::trim(text);
    // "{oops}" passes and "[1}" does not.
    return (text.starts_with('{') && text.ends_with('}')) || (text.starts_with('[') && text.ends_with(']'));
}

std::optional<Bitmap> LoadPNG(std::string_view path) {
    const auto bytes = platform::Files::instance().read(path);
    return bytes ? Bitmap::decode(*bytes) : std::nullopt;
}

} // namespace zentiq::Utillites
