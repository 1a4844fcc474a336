/*
 * Draws a player's round portrait and turns stored profile text into sprites. An avatar is a
 * number written as text, a flag is built from a country's code, and both have a fallback for
 * values that name nothing. Portrait lays out picture and flag in shares of its side, so it scales
 * as a whole.
 */
#include "online/profile/portrait.h"

#include "app/countries.h"
#include "app/ui/art.h"
#include "app/ui/list/picture_cache.h"
#include "engine/base/utf8.h"
#include "platform/parse.h"

namespace zentiq {
namespace {

constexpr char32_t regionalIndicatorA = U'\U0001F1E6';
// As shares of the portrait's side.
constexpr float rimShare = 0.04f;
constexpr float flagShare = 0.46f;
constexpr Vec2 flagShift{0.12f, -0.05f};

} // namespace

size_t avatarIndexOf(std::string_view avatar) {
    // With enough pictures "7" gives 7, while "-1" or a number past the end gives 0.
    const int number = platform::parseInt(avatar).value_or(0);
    return number >= 0 && number < std::ssize(art::avatars) ? static_cast<size_t>(number) : 0;
}

Sprite avatarOf(std::string_view avatar) {
    return avatar.empty() ? art::avatarPlaceholder : art::avatars.at(avatarIndexOf(avatar));
}

Sprite flagOf(std::string_view country) {
    const Country* known = countryByName(country);
    if (!known)
        return art::globe;
    std::u32string indicators;
    // Shifts each letter to its regional indicator, a pair of which forms a flag: "US" becomes
    // U+1F1FA U+1F1F8. The codes must be capitals from A to Z.
    for (const char letter : known->code)
        indicators += regionalIndicatorA + static_cast<char32_t>(letter - 'A');
    return Sprite::emoji(utf8::encode(indicators));
}

Portrait::Portrait(float side) : Panel({.color = white, .radius = PanelStyle::round}) {
    setSize({side, side});
    // The rim is the white panel left uncovered: at side 230 the picture is 211.6 wide, leaving
    // 9.2 all round.
    add(ui::make<PlayerPicture>(art::avatarPlaceholder).as(picture).size(side * (1 - 2 * rimShare)),
        ui::make<PlayerPicture>()
            .as(flag)
            .size(side * flagShare)
            .floating(Align::BottomRight)
            .at(side * flagShift.x, side * flagShift.y));
}

void Portrait::setPlayer(std::string_view facebookId, std::string_view avatar) {
    setPicture(PictureCache::pathOf(facebookId), avatar);
}

void Portrait::setPicture(const std::string& path, std::string_view avatar) {
    // With a path, the placeholder stands in until the load delivers, and the avatar is not used.
    picture->show(path.empty() ? avatarOf(avatar) : art::avatarPlaceholder);
    picture->load(path);
}

} // namespace zentiq
