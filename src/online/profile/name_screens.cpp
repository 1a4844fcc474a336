/*
 * Two screens that edit the player's name, one of them with a grid of avatars. Both wrap a
 * TextPrompt, which calls back with the entered name; save then writes it to the profile through
 * saveName, runs the caller's callback and closes. The avatar is held as an index while the screen
 * is open and reaches the profile only on save.
 */
#include "app/app_manager.h"
#include "app/globals.h"
#include "app/screens/dialogs/text_prompt.h"
#include "app/screens/screen.h"
#include "online/profile/name_screen_data.h"
#include "online/profile/portrait.h"

#include <ranges>

namespace zentiq {
namespace {

constexpr int avatarColumns = 4;
constexpr float avatarSide = 128;
constexpr float avatarCellSide = 190;
constexpr float ringSide = 140;
// A chosen picture grows from 128 to 179.2, which still fits its cell of 190.
constexpr float chosenScale = 1.4f;
constexpr double firstGrowSeconds = 0.2;
constexpr double growSeconds = 0.1;

constexpr PanelStyle ringStyle{.color = palette::gold, .radius = PanelStyle::round, .border = 7, .hollow = true};

void saveName(const std::string& name) {
    profile().firstName = name;
    app().updateUserProfile(profile(), true);
}

class NameAndAvatarSelectionScreen : public Screen<NameAndAvatarSelectionScreenData> {
public:
    NameAndAvatarSelectionScreen() {
        add(ui::make<TextPrompt>([this](const std::string& name) { save(name); }, [this] { OnBtnBack(); })
                .as(prompt)
                .with(ui::well()
                          .margin({.bottom = Gap::medium})
                          .grid(avatarColumns)
                          .each(std::views::iota(size_t{0}, art::avatars.size()),
                                [this](size_t index) { return avatarButton(index); })));
    }

private:
    // The widgets of one avatar that choose changes; avatarButton fills them in.
    struct Choice {
        Node* picture = nullptr;
        Node* ring = nullptr;
    };

    Build<Button> avatarButton(size_t index) {
        Choice& choice = choices.at(index);
        return ui::tappable()
            .size(avatarCellSide)
            .onClick("onBtnAvatarSelection", [this, index] { choose(index, growSeconds); })
            .with(ui::image(art::avatars.at(index))
                      .as(choice.picture)
                      .size(avatarSide)
                      .with(ui::panel(ringStyle).as(choice.ring).size(ringSide).floating().hidden()));
    }

    void open() override {
        showAtOnce();
        prompt->ask("NAME & AVATAR", "", data);
        // avatarIndexOf turns an unusable avatar into 0, so the index is in range for choices.
        choose(avatarIndexOf(profile().avatar), firstGrowSeconds);
    }

    // Undoes the former choice before marking the new one. The order matters when both are the
    // same, as on opening with avatar 0: the ring goes off and on again, and the picture grows
    // from 1. The former tween is cancelled first, or it could go on scaling a picture just reset.
    void choose(size_t index, double seconds) {
        const Choice& former = choices.at(std::exchange(avatarIndex, index));
        former.picture->cancelTweens();
        former.picture->setScale(1);
        former.ring->setActive(false);
        choices.at(index).ring->setActive(true);
        choices.at(index).picture->tween().scale(chosenScale, seconds);
    }

    void save(const std::string& name) {
        // Set before saveName, whose updateUserProfile call then covers avatar and name together.
        // The caller's onPop comes after both, since Profile::reloadOwnCard reads them back from
        // the profile.
        profile().avatar = std::to_string(avatarIndex);
        saveName(name);
        data.onPop();
        close();
    }

    TextPrompt* prompt = nullptr;
    std::array<Choice, art::avatars.size()> choices;
    size_t avatarIndex = 0;
};

class NameChangeScreen : public Screen<NameChangeScreenData> {
public:
    NameChangeScreen() {
        add(ui::make<TextPrompt>([this](const std::string& name) { save(name); }, [this] { OnBtnBack(); }).as(prompt));
    }

private:
    void open() override {
        showAtOnce();
        prompt->ask("YOUR NAME", data.placeHolder, data);
    }

    void save(const std::string& name) {
        saveName(name);
        data.onSave(name);
        close();
    }

    TextPrompt* prompt = nullptr;
};

// Initialising this constant is what registers the screens. The && means the second is registered
// only if the first call returned true.
const bool registered =
    registerScreen<NameAndAvatarSelectionScreen>(
        {.type = ScreenType::NameAndAvatarSelectionScreen, .isSmallScreen = true, .animationOff = true}) &&
    registerScreen<NameChangeScreen>(
        {.type = ScreenType::NameChangeScreen, .isSmallScreen = true, .animationOff = true});

} // namespace
} // namespace zentiq
