#include "app/screens/screen.h"
#include "app/texts.h"
#include "app/ui/kit/celebration.h"
#include "game_screen/blocks/block_dummy.h"
#include "online/sharing/screenshot_share_manager.h"
#include "platform/social_login.h"
#include "rewards/milestones/tile_elimination_screen_data.h"

namespace zentiq {
namespace {

constexpr float eliminatedSide = 200;
constexpr float nextSide = 260;
constexpr float haloSide = 480;
constexpr float crossSide = 92;
constexpr float arrowWidth = 120;

Build<Node> captioned(std::unique_ptr<Node> picture, std::string_view caption) {
    return ui::column(Gap::small)
        .with(ui::stack().size(nextSide).with(std::move(picture)),
              ui::label(caption, style::value.colored(palette::softText)));
}

/// A plainer notice that the spawn window has moved, with a share card for the block that has joined it.
class TileEliminationScreen : public Screen<TileEliminationScreenData> {
public:
    TileEliminationScreen() {
        add(ui::make<RibbonDialog>(closable("NEW BLOCK!"))
                .as(dialog)
                .with(blocks(),
                      ui::button(Texts::ButtonsTexts::share, ButtonColor::Blue, Sprite::icon("share"))
                          .width(mainButtonWidth)
                          .onClick("onBtnShareNewBlockImageClick", [this] { onBtnShareNewBlockImageClick(); })),
            ui::make<ScreenshotShareManager>().as(shareManager));
    }

private:
    Build<Node> blocks() {
        auto leaving = ui::make<BlockDummy>().as(eliminatedBlock).size(eliminatedSide);
        leaving->add(
            ui::image(celebrationArt::cross).size(crossSide).floating(Align::TopRight).at(Gap::medium, Gap::medium));
        auto coming = ui::stack().with(ui::make<Halo>(haloSide), ui::make<BlockDummy>().as(nextBlock).size(nextSide));
        return ui::row(Gap::medium)
            .margin({.top = Gap::medium})
            .with(captioned(std::move(leaving), "Removed"),
                  ui::image(celebrationArt::arrow).width(arrowWidth).margin({.bottom = Gap::huge}),
                  captioned(std::move(coming), "Added"));
    }

    void open() override {
        eliminatedBlock->Set(data.eliminatedBlockExp);
        nextBlock->Set(data.nextBlockExp);
        showAtOnce();
        swellOpen(*dialog);
    }

    void onBtnShareNewBlockImageClick() {
        playClick();
        if (platform::socialLogin().isLoggedIn())
            shareManager->shareImageToFB(data.nextBlockExp);
        else
            shareManager->shareImage(data.nextBlockExp);
    }

    Dialog* dialog = nullptr;
    BlockDummy* eliminatedBlock = nullptr;
    BlockDummy* nextBlock = nullptr;
    ScreenshotShareManager* shareManager = nullptr;
};

const bool registered = registerScreen<TileEliminationScreen>(
    {.type = ScreenType::TileEliminationScreen, .isSmallScreen = true, .animationOff = true});

} // namespace
} // namespace zentiq
