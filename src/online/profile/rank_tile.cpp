/*
 * Builds a card with a picture, a caption and a rank that is fetched on demand. The rank's label
 * and the loading dots share one stack: showLoader blanks the label and starts the dots, and a
 * good reply to request swaps them for the number.
 */
#include "online/profile/rank_tile.h"

#include "app/app_manager.h"
#include "app/constants.h"
#include "app/ui/kit/pieces.h"
#include "online/backend/backend_result.h"

namespace zentiq {
namespace {

constexpr float pictureSide = 104;
constexpr float figureHeight = 80;

} // namespace

RankTile::RankTile(std::string_view caption, Sprite picture) {
    editLayout().width = Sizing::Fill;
    add(ui::card()
            .row(Gap::small)
            .with(ui::image(picture).as(picture_).size(pictureSide),
                  ui::column().fillWidth().with(ui::label(caption, style::caption).fillWidth(),
                                                ui::stack()
                                                    .fillWidth()
                                                    .height(figureHeight)
                                                    .with(ui::label("", style::title).as(rankText).fill(),
                                                          ui::make<DotsLoaderController>().as(rankLoader)))));
}

void RankTile::showLoader() {
    rankText->setText("");
    rankLoader->showLoader();
}

void RankTile::request(int type) {
    const auto onReply = [this](int status, const BackendResult& result) {
        const auto* row = result.as<LeaderBoard>();
        // A failed reply, or one without a LeaderBoard row, changes nothing, so dots that were
        // started go on showing.
        if (status != Constants::Success || !row)
            return;
        rankLoader->hideLoader();
        rankText->setText(std::to_string(row->rank));
    };
    app().getOwnLeaderBoard({}, type, {this, onReply});
}

} // namespace zentiq
