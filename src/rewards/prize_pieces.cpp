#include "rewards/prize_pieces.h"

#include "app/globals.h"
#include "app/ui/art.h"

namespace zentiq {
namespace {

constexpr float counterWidth = 260;
constexpr Vec2 timerSize{600, 156};
constexpr float clockSide = 84;
/// Fixed, so that the digits do not jostle the rest as they change.
constexpr float timerTextWidth = 380;

constexpr std::array prizePictures{art::diamond, art::diamondPile, art::diamondHeap, art::diamondChest};

} // namespace

BalanceCounter::BalanceCounter() : Counter(art::diamond) {
    setWidth(counterWidth);
}

void BalanceCounter::showBalance() {
    label().setText(std::to_string(profile().stars));
}

ComeBackTimer::ComeBackTimer(std::string_view caption)
    : Panel({.color = palette::well, .radius = Metrics::cardRadius}) {
    setSize(timerSize);
    add(ui::row(Gap::small)
            .with(ui::symbol("schedule", clockSide).color(palette::gold),
                  ui::column()
                      .width(timerTextWidth)
                      .with(ui::label(caption, style::caption), ui::label("", style::title).as(timerText))));
}

void ComeBackTimer::show(TimeSpan remaining) {
    timerText->setText(remaining.format());
}

Sprite prizePicture(int rank) {
    return prizePictures.at(static_cast<size_t>(rank));
}

} // namespace zentiq
