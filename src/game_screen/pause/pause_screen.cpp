/*
 * Builds the pause dialog and handles what the player does in it. The three switches write
 * straight into the global settings, while the menu tiles push further screens whose callbacks
 * lead back here: settings redraws the switches, themes and profile close this screen as well.
 * Going home or restarting loads a scene; resuming calls the opener's onPop and closes. The screen
 * is reached by its ScreenType, under which it is registered at the end.
 */
#include "app/codes.h"
#include "app/event_bus.h"
#include "app/globals.h"
#include "app/scene_names.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/screen.h"
#include "app/texts.h"
#include "app/ui/settings/settings_data.h"
#include "app/ui/themes/theme_selector_data.h"
#include "app/ui_globals.h"
#include "app/utillites.h"
#include "engine/scene/stage.h"
#include "game_screen/game_end.h"
#include "game_screen/pause/pause_screen_data.h"
#include "online/ads/ads_manager.h"
#include "online/analytics/analytics.h"
#include "online/profile/profile_data.h"
#include "online/sharing/native_share_older.h"
#include "platform/device.h"

namespace zentiq {
namespace {

constexpr double shareRestSeconds = 2;
constexpr float resumeHeight = 164;
constexpr float offAlpha = 0.55f;

/// A tile that shows one of the player's three switches, and flips it.
class SettingTile : public Button {
public:
    // The tile keeps a reference to the setting, not a copy, so the bool has to outlive the tile.
    // The ones passed in here belong to the global settings.
    SettingTile(bool& setting, std::string_view caption, std::string_view onIcon, std::string_view offIcon)
        : setting(setting), onIcon(Sprite::icon(onIcon)), offIcon(Sprite::icon(offIcon)) {
        editLayout().width = Sizing::Fill;
        add(ui::well()
                .column(Gap::tiny)
                .padding(Gap::small, Gap::medium)
                .with(ui::image().as(icon).size(88), ui::label(caption, style::caption),
                      ui::make<Switch>().as(state).margin({.top = Gap::tiny})));
        // The first state appears without animation, since nothing has been flipped yet.
        showSetting(false);
    }

    // The value changes first, then it is saved and shown, so that both the stored settings and
    // the picture get the new state.
    void flip() {
        playClick();
        setting = !setting;
        Utillites::saveSettings();
        showSetting(true);
    }

    // Reads the setting afresh at each call, so it also catches up with a change made elsewhere.
    // An off setting gets its own icon, at an alpha of 0.55.
    void showSetting(bool animated) {
        icon->setSprite(setting ? onIcon : offIcon);
        icon->setAlpha(setting ? 1 : offAlpha);
        state->setOn(setting, animated);
    }

private:
    bool& setting;
    Sprite onIcon;
    Sprite offIcon;
    Image* icon = nullptr;
    Switch* state = nullptr;
};

// Returns the builder rather than a finished button, so that the caller can still attach the click
// handler and, where it needs one, a pointer to the tile.
Build<Button> menuTile(Sprite picture, std::string_view caption) {
    return ui::tappable().fillWidth().with(
        ui::card().column().with(ui::image(picture).size(120), ui::label(caption, style::caption.colored(white))));
}

void offerInterstitial() {
    ads().showInterstitial(AdPlacements::PausedScreen);
}

class PauseScreen : public Screen<PauseScreenData> {
public:
    // The callbacks capture this and look up the member pointers when they are clicked, by which
    // time the builders have filled them in.
    PauseScreen() {
        add(ui::dialog(closable("PAUSED"))
                .column(Gap::medium)
                .with(switches(), menus(),
                      ui::row(Gap::medium)
                          .fillWidth()
                          .margin({.top = Gap::small})
                          .with(ui::button("Home", ButtonColor::Blue, Sprite::icon("home"))
                                    .fillWidth()
                                    .onClick("OnBtnHomeClick", [this] { OnBtnHomeClick(); }),
                                ui::button("Restart", ButtonColor::Red, Sprite::icon("replay"))
                                    .fillWidth()
                                    .onClick("onBtnRestartClick", [this] { onBtnRestartClick(); })),
                      ui::button("Resume", ButtonColor::Green, Sprite::icon("play_arrow"))
                          .fillWidth()
                          .height(resumeHeight)
                          .onClick("OnBtnBack", [this] { OnBtnBack(); })));
    }

    // Serves the Resume button, the base class's back action and the return from the profile
    // screen, so all three offer an ad before the screen closes.
    void OnBtnBack() override {
        playClick();
        offerInterstitial();
        leave();
    }

private:
    Build<Node> switches() {
        // The settings are taken by reference, because the tiles must bind to the global object
        // itself.
        GameSettings& settings = globals().gameSettings;
        return ui::row(Gap::small)
            .fillWidth()
            .with(ui::make<SettingTile>(settings.sounds, "Sound", "volume_up", "volume_off")
                      .as(btnSound)
                      .onClick("onBtnSoundClick", [this] { btnSound->flip(); }),
                  ui::make<SettingTile>(settings.music, "Music", "music_note", "music_off")
                      .as(btnMusic)
                      .onClick("onBtnMusicClick", [this] { onBtnMusicClick(); }),
                  ui::make<SettingTile>(settings.vibrate, "Vibration", "vibration", "mobile_off")
                      .as(btnVibration)
                      .onClick("onBtnVibrationClick", [this] { btnVibration->flip(); }));
    }

    Build<Node> menus() {
        return ui::row(Gap::small)
            .fillWidth()
            .with(menuTile(art::palette, "Themes").onClick("onBtnThemesClick", [this] { onBtnThemesClick(); }),
                  menuTile(art::gear, "Settings").onClick("OnBtnSettingsClick", [this] { OnBtnSettingsClick(); }),
                  menuTile(art::share, "Share").as(btnShare).onClick("onBtnShareClick", [this] { onBtnShareClick(); }),
                  menuTile(art::profile, "Profile").as(btnProfile).onClick("onBtnProfileClick", [this] {
                      onBtnProfileClick();
                  }));
    }

    // Hides the tiles that don't apply: vibration and sharing on an iPad, and the profile for
    // anyone but a developer user. It sets both states, not just the hidden one, so a tile also
    // comes back when its condition changes.
    void open() override {
        const bool isIPad = platform::Device::instance().isIPad();
        btnVibration->setActive(!isIPad);
        btnShare->setActive(!isIPad);
        btnProfile->setActive(uiGlobals().isDeveloperUser);
    }

    // The way out without a click sound or an ad. The opener's callback runs while this screen and
    // its data still exist, and closing comes last.
    void leave() {
        data.onPop();
        close();
    }

    void OnBtnHomeClick() {
        playClick();
        offerInterstitial();
        stage().loadScene(SceneNames::home);
    }

    void OnBtnSettingsClick() {
        playClick();
        // The callback brings the tiles here up to date with whatever was switched on the settings
        // screen.
        pushScreen(ScreenType::Settings, SettingsData{.onPop = {this, &PauseScreen::showSettings}});
    }

    // The settings screen has the same three switches.
    void showSettings() {
        for (SettingTile* tile : {btnSound, btnMusic, btnVibration})
            tile->showSetting(false);
    }

    void onBtnMusicClick() {
        btnMusic->flip();
        // Published after the flip, so that a listener that reads the setting finds the new value.
        EventBusManager::publishEvent(EvtType::MusicSettingChange);
    }

    void onBtnThemesClick() {
        playClick();
        // The return from the theme selector goes to leave, not to OnBtnBack: the player lands in
        // the game at once, with no second click sound and no ad from here.
        pushScreen(ScreenType::ThemeSelector, ThemeSelectorData{.winMin = 0, .onPop = {this, &PauseScreen::leave}});
    }

    void onBtnRestartClick() {
        playClick();
        // Nothing is reset at this point. YES leads to onResetConfirmation, and the empty second
        // callback makes NO do nothing further.
        pushScreen(ScreenType::ChoiceDialogSmallTwoBtns,
                   ChoiceDialogSmallTwoBtnsData{.title = "重置游戏",
                                                .message = "确定重置?\n 将会开始新游戏 .",
                                                .buttonTexts = {"YES", "NO"},
                                                .buttonColors = {ButtonColor::Red, ButtonColor::Green},
                                                .buttonCallbacks = {{this, &PauseScreen::onResetConfirmation}, {}}});
    }

    // The order matters: the ad block is lifted before the ad is offered, and the running game is
    // ended with its time before the scene is loaded anew. Loading the current scene's own name is
    // what starts over.
    void onResetConfirmation() {
        globals().blockInterstitialAds = false;
        endCurrentGame(data.time, true);
        offerInterstitial();
        stage().loadScene(stage().sceneName());
    }

    void onBtnProfileClick() {
        playClick();
        // Coming back from the profile counts as pressing Resume, ad included.
        pushScreen(ScreenType::Profile,
                   ProfileData{.userId = profile().userId, .onPop = {this, &PauseScreen::OnBtnBack}});
    }

    void onBtnShareClick() {
        playClick();
        // The button rests for 2 seconds, so a quick second tap can't start another share.
        btnShare->setInteractable(false);
        after(shareRestSeconds, [this] { btnShare->setInteractable(true); });
        NativeShareOlder::shareGamePicture(Texts::shareTextGame);
        analytics().logEvent(StandardEvents::share, "Native Share", 1);
        attribution().sendEvent("af_share", {{"af_description", "Native"}});
    }

    // These pointers are filled in by the builders during construction. The methods use them
    // without a null check, so a tile that is taken out of the layout must lose its uses too.
    SettingTile* btnSound = nullptr;
    SettingTile* btnMusic = nullptr;
    SettingTile* btnVibration = nullptr;
    Button* btnShare = nullptr;
    Button* btnProfile = nullptr;
};

// Initialising this constant does the registration. The class is local to this file, so other code
// opens it through ScreenType::PauseScreen.
const bool registered = registerScreen<PauseScreen>({.type = ScreenType::PauseScreen, .isSmallScreen = true});

} // namespace
} // namespace zentiq
