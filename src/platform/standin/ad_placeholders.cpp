#include "platform/standin/ad_placeholders.h"

#include "engine/scene/stage.h"
#include "engine/widgets/builders.h"

namespace zentiq::platform::AdPlaceholders {
namespace {

using namespace engine;

constexpr double interstitialLockSeconds = 1;
constexpr double videoSeconds = 3;

// Slate, so that nobody takes a placeholder for a part of the game.
constexpr Color ground = Color::hex(0x141823);
constexpr Color card = Color::hex(0x242B3D);
constexpr Color edge = Color::hex(0x3A4460);
constexpr Color accent = Color::hex(0xFFC53D);
constexpr TextStyle headingStyle{.size = 68, .color = white, .weight = Weight::Black};
constexpr TextStyle bodyStyle{.size = 40, .color = Color::hex(0xB9C2D9), .wrap = true};
constexpr float captionSize = 34;
constexpr float cornerSize = 120;
constexpr float cornerMargin = 40;
constexpr Vec2 barSize{620, 24};

Build<Panel> panel(Color color, float radius) {
    return ui::panel({.color = color, .radius = radius});
}

Build<Panel> adTag() {
    return panel(accent, 14).padding(20, 6).with(ui::label("AD", headingStyle.sized(captionSize).colored(ground)));
}

class Fullscreen : public Panel {
public:
    Fullscreen(std::string_view icon, std::string_view title, std::string_view text, Callback<bool> onEnd)
        : Panel({.color = ground}), onEnd(std::move(onEnd)) {
        editLayout().width = editLayout().height = Sizing::Fill;
        // The panel fills the overlay, so taps beside the card stop here too.
        setCatchesPointer(true);
        add(ui::panel({.color = card, .radius = 56, .border = 4, .borderColor = edge, .shadow = 40})
                .width(780)
                .padding(56, 88)
                .column(44)
                .as(body)
                .with(panel(edge, PanelStyle::round)
                          .size(280)
                          .with(ui::image(Sprite::icon(icon)).size(170).color(accent)),
                      ui::label(title, headingStyle).fillWidth(), ui::label(text, bodyStyle).fillWidth()),
            ui::row(20)
                .floating(Align::TopLeft)
                .height(cornerSize)
                .margin(Insets::all(cornerMargin))
                .as(tags)
                .with(adTag()),
            ui::tappable()
                .floating(Align::TopRight)
                .margin(Insets::all(cornerMargin))
                .as(closeButton)
                .onClick("onBtnCloseAd", [this] { end(false); })
                .with(panel(edge, PanelStyle::round).size(cornerSize).with(ui::image(Sprite::icon("close")).size(72))));
    }

    // `onBackKey` reads the same active flag as the button, so this one switch holds back both
    // ways of closing.
    void lockFor(double seconds) {
        closeButton->setActive(false);
        after(seconds, [this] { closeButton->setActive(true); });
    }

    // Nothing is locked here: closing before the bar is full ends the ad with false. `muted` only
    // picks the icon.
    void play(double seconds, bool muted) {
        Node* bar = nullptr;
        tags->add(ui::image(Sprite::icon(muted ? "volume_off" : "volume_up")).size(56).color(bodyStyle.color));
        body->add(panel(ground, PanelStyle::round)
                      .size(barSize.x, barSize.y)
                      .align(Align::Left)
                      .with(panel(accent, PanelStyle::round).size(barSize.y).as(bar)));
        // `bar` was set by `.as` while the row above was built. It starts as a dot of 24 by 24 and
        // widens to 620 by 24 in 3 seconds, and the end of that tween is what counts as having
        // watched the video.
        bar->tween().size(barSize, seconds).then([this] { end(true); });
    }

    // The key never reaches the game behind, even while the ad cannot be closed yet.
    bool onBackKey() override {
        if (closeButton->active())
            end(false);
        return true;
    }

private:
    // `onEnd` is a member called after `destroy`, so the object has to last until the callback
    // returns.
    void end(bool playedOut) {
        destroy();
        onEnd(playedOut);
    }

    Callback<bool> onEnd;
    // These point at children of this panel and are set by `.as` in the constructor, so `lockFor`
    // and `play` may use them as soon as it is built.
    Node* body = nullptr;
    Node* tags = nullptr;
    Button* closeButton = nullptr;
};

} // namespace

// The banner is returned hidden, so the caller has to show it. Its background spans the full width
// either way; `adaptive` decides whether the strip on it does too or stays 780 wide.
Node& addBanner(const BannerOptions& options) {
    auto strip = ui::panel({.color = card, .radius = 24, .border = 3, .borderColor = edge})
                     .height(AdMediation::bannerHeight - 30)
                     .row(24)
                     .catchesPointer()
                     .with(adTag(), ui::label("Stand-in banner", bodyStyle.sized(captionSize).wrapped(false)));
    Node& banner = stage().overlay().adopt(
        ui::panel({.color = options.background})
            .named("adBanner")
            .floating(options.atTop ? Align::Top : Align::Bottom)
            .fillWidth()
            .height(AdMediation::bannerHeight)
            .padding(15, 0)
            .hidden()
            .with(options.adaptive ? std::move(strip).fillWidth() : std::move(strip).width(780)));
    // Goes behind what the overlay already holds, so that a banner added late does not cover an
    // open ad or sheet.
    banner.sendToBack();
    return banner;
}

// `onEnd` gets false here however the ad is closed, since only `play` leads to true.
Node& showInterstitial(Callback<bool> onEnd) {
    auto& ad = stage().overlay().make<Fullscreen>("campaign", "Stand-in ad",
                                                  "On a phone, an ad would fill the screen here.", std::move(onEnd));
    ad.lockFor(interstitialLockSeconds);
    return ad;
}

Node& showVideo(bool muted, Callback<bool> onEnd) {
    auto& ad = stage().overlay().make<Fullscreen>("play_arrow", "Stand-in video",
                                                  "Watch to the end\nto earn your reward.", std::move(onEnd));
    ad.play(videoSeconds, muted);
    return ad;
}

} // namespace zentiq::platform::AdPlaceholders
