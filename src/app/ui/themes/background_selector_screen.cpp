/*
 * Lets the player pick a wallpaper from a scrolling list of cards. The constructor builds the
 * cards, open marks the wallpaper in use and scrolls to it, and a tap only moves the mark and
 * currentBGIndex. The choice reaches the theme manager in OnBtnBack, which the OK button calls as
 * well; Cancel skips that step. Both ways end in leave.
 */
#include "app/screens/screen.h"
#include "app/texts.h"
#include "app/ui/themes/theme_manager.h"
#include "app/ui/themes/theme_selector_data.h"
#include "engine/widgets/scroll_view.h"

namespace zentiq {
namespace {

constexpr int columns = 3;
/// Small, because a wallpaper takes long to rasterise at full size.
constexpr Vec2 thumbnailSize{280, 498};
constexpr float plainCardHeight = 190;
constexpr float frameWidth = 12;
/// The picture reaches under the frame, which hides its square corners.
constexpr float pictureInset = frameWidth - 1;
constexpr float tickSide = 96;
constexpr float noneSymbolSide = 110;
constexpr Color selectedTint = Color::bytes(220, 150, 255);
constexpr double scrollDelay = 0.2;
constexpr double scrollSeconds = 0.3;

class BackgroundSelectorItem : public Button {
public:
    explicit BackgroundSelectorItem(std::unique_ptr<Node> picture) {
        editLayout().padding = Insets::all(pictureInset);
        add(std::move(picture),
            ui::panel({.radius = Metrics::cardRadius, .border = frameWidth, .hollow = true})
                .as(selectorImage)
                .floating()
                .fill(),
            ui::image(art::tick).as(tick).size(tickSide).anchor(Align::BottomRight).margin(Insets::all(Gap::small)));
    }

    void setSelected(bool selected) {
        selectorImage->setColor(selected ? selectedTint : white);
        tick->setActive(selected);
    }

private:
    Node* selectorImage = nullptr;
    Node* tick = nullptr;
};

// Sized so that its card is as wide as a row of three picture cards. Three pictures take 840, and
// each of the two gaps adds Gap::medium plus 22 for the padding on its two sides; the outermost
// padding comes from this card itself.
Build<Panel> plainBackground() {
    const Theme& theme = themes().CurrentTheme();
    return ui::panel({.color = theme.gameBgColor})
        .size(columns * thumbnailSize.x + (columns - 1) * (Gap::medium + 2 * pictureInset), plainCardHeight)
        .row(Gap::medium)
        .with(ui::symbol("block", noneSymbolSide).color(theme.textColor),
              ui::label("No wallpaper", style::heading.colored(theme.textColor)));
}

/// Card 0 stands for no wallpaper, and card k for wallpaper k - 1.
class BackgroundSelectorScreen : public Screen<BackgroundSelectorData> {
public:
    BackgroundSelectorScreen() {
        add(ui::page(closable("WALLPAPERS"))
                .with(
                    ui::scrollColumn(Gap::medium).as(list),
                    ui::row(Gap::medium)
                        .fillWidth()
                        .with(
                            ui::button(Texts::ButtonsTexts::cancel, ButtonColor::Violet)
                                .fillWidth()
                                .onClick("onBtnCancel", [this] { leave(); }),
                            ui::button(Texts::ButtonsTexts::ok, ButtonColor::Green).fillWidth().onClick("pop", [this] {
                                OnBtnBack();
                            }))));
        // Must be added before the pictures, since cards are numbered in the order they are made.
        list->content().add(card(plainBackground()));
        auto pictures = ui::grid(columns, Gap::medium);
        for (const Sprite wallpaper : ThemeManager::wallpaperSprites())
            pictures->add(card(ui::image(wallpaper).size(thumbnailSize.x, thumbnailSize.y).fit(Image::Fit::Stretch)));
        list->content().add(std::move(pictures));
    }

    // Going back accepts the choice. Card 0 is passed on as -1, and card 3 as 2.
    void OnBtnBack() override {
        playClick();
        themes().OnWallpaperChanged(currentBGIndex - 1);
        leave();
    }

private:
    Build<BackgroundSelectorItem> card(std::unique_ptr<Node> picture) {
        // Taken before emplace_back grows the list, so it is the new card's own position, and a
        // click selects that card.
        const int index = static_cast<int>(itemsList.size());
        return ui::make<BackgroundSelectorItem>(std::move(picture))
            .as(itemsList.emplace_back())
            .onClick("onSelectionClick", [this, index] {
                playClick();
                select(index);
            });
    }

    void open() override {
        // Undoes the shift made in OnBtnBack: an id of -1 marks card 0.
        select(themes().CurrentWallpaperId() + 1);
        // The index is read when the timer fires, so a card tapped within the 0.2 seconds is the
        // one centred.
        after(scrollDelay, [this] { list->centreOn(*itemsList[currentBGIndex], scrollSeconds); });
    }

    // Nothing is passed to the theme manager here. The index must lie within itemsList; the same
    // pass marks its card and clears the others.
    void select(int index) {
        currentBGIndex = index;
        for (BackgroundSelectorItem* item : itemsList)
            item->setSelected(item == itemsList[index]);
    }

    // Runs onPop before close, while the screen and its data are still in place.
    void leave() {
        data.onPop();
        close();
    }

    ScrollView* list = nullptr;
    std::vector<BackgroundSelectorItem*> itemsList;
    int currentBGIndex = 0;
};

const bool registered = registerScreen<BackgroundSelectorScreen>({.type = ScreenType::BackgroundSelectorScreen});

} // namespace
} // namespace zentiq
