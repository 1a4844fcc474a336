/*
 * Journals each share request and then shows its content on a sheet, as nothing leaves the
 * process. Both public methods build a body of their own and hand it to the same helper, which
 * adds the icon, the explanation and the close button.
 */
#include "platform/standin/standin_share_sheet.h"

#include "engine/draw/bitmap.h"
#include "engine/widgets/builders.h"
#include "platform/files.h"
#include "platform/standin/journal.h"
#include "platform/standin/sheet.h"

namespace zentiq::platform {

namespace {

using namespace engine;

constexpr float pictureHeight = 440;
constexpr float cornerRadius = 28;
constexpr float gap = 24;
constexpr TextStyle detailText = sheetText.sized(34);
constexpr TextStyle pathText = sheetText.sized(32);

Build<Panel> quotation(const std::string& text) {
    return ui::panel({.color = white, .radius = cornerRadius, .border = 2, .borderColor = black.withAlpha(0.12f)})
        .fillWidth()
        .padding(gap)
        .with(ui::label(text, detailText.aligned(Align::Left)).fillWidth());
}

Build<Image> preview(const std::string& path) {
    auto image = ui::image().fillWidth().height(pictureHeight);
    // A file that cannot be read is decoded as empty data, so it takes the same path as a damaged
    // picture: no bitmap is set and the image is made inactive, while the text below still shows.
    const auto picture = Bitmap::decode(Files::instance().read(path).value_or(""));
    if (picture)
        image->setBitmap(std::make_shared<const Bitmap>(picture->rounded(cornerRadius)));
    image->setActive(picture.has_value());
    return image;
}

// The close button has an empty callback, so the caller is not told when the sheet goes away.
void show(std::string title, std::unique_ptr<Node> body) {
    showSheet({.icon = Sprite::icon("share"),
               .title = std::move(title),
               .text = "A phone would pass this to another app.",
               .body = std::move(body),
               .cancel = {"onShareSheetClose", "Close", {}}});
}

} // namespace

void StandinShareSheet::sharePicture(const std::string& title, const std::string& text, const std::string& path) {
    // The resolved path is for the journal and the label. preview gets `path` as it came, because
    // it goes through Files itself.
    const std::string file = Files::instance().path(path);
    Journal::instance().record("share", "image", Json::object({{"title", title}, {"text", text}, {"path", file}}));
    show("Share" + title, ui::column(gap).fillWidth().with(preview(path), quotation(text),
                                                           ui::label("Saved as " + file, pathText).fillWidth()));
}

void StandinShareSheet::shareText(const std::string& subject, const std::string& text) {
    Journal::instance().record("share", "text", Json::object({{"subject", subject}, {"text", text}}));
    // A message without a subject still needs a title for its sheet.
    show(subject.empty() ? "Share a message" : subject, quotation(text));
}

} // namespace zentiq::platform
