/*
 * Shows one unlocked card above the board and lets the player page to its neighbours. The arrows
 * and swipes meet in turnPage, which refuses locked cards, and SetData then updates the card, its
 * name and both arrows together. Closing flies the card to its tile in the grid, and only then
 * calls onPop and closes the screen.
 */
#include "app/screens/screen.h"
#include "app/ui/kit/celebration.h"
#include "rewards/cards/card_collection_data.h"
#include "rewards/cards/card_collection_manager.h"
#include "rewards/cards/card_pieces.h"
#include "rewards/cards/swipe_detector.h"

namespace zentiq {
namespace {

constexpr double closeSeconds = 0.5;
constexpr float pageSlide = 120;
constexpr double pageSeconds = 0.25;
constexpr float deadEndAlpha = 0.3f;
/// Room for the arrows and the share button between them.
constexpr float plaqueWidth = 820;

/// One card at a time. Swipes and arrows page through the unlocked ones, and a tap puts the card back.
class CardCollectionCardView : public Screen<CardCollectionCardViewData> {
public:
    CardCollectionCardView() {
        // Made in a statement of its own because plaque() dereferences `dialog`, and the order in
        // which function arguments are evaluated is not fixed.
        auto card = ui::make<CardFrame>(false).as(dialog);
        add(ui::make<Scrim>().as(scrim), ui::make<SwipeDetector>([this](Swipe swipe) { OnSwipeImage(swipe); }),
            ui::safeArea().column(Gap::medium).with(std::move(card), plaque()));
    }

private:
    /// The name and the controls on one ground, so that the board behind does not show through them.
    Build<Panel> plaque() {
        return ui::card()
            .as(controls)
            .width(plaqueWidth)
            .column(Gap::small)
            .padding({Gap::medium, Gap::medium, Gap::medium, Gap::small + Gap::tiny})
            .with(ui::label("", style::title).as(cardName),
                  ui::row(Gap::medium)
                      .with(arrow("chevron_left", "OnCLickRightBtn", -1).as(previousBtn),
                            ui::make<CardShareButton>(*dialog, "share_view_C"),
                            arrow("chevron_right", "OnCLickLeftBtn", 1).as(nextBtn)),
                  ui::textButton("Tap to close").onClick("OnTapImage", [this] { OnClickCloseBtn(); }));
    }

    Build<ExButton> arrow(std::string_view symbol, std::string name, int step) {
        return ui::iconButton(Sprite::icon(symbol), ButtonColor::Violet, Metrics::buttonHeight)
            .onClick(std::move(name), [this, step] {
                playClick();
                turnPage(step);
            });
    }

    // Both ends count: with 4 as the last unlocked index, 0 to 4 pass, while -1 and 5 do not.
    static bool isUnlocked(int index) {
        return index >= 0 && index <= CardCollectionManager::instance().lastUnlockedCardIndex();
    }

    void open() override {
        // Runs before SetData, whose arrows depend on the last unlocked index.
        CardCollectionManager::instance().UpdateUnlockCardsAtStart();
        SetData(data.index);
        sendCardEvent("View_C", data.index);
        showAtOnce();
        dialog->PlayShowDialogAnimation();
        fadeIn(*controls, alphaTime);
    }

    void SetData(int index) {
        dialog->SetData(index);
        // Qualified, because the label member of the same name hides the function.
        cardName->setText(zentiq::cardName(index));
        previousBtn->setAlpha(isUnlocked(index - 1) ? 1 : deadEndAlpha);
        // A dimmed arrow still takes taps, and turnPage is what ignores them.
        nextBtn->setAlpha(isUnlocked(index + 1) ? 1 : deadEndAlpha);
    }

    void turnPage(int step) {
        if (!isUnlocked(dialog->index() + step))
            return;
        SetData(dialog->index() + step);
        // An earlier slide may still be running and would pull on the same x.
        slide.cancel();
        // The new card enters from the side it was on: step 1 starts at +120 and step -1 at -120,
        // and both glide to 0.
        dialog->setX(pageSlide * static_cast<float>(step));
        slide = dialog->tween().moveX(0, pageSeconds).ease(ease::outCubic);
    }

    void OnSwipeImage(Swipe direction) {
        // None stands for a tap here. A direction other than the three named does nothing.
        if (direction == Swipe::None)
            OnClickCloseBtn();
        else if (direction == Swipe::Left)
            turnPage(1);
        else if (direction == Swipe::Right)
            turnPage(-1);
    }

    void OnClickCloseBtn() {
        playClick();
        // Blocks input during the flight, so that a second tap cannot start the closing again.
        setInteractive(false);
        controls->cancelTweens();
        controls->tween().alpha(0, alphaTime);
        scrim->lift();
        // Stops a slide or opening animation that would work against the flight.
        dialog->cancelTweens();
        dialog->tween().scale(0, closeSeconds).moveWorld(placeInGrid(), closeSeconds).then([this] {
            data.onPop();
            close();
        });
    }

    /// Without a grid behind it, the card shrinks where it is.
    Vec2 placeInGrid() const {
        // A negative index turns into a huge one in the cast, so the bounds check covers it as
        // well. A tile that is gone gives null and leads to the same fallback.
        const auto index = static_cast<size_t>(dialog->index());
        const Node* tile = index < data.generatedCards.size() ? data.generatedCards[index].get() : nullptr;
        return (tile ? tile : dialog)->worldPosition();
    }

    Scrim* scrim = nullptr;
    CardFrame* dialog = nullptr;
    Node* controls = nullptr;
    Label* cardName = nullptr;
    Node* previousBtn = nullptr;
    Node* nextBtn = nullptr;
    Task slide;
};

// Registers the screen during static initialization. The general animation is off because open and
// OnClickCloseBtn play their own.
const bool registered = registerScreen<CardCollectionCardView>(
    {.type = ScreenType::CardCollectionCardView, .isSmallScreen = true, .animationOff = true, .dimsBehind = false});

} // namespace
} // namespace zentiq
