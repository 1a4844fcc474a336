/*
 * Builds the place badge that board rows share and the markup that spaces their figures evenly.
 */
#include "online/leaderboard/row_look.h"

#include <array>

namespace zentiq {
namespace {

constexpr int figurePitch = 18;
constexpr float pitchBeforeNarrowing = 20;
constexpr float badgeWidth = 112;
constexpr float medalSide = 84;
constexpr std::array medalColors{palette::gold, Color::hex(0xD3DCF0), Color::hex(0xF0A066)};
constexpr PanelStyle medalStyle{
    .radius = PanelStyle::round, .sheen = 0.3f, .border = 6, .borderColor = white.withAlpha(0.55f), .shadow = 10};

} // namespace

std::string RowLook::getTextTag() {
    const float narrowing = dialogScale();
    // The cast drops the fraction: a scale of 0.75 gives 0.75 * 20 = 15, while a scale of 1 or
    // more gives 18.
    return fmt::format("<mspace={}>", narrowing < 1 ? static_cast<int>(narrowing * pitchBeforeNarrowing) : figurePitch);
}

PlaceBadge::PlaceBadge(int place) {
    setSize({badgeWidth, RowLook::lineHeight});
    add(ui::panel(medalStyle).as(medal).size(medalSide), ui::label("", style::value).as(label_).fill());
    setPlace(place);
}

void PlaceBadge::setPlace(int place) {
    // A place of 0 or less gets no medal. The same check keeps the index below in range: place 3
    // reads the last colour, at index 2.
    const bool onPodium = place >= 1 && place <= std::ssize(medalColors);
    medal->setActive(onPodium);
    if (onPodium)
        medal->setColor(medalColors.at(static_cast<size_t>(place - 1)));
    label_->setText(std::to_string(place));
    label_->setColor(onPodium ? palette::darkText : palette::text);
}

} // namespace zentiq
