/*
 * Gives each shared picture one compile-time name, so that a screen writes art::hammer instead of
 * repeating a path. A Sprite here is built from a text key with a folder and no file ending; the
 * compiler does not check the key, so renaming a picture means changing its key here as well.
 * Pictures that belong to a series sit in fixed-size arrays and are picked by index, and
 * cardTitles runs parallel to cardFaces. Being inline constexpr, the constants can be included in
 * many places and need no set-up at run time.
 */
#pragma once

#include "engine/draw/sprite.h"

#include <array>
#include <string_view>

/// The shared artwork in assets/art. A picture is 256x256 canvas units unless it says otherwise.
namespace zentiq::art {

inline constexpr engine::Sprite diamond{"items/diamond"};
inline constexpr engine::Sprite diamondPile{"items/diamond_pile"};
inline constexpr engine::Sprite diamondHeap{"items/diamond_heap"};
inline constexpr engine::Sprite diamondChest{"items/diamond_chest"};
inline constexpr engine::Sprite crown{"items/crown"};
inline constexpr engine::Sprite star{"items/star"};
// Hammer, swap, bomb and shuffle are the pictures that the power-ups help pairs with the matching
// PowerUpTypes values.
inline constexpr engine::Sprite hammer{"items/hammer"};
inline constexpr engine::Sprite swap{"items/swap"};
inline constexpr engine::Sprite bomb{"items/bomb"};
inline constexpr engine::Sprite shuffle{"items/shuffle"};
inline constexpr engine::Sprite times2{"items/times2"};
inline constexpr engine::Sprite lock{"items/lock"};
inline constexpr engine::Sprite tick{"items/tick"};
inline constexpr engine::Sprite video{"items/video"};

/// Points up; the fingertip is 32 units left of the centre and 116 above it.
inline constexpr engine::Sprite hand{"items/hand"};

// White, for tinting.
inline constexpr engine::Sprite sparkle{"items/sparkle"}; ///< 128x128
inline constexpr engine::Sprite glow{"items/glow"};
inline constexpr engine::Sprite rays{"items/rays"};         ///< 512x512
inline constexpr engine::Sprite confetti{"items/confetti"}; ///< 48x32

// Wider than it is tall: at the home page's width of 680 these proportions give a height of about
// 348 (680 * 420 / 820).
inline constexpr engine::Sprite logo{"items/logo"};            ///< 820x420
// This key and the share picture's have no folder part, unlike the rest.
inline constexpr engine::Sprite icon{"icon"};                  ///< 512x512
inline constexpr engine::Sprite sharePicture{"share_picture"}; ///< 1200x630

inline constexpr engine::Sprite trophy{"features/trophy"};
inline constexpr engine::Sprite podium{"features/podium"};
inline constexpr engine::Sprite quest{"features/quest"};
inline constexpr engine::Sprite wheel{"features/wheel"};
inline constexpr engine::Sprite gift{"features/gift"};
inline constexpr engine::Sprite calendar{"features/calendar"};
inline constexpr engine::Sprite palette{"features/palette"};
inline constexpr engine::Sprite shop{"features/shop"};
inline constexpr engine::Sprite cards{"features/cards"};
inline constexpr engine::Sprite profile{"features/profile"};
inline constexpr engine::Sprite gear{"features/gear"};
inline constexpr engine::Sprite share{"features/share"};
inline constexpr engine::Sprite shield{"features/shield"};
inline constexpr engine::Sprite globe{"features/globe"};
inline constexpr engine::Sprite coffeeCup{"features/coffee_cup"};
inline constexpr engine::Sprite cloudOff{"features/cloud_off"};
inline constexpr engine::Sprite brokenBlock{"features/broken_block"};
inline constexpr engine::Sprite rocket{"features/rocket"};

/// Gold, silver, bronze.
inline constexpr std::array<engine::Sprite, 3> medals{{
    {"features/medal_gold"},
    {"features/medal_silver"},
    {"features/medal_bronze"},
}};

/// The three pictures share one frame: the lid drawn over the body is the closed box.
struct GiftBox {
    // The whole box in one picture, enough while the lid stays still.
    engine::Sprite closed;
    // Goes beneath the lid, at the same position and size, so that changing from the closed
    // picture to the pair causes no jump.
    engine::Sprite body;
    // Drawn after the body. Moving or turning this picture alone opens the box.
    engine::Sprite lid;
};

// Each row follows the member order closed, body, lid. All three members have the same type, so
// two keys in the wrong order would still compile and show the wrong part. Indexes 0, 1 and 2 are
// red, blue and green.
inline constexpr std::array<GiftBox, 3> giftBoxes{{
    {{"gifts/red_closed"}, {"gifts/red_body"}, {"gifts/red_lid"}},
    {{"gifts/blue_closed"}, {"gifts/blue_body"}, {"gifts/blue_lid"}},
    {{"gifts/green_closed"}, {"gifts/green_body"}, {"gifts/green_lid"}},
}};

/// 1080x1920, to be cropped to cover the display.
inline constexpr std::array<engine::Sprite, 6> wallpapers{{
    {"wallpapers/wallpaper_0"},
    {"wallpapers/wallpaper_1"},
    {"wallpapers/wallpaper_2"},
    {"wallpapers/wallpaper_3"},
    {"wallpapers/wallpaper_4"},
    {"wallpapers/wallpaper_5"},
}};

/// Round, filling their square.
inline constexpr std::array<engine::Sprite, 12> avatars{{
    {"avatars/avatar_00"},
    {"avatars/avatar_01"},
    {"avatars/avatar_02"},
    {"avatars/avatar_03"},
    {"avatars/avatar_04"},
    {"avatars/avatar_05"},
    {"avatars/avatar_06"},
    {"avatars/avatar_07"},
    {"avatars/avatar_08"},
    {"avatars/avatar_09"},
    {"avatars/avatar_10"},
    {"avatars/avatar_11"},
}};
// Kept out of the array, so that an index from 0 to 11 cannot land on it and avatars.size() counts
// only the numbered pictures.
inline constexpr engine::Sprite avatarPlaceholder{"avatars/placeholder"};

/// 600x800, framed and with rounded corners: a journey from a meadow to the galaxy.
inline constexpr std::array<engine::Sprite, 12> cardFaces{{
    {"cards/card_00"},
    {"cards/card_01"},
    {"cards/card_02"},
    {"cards/card_03"},
    {"cards/card_04"},
    {"cards/card_05"},
    {"cards/card_06"},
    {"cards/card_07"},
    {"cards/card_08"},
    {"cards/card_09"},
    {"cards/card_10"},
    {"cards/card_11"},
}};
// Title k belongs to face k, so the two lists must be reordered together. The length comes from
// cardFaces: one title too many fails to compile, but a thirteenth face without a title would
// compile and leave an empty text at index 12.
inline constexpr std::array<std::string_view, cardFaces.size()> cardTitles{
    "Windmill Meadow", "Mushroom Wood", "Lighthouse Bay", "Coral Deep", "Golden Dunes", "Fire Mountain",
    "Crystal Cave",    "Polar Lights",  "Balloon Valley", "Sky Castle", "Moon Landing", "Spiral Galaxy"};
// One back serves all the faces; having their size, it can take a face's place without a change of
// layout.
inline constexpr engine::Sprite cardBack{"cards/back"}; ///< 600x800

} // namespace zentiq::art
