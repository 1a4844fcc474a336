#pragma once

#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "engine/text/text_style.h"

namespace zentiq::platform {

struct SheetButton {
    /// How scripts find the button.
    std::string name;
    std::string label;
    /// Runs after the sheet has closed.
    engine::Callback<> onClick;
};

/// What a stand-in shows in place of a service's own page.
struct Sheet {
    engine::Sprite icon;
    std::string title;
    std::string text;
    /// Anything further, set out between the text and the buttons.
    std::unique_ptr<engine::Node> body;
    std::vector<SheetButton> actions;
    /// The last button, which the back key presses too.
    SheetButton cancel;
};

/// For the labels of a sheet's body.
inline constexpr engine::TextStyle sheetText{.size = 40, .color = engine::Color::hex(0x4A4660), .wrap = true};

/// Slides the sheet in over the whole game, marked as a stand-in. Any of its buttons closes it.
engine::Node& showSheet(Sheet sheet);
/// A body for a sign-in sheet: the one account on offer.
std::unique_ptr<engine::Node> accountCard(std::string_view name);

} // namespace zentiq::platform
