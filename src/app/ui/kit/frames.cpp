/*
 * Builds the frames that screens fill: a scaled dialog box, a full page and the area that the
 * banner leaves free. Constructors lay out the parts and keep pointers to those that callers
 * change later, and content goes into the column that `content()` returns. `dialogScale` and
 * `bannerInsets` are read at construction, so a frame that already exists does not follow a later
 * change of either.
 */
#include "app/ui/kit/frames.h"

#include "engine/scene/stage.h"

namespace zentiq {
namespace {

constexpr float boxRadius = 56;
constexpr float bandHeight = 140;
constexpr float bandInset = 14;
constexpr float closeSide = 108;
constexpr float headerHeight = 190;
constexpr float pageMargin = 40;
/// Leaves room on both sides of a page's title for the back button and a counter.
constexpr float pageTitleWidth = 440;
constexpr float plainPageTitleWidth = 700;

constexpr PanelStyle boxStyle{.color = palette::panel,
                              .radius = boxRadius,
                              .sheen = 0.04f,
                              .lip = 14,
                              .border = 3,
                              .borderColor = palette::rim,
                              .shadow = 56};
constexpr PanelStyle bandStyle{.color = palette::band, .radius = boxRadius - bandInset, .sheen = 0.16f, .lip = 8};

/// A page's title, which gives way when something is put into the corner.
class PageHeader : public Node {
public:
    Label* title = nullptr;
    Node* corner = nullptr;

protected:
    // A lone button of 120 in the corner still allows the wide title: 700 leaves 300 of the
    // header's 1000. Anything wider cuts the title to 440. Both pointers must be set before the
    // first layout.
    void onLayout() override {
        title->setMaxWidth(corner->size().x > Metrics::touchTarget ? pageTitleWidth : plainPageTitleWidth);
    }
};

} // namespace

// The band is padded by `closeSide` on both sides, so the title stays centred whether or not there
// is a close button. The body's bottom padding includes the lip, 44 + 14 = 58, so that content
// does not run onto it.
Dialog::Dialog(const FrameSpec& spec) {
    setWidth(Metrics::dialogWidth);
    setScale(dialogScale());
    editLayout().margin = bannerInsets();
    add(ui::panel(boxStyle).fillWidth().column().with(
        ui::panel(bandStyle)
            .as(band)
            .fillWidth()
            .height(bandHeight)
            .margin({bandInset, bandInset, bandInset, 0})
            .padding({closeSide, 0, closeSide, bandStyle.lip})
            .with(ui::label("", style::title).as(title_).fillWidth()),
        ui::column(Gap::large)
            .as(body)
            .fillWidth()
            .padding({Gap::large, Gap::large, Gap::large, Gap::large + boxStyle.lip})));
    if (spec.onClose)
        add(ui::iconButton(Sprite::icon("close"), ButtonColor::Red, closeSide)
                .as(closeButton_)
                .floating(Align::TopRight)
                .at(Gap::small, Gap::small)
                .onClick(spec.closeName, spec.onClose));
    setTitle(spec.title);
}

void Dialog::setTitle(std::string_view text) {
    title_->setText(text);
    // Without a title the band leaves the column and the body moves up into its place.
    band->setActive(!text.empty());
}

void Dialog::keepScale() {
    setScale(1);
    // Applies on canvases narrower than 1008: at 900 the box becomes 900 - 88 = 812 wide.
    setWidth(std::min(Metrics::dialogWidth, stage().canvasSize().x - 2 * Gap::large));
}

SafeArea::SafeArea() {
    const float zoom = dialogScale();
    const Insets banner = bannerInsets();
    // Dividing by the zoom cancels the scale set below, so the area still covers the full free
    // height. At a zoom of 0.8 its width of 1080 covers 864 canvas units.
    setSize({Metrics::designWidth, (Stage::canvasHeight - banner.total().y) / zoom});
    setScale(zoom);
    // Shifts the centre away from the banner by half its height: 75 for a strip of 150, with the
    // sign depending on its side.
    setY((banner.bottom - banner.top) / 2);
}

Page::Page(const FrameSpec& spec) {
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill};
    auto header = ui::make<PageHeader>().fillWidth().height(headerHeight);
    if (spec.onClose)
        header->add(
            ui::iconButton(Sprite::icon("arrow_back")).anchor(Align::Left).onClick(spec.closeName, spec.onClose));
    // Each part is bound twice, once for the page's accessors and once for `PageHeader::onLayout`.
    header->add(ui::label(spec.title, style::title).as(title_).as(header->title),
                ui::row(Gap::small).as(corner_).as(header->corner).anchor(Align::Right));
    // The backdrop is added beside the safe area, not inside it, so it also covers the strip
    // behind the banner.
    add(ui::backdrop(), ui::safeArea()
                            .column()
                            .padding({pageMargin, 0, pageMargin, Gap::medium})
                            .with(std::move(header), ui::column(Gap::medium).as(body).fill().align(Align::Top)));
}

Build<Dialog> ui::dialog(const FrameSpec& spec) {
    return make<Dialog>(spec);
}

Build<Page> ui::page(const FrameSpec& spec) {
    return make<Page>(spec);
}

Build<SafeArea> ui::safeArea() {
    return make<SafeArea>();
}

} // namespace zentiq
