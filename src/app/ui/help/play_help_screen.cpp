/*
 * Builds the full-page guide to playing: a scrolling column of illustrated rules, then a table of
 * the number suffixes. The pictures are made of real blocks given by exponent, so exponent 3
 * stands for 8. The table walks through the exponents with nextSuffixExp while counting thousands
 * alongside, and both must advance together for a block to sit above its own suffix.
 */
#include "app/constants.h"
#include "app/screens/screen.h"
#include "app/texts.h"
#include "app/ui/abbreviation.h"
#include "app/ui/help/help_pieces.h"
#include "app/ui/help/help_screen_data.h"
#include "engine/widgets/scroll_view.h"

namespace zentiq {
namespace {

// 2^14 is 16,384; this block opens the table and also stands midway in the goal picture.
constexpr int thousandsExp = 14;
// 2^20 is 1,048,576, the first power of two above a million.
constexpr int millionsExp = 20;
constexpr int legendColumns = 4;
constexpr float legendCellWidth = 222;
constexpr float handSide = 120;
constexpr float handTilt = -45;

/// Ten doublings are a little more than a thousandfold, and twice the surplus adds up to a whole doubling.
int nextSuffixExp(int exp) {
    // A step of six instead of ten, because the table starts at 16,384 and not at 1,024.
    if (exp == thousandsExp)
        return millionsExp;
    // After 290 comes 299, as 2^299 is about 1.02 * 10^90 while 2^298 is still below 10^90. In the
    // same way 579 leads to 588, just above 10^177.
    return exp + (exp == 290 || exp == 579 ? 9 : 10);
}

Build<Node> dragPicture() {
    auto picture = help::merge({1, 1}, 2);
    // The hand is placed from the corner with an offset, not as one more item in the sum.
    picture->add(
        ui::image(art::hand).size(handSide).floating(Align::BottomLeft).at(-Gap::huge, -Gap::small).rotation(handTilt));
    return picture;
}

Build<Node> cascadePicture() {
    // Continues the row that merge returns: 4 + 4 = 8, then 8 + 8 = 16. The gap is narrowed to fit
    // five blocks.
    return help::merge({2, 2}, 3)
        .with(ui::symbol("add"), help::block(3), ui::symbol("arrow_forward").color(palette::gold), help::block(4))
        .row(Gap::tiny);
}

Build<Node> newRowPicture() {
    const auto arrow = [] { return ui::symbol("arrow_upward").color(palette::warning); };
    // No two neighbours are equal, so the row shows no merge waiting to happen.
    return ui::row(Gap::small).with(arrow()).each(std::array{1, 3, 2, 1, 2}, help::block).with(arrow());
}

Build<Node> goalPicture() {
    return ui::row(Gap::small)
        .with(help::block(4), ui::symbol("more_horiz"), help::block(thousandsExp), ui::symbol("more_horiz"),
              help::block(Constants::infinityExp));
}

Build<Node> suffixTable() {
    auto table = ui::grid(legendColumns, Gap::small);
    table->setCullsChildren(true);
    int thousands = 1;
    // The pairs run 14 and 1, 20 and 2, 30 and 3, up to 290 and 29, then 299 and 30. The block at
    // infinityExp is left out; it has its own lesson below the table.
    for (int exp = thousandsExp; exp < Constants::infinityExp; exp = nextSuffixExp(exp), ++thousands) {
        const std::string& suffix = AbbreviationUtility::activeSuffixes().at(thousands);
        table->add(ui::column(Gap::tiny)
                       .width(legendCellWidth)
                       .padding(0, Gap::small)
                       .with(help::block(exp), help::legend(suffix, thousands)));
    }
    return table;
}

class PlayHelpScreen : public Screen<PlayHelpScreenData> {
public:
    PlayHelpScreen() {
        // Three equal blocks rise two exponents, here from 2 to 8, which is not their sum of 6.
        add(ui::page(closable(Texts::HelpContents::playTitleText))
                .with(ui::scrollColumn().with(
                    lesson(dragPicture(), "Drag equal blocks together to merge."),
                    lesson(help::merge({1, 1, 1}, 3), "Three in a column jump two steps."),
                    lesson(cascadePicture(), "Merges chain along the column."),
                    lesson(newRowPicture(), "A move without a merge adds a new row."),
                    lesson(goalPicture(), "Keep the board clear and reach infinity!"),
                    ui::label("BIG NUMBERS", style::heading).margin({0, Gap::medium, 0, 0}),
                    ui::well().with(suffixTable()),
                    lesson(help::block(Constants::infinityExp), "Infinity: the last block of all."))));
    }

private:
    // Inside this class the plain name lesson means this one, which recolours the shared card for
    // use on a page.
    static Build<Panel> lesson(Build<Node> picture, std::string_view text) {
        return help::lesson(std::move(picture), text).color(palette::panel);
    }
};

const bool registered = registerScreen<PlayHelpScreen>({.type = ScreenType::PlayHelpScreen});

} // namespace
} // namespace zentiq
