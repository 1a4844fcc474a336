/*
 * Builds three small help dialogs: one on power-ups, one on scoring and one for whatever title and
 * text the caller supplies. The first two are complete once constructed, put together from a table
 * and the shared help pieces. The third builds an empty frame in its constructor and fills it in
 * open() from its data. The registrations at the end tie each class to its ScreenType.
 */
#include "app/app_manager.h"
#include "app/codes.h"
#include "app/screens/screen.h"
#include "app/texts.h"
#include "app/ui/abbreviation.h"
#include "app/ui/help/help_pieces.h"
#include "app/ui/help/help_screen_data.h"
#include "engine/widgets/scroll_view.h"

namespace zentiq {
namespace {

constexpr float pictureSide = 170;
constexpr float tallestText = 1100;
constexpr int legendColumns = 3;
// Six entries in three columns make two rows.
constexpr int legendEntries = 6;
constexpr float legendCellWidth = 240;

struct PowerUpHelp {
    int type;
    Sprite picture;
    std::string_view name;
    std::string_view text;
};

// The dialog shows its cards in this order. The array length is written out, so a fifth power-up
// needs it raised too.
constexpr std::array<PowerUpHelp, 4> powerUps{{
    {PowerUpTypes::HAMMER, art::hammer, "Hammer", "Smash any one block to make room."},
    {PowerUpTypes::SWAP, art::swap, "Swap", "Make any two blocks change places."},
    {PowerUpTypes::BOMB, art::bomb, "Bomb", "Blow up a block and those around it."},
    {PowerUpTypes::SHUFFLE, art::shuffle, "Shuffle", "Mix up all the blocks on the board."},
}};

Build<Panel> explanation(const PowerUpHelp& powerUp) {
    // Availability is asked while the card is being built, which happens in the screen's
    // constructor.
    return ui::well()
        .row(Gap::medium)
        .shown(app().isPowerupFeatureAvailable(powerUp.type))
        .with(ui::image(powerUp.picture).size(pictureSide),
              ui::column(Gap::tiny)
                  .fillWidth()
                  .align(Align::Left)
                  .with(ui::label(powerUp.name, style::heading.colored(palette::gold)),
                        ui::paragraph(powerUp.text, Align::Left)));
}

class PowerupsHelpScreen : public Screen<PowerupsHelpScreenData> {
public:
    PowerupsHelpScreen() {
        add(ui::dialog(closable(Texts::HelpContents::powerupsTitleText))
                .column(Gap::medium)
                .each(powerUps, explanation)
                .with(ui::diamonds(ui::label("Power-ups cost diamonds", style::body.colored(palette::softText)))));
    }
};

Build<Node> scoreSuffixes() {
    auto table = ui::grid(legendColumns, Gap::small);
    // Starts at 1 because entry 0 of the suffixes is the empty one for plain numbers. at() throws
    // if the count ever passes the end of the table.
    for (int thousands = 1; thousands <= legendEntries; ++thousands)
        table->add(help::legend(AbbreviationUtility::activeSuffixes().at(thousands), thousands)
                       .width(legendCellWidth)
                       .color(palette::diamond));
    return table;
}

class ScoringHelpScreen : public Screen<ScoringHelpScreenData> {
public:
    ScoringHelpScreen() {
        // The label must agree with the exponents beside it: two blocks of 2^3 = 8 make 2^4 = 16,
        // hence "+16".
        add(ui::dialog(closable(Texts::HelpContents::scoringTitleText))
                .column(Gap::medium)
                .with(help::lesson(help::merge({3, 3}, 4).with(ui::label("+16", style::amount)),
                                   "Every merge scores the value of the new block."),
                      help::lesson(ui::stack().with(ui::image(art::podium).size(pictureSide)),
                                   "Your best score is your place on the leaderboard."),
                      help::lesson(scoreSuffixes(), "Letters keep big scores short.")));
    }
};

/// A title and any text. One too long for the display scrolls.
class HelpScreen : public Screen<HelpScreenData> {
public:
    HelpScreen() {
        add(ui::dialog(closable(Texts::TitlesTexts::helpTitle))
                .as(dialog)
                .with(
                    ui::scrollColumn().as(view).height(tallestText).with(ui::paragraph("", Align::Left).as(infoText))));
    }

private:
    void open() override {
        // Without a title of its own, the dialog keeps the general one from the constructor.
        if (!data.title.empty())
            dialog->setTitle(data.title);
        infoText->setText(data.infoText);
        // The text has to be set before this, since its height is measured from it. A text 400
        // high gets a view of 400; one of 1500 gets 1100 and scrolls.
        view->setHeight(std::min(infoText->size().y, tallestText));
    }

    // These three are filled by as() in the constructor and point to nodes inside this screen's
    // own tree.
    Dialog* dialog = nullptr;
    Node* view = nullptr;
    Label* infoText = nullptr;
};

// Evaluated during static initialization, from left to right. The && goes on to the next
// registration only if the one before gave true.
const bool registered =
    registerScreen<PowerupsHelpScreen>({.type = ScreenType::PowerupsHelpScreen, .isSmallScreen = true}) &&
    registerScreen<ScoringHelpScreen>({.type = ScreenType::ScoringHelpScreen, .isSmallScreen = true}) &&
    registerScreen<HelpScreen>({.type = ScreenType::HelpScreen, .isSmallScreen = true});

} // namespace
} // namespace zentiq
