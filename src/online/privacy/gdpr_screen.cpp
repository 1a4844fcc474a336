/*
 * Registers the consent dialog, which says what is kept and what is sent, links to the policy and
 * the terms, and waits for Accept. Its wording is chosen once, while the dialog is being built,
 * from the configured addresses. Accept only calls the callback in the screen's data; nothing here
 * closes the dialog, so that is up to the callback.
 */
#include "app/constants.h"
#include "app/outside_links.h"
#include "app/screens/screen.h"
#include "online/privacy/gdpr_screen_data.h"
#include "platform/http.h"

namespace zentiq {
namespace {

constexpr float shieldSide = 190;
constexpr double entryDelay = 0.1;
constexpr double entrySeconds = 0.6;
constexpr Ease entryEase = ease::outElastic.withOvershoot(0.1f).withPeriod(0.5f);
constexpr TextStyle policyStyle = style::body.sized(38).aligned(Align::Left);

// These sentences are statements to the player about their data, so a change in what is kept or
// sent has to change them as well.
constexpr auto keptText = "Zentiq keeps your progress, player name, country, play times and device details.";
constexpr auto builtInServerText = "In this version the leaderboard runs on your device, so they stay here.";
constexpr auto realServerText = "They are sent to our server, and other players see your name, country and scores.";
constexpr auto realLocationText = "Your IP address goes to a location service to find your country.";
constexpr auto adsText = "Ads and analytics are stand-ins: they send nothing to anybody.";
constexpr auto choicesText = "In Settings you can hide, request or delete your data, and turn ad consent off.";

/// What is sent where depends on the addresses that this installation has been given.
Build<Panel> policy() {
    const auto point = [](std::string_view symbol, std::string_view text) {
        return ui::row(Gap::medium)
            .fillWidth()
            .with(ui::symbol(symbol).color(palette::diamond), ui::label(text, policyStyle).fillWidth());
    };
    // The server and location addresses are tested separately. With a placeholder server and a
    // real location address, the text about data staying on the device appears together with the
    // line about the IP address.
    const bool builtInServer = platform::isPlaceholderUrl(Constants::VESKAPIServerURL());
    return ui::well()
        .column(Gap::medium)
        .with(point("save", keptText),
              builtInServer ? point("smartphone", builtInServerText) : point("cloud_upload", realServerText),
              point("place", realLocationText).shown(!platform::isPlaceholderUrl(Constants::ipLocationUrl())),
              point("ondemand_video", adsText), point("tune", choicesText));
}

class GDPRScreen : public Screen<GDPRScreenData> {
public:
    GDPRScreen() {
        add(ui::dialog({.title = "YOUR PRIVACY"})
                .as(dialog)
                .column(Gap::medium)
                .with(ui::image(art::shield).size(shieldSide), policy(),
                      ui::row(Gap::medium)
                          .fillWidth()
                          .with(link("Privacy Policy", "onBtnPrivatePolicyClick", Constants::privacyPolicyUrl()),
                                link("Terms", "onBtnTermsClick", Constants::termsUrl()).fillWidth()),
                      ui::button("Accept", ButtonColor::Green).fillWidth().onClick("onBtnAcceptClick", [this] {
                          playClick();
                          data.acceptBtnCallback();
                      })));
    }

    /// Consent is given by the button alone.
    void OnBtnBack() override {}

private:
    // The address is taken by value and moved into the handler, which runs long after this call
    // has returned.
    Build<ExButton> link(std::string_view text, std::string name, std::string url) {
        return ui::button(text, ButtonColor::Violet)
            .height(Metrics::touchTarget)
            .onClick(std::move(name), [this, url = std::move(url)] {
                playClick();
                OutsideLinks::openAfterClick(*this, url);
            });
    }

    void open() override {
        showAtOnce();
        // The scale drops to 0 right away, so the dialog does not show at full size during the
        // entry delay.
        dialog->setScale(0);
        // The tween ends at dialogScale() and not at 1, so the dialog keeps the size meant for the
        // display.
        dialog->tween().delay(entryDelay).scale(dialogScale(), entrySeconds).ease(entryEase);
    }

    Dialog* dialog = nullptr;
};

// The standard animation is off because open brings the dialog in with its own tween.
const bool registered =
    registerScreen<GDPRScreen>({.type = ScreenType::GDPRScreen, .isSmallScreen = true, .animationOff = true});

} // namespace
} // namespace zentiq
