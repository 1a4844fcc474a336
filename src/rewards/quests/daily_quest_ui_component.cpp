#include "rewards/quests/daily_quest_ui_component.h"

#include "app/ui/kit/kit.h"
#include "game_screen/blocks/block_dummy.h"
#include "rewards/quests/daily_quest.h"

namespace zentiq {
namespace {

constexpr float rowHeight = 226;
constexpr float pictureSide = 150;
constexpr float blockSide = 136;
constexpr float barHeight = 56;
constexpr float rewardWidth = 210;
constexpr float claimHeight = 112;
constexpr float pendingDiamondSide = 92;
constexpr float tickSide = 116;

/// The quest that crowns the others stands out from them.
constexpr Color allQuestsColor = Color::hex(0x93359A);
constexpr PanelStyle rowStyle{.radius = Metrics::cardRadius, .sheen = 0.08f, .lip = 8, .shadow = 16};
constexpr TextStyle rewardStyle = style::value.colored(palette::gold);

Sprite getSprite(int type) {
    switch (type) {
    case DailyQuestTypes::Merge: return {"quests/merge"};
    case DailyQuestTypes::hammer: return art::hammer;
    case DailyQuestTypes::Swap: return art::swap;
    case DailyQuestTypes::Reshuffle: return art::shuffle;
    case DailyQuestTypes::Video: return art::video;
    case DailyQuestTypes::powerups: return {"quests/power_ups"};
    default: return art::trophy;
    }
}

std::string times(int count) {
    switch (count) {
    case 1: return "once";
    case 2: return "twice";
    default: return fmt::format("{} times", count);
    }
}

/// The stored titles were written for another language; the row says the quest in this screen's own words.
std::string questTitle(const DailyQuestData& quest) {
    switch (quest.type) {
    case DailyQuestTypes::All: return "Complete all quests";
    case DailyQuestTypes::Merge: return fmt::format("Merge {} blocks", quest.target);
    case DailyQuestTypes::Block: return "Create the block";
    case DailyQuestTypes::powerups: return fmt::format("Use power-ups {}", times(quest.target));
    case DailyQuestTypes::Video:
        return quest.target == 1 ? "Watch a video" : fmt::format("Watch {} videos", quest.target);
    default: return quest.title;
    }
}

} // namespace

DailyQuestUIComponent::DailyQuestUIComponent() : Panel(rowStyle) {
    setHeight(rowHeight);
    editLayout().width = Sizing::Fill;
    add(ui::row(Gap::medium)
            .fill()
            .padding({Gap::medium, 0, Gap::medium, rowStyle.lip})
            .with(
                ui::stack()
                    .size(pictureSide)
                    .with(ui::image().as(leftImage).size(pictureSide),
                          ui::make<BlockDummy>().as(leftBlock).size(blockSide)),
                ui::column(Gap::small)
                    .fillWidth()
                    .with(ui::label("", style::value.aligned(Align::Left)).as(title).fillWidth(),
                          ui::make<ProgressBar>().as(bar).height(barHeight).with(
                              ui::label("", style::value.sized(34).outlined(0.09f, palette::darkText))
                                  .as(fillText)
                                  .floating())),
                ui::stack()
                    .width(rewardWidth)
                    .with(
                        ui::column()
                            .as(rightPending)
                            .with(ui::image(art::diamondPile).size(pendingDiamondSide),
                                  ui::label("", rewardStyle).as(rightText1)),
                        ui::column(Gap::tiny)
                            .as(rightClaim)
                            .with(
                                ui::diamonds(ui::label("", rewardStyle).as(rightText2)),
                                ui::button("Claim", ButtonColor::Green).as(buttonClaim).size(rewardWidth, claimHeight)),
                        ui::image(art::tick).as(rightCollected).size(tickSide))));
}

void DailyQuestUIComponent::show(const DailyQuestData& quest, std::function<void()> onClaim) {
    setColor(quest.type == DailyQuestTypes::All ? allQuestsColor : palette::card);
    title->setText(questTitle(quest));
    showProgress(quest);
    for (Label* label : {rightText1, rightText2})
        label->setText(std::to_string(quest.reward));
    buttonClaim->setHandler("onClaimClick", std::move(onClaim));

    const bool isCollected = quest.status == DailyQuestStatus::Collected;
    if (isCollected && !rightCollected->active())
        popIn(*rightCollected);
    rightCollected->setActive(isCollected);
    rightClaim->setActive(quest.status == DailyQuestStatus::Completed);
    rightPending->setActive(!isCollected && !rightClaim->active());
}

void DailyQuestUIComponent::showProgress(const DailyQuestData& quest) {
    const bool isBlockQuest = quest.type == DailyQuestTypes::Block;
    leftImage->setSprite(getSprite(quest.type));
    leftImage->setActive(!isBlockQuest);
    leftBlock->setActive(isBlockQuest);
    if (isBlockQuest)
        leftBlock->Set(quest.target);

    // The block quest counts in exponents, but to the player it is one thing to do.
    const int target = isBlockQuest ? 1 : quest.target;
    const int progress = isBlockQuest ? quest.progress == quest.target : quest.progress;
    bar->setProgress(progress >= target ? 1 : static_cast<float>(progress) / static_cast<float>(target));
    fillText->setText(fmt::format("{}/{}", progress, target));
}

} // namespace zentiq
