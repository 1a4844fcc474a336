/*
 * Holds the themes, a pointer to the one in use and a fall-back, and answers how a block looks. A
 * new choice is stored first, then resolved to a theme, then announced. The wallpaper is not kept
 * in a member: each query reads it from the preferences. The current pointer aims into this
 * object's own list or fall-back, so the list must not change after construction.
 */
#include "app/ui/themes/theme_manager.h"

#include "app/app_manager.h"
#include "app/constants.h"
#include "app/event_bus.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/ui/art.h"
#include "app/ui/themes/palette.h"

#include <algorithm>

namespace zentiq {
namespace {

constexpr auto wallpaperKey = "WallpaperId";
constexpr std::array lightThemeIds{704, 705};
constexpr Sprite lightThemeDiaBGSprite{"blocks/counter_light"};
constexpr Sprite darkThemeDiaBGSprite{"blocks/counter_dark"};

// Both callers store the new choice first, so a listener that asks the manager finds it in place.
void announce(std::string_view kind, int id) {
    app().logAnalyticsEvents(fmt::format("{}_{}", kind, id), false);
    EventBusManager::publishEvent(EvtType::ThemeChange);
}

} // namespace

ThemeManager::ThemeManager() : ThemeManager(palette::builtInThemes()) {}

ThemeManager::ThemeManager(ColorThemes themes)
    : available(std::move(themes)), fallback(palette::fallbackTheme(defaultThemeId)) {
    // Keeps the list from being empty, so front() is valid. The pointer is taken afterwards
    // because push_back may move the elements.
    if (available.themes.empty())
        available.themes.push_back(fallback);
    current = &available.themes.front();
}

const Theme* ThemeManager::find(int themeId) const {
    const auto found = std::ranges::find(available.themes, themeId, &Theme::themeId);
    return found == available.themes.end() ? nullptr : &*found;
}

void ThemeManager::LoadTheme() {
    const Theme* chosen = find(globals().gameSettings.selectedThemeId);
    current = chosen ? chosen : &LoadDefaultTheme();
}

const Theme& ThemeManager::LoadDefaultTheme() {
    SaveThemeIdInPrefs(defaultThemeId);
    return fallback;
}

// LoadTheme reads the id from the globals, while the preference carries it to the next start.
void ThemeManager::SaveThemeIdInPrefs(int themeId) {
    globals().gameSettings.selectedThemeId = themeId;
    prefs().setInt(PrefKeys::themeId, themeId);
}

void ThemeManager::OnThemeChanged(int newThemeId) {
    // Must come before LoadTheme, which looks up the id in the globals and not in an argument.
    SaveThemeIdInPrefs(newThemeId);
    LoadTheme();
    // A new theme also clears the wallpaper.
    prefs().setInt(wallpaperKey, noWallpaper);
    announce("Theme", newThemeId);
}

const BlockTheme& ThemeManager::GetBlockTheme(int exp) const {
    // Exponents outside the range take the look of the nearest end: 0 is treated as 1, and a too
    // large one as infinity.
    const auto index = static_cast<size_t>(std::clamp(exp, 1, Constants::infinityExp) - 1);
    // The current theme may have too few entries, and the default id may not be listed. What
    // neither covers wraps round the fall-back, where exponent 61 with 60 entries looks like
    // exponent 1.
    for (const Theme* theme : {current, find(defaultThemeId)})
        if (theme && index < theme->blockThemes.size())
            return theme->blockThemes[index];
    return fallback.blockThemes[index % fallback.blockThemes.size()];
}

bool ThemeManager::isLightTheme() const {
    return std::ranges::count(lightThemeIds, current->themeId) > 0;
}

Sprite ThemeManager::getTopBGSprite() const {
    return isLightTheme() ? lightThemeDiaBGSprite : darkThemeDiaBGSprite;
}

std::span<const Sprite> ThemeManager::wallpaperSprites() {
    return art::wallpapers;
}

int ThemeManager::CurrentWallpaperId() const {
    // The stored id may not fit the present list of wallpapers, so it is checked on each read and
    // not when it is stored.
    const int id = prefs().getInt(wallpaperKey, noWallpaper);
    return id >= 0 && id < std::ssize(art::wallpapers) ? id : noWallpaper;
}

std::optional<Sprite> ThemeManager::getGameWallpaper() const {
    const int id = CurrentWallpaperId();
    if (id == noWallpaper)
        return std::nullopt;
    return art::wallpapers[static_cast<size_t>(id)];
}

void ThemeManager::OnWallpaperChanged(int id) {
    prefs().setInt(wallpaperKey, id);
    announce("Wallpaper", id);
}

} // namespace zentiq
