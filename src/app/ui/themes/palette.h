#pragma once

#include "app/ui/themes/theme.h"

#include <string_view>

/// Themes from their compact form, assets/themes.json. A colour there is RRGGBB or RRGGBBAA. A block is its
/// background, its text ("light", "dark" or a colour) and up to two overlay colours, with blanks between them.
/// A theme lists its `firstBlocks` one by one, then a `cycle` that repeats up to the `infinity` block.
namespace zentiq::palette {

/// No themes at all when any part of the text is faulty.
ColorThemes parse(std::string_view json);
ColorThemes builtInThemes();
/// For when the chosen theme cannot be had. It covers the first 60 exponents only.
Theme fallbackTheme(int themeId);

} // namespace zentiq::palette
