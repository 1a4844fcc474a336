#pragma once

#include "app/ui/kit/kit.h"

namespace zentiq {

enum class SettingsItemType {
    Music = 0,
    Sound_Effects = 1,
    Rate_Us = 4,
    More_Games,
    Contact_Us,
    Like_FB,
    Follow_Insta,
    Follow_Twitter,
    View_Privacy_Policy,
    Request_Your_Data,
    Delete_Your_Data,
    Hide_Your_Data,
    Turn_Off_Consent,
    VideoAd = 16,
    Vibration,
    Themes,
    GameReset,
    Terms,
    PlayHelp,
    ScoreHelp,
    PowerUpHelp,
};

std::string_view nameOf(SettingsItemType type);

/// One entry of the settings screen: a raised card with a picture and a caption.
class SettingsItem : public Button {
public:
    /// A tile has its picture above the caption, a row has it on the left.
    enum class Shape { Tile, Row };

    SettingsItem(Shape shape, Build<Node> picture, std::string_view text);

    Node& content() { return *card; }
    Label& caption() { return *caption_; }

private:
    Node* card = nullptr;
    Label* caption_ = nullptr;
};

/// A tile that is on or off.
class SettingsToggle : public SettingsItem {
public:
    SettingsToggle(std::string_view text, Sprite onSprite, Sprite offSprite);

    void show(bool on, bool animated);

private:
    Sprite onSprite;
    Sprite offSprite;
    Image* symbol = nullptr;
    Switch* lever = nullptr;
};

} // namespace zentiq
