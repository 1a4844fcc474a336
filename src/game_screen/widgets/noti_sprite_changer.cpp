/*
 * Shows a short text on a badge whose width follows the number of characters.
 */
#include "game_screen/widgets/noti_sprite_changer.h"

#include "app/ui/kit/pieces.h"
#include "engine/base/utf8.h"

namespace zentiq {
namespace {

constexpr float height = 56;
constexpr float notiImage2Char = 64;
constexpr float notiImage3Char = 88;
constexpr float notiImage4Char = 112;

} // namespace

NotiSpriteChanger::NotiSpriteChanger() {
    editLayout() = {.anchor = Align::TopRight, .floating = true};
    setSize({notiImage2Char, height});
    add(ui::badge("").fill().at(0, 0), ui::label("", style::value.sized(style::caption.size)).fill().as(text));
}

void NotiSpriteChanger::updateText(std::string_view str) {
    const int length = utf8::length(str);
    // One or two characters get 64, three get 88, and four or more get 112, so longer texts do not
    // widen it further.
    setWidth(length >= 4 ? notiImage4Char : length == 3 ? notiImage3Char : notiImage2Char);
    text->setText(str);
}

} // namespace zentiq
