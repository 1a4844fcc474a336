/*
 * Shows a dialog that explains the free diamonds for a large merge, with a picture of blocks
 * turning into a pile of diamonds. The picture and the sentence both take their count from
 * UIGlobals::minMergeForDiamond, so a new minimum changes the two together. The screen registers
 * itself during static initialization, and is then known by its screen type.
 */
#include "app/screens/screen.h"
#include "app/texts.h"
#include "app/ui/kit/celebration.h"
#include "app/ui_globals.h"
#include "game_screen/blocks/block_dummy.h"
#include "rewards/fly_in/muti_merge_info_screen_data.h"

namespace zentiq {
namespace {

constexpr int exampleExp = 3;
constexpr float blockSide = 124;
constexpr float arrowWidth = 130;
constexpr float pileSide = 260;
constexpr float haloSide = 420;

Build<Node> illustration() {
    // Two columns: a minimum of 4 fills two rows, and 5 leaves one block alone in a third.
    auto blocks = ui::grid(2, Gap::small);
    for (int i = 0; i < UIGlobals::minMergeForDiamond; ++i)
        blocks->add(ui::make<BlockDummy>(exampleExp).size(blockSide));
    return ui::row(Gap::large)
        .with(std::move(blocks), ui::image(celebrationArt::arrow).width(arrowWidth),
              ui::stack().with(ui::make<Halo>(haloSide, palette::blue), ui::image(art::diamondPile).size(pileSide)));
}

class MutiMergeInfoScreen : public Screen<MutiMergeInfoScreenData> {
public:
    MutiMergeInfoScreen() {
        add(ui::make<RibbonDialog>(closable("FREE DIAMONDS"))
                .as(dialog)
                .with(illustration(),
                      ui::paragraph("合   " + std::to_string(UIGlobals::minMergeForDiamond) +
                                    " or more Blocks in one move to gain Free Diamonds."),
                      ui::button(Texts::ButtonsTexts::ok, ButtonColor::Green)
                          .width(mainButtonWidth)
                          .onClick("onBtnOkClick", [this] { OnBtnBack(); })));
    }

private:
    // The screen is registered with animationOff, so it appears at once and the swelling dialog is
    // its entrance.
    void open() override {
        showAtOnce();
        swellOpen(*dialog);
    }

    Dialog* dialog = nullptr;
};

const bool registered = registerScreen<MutiMergeInfoScreen>(
    {.type = ScreenType::MutiMergeInfoScreen, .isSmallScreen = true, .animationOff = true});

} // namespace
} // namespace zentiq
