/*
 * Shows one newly unlocked card with a halo, confetti and a title that fades by itself. Continue
 * shrinks the card into an album icon, and the end of that animation calls pop(); the back button
 * calls pop() directly, without the flight. Both ways end in pop(), which runs the caller's
 * callback, may show an interstitial and closes the screen.
 */
#include "app/codes.h"
#include "app/screens/screen.h"
#include "app/ui/kit/celebration.h"
#include "app/ui/sound_controller.h"
#include "online/ads/ads_manager.h"
#include "rewards/cards/card_collection_data.h"
#include "rewards/cards/card_pieces.h"

namespace zentiq {
namespace {

constexpr float haloSide = 1500;
constexpr float buttonWidth = 420;
constexpr float albumSide = 220;
constexpr Vec2 albumStart{-180, -20};
// Added to albumStart, this puts the album's end at (-380, 680).
constexpr Vec2 albumTravel{-200, 700};
constexpr float albumPunchScale = 1.3f;

constexpr double titleStaySeconds = 1.5;
constexpr double titleFadeSeconds = 0.5;
constexpr double flightDelay = 0.2;
constexpr double albumSeconds = 0.3;
constexpr double flightSeconds = 0.5;
constexpr double punchSeconds = 0.8;

/// Presents a card that has just been unlocked, and lets it fly into the album.
class CardCollectionPopup : public Screen<CardCollectionCardPopupData> {
public:
    CardCollectionPopup() {
        // The frame is built before the layout because the share button below dereferences
        // `dialog`, and the order in which function arguments are evaluated is not fixed.
        auto card = ui::make<CardFrame>().as(dialog);
        add(ui::backdrop(), ui::safeArea()
                                .column(Gap::large)
                                .with(ui::make<Halo>(haloSide).as(halo),
                                      ui::label("NEW CARD!", style::hero).as(titleText), std::move(card),
                                      ui::row(Gap::medium)
                                          .as(controls)
                                          .with(ui::make<CardShareButton>(*dialog, "share_popup_C"),
                                                ui::button("Continue", ButtonColor::Green)
                                                    .width(buttonWidth)
                                                    .onClick("OnClickContinueBtn", [this] { OnClickContinueBtn(); })),
                                      ui::image(art::cards)
                                          .as(cardCollectionLayout)
                                          .size(albumSide)
                                          .floating()
                                          .at(albumStart.x, albumStart.y)
                                          .scale(0),
                                      confettiBurst().as(confetti)));
    }

    void OnBtnBack() override {
        playClick();
        pop();
    }

private:
    void open() override {
        sendCardEvent("Unlock_C", data.index);
        dialog->SetData(data.index);
        showAtOnce();
        halo->shine();
        confetti->play();
        sounds().playConfettiSfx();
        fadeIn(*controls, alphaTime);
        // The title waits for the card to finish growing, stays 1.5 seconds more, then fades over
        // 0.5.
        dialog->PlayShowDialogAnimation().then(
            [this] { ExtensionMethods::fadeTextAlpha(*titleText, 0, titleFadeSeconds, titleStaySeconds); });
    }

    void OnClickContinueBtn() {
        playClick();
        // Input goes off first, so that a second tap cannot start the flight and pop() again.
        setInteractive(false);
        prefs().setInt("LastCardShow", 0);
        prefs().setInt("LastCollectedCard", data.index);
        for (Node* part : std::initializer_list<Node*>{controls, halo, titleText})
            part->tween().alpha(0, alphaTime);

        const Vec2 albumEnd = albumStart + albumTravel;
        cardCollectionLayout->setScale(1);
        cardCollectionLayout->tween().delay(flightDelay).move(albumEnd, albumSeconds);
        // The opening animation may still be scaling the card, and would work against the
        // shrinking that starts next.
        dialog->cancelTweens();
        dialog->tween().scale(0, flightSeconds);
        // The shrinking starts at once and the move 0.2 seconds later, so the card arrives after
        // 0.7 seconds. The album's punch takes 0.8 more, and pop() runs about 1.5 seconds after
        // the tap. The target is converted through the parent because albumEnd is a local position
        // while moveWorld() takes a world one.
        dialog->tween().delay(flightDelay).moveWorld(dialog->parent()->toWorld(albumEnd), flightSeconds).then([this] {
            cardCollectionLayout->tween().scale(albumPunchScale, punchSeconds).ease(ease::punch).then([this] {
                pop();
            });
        });
    }

    void pop() {
        // Closing comes last, since the callback and the interstitial flag are both read from this
        // screen's data.
        data.onPop();
        if (data.doShowInterstial)
            ads().showInterstitial(AdPlacements::NewBlockOpen);
        close();
    }

    Halo* halo = nullptr;
    Node* titleText = nullptr;
    CardFrame* dialog = nullptr;
    Node* controls = nullptr;
    Node* cardCollectionLayout = nullptr;
    Particles* confetti = nullptr;
};

const bool registered = registerScreen<CardCollectionPopup>(
    {.type = ScreenType::CardCollectionCardPopup, .isSmallScreen = true, .animationOff = true});

} // namespace
} // namespace zentiq
