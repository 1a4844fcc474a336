#include "app/codes.h"
#include "app/globals.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/screen.h"
#include "app/screens/screens_manager.h"
#include "drive/samples.h"
#include "engine/scene/stage.h"
#include "support/play_test.h"

namespace zentiq {
namespace {

using Stack = std::vector<std::string>;

/// How long a screen is given to come on before the key, and what it opens or closes to settle after it.
constexpr double settleSeconds = 0.6;
constexpr double afterKeySeconds = 0.3;
/// A loader waits this long before it comes into view, so that a quick reply never makes it flash.
constexpr double loaderComesOn = 0.3;

enum class LoaderOver { None, Shown, Waiting };

class BackKeyOnEveryScreen : public PlayTest, public testing::WithParamInterface<LoaderOver> {
protected:
    /// A stand-in ad in front of the game takes the key before any screen.
    static bool anAdIsUp() {
        bool found = false;
        for (const auto& node : stage().overlay().children())
            found |= node->active() && node->name() != "adBanner";
        return found;
    }

    /// Opens the screen's sample in a fresh game scene; false when it has closed itself meanwhile.
    bool openAlone(ScreenType type) {
        waitUntil([] { return !anAdIsUp(); });
        stage().loadScene("Game");
        wait(0.1);
        driver().open(type);
        wait(settleSeconds);
        return isOpen(type);
    }

    /// What the screen's own Back leaves, called directly rather than through the key.
    Stack afterOwnBack(ScreenType type) {
        if (!openAlone(type))
            return {};
        ScreensManager::instance().find(type)->OnBtnBack();
        wait(afterKeySeconds);
        return screens();
    }

    void raiseLoader(double seconds) {
        pushScreen(ScreenType::Loader, LoaderData{.onPop = {&owner, [this] { ++loaderPops; }}});
        wait(seconds);
    }

    int loaderPops = 0;
};

TEST_P(BackKeyOnEveryScreen, DoesWhatTheScreenThatIsSeenDoesOnBack) {
    startInGame();
    // An interstitial after a close would take the next key in front of every screen.
    profile().isAddFree = Status::YES;
    for (const auto& [type, sample] : samples()) {
        SCOPED_TRACE(nameOf(type));
        const Stack ownBack = afterOwnBack(type);
        if (!openAlone(type))
            continue;
        // A screen that raises a loader of its own is walked with it as it stands.
        if (GetParam() != LoaderOver::None && isOpen(ScreenType::Loader))
            continue;
        const Stack before = screens();
        loaderPops = 0;
        if (GetParam() == LoaderOver::Shown)
            raiseLoader(loaderComesOn + 0.2);
        else if (GetParam() == LoaderOver::Waiting)
            raiseLoader(loaderComesOn / 3);

        // One that closes itself by then has nothing left for the key.
        if (!isOpen(type))
            continue;
        back();
        wait(afterKeySeconds);
        switch (GetParam()) {
        case LoaderOver::None: EXPECT_EQ(screens(), ownBack); break;
        // The player sees the loader: the key gives up the wait and leaves the screen under it as it was.
        case LoaderOver::Shown:
            EXPECT_EQ(loaderPops, 1);
            EXPECT_EQ(screens(), before);
            break;
        // The player sees only the screen: the wait is given up, and the key is the screen's.
        case LoaderOver::Waiting:
            EXPECT_EQ(loaderPops, 1);
            EXPECT_EQ(screens(), ownBack);
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Loaders, BackKeyOnEveryScreen,
                         testing::Values(LoaderOver::None, LoaderOver::Shown, LoaderOver::Waiting),
                         [](const auto& each) {
                             switch (each.param) {
                             case LoaderOver::None: return "Alone";
                             case LoaderOver::Shown: return "UnderAShownLoader";
                             case LoaderOver::Waiting: return "UnderALoaderYetToAppear";
                             }
                             return "";
                         });

} // namespace
} // namespace zentiq
