/*
 * Registers a rating dialog in which a single tap on a star settles the answer. Fewer than five
 * stars light up as thanks and the dialog closes after a pause; five lead on to the store and
 * close it at once. Both ways, and Back too, end in pop, which notifies the opener before closing.
 */
#include "app/app_manager.h"
#include "app/outside_links.h"
#include "app/screens/screen.h"
#include "online/popups/ads_popup_data.h"
#include "online/popups/in_app_review_android.h"
#include "platform/device.h"

namespace zentiq {
namespace {

constexpr int mostStars = 5;
constexpr float starSide = 144;
constexpr float iconSide = 260;
constexpr Sprite emptyStar = Sprite::icon("star_border");
constexpr double starStagger = 0.06;
constexpr double thanksSeconds = 1.5;

class RateUsScreen : public Screen<AdsPopupData> {
public:
    RateUsScreen() {
        auto stars = ui::well().row(Gap::tiny);
        // Stars are numbered from 1 but their images are stored from 0, so star 3 is
        // starImages[2]. Each handler keeps its own copy of the number.
        for (int number = 1; number <= mostStars; ++number)
            stars->add(ui::tappable()
                           .with(ui::image(emptyStar).as(starImages.emplace_back()).size(starSide).color(palette::gold))
                           .onClick("onBtnStarsClick", [this, number] { onBtnStarsClick(number); }));
        add(ui::dialog(closable("RATE US"))
                .column(Gap::medium)
                .with(ui::stack().with(ui::glow(2 * iconSide), ui::image(art::icon).size(iconSide)),
                      ui::label("Enjoying Zentiq?", style::title), std::move(stars).as(starRow),
                      ui::paragraph("Tap a star to tell us.")));
    }

    /// Every Back counts as a cancel, even in the moment after a star.
    void OnBtnBack() override {
        playClick();
        app().onNativeRatePopUpCancel(data.popupObj);
        // Otherwise the delayed task could call pop again, and the opener would be notified twice.
        thanks.cancel();
        pop();
    }

private:
    void onBtnStarsClick(int stars) {
        playClick();
        // One answer per opening.
        starRow->setInteractive(false);
        app().logAnalyticsEvents(fmt::format("NativeRate_{}", stars), true);
        app().onNativeRatePopUpShown(data.popupObj, stars);
        if (stars < mostStars)
            return thank(stars);
        askStoreForReview();
        pop();
    }

    void thank(int stars) {
        // A tap on star 3 fills images 0 to 2, and the last of them pops in with a delay of 2 *
        // 0.06 = 0.12.
        for (int i = 0; i < stars; ++i) {
            starImages[i]->setSprite(art::star);
            starImages[i]->setColor(white);
            popIn(*starImages[i], i * starStagger);
        }
        thanks = after(thanksSeconds, [this] { pop(); });
    }

    void askStoreForReview() const {
        InAppReviewAndroid* review = InAppReviewAndroid::tryInstance();
        // The native prompt needs the opener's flag, a review object in the scene and a platform
        // other than iOS. If one of these is missing, the store page opens instead.
        if (data.isNative && review && !platform::Device::instance().isIos())
            review->showNativeDialog();
        else
            OutsideLinks::open(OutsideLinks::storePage());
    }

    void pop() {
        data.onPop();
        close();
    }

    std::vector<Image*> starImages;
    Node* starRow = nullptr;
    Task thanks;
};

const bool registered = registerScreen<RateUsScreen>({.type = ScreenType::RateUsScreen, .isSmallScreen = true});

} // namespace
} // namespace zentiq
