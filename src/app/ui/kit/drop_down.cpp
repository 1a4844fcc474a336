/*
 * Shows the current choice in a header row and, when tapped, a list of options below it. Every
 * change ends in `setUnfolded`, which rebuilds the list from `options`, so rows exist only while
 * it is open and the check mark needs no updating.
 */
#include "app/ui/kit/drop_down.h"

namespace zentiq {
namespace {

constexpr double turnSeconds = 0.12;

Build<Button> line() {
    return ui::tappable().fillWidth().height(Metrics::touchTarget).row().padding(Gap::large, 0);
}

} // namespace

DropDown::DropDown()
    : Panel({.color = palette::well, .radius = Metrics::cardRadius, .border = 4, .borderColor = palette::violet}) {
    editLayout() = {.width = Sizing::Fill, .flow = Flow::Column};
    add(line()
            .onClick("onDropDownClick", [this] { setUnfolded(!list->active()); })
            .with(ui::label("", style::heading.aligned(Align::Left)).as(caption).fillWidth(),
                  ui::symbol("expand_more").as(arrow)),
        ui::column().as(list).fillWidth().hidden());
}

void DropDown::setOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    // A new list drops the earlier choice, even if the same text is in it again.
    select(0);
}

Build<Button> DropDown::optionRow(int index) {
    const bool chosen = index == selected_;
    const TextStyle text = style::value.aligned(Align::Left).colored(chosen ? palette::gold : palette::softText);
    return line()
        .onClick(fmt::format("onOption{}Click", index), [this, index] { select(index); })
        .with(ui::panel({.color = palette::rim}).fillWidth().height(2).floating(Align::Top),
              ui::label(options[index], text).fillWidth(), ui::symbol("check").color(palette::gold).shown(chosen));
}

// `index` has to be within `options`, except that 0 is also accepted for an empty list and gives
// an empty caption. `selected()` is then 0 as well, so it cannot tell the two cases apart.
void DropDown::select(int index) {
    selected_ = index;
    caption->setText(options.empty() ? "" : options[index]);
    setUnfolded(false);
}

void DropDown::setUnfolded(bool unfolded) {
    list->destroyChildren();
    list->setActive(unfolded);
    for (int index = 0; unfolded && index < std::ssize(options); ++index)
        list->add(optionRow(index));
    // A quick second tap would otherwise leave two turns working on the arrow.
    arrow->cancelTweens();
    arrow->tween().rotate(unfolded ? 180 : 0, turnSeconds);
}

} // namespace zentiq
