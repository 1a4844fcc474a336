/*
 * Builds the illustrated pieces that the help pages share; each is returned as a Build, so the
 * caller can still restyle it.
 */
#include "app/ui/help/help_pieces.h"

#include "game_screen/blocks/block_dummy.h"

namespace zentiq::help {
namespace {

constexpr float blockSide = 124;
constexpr float signSide = 56;

} // namespace

Build<Node> block(int exp) {
    return ui::stack().with(ui::make<BlockDummy>(exp).size(blockSide));
}

Build<Node> merge(std::initializer_list<int> exps, int resultExp) {
    auto sum = ui::row(Gap::tiny);
    for (const int exp : exps) {
        // Puts a plus before each block but the first: {1, 1, 1} gets two.
        if (!sum->children().empty())
            sum->add(ui::symbol("add", signSide));
        sum->add(block(exp));
    }
    return ui::row(Gap::small).with(std::move(sum), ui::symbol("arrow_forward").color(palette::gold), block(resultExp));
}

Build<Panel> lesson(Build<Node> picture, std::string_view text) {
    return ui::well().column(Gap::small).with(std::move(picture), ui::paragraph(text));
}

Build<Label> legend(std::string_view suffix, int thousands) {
    // Three powers of ten per step, so the fourth suffix reads 10 to the 12.
    return ui::label("", style::body.wrapped(false))
        .markup(fmt::format("{}: 10<sup> <size=50>{}</size></sup>", suffix, 3 * thousands));
}

} // namespace zentiq::help
