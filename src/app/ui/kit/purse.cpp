#include "app/ui/kit/purse.h"

#include "app/globals.h"
#include "app/ui/abbreviation.h"
#include "app/ui/art.h"

namespace zentiq {
namespace {

constexpr Vec2 pillSize{360, 88};
constexpr float plusSide = 68;
constexpr float plusInset = (pillSize.y - plusSide) / 2;
/// A longer balance widens the pill up to this, so that it does not shrink below the smallest text first.
constexpr float widestFigure = 300;

} // namespace

Purse::Purse() {
    setHeight(Metrics::touchTarget);
    add(ui::counter(art::diamond)
            .as(counter)
            .height(pillSize.y)
            .with(ui::stack().width(pillSize.x),
                  ui::panel({.color = palette::green, .radius = PanelStyle::round, .sheen = 0.2f, .lip = 5})
                      .size(plusSide)
                      .floating(Align::Right)
                      .at(-plusInset, 0)
                      .with(ui::symbol("add", 56).at(0, 2))));
    counter->editLayout().width = Sizing::Hug;
    // Both ways: a label that fills its height is shaped before it has one.
    label().editLayout().width = label().editLayout().height = Sizing::Hug;
    label().editLayout().margin.right = pillSize.y;
    label().setMaxWidth(widestFigure);
}

void Purse::showBalance() {
    label().setText(AbbreviationUtility::groupDigits(profile().stars));
}

} // namespace zentiq
