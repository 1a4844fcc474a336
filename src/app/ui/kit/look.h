#pragma once

#include "app/common.h"
#include "engine/text/text_style.h"

namespace zentiq {

namespace palette {

inline constexpr Color ground = Color::bytes(37, 22, 74);
inline constexpr Color scrim = Color::bytes(12, 6, 30, 218);
/// Over another dialog, which is then plainly behind instead of showing through.
inline constexpr Color deepScrim = Color::bytes(12, 6, 30, 246);
/// A dialog's body, the band behind its title, a raised row on it, and a well sunk into it.
inline constexpr Color panel = Color::hex(0x3F2A85);
inline constexpr Color band = Color::hex(0x6B45DB);
inline constexpr Color card = Color::hex(0x5238A6);
inline constexpr Color well = Color::hex(0x271859);
inline constexpr Color rim = Color::bytes(255, 255, 255, 36);

inline constexpr Color text = white;
inline constexpr Color softText = Color::hex(0xD5C9FA);
inline constexpr Color darkText = Color::hex(0x2A1858);
inline constexpr Color gold = Color::hex(0xFFD54A);
inline constexpr Color diamond = Color::hex(0x7FE3FF);
inline constexpr Color warning = Color::hex(0xFFA3A8);

/// Green accepts, red destroys, amber plays a video; violet and blue are neutral.
inline constexpr Color green = Color::bytes(44, 202, 144);
inline constexpr Color red = Color::bytes(240, 107, 114);
inline constexpr Color amber = Color::hex(0xFFA81F);
inline constexpr Color violet = Color::hex(0x7C58EE);
inline constexpr Color blue = Color::hex(0x2F8FEA);
inline constexpr Color facebook = Color::bytes(58, 88, 155);
inline constexpr Color muted = Color::hex(0x6C6296);

} // namespace palette

namespace style {

inline constexpr TextStyle hero{.size = 104, .weight = Weight::Black, .dropShadow = 0.06f};
inline constexpr TextStyle amount{.size = 80, .color = palette::gold, .weight = Weight::Black, .dropShadow = 0.06f};
inline constexpr TextStyle title{.size = 64, .weight = Weight::Black, .dropShadow = 0.06f};
inline constexpr TextStyle heading{.size = 50, .weight = Weight::Black};
inline constexpr TextStyle button{.size = 52, .weight = Weight::Black, .outline = 0.07f, .dropShadow = 0.04f};
/// A figure or a name in a row.
inline constexpr TextStyle value{.size = 44, .weight = Weight::Black};
inline constexpr TextStyle body{.size = 42, .wrap = true};
inline constexpr TextStyle caption{.size = 34, .color = palette::softText};

} // namespace style

namespace Gap {

inline constexpr float tiny = 8;
inline constexpr float small = 16;
inline constexpr float medium = 28;
inline constexpr float large = 44;
inline constexpr float huge = 72;

} // namespace Gap

namespace Metrics {

/// Screens are laid out for this width, and scaled down on displays that are narrower for their height.
inline constexpr float designWidth = 1080;
inline constexpr float dialogWidth = 920;
inline constexpr float touchTarget = 120;
inline constexpr float buttonHeight = 136;
inline constexpr float cardRadius = 32;
/// The strip at the bottom or the top of the canvas that belongs to the banner ad.
inline constexpr float bannerHeight = 150;

} // namespace Metrics

/// 1 on displays of 16:9 and wider, less on taller ones.
float dialogScale();
/// The strip that the banner may cover, in canvas units.
Insets bannerInsets();

} // namespace zentiq
