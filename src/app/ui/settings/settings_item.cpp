/*
 * Builds the cards of the settings screen and gives their types printable names. SettingsItem lays
 * out a picture and a caption in one of two shapes. SettingsToggle starts from a tile with an
 * empty picture slot, fills the slot with a symbol and adds a lever after the caption; show then
 * sets symbol and lever together.
 */
#include "app/ui/settings/settings_item.h"

namespace zentiq {
namespace {

constexpr float symbolSide = 84;
constexpr float offAlpha = 0.5f;
constexpr TextStyle captionStyle = style::value.sized(38);

} // namespace

std::string_view nameOf(SettingsItemType type) {
    using enum SettingsItemType;
    switch (type) {
    case Music: return "Music";
    case Sound_Effects: return "Sound_Effects";
    case Rate_Us: return "Rate_Us";
    case More_Games: return "More_Games";
    case Contact_Us: return "Contact_Us";
    case Like_FB: return "Like_FB";
    case Follow_Insta: return "Follow_Insta";
    case Follow_Twitter: return "Follow_Twitter";
    case View_Privacy_Policy: return "View_Privacy_Policy";
    case Request_Your_Data: return "Request_Your_Data";
    case Delete_Your_Data: return "Delete_Your_Data";
    case Hide_Your_Data: return "Hide_Your_Data";
    case Turn_Off_Consent: return "Turn_Off_Consent";
    case VideoAd: return "VideoAd";
    case Vibration: return "Vibration";
    case Themes: return "Themes";
    case GameReset: return "GameReset";
    case Terms: return "Terms";
    case PlayHelp: return "PlayHelp";
    case ScoreHelp: return "ScoreHelp";
    case PowerUpHelp: return "PowerUpHelp";
    }
    // Reached by a number that has no enumerator, such as 2, 3 or 15; the name is then empty.
    return {};
}

SettingsItem::SettingsItem(Shape shape, Build<Node> picture, std::string_view text) {
    editLayout().width = Sizing::Fill;
    if (shape == Shape::Tile)
        add(ui::card().as(card).column(Gap::tiny).with(std::move(picture),
                                                       ui::label(text, captionStyle).as(caption_).fillWidth()));
    else
        add(ui::card()
                .as(card)
                .height(Metrics::touchTarget)
                .padding({Gap::small, 0, Gap::small, Gap::tiny})
                .row(Gap::small)
                .with(std::move(picture),
                      ui::label(text, captionStyle.aligned(Align::Left).wrapped()).as(caption_).fill()));
}

// The base gets an empty stack because symbol cannot be filled yet: its nullptr initialiser runs
// after the base constructor and would wipe the pointer.
SettingsToggle::SettingsToggle(std::string_view text, Sprite onSprite, Sprite offSprite)
    : SettingsItem(Shape::Tile, ui::stack().size(symbolSide), text), onSprite(onSprite), offSprite(offSprite) {
    // The picture slot is the card's first child, since the base puts the picture before the
    // caption; a change of that order would break this.
    content().children().front()->add(ui::image().as(symbol).size(symbolSide));
    content().add(ui::make<Switch>().as(lever));
}

// The animated flag reaches the lever only; the sprite and its alpha, 1 or 0.5, are set without
// it.
void SettingsToggle::show(bool on, bool animated) {
    symbol->setSprite(on ? onSprite : offSprite);
    symbol->setAlpha(on ? 1 : offAlpha);
    lever->setOn(on, animated);
}

} // namespace zentiq
