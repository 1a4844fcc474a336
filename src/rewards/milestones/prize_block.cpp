#include "rewards/milestones/prize_block.h"

namespace zentiq {
namespace {

constexpr float blockSide = 290;
constexpr float haloSide = 760;
constexpr double entryDelay = 0.076;

} // namespace

PrizeBlock::PrizeBlock() {
    editLayout().padding = Insets::all(Gap::small);
    add(ui::make<Halo>(haloSide).as(halo).hidden(), ui::make<BlockDummy>().as(block).size(blockSide));
}

void PrizeBlock::present(int exp, std::function<void()> onLanded) {
    block->Set(exp);
    springIn(*block, entryDelay).then([this, onLanded = std::move(onLanded)] {
        halo->shine();
        wiggle(*block);
        if (onLanded)
            onLanded();
    });
}

} // namespace zentiq
