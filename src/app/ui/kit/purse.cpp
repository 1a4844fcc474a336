#include "app/ui/kit/purse.h"

#include "app/globals.h"
#include "app/ui/abbreviation.h"
#include "app/ui/art.h"

namespace zentiq {
namespace {

constexpr Vec2 pillSize{360, 88};
constexpr float plusSide = 68;
constexpr float plusInset = (pillSize.y - plusSide) / 2;

} // namespace

Purse::Purse() {
    setHeight(Metrics::touchTarget);
    add(ui::counter(art::diamond)
            .as(counter)
            .size(pillSize.x, pillSize.y)
            .with(ui::panel({.color = palette::green, .radius = PanelStyle::round, .sheen = 0.2f, .lip = 5})
                      .size(plusSide)
                      .floating(Align::Right)
                      .at(-plusInset, 0)
                      .with(ui::symbol("add", 56).at(0, 2))));
    label().editLayout().margin.right = pillSize.y;
}

void Purse::showBalance() {
    label().setText(AbbreviationUtility::groupDigits(profile().stars));
}

} // namespace zentiq
