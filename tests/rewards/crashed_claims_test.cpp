#include "app/app_manager.h"
#include "app/globals.h"
#include "app/pref_keys.h"
#include "app/records/rewards.h"
#include "app/scene_names.h"
#include "app/storage/database_manager.h"
#include "engine/scene/stage.h"
#include "game_screen/hud/game_ui_manager.h"
#include "platform/save_file.h"
#include "rewards/daily_reward/daily_streak.h"
#include "rewards/quests/daily_quest_manager.h"
#include "support/play_test.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

namespace zentiq {
namespace {

namespace fs = std::filesystem;

/// What a player sees of a claim at a launch: the balance, and what is still there to take.
struct View {
    int stars = 0;
    std::string offered;
    bool operator==(const View&) const = default;
};

void PrintTo(const View& view, std::ostream* out) {
    *out << view.stars << " diamonds, " << view.offered;
}

/// Kills the process just before the `write`-th statement from now on that changes the save file: the moment of a
/// crash, between two writes of the game.
void killBeforeWrite(int write) {
    static int left = 0;
    left = write;
    const auto onStatement = [](unsigned, void*, void* statement, void*) {
        if (!sqlite3_stmt_readonly(static_cast<sqlite3_stmt*>(statement)) && --left == 0)
            std::raise(SIGKILL);
        return 0;
    };
    sqlite3_trace_v2(platform::SaveFile::instance().database().getHandle(), SQLITE_TRACE_STMT, onStatement, nullptr);
}

constexpr int tutorialFinished = 100;
constexpr int milestoneExp = 11;

/// A claim, taken again and again from the same saved game, each time in a process of its own that is killed at the
/// next of its writes; after each crash the game is launched on what was left.
class CrashedClaims : public PlayTest {
protected:
    struct Claim {
        const char* name;
        /// From Home to the button that claims.
        std::function<void()> reach;
        std::function<void()> take;
        /// What of the claim is still on offer, as the player would find it.
        std::function<std::string()> offered;
    };

    CrashedClaims() {
        prefs().setInt(PrefKeys::TutorialState, tutorialFinished);
        startAtHome();
        application->quit();
        application.reset();
        fs::copy(folder.path(), saved.path(), fs::copy_options::recursive);
    }

    void watchVideo() {
        waitUntil([] { return isOpen(ScreenType::VideoAd); });
        waitUntil([] { return !isOpen(ScreenType::VideoAd); });
    }

    /// Each relaunch after a crash shows either the claim as it was before it or as it is once taken.
    void expectWholeAtEveryWrite(const Claim& claim) {
        SCOPED_TRACE(claim.name);
        std::vector<View> crashed;
        for (int write = 1;; ++write) {
            const Ending ending = play(claim, write);
            ASSERT_NE(ending, Ending::WentWrong) << "before write " << write;
            const View seen = look(claim);
            if (ending == Ending::Crashed) {
                crashed.push_back(seen);
                continue;
            }
            ASSERT_FALSE(crashed.empty()) << "the claim wrote nothing";
            // Before its first write, the claim has left no trace.
            const View& before = crashed.front();
            EXPECT_NE(seen, before) << "the claim changed nothing";
            for (size_t point = 1; point < crashed.size(); ++point)
                EXPECT_TRUE(crashed[point] == before || crashed[point] == seen)
                    << "crashed before write " << point + 1 << ": " << testing::PrintToString(crashed[point])
                    << ", where it was " << testing::PrintToString(before) << " and becomes "
                    << testing::PrintToString(seen);
            return;
        }
    }

private:
    enum class Ending { Crashed, Finished, WentWrong };

    void restoreSavedGame() {
        fs::remove_all(folder.path());
        fs::copy(saved.path(), folder.path(), fs::copy_options::recursive);
    }

    /// Answers whether the crash came, or the claim was over before that write.
    Ending play(const Claim& claim, int write) {
        restoreSavedGame();
        const pid_t child = ::fork();
        if (child == 0) {
            const int failuresBefore = failures();
            application = std::make_unique<Application>(options);
            startAtHome();
            claim.reach();
            killBeforeWrite(write);
            claim.take();
            // Without a word to the file: a crash just after the claim.
            std::fflush(stdout);
            ::_exit(failures() > failuresBefore ? EXIT_FAILURE : EXIT_SUCCESS);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            return Ending::Crashed;
        return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS ? Ending::Finished : Ending::WentWrong;
    }

    static int failures() {
        const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
        int failed = 0;
        for (int part = 0; part < result.total_part_count(); ++part)
            failed += result.GetTestPartResult(part).failed() ? 1 : 0;
        return failed;
    }

    View look(const Claim& claim) {
        application = std::make_unique<Application>(options);
        startAtHome();
        View view{profile().stars, claim.offered()};
        application.reset();
        return view;
    }

    TempFolder saved;
};

std::string dailyReward() {
    const int day = dailyStreak::nextReward().itemOrder;
    return app().isNewDailyRewardAvailable(false) ? fmt::format("day {} to claim", day)
                                                  : fmt::format("claimed, day {} tomorrow", day);
}

std::string quests() {
    std::string statuses;
    for (const DailyQuestData& quest : DailyQuestManager::instance().getToadayQuest())
        statuses += fmt::format("{}/{}:{} ", quest.progress, quest.target, quest.status);
    return statuses;
}

std::string milestone() {
    const bool congratulated = database().GetMileStoneDefById(milestoneExp)->offers > 0;
    return fmt::format("{}, quests {}", congratulated ? "congratulated" : "still to congratulate", quests());
}

TEST_F(CrashedClaims, AClaimIsPaidAndTakenTogetherOrNotAtAll) {
    const auto wheel = [] { return app().isWheelAvailable() ? "the wheel free" : "the wheel spent"; };
    const auto gift = [] { return app().isDailyGiftsAvailable() ? "a gift to open" : "the gift opened"; };
    const Claim claims[]{
        {"the wheel", [&] { tap("OnBtnWheelClick"); },
         [&] {
             tap("onBtnWheelStopClick");
             watchVideo();
         },
         wheel},
        {"the daily gift",
         [&] {
             tap("OnBtnDailyGiftClick");
             tap("onBtnGift2Click");
         },
         [&] {
             tap("onBtnVideoClaimClick");
             watchVideo();
         },
         gift},
        {"the daily reward", [&] { tap("OnBtnDailyDRClick"); }, [&] { tap("onBtnClaimClick"); }, dailyReward},
        {"the daily reward by video", [&] { tap("OnBtnDailyDRClick"); },
         [&] {
             tap("onBtnClaim2xClick");
             watchVideo();
         },
         dailyReward},
        {"a quest",
         [&] {
             // Wednesday's video quest wants one video.
             tap("onBtnVideoAdClick");
             watchVideo();
             tap("onBtnOk");
             tap("OnBtnQuestClick");
         },
         [&] { tap("onClaimClick"); }, quests},
        {"a milestone with its multiplier",
         [&] {
             stage().loadScene(SceneNames::game);
             wait(2);
             GameUIManager::instance().OnMilestoneAchieved(false, milestoneExp, milestoneExp + 1, 1, {});
             waitUntil([] { return canTap("btnVideoClick"); });
         },
         [&] {
             // The video counts for Wednesday's video quest as well.
             tap("btnVideoClick");
             watchVideo();
             tap("showCoinAnim");
             waitUntil([] { return screens().empty(); });
         },
         milestone},
    };
    for (const Claim& claim : claims)
        expectWholeAtEveryWrite(claim);
}

} // namespace
} // namespace zentiq
