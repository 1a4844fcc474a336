/*
 * Builds the settings screen and acts on its taps. The constructor lays out the sections and keeps
 * pointers to the parts that change; open then fills those from the global settings, the profile
 * and the app's privacy state. Taps on the items go through bound to onSettingsItemClick, which
 * flips a setting, pushes a screen, opens an outside link or hands over to PrivacyDialogs. A
 * confirmed reset ends the game and loads the scene again.
 */
#include "app/app_manager.h"
#include "app/constants.h"
#include "app/event_bus.h"
#include "app/globals.h"
#include "app/outside_links.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/screen.h"
#include "app/texts.h"
#include "app/ui/help/help_screen_data.h"
#include "app/ui/settings/privacy_dialogs.h"
#include "app/ui/settings/settings_data.h"
#include "app/ui/settings/settings_item.h"
#include "app/ui/settings/social_pages.h"
#include "app/utillites.h"
#include "engine/scene/stage.h"
#include "engine/widgets/scroll_view.h"
#include "game_screen/game_end.h"
#include "online/ads/applovin_manager.h"

namespace zentiq {
namespace {

using Type = SettingsItemType;
namespace Policy = Texts::PolicyContents;

constexpr float tilePictureSide = 112;
constexpr float logoHeight = 240;
constexpr float discSide = 76;
constexpr float discSymbolSide = 48;
constexpr Color instagramPink = Color::hex(0xE0468F);
constexpr Color facebookBlue = Color::hex(0x3F6FE0);

template <class... Items>
Build<Node> line(Items&&... items) {
    return ui::row(Gap::small).fillWidth().with(std::forward<Items>(items)...);
}

template <class... Lines>
Build<Node> section(std::string_view title, Lines&&... lines) {
    return ui::column(Gap::small)
        .fillWidth()
        .with(ui::label(title, style::caption).anchor(Align::Left).margin({Gap::small, 0, 0, -Gap::tiny}),
              std::forward<Lines>(lines)...);
}

class Settings : public Screen<SettingsData> {
public:
    // Reads no settings: captions and switch states that depend on them are left to open.
    Settings() {
        add(ui::page(closable("SETTINGS"))
                .with(ui::scrollColumn(Gap::medium)
                          .with(switches(), helpSection(), communitySection(), privacySection(),
                                ui::image(art::logo).as(logo).height(logoHeight)),
                      footer()));
    }

private:
    // Item stays the exact type, so that as() can still fill a SettingsToggle or SettingsItem
    // pointer after the click is attached. The type is captured by value, since the parameter is
    // gone by the time of a tap.
    template <class Item>
    Build<Item> bound(Type type, Build<Item> item) {
        return std::move(item).onClick("onSettingsItemClick", [this, type] { onSettingsItemClick(type); });
    }

    Build<SettingsToggle> toggle(Type type, std::string_view text, std::string_view on, std::string_view off) {
        return bound(type, ui::make<SettingsToggle>(text, Sprite::icon(on), Sprite::icon(off)));
    }

    Build<SettingsItem> tile(Type type, std::string_view text, Sprite picture) {
        return bound(type, ui::make<SettingsItem>(SettingsItem::Shape::Tile,
                                                  ui::stack().with(ui::image(picture).size(tilePictureSide)), text));
    }

    Build<SettingsItem> row(Type type, std::string_view text, std::string_view symbol, Color color) {
        auto disc = ui::panel({.color = color, .radius = PanelStyle::round, .sheen = 0.2f})
                        .size(discSide)
                        .with(ui::symbol(symbol, discSymbolSide));
        return bound(type, ui::make<SettingsItem>(SettingsItem::Shape::Row, ui::stack().with(std::move(disc)), text));
    }

    Build<Node> switches() {
        return line(toggle(Type::Music, "Music", "music_note", "music_off").as(music),
                    toggle(Type::Sound_Effects, "Sounds", "volume_up", "volume_off").as(sounds),
                    toggle(Type::Vibration, "Vibration", "vibration", "mobile_off").as(vibration));
    }

    Build<Node> helpSection() {
        return section("HELP", line(tile(Type::PlayHelp, "How to Play", art::hand),
                                    tile(Type::ScoreHelp, "Scoring", art::crown),
                                    tile(Type::PowerUpHelp, "Power-ups", art::hammer)));
    }

    Build<Node> communitySection() {
        return section("STAY IN TOUCH",
                       line(row(Type::Rate_Us, "Rate Us", "star", palette::amber),
                            row(Type::Contact_Us, "Contact Us", "mail", palette::green)),
                       line(row(Type::Like_FB, "Facebook", "thumb_up", facebookBlue),
                            row(Type::Follow_Insta, "Instagram", "photo_camera", instagramPink),
                            row(Type::Follow_Twitter, "Twitter", "chat_bubble", palette::blue)));
    }

    // The two empty captions are filled by showPrivacyTitles on opening. The lower two lines sit
    // in policyBtns so that they can be hidden together, while the policy and the terms stay.
    Build<Node> privacySection() {
        return section(
            "PRIVACY",
            line(row(Type::View_Privacy_Policy, "Privacy Policy", "security", palette::violet),
                 row(Type::Terms, "Terms of Service", "description", palette::violet)),
            ui::column(Gap::small)
                .as(policyBtns)
                .fillWidth()
                .with(line(row(Type::Request_Your_Data, Policy::requestTitle, "file_download", palette::blue),
                           row(Type::Delete_Your_Data, Policy::deleteTitle, "delete", palette::red)),
                      line(row(Type::Hide_Your_Data, "", "visibility", palette::blue).as(hideRow),
                           row(Type::Turn_Off_Consent, "", "tune", palette::blue).as(consentRow))));
    }

    Build<Node> footer() {
        return line(ui::label("", style::caption).as(versionText).margin(Insets::xy(Gap::small, 0)), ui::spacer(),
                    bound(Type::GameReset, ui::button("Reset Game", ButtonColor::Red, Sprite::icon("refresh"))));
    }

    // Passes false to show because the levers are taking up the stored state, not answering a tap.
    void open() override {
        versionText->setText("Version " + globals().AppVersion);
        const GameSettings& settings = globals().gameSettings;
        music->show(settings.music, false);
        sounds->show(settings.sounds, false);
        vibration->show(settings.vibrate, false);
        showPrivacyTitles();
        policyBtns->setActive(app().isPrivacyApplied());
        // The logo stands in for the privacy buttons: one of the two is active and the other is
        // not, so this must come after policyBtns has been set.
        logo->setActive(!policyBtns->active());
    }

    // Runs on opening and again as onChanged of the two profile questions, since a changed flag
    // turns the offer round, for instance from hiding to showing.
    void showPrivacyTitles() {
        hideRow->caption().setText(PrivacyDialogs::hideRowTitle());
        consentRow->caption().setText(PrivacyDialogs::consentRowTitle());
    }

    // One handler for all the items. The switch has no default, so a new SettingsItemType needs
    // its own case here, or its tap does nothing but click and log.
    void onSettingsItemClick(Type type) {
        playClick();
        log::info("{}", nameOf(type));
        GameSettings& settings = globals().gameSettings;
        switch (type) {
        case Type::Music:
            flip(settings.music, *music);
            // The flip must come first: SoundController::setupMusic listens for this event and
            // reads settings.music to decide whether to play or stop.
            return EventBusManager::publishEvent(EvtType::MusicSettingChange);
        case Type::Sound_Effects:
            flip(settings.sounds, *sounds);
            // The ads follow the sound switch. settings.sounds already holds the new value, so
            // switching sounds off gives setMuted(true).
            return ApplovinManager::instance().setMuted(!settings.sounds);
        case Type::Vibration: return flip(settings.vibrate, *vibration);
        case Type::PlayHelp: return pushScreen(ScreenType::PlayHelpScreen, PlayHelpScreenData{});
        case Type::ScoreHelp: return pushScreen(ScreenType::ScoringHelpScreen, ScoringHelpScreenData{});
        case Type::PowerUpHelp: return pushScreen(ScreenType::PowerupsHelpScreen, PowerupsHelpScreenData{});
        case Type::Rate_Us: return OutsideLinks::openAfterClick(*this, OutsideLinks::storePage());
        case Type::Contact_Us: return OutsideLinks::openAfterClick(*this, feedbackMail());
        case Type::Like_FB: return openSocialPage(*this, SocialApp::Fb);
        case Type::Follow_Insta: return openSocialPage(*this, SocialApp::Instagram);
        case Type::Follow_Twitter: return openSocialPage(*this, SocialApp::Twitter);
        case Type::View_Privacy_Policy: return OutsideLinks::openAfterClick(*this, Constants::privacyPolicyUrl());
        case Type::Terms: return OutsideLinks::openAfterClick(*this, Constants::termsUrl());
        case Type::Request_Your_Data: return PrivacyDialogs::askToRequestData();
        case Type::Delete_Your_Data: return PrivacyDialogs::askToDeleteData();
        case Type::Hide_Your_Data: return PrivacyDialogs::askToHideOrShowData({this, &Settings::showPrivacyTitles});
        case Type::Turn_Off_Consent: return PrivacyDialogs::askToSwitchConsent({this, &Settings::showPrivacyTitles});
        case Type::GameReset: return askToReset();
        // No item of this screen carries these types; they are listed so that the switch names
        // each enumerator.
        case Type::More_Games:
        case Type::VideoAd:
        case Type::Themes: return;
        }
    }

    // The setting is a reference into globals().gameSettings, so the new value is in place when
    // saveSettings runs. The tile is redrawn last, from the same value, with the lever animated.
    static void flip(bool& setting, SettingsToggle& toggle) {
        setting = !setting;
        Utillites::saveSettings();
        toggle.show(setting, true);
    }

    static std::string feedbackMail() {
        return OutsideLinks::supportMail(fmt::format("User feedback on {}", Constants::AppName),
                                         fmt::format("{} team,", Constants::AppName));
    }

    // NO has an empty callback, so turning the question down leaves the game as it is. The YES
    // callback is bound to this screen, unlike those of the privacy questions, which are bound to
    // the app.
    void askToReset() {
        pushScreen(
            ScreenType::ChoiceDialogSmallTwoBtns,
            ChoiceDialogSmallTwoBtnsData{
                .title = "RESET GAME",
                .message = "Are you sure you want to reset your game?\n This will set your current score to zero.",
                .buttonTexts = {"YES", "NO"},
                .buttonColors = {ButtonColor::Red, ButtonColor::Green},
                .buttonCallbacks = {{this, &Settings::onResetConfirmation}, {}}});
    }

    // The game is ended first, with the play time handed in through data, and only then is the
    // current scene loaded again under its own name. The other order would load the scene with the
    // old game not yet ended.
    void onResetConfirmation() {
        globals().blockInterstitialAds = false;
        endCurrentGame(data.playTime, true);
        stage().loadScene(stage().sceneName());
    }

    // These pointers are filled by as() while the constructor builds the page, and they do not own
    // the nodes. They start as null, so nothing may use them before the page is built.
    SettingsToggle* music = nullptr;
    SettingsToggle* sounds = nullptr;
    SettingsToggle* vibration = nullptr;
    Node* policyBtns = nullptr;
    SettingsItem* hideRow = nullptr;
    SettingsItem* consentRow = nullptr;
    Node* logo = nullptr;
    Label* versionText = nullptr;
};

// The initialiser runs for its side effect: it ties the class to ScreenType::Settings, so other
// code can push the screen without seeing the class, which is local to this namespace.
const bool registered = registerScreen<Settings>({.type = ScreenType::Settings});

} // namespace
} // namespace zentiq
