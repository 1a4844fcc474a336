/*
 * Builds a modal sheet in the stage's overlay: a dimmed root that catches the pointer, with one
 * card of content and buttons inside it. showSheet creates the root first, because the buttons
 * made for the card need a reference to it in order to close the sheet. The card takes over the
 * Sheet it is given, including the body, so a caller describes a new one for each showing.
 */
#include "platform/standin/sheet.h"

#include "engine/scene/stage.h"
#include "engine/widgets/builders.h"

namespace zentiq::platform {

namespace {

using namespace engine;

// Pale and flat, so that nobody takes a sheet for one of the game's own dialogs.
constexpr Color paper = Color::hex(0xF7F6FB);
constexpr Color well = Color::hex(0xE5E3EF);
constexpr Color ink = Color::hex(0x1F1B33);
constexpr Color accent = Color::hex(0x2B5FD9);
constexpr Color tagPaper = Color::hex(0xFFE9B3);
constexpr Color tagInk = Color::hex(0x6B4A00);

constexpr TextStyle titleText{.size = 58, .color = ink, .weight = Weight::Black};
constexpr TextStyle strongText{.size = 44, .color = ink};
constexpr TextStyle smallText{.size = 32, .color = sheetText.color};

constexpr float maxWidth = 1000;
constexpr float edge = 32;
constexpr float gap = 28;
constexpr float buttonHeight = 124;
constexpr float dimAlpha = 0.6f;
constexpr float slideDistance = 120;
constexpr float slideSeconds = 0.18f;

Build<Panel> pill(Color color) {
    return ui::panel({.color = color, .radius = PanelStyle::round});
}

Build<Button> button(Node& root, const SheetButton& described, Color face, Color text) {
    // The callback is copied, as the description is gone by the time of a press. The root can be
    // held by reference because the button lives inside it.
    const auto closeAndTell = [&root, onClick = described.onClick] {
        root.destroy();
        onClick();
    };
    return ui::tappable()
        .fillWidth()
        .height(buttonHeight)
        .onClick(described.name, closeAndTell)
        .with(
            pill(face).fill().padding(edge, 0).with(ui::label(described.label, strongText.colored(text)).fillWidth()));
}

Build<Panel> card(Node& root, Sheet sheet) {
    // The width stops at 1000 but leaves 32 on either side of a narrow canvas: a canvas of 1080
    // gives 1000, and one of 900 gives 836.
    auto card = ui::panel({.color = paper, .radius = 56, .shadow = 32})
                    .width(std::min(maxWidth, stage().canvasSize().x - 2 * edge))
                    .anchor(Align::Bottom)
                    .margin(Insets::all(edge))
                    .padding(56, 48)
                    .column(gap)
                    .with(pill(tagPaper).padding(28, 8).with(ui::label("STAND-IN", smallText.colored(tagInk))),
                          ui::image(sheet.icon).size(112).color(accent).shown(static_cast<bool>(sheet.icon)),
                          ui::label(sheet.title, titleText).fillWidth(),
                          ui::label(sheet.text, sheetText).fillWidth().shown(!sheet.text.empty()));
    // The body has to be added before the buttons to stand above them. A sheet without one skips
    // this.
    if (sheet.body)
        card->adopt(std::move(sheet.body));
    for (const auto& action : sheet.actions)
        card->add(button(root, action, accent, white));
    card->add(button(root, sheet.cancel, well, ink).setUp([](Button& cancel) { cancel.setAnswersBackKey(true); }));
    return card;
}

} // namespace

// The returned root holds the dimming as well as the card, so destroying it takes down the whole
// sheet.
Node& showSheet(Sheet sheet) {
    Node& root = stage().overlay().adopt(ui::panel({.color = black.withAlpha(dimAlpha)}).fill().catchesPointer());
    // The card starts 120 units off its place, and the tween brings that offset back to 0.
    Node& shown = root.adopt(card(root, std::move(sheet)).at(0, -slideDistance));
    shown.tween().moveY(0, slideSeconds).ease(ease::outQuad);
    return root;
}

// Only shows the account. Nothing here reacts to a press, so the choice is left to the sheet's own
// buttons.
std::unique_ptr<Node> accountCard(std::string_view name) {
    return ui::panel({.color = well, .radius = 36})
        .fillWidth()
        .padding(edge)
        .row(gap)
        .align(Align::Left)
        .with(pill(accent).size(112).with(ui::image(Sprite::icon("person")).size(80)),
              ui::column()
                  .align(Align::Left)
                  .with(ui::label(name, strongText), ui::label("Local account, no password", smallText)));
}

} // namespace zentiq::platform
