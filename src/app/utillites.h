#pragma once

#include "engine/draw/bitmap.h"
#include "platform/date_time.h"

#include <string_view>

namespace zentiq {
struct ColorThemes;
}

namespace zentiq::Utillites {

/// Reads the settings into the globals, storing the default of any that is missing, and loads the theme.
void loadSettings();
/// Stores the three switches. The theme manager stores the theme.
void saveSettings();
const ColorThemes& getColorThemes();

bool isInternetAvailable();
/// Whole seconds since 1970-01-01 00:00 UTC.
int64_t GetUnixTimestamp();
/// When the game was first started; now, if that is not stored.
platform::DateTime installTime();
/// Whether the text looks like a JSON object or array. Only its two ends are examined.
bool IsJson(std::string_view text);
/// The picture in a PNG or JPG file of the data folder; nothing when there is none.
std::optional<engine::Bitmap> LoadPNG(std::string_view path);

} // namespace zentiq::Utillites
