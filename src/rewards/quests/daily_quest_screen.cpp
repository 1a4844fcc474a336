#include "app/app_manager.h"
#include "app/globals.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/screen.h"
#include "app/texts.h"
#include "engine/widgets/scroll_view.h"
#include "rewards/prize_pieces.h"
#include "rewards/quests/daily_quest_manager.h"
#include "rewards/quests/daily_quest_screen_data.h"
#include "rewards/quests/daily_quest_ui_component.h"

namespace zentiq {
namespace {

constexpr float rowGap = 20;
constexpr float emblemSide = 230;

/// A block that was made before the day's quest was set counts as well.
void catchUpBlockQuest(DailyQuestManager& quests) {
    if (profile().exp < quests.getTargetBlockExp())
        return;
    quests.updateDailyQuestData(DailyQuestTypes::Block, profile().exp);
    quests.saveDailyQuestData();
}

class DailyQuestScreen : public Screen<DailyQuestScreenData> {
public:
    DailyQuestScreen() {
        add(ui::page(closable("QUESTS"))
                .setUp([this](Page& page) { page.corner().add(ui::make<BalanceCounter>().as(balance)); })
                .with(ui::row(Gap::medium)
                          .with(ui::stack().with(ui::glow(2 * emblemSide), ui::image(art::quest).size(emblemSide)),
                                ui::column(Gap::tiny)
                                    .align(Align::Left)
                                    .with(ui::label("Today's goals", style::title.colored(palette::gold)),
                                          ui::label("New quests every day", style::caption.sized(40)))),
                      ui::scrollColumn(rowGap).as(list)));
    }

private:
    void open() override { showDailyQuest(); }

    void showDailyQuest() {
        balance->showBalance();
        auto& quests = DailyQuestManager::instance();
        if (quests.getToadayQuest().empty())
            return inform({.title = "ERROR", .infoText = Texts::noInternetMsg});
        catchUpBlockQuest(quests);
        questList = quests.getToadayQuest();

        size_t shown = 0;
        for (const DailyQuestData& quest : questList)
            if (quest.status != DailyQuestStatus::Disable)
                rowAt(shown++).show(quest, [this, type = quest.type] { onClaimClick(type); });
        // Rows are kept for the next painting, which may have fewer quests to show.
        for (size_t spare = shown; spare < uiComponentList.size(); ++spare)
            uiComponentList[spare]->setActive(false);
    }

    DailyQuestUIComponent& rowAt(size_t position) {
        if (position == uiComponentList.size())
            uiComponentList.push_back(&list->content().make<DailyQuestUIComponent>());
        uiComponentList[position]->setActive(true);
        return *uiComponentList[position];
    }

    void onClaimClick(int type) {
        playClick();
        DailyQuestData& quest = *std::ranges::find(questList, type, &DailyQuestData::type);
        const auto collect = [&] {
            quest.status = DailyQuestStatus::Collected;
            DailyQuestManager::instance().saveDailyQuestData(questList);
        };
        if (const int landed = app().availDailyQuestReward(quest.reward, type, collect); landed > 0)
            inform({.title = "REWARD",
                    .infoText = fmt::format("You have been rewarded with {} Diamonds.", landed),
                    .isReward = true});
        showDailyQuest();
    }

    void inform(InfoData message) {
        message.onPop = {balance, &BalanceCounter::showBalance};
        pushScreen(ScreenType::InfoDialog, message);
    }

    BalanceCounter* balance = nullptr;
    ScrollView* list = nullptr;
    std::vector<DailyQuestUIComponent*> uiComponentList;
    std::vector<DailyQuestData> questList;
};

const bool registered = registerScreen<DailyQuestScreen>({.type = ScreenType::DailyQuestScreen});

} // namespace
} // namespace zentiq
