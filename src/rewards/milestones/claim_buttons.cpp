/*
 * Lays out the buttons below a reward and switches between a plain claim and a video offer.
 */
#include "rewards/milestones/claim_buttons.h"

#include "app/ui/art.h"
#include "app/ui/kit/celebration.h"

namespace zentiq {

// showCoinAnim goes to two buttons and is copied into both, while the video handler has one taker
// and is moved. Claiming and declining the video thus run the same code.
ClaimButtons::ClaimButtons(const std::function<void()>& showCoinAnim, std::function<void()> btnVideoClick) {
    editLayout() = {.width = Sizing::Fill, .flow = Flow::Column, .gap = Gap::medium};
    // Claim and video share one stack, so they swap in the same place.
    add(ui::stack().with(ui::button("Claim", ButtonColor::Green)
                             .as(claimBtn)
                             .width(mainButtonWidth)
                             .onClick("showCoinAnim", showCoinAnim),
                         ui::button("", ButtonColor::Amber, art::video)
                             .as(videoBtn)
                             .width(mainButtonWidth)
                             .onClick("btnVideoClick", std::move(btnVideoClick))),
        ui::stack().fillWidth().with(ui::make<BlockShareButtons>().as(shareButtons),
                                     ui::textButton("No thanks").as(thanksBtn).onClick("showCoinAnim", showCoinAnim)));
}

void ClaimButtons::offerVideo(bool offered) {
    videoBtn->setActive(offered);
    thanksBtn->setActive(offered);
    claimBtn->setActive(!offered);
    shareButtons->showCaption(!offered);
}

} // namespace zentiq
