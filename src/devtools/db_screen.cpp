/*
 * Shows stored records as plain text on a developer page. The record tiles read from the database
 * when pressed and hand the fields to one shared routine, which replaces the text in the scrolled
 * area, so the label holds just the latest dump. Until a record is dumped, it shows the star count
 * that opening the screen puts there.
 */
#include "app/constants.h"
#include "app/globals.h"
#include "app/records/profile_secrets.h"
#include "app/screens/screen.h"
#include "app/storage/database_manager.h"
#include "devtools/developer_screens_data.h"
#include "devtools/prompts.h"
#include "devtools/tool_grid.h"
#include "engine/widgets/scroll_view.h"

namespace zentiq {
namespace {

constexpr auto maskedSecret = "********";
constexpr float tileHeight = 150;

class DevDBScreen : public Screen<DevDBScreenData> {
public:
    DevDBScreen() {
        add(ui::page(closable("DATABASE"))
                .with(toolGrid(
                          {"STORED ROWS", palette::diamond, 3, tileHeight},
                          {{"OnBtnProfileClick", "person", "Profile", [this] { OnBtnProfileClick(); }},
                           {"OnBtnMileStoneDefClick", "flag", "Last milestone", [this] { OnBtnMileStoneDefClick(); }},
                           {"OnBtnQueryClick", "search", "Query", [] { askForList(exampleList, {}); }}}),
                      ui::well().fill().with(ui::scrollColumn().as(scroll).with(
                          ui::label("", style::caption.wrapped().aligned(Align::TopLeft)).as(respText).fillWidth()))));
    }

private:
    void open() override { respText->setText(std::to_string(profile().stars)); }

    void OnBtnProfileClick() {
        // When the lookup finds nothing, the text of the previous press stays in place.
        if (auto stored = database().GetUserProfile()) {
            // Masking has to come before the dump, which prints every field it is given. The
            // callback ignores the real value and answers with a fixed mask, so the length of a
            // secret does not show either.
            changeSecrets(*stored, [](const std::string&) -> OptionalText { return maskedSecret; });
            dump(stored->fields());
        }
    }

    void OnBtnMileStoneDefClick() {
        if (auto milestone = database().GetMileStoneDefById(Constants::infinityExp))
            dump(milestone->fields());
    }

    void dump(const Fields& fields) {
        std::string lines;
        for (const Field& field : fields)
            lines += fmt::format("{}: {}\n", field.name, field.text());
        respText->setText(lines);
        // Goes back to the top, so that a new record is read from its first field even if the last
        // one was scrolled down.
        scroll->scrollTo(0);
    }

    ScrollView* scroll = nullptr;
    Label* respText = nullptr;
};

const bool registered = registerScreen<DevDBScreen>({.type = ScreenType::DevDBScreen});

} // namespace
} // namespace zentiq
