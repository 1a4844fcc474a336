/*
 * Shows one card per theme, each with sample blocks, and marks the card of the theme in use. The
 * constructor lays out the page, and open fills the list from ThemeManager. A tap on a card passes
 * its id to the manager, which applies and stores it, and then the marks are set anew. The cards
 * stay as they are, since each is drawn in its own theme's colours.
 */
#include "app/constants.h"
#include "app/globals.h"
#include "app/screens/screen.h"
#include "app/ui/themes/theme_manager.h"
#include "app/ui/themes/theme_selector_data.h"
#include "engine/widgets/scroll_view.h"
#include "game_screen/blocks/block_dummy.h"
#include "platform/random.h"

namespace zentiq {
namespace {

constexpr size_t previewCount = 9;
// With winMin 1 the candidates are 1 to 13, and nine of them are shown.
constexpr int previewRange = 13;
constexpr float previewSide = 94;
constexpr float separatorHeight = 3;
constexpr float separatorAlpha = 0.25f;
constexpr Vec2 pillSize{250, 80};
constexpr float markWidth = 8;
constexpr float tickSide = 64;

/// Different exponents in no order; fewer than nine when the range near infinity holds no more.
std::vector<int> previewExps(int winMin) {
    std::vector<int> exps;
    // The upper bound is exclusive, so neither infinity nor the exponent just below it is
    // previewed.
    for (int exp = std::max(winMin, 1); exp < std::min(winMin + previewRange, Constants::infinityExp - 1); ++exp)
        exps.push_back(exp);
    // Shuffling before the cut draws the nine from the whole range; the other way round would show
    // the lowest nine each time.
    platform::Random::instance().shuffle(exps);
    // Without the minimum, resize would pad a short list with exponent 0, which stands for no
    // block.
    exps.resize(std::min(exps.size(), previewCount));
    return exps;
}

Build<Node> previewBlocks(const Theme& theme, int winMin) {
    return ui::row(Gap::small - Gap::tiny / 2).height(previewSide).each(previewExps(winMin), [&theme](int exp) {
        auto block = ui::make<BlockDummy>().size(previewSide);
        // Reads the card's own theme, since GetBlockTheme would give the look of the current one.
        // The remainder keeps short lists in range: exponent 61 of 60 entries uses entry 0. The
        // list must not be empty, and the exponents start at 1, so the index is never negative.
        block->Set(exp, theme.blockThemes.at((exp - 1) % theme.blockThemes.size()), true);
        return block;
    });
}

/// A theme's card, in that theme's colours.
class ThemeItem : public Button {
public:
    ThemeItem(const Theme& theme, int winMin) : themeId(theme.themeId) {
        editLayout().width = Sizing::Fill;
        // Despite its name this is a plain panel; the card as a whole is the button. Its text is
        // blank until SetInUse is called.
        auto btnSelect =
            ui::panel({.color = theme.outlineColor, .radius = PanelStyle::round, .border = 4, .hollow = true})
                .size(pillSize.x, pillSize.y)
                .with(ui::label("", style::value.colored(theme.textColor)).as(selectText));
        add(ui::panel(
                {.color = theme.boardColor, .radius = Metrics::cardRadius, .border = 3, .borderColor = palette::rim})
                .fillWidth()
                .column(Gap::small)
                .padding(Gap::medium, Gap::small + Gap::tiny)
                .with(
                    previewBlocks(theme, winMin),
                    ui::panel({.color = theme.outlineColor}).fillWidth().height(separatorHeight).alpha(separatorAlpha),
                    ui::row(Gap::small)
                        .fillWidth()
                        .with(ui::label(theme.themeName, style::heading.colored(theme.textColor).aligned(Align::Left))
                                  .fillWidth(),
                              ui::image(art::tick).as(tick).size(tickSide), std::move(btnSelect))),
            ui::panel({.color = palette::green, .radius = Metrics::cardRadius, .border = markWidth, .hollow = true})
                .as(mark)
                .floating()
                .fill());
    }

    void SetInUse(bool isInUse) {
        selectText->setText(isInUse ? "IN USE" : "SELECT");
        tick->setActive(isInUse);
        mark->setActive(isInUse);
    }

    // Ties the card to its theme without keeping a reference to the theme itself.
    const int themeId;

private:
    // These three are set through as() while the constructor builds the card, and SetInUse relies
    // on them.
    Label* selectText = nullptr;
    Node* tick = nullptr;
    Node* mark = nullptr;
};

class ThemeSelector : public Screen<ThemeSelectorData> {
public:
    ThemeSelector() {
        add(ui::page(closable("THEMES"))
                .with(ui::scrollColumn().as(list),
                      ui::button("Wallpapers", ButtonColor::Blue, Sprite::icon("wallpaper"))
                          .fillWidth()
                          .shown(globals().isWallpaperFeatureActive)
                          .onClick("onBtnWallpapersClick", onBtnWallpapersClick)));
    }

private:
    void open() override {
        // Sorting pointers leaves the manager's list in its order and copies no theme.
        std::vector<const Theme*> sorted;
        for (const Theme& theme : themes().GameColorThemes().themes)
            sorted.push_back(&theme);
        std::ranges::stable_sort(sorted, {}, &Theme::themeId);
        // emplace_back makes an empty slot that as() fills with the new card. The slot's reference
        // must be used at once, as the next emplace_back may move the vector. The click handler
        // copies the id because the loop variable is gone by then.
        for (const Theme* theme : sorted)
            list->content().add(ui::make<ThemeItem>(*theme, data.winMin)
                                    .as(themeItems.emplace_back())
                                    .onClick("OnClick", [this, id = theme->themeId] { OnThemeItemClick(id); }));
        // No card is marked when the stored id is not in the list.
        markInUse(globals().gameSettings.selectedThemeId);
    }

    void OnThemeItemClick(int themeId) {
        playClick();
        themes().OnThemeChanged(themeId);
        markInUse(themeId);
    }

    void markInUse(int themeId) {
        // Visits all cards, so the mark of the previous choice is cleared in the same pass.
        for (ThemeItem* item : themeItems)
            item->SetInUse(item->themeId == themeId);
    }

    static void onBtnWallpapersClick() {
        playClick();
        pushScreen(ScreenType::BackgroundSelectorScreen, BackgroundSelectorData{});
    }

    ScrollView* list = nullptr;
    std::vector<ThemeItem*> themeItems;
};

// Exists for its initialiser, which registers the screen during start-up, before anything can ask
// for it by type.
const bool registered = registerScreen<ThemeSelector>({.type = ScreenType::ThemeSelector});

} // namespace
} // namespace zentiq
