#pragma once

#include "app/common.h"
#include "app/ui/themes/theme.h"
#include "engine/draw/sprite.h"

#include <array>
#include <optional>
#include <span>

namespace zentiq {

/// The colour theme and the wallpaper that the player chose. Each change is announced as `EvtType::ThemeChange`.
class ThemeManager : public Instance<ThemeManager> {
public:
    static constexpr int defaultThemeId = 701;
    static constexpr int noWallpaper = -1;
    static constexpr std::array<Sprite, 4> blockSprites{
        {{"blocks/block"}, {"blocks/classic"}, {"blocks/classic_rim"}, {"blocks/classic_studs"}}};

    /// With the themes that come with the game.
    ThemeManager();
    explicit ThemeManager(ColorThemes themes);

    /// Selects the theme that the settings name, or the fall-back theme when there is no such one.
    void LoadTheme();
    /// The fall-back theme; its id is stored as the player's choice.
    const Theme& LoadDefaultTheme();
    void OnThemeChanged(int newThemeId);
    void SaveThemeIdInPrefs(int themeId);

    const ColorThemes& GameColorThemes() const { return available; }
    const Theme& CurrentTheme() const { return *current; }
    const BlockTheme& GetBlockTheme(int exp) const;
    bool isLightTheme() const;
    /// The picture behind the diamond and best-score counters: 320x96, a pill.
    Sprite getTopBGSprite() const;

    static std::span<const Sprite> wallpaperSprites();
    int CurrentWallpaperId() const;
    std::optional<Sprite> getGameWallpaper() const;
    void OnWallpaperChanged(int id);

private:
    const Theme* find(int themeId) const;

    ColorThemes available;
    Theme fallback;
    const Theme* current = nullptr;
};

inline ThemeManager& themes() {
    return ThemeManager::instance();
}

} // namespace zentiq
