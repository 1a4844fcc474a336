/*
 * Tunes the volume of five game sounds, each on its own card. A constant table ties a sound's
 * caption and preference key to its source and play method in the sound controller, so cards,
 * loading and saving all run over the same table. Opening the screen creates the cards and applies
 * the stored volumes. Changes then act on the live sources, and the back button stores what the
 * sources hold.
 */
#include "app/screens/screen.h"
#include "app/ui/kit/slider.h"
#include "app/ui/sound_controller.h"
#include "app/ui_globals.h"
#include "devtools/developer_screens_data.h"

namespace zentiq {
namespace {

constexpr int volumeSteps = 10;
// Derived from the number of steps, so the buttons move by 0.1 and stay in line with the slider's
// ten steps.
constexpr float volumeStep = 1.0f / volumeSteps;

struct TunedSound {
    std::string_view text;
    /// The middle of its buttons' names.
    std::string_view handler;
    const char* key;
    // Pointers to members let the table be constant: they name a part of the controller and are
    // combined with the live object only when used.
    AudioSource SoundController::*source;
    void (SoundController::*play)();
};

using Sounds = SoundController;
constexpr std::array<TunedSound, 5> tunedSounds{{
    {"Click", "Click", UIGlobals::dev_clickKey, &Sounds::clickSource, &Sounds::playClickEffects},
    {"Game opening", "GameOpen", UIGlobals::dev_openKey, &Sounds::gameOpenSource, &Sounds::playGameOpenSfx},
    {"Merge", "Merg", UIGlobals::dev_mergKey, &Sounds::blockMergSource, &Sounds::playBlockMergeSfx},
    {"Game over", "GameEnd", UIGlobals::dev_overKey, &Sounds::gameOverSource, &Sounds::playGameOverSfx},
    {"Block pick-up", "BlockPlaced", UIGlobals::dev_placedKey, &Sounds::blockSelectionSource,
     &Sounds::playBlockSelectionSfx},
}};

/// Acts on the game's own source, so every change is heard at once.
class VolumeCard : public Node {
public:
    // Binds to the controller's own source, which must outlive the card.
    explicit VolumeCard(const TunedSound& sound) : source(sounds().*sound.source) {
        // The names are put together from the table, so "Merg" and "Up" give "onBtnMergSoundUp".
        // The lambda refers to the constructor's argument and is used only while the constructor
        // runs.
        const auto key = [&](const char* symbol, ButtonColor color, const char* action, std::function<void()> run) {
            return ui::iconButton(Sprite::icon(symbol), color)
                .onClick(fmt::format("onBtn{}Sound{}", sound.handler, action), std::move(run));
        };
        const auto play = [method = sound.play] { (sounds().*method)(); };
        editLayout().width = Sizing::Fill;
        add(ui::card().column(Gap::tiny).with(
            ui::row().fillWidth().padding(Gap::tiny).with(
                ui::label(sound.text, style::value), ui::spacer(),
                ui::label("", style::value.colored(palette::gold)).as(figure)),
            ui::row(Gap::small)
                .fillWidth()
                .with(key("remove", ButtonColor::Violet, "Down", [this] { step(-volumeStep); }),
                      ui::make<Slider>(volumeSteps).as(slider),
                      key("add", ButtonColor::Violet, "Up", [this] { step(volumeStep); }),
                      key("play_arrow", ButtonColor::Green, "Play", play))));
        // Can be set only after the layout above is built, since that is what fills in the slider
        // pointer.
        slider->onChange = {this, &VolumeCard::setVolume};
    }

    void setVolume(float volume) {
        source.setVolume(volume);
        // Slider and figure are set from what the source reports, not from the argument, so they
        // show the volume really in force.
        slider->setValue(source.volume());
        figure->setText(fmt::format("{:.1f}", source.volume()));
    }

private:
    void step(float change) {
        // A step that would leave the range from 0 to 1 is dropped, not shortened: from 0.95, Up
        // would give 1.05, so the volume stays at 0.95.
        if (const float volume = source.volume() + change; volume >= 0 && volume <= 1)
            setVolume(volume);
    }

    AudioSource& source;
    Slider* slider = nullptr;
    Label* figure = nullptr;
};

class DeveloperSoundScreen : public Screen<DeveloperSoundScreenData> {
public:
    DeveloperSoundScreen() { add(ui::page(closable("SOUNDS")).with(ui::column(Gap::medium).as(cards).fillWidth())); }

    void OnBtnBack() override {
        // Saving happens here and not at each change, so the preferences keep the old volumes
        // until the back button is pressed.
        saveDevSettings();
        Screen::OnBtnBack();
    }

private:
    void open() override { loadDevSettings(); }

    void loadDevSettings() {
        for (const TunedSound& sound : tunedSounds)
            cards->make<VolumeCard>(sound).setVolume(prefs().getFloat(sound.key, 1));
    }

    static void saveDevSettings() {
        for (const TunedSound& sound : tunedSounds)
            prefs().setFloat(sound.key, (sounds().*sound.source).volume());
    }

    Node* cards = nullptr;
};

const bool registered = registerScreen<DeveloperSoundScreen>({.type = ScreenType::DeveloperSoundScreen});

} // namespace
} // namespace zentiq
