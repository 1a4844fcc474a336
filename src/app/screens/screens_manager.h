#pragma once

#include "app/common.h"
#include "app/screens/navigation.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"

#include <map>

namespace zentiq {

class BlockingScreen;
class IScreen;
struct PrefabClass;

/// A scene's stack of screens and dialogs. A scene makes it last, so that it lies in front. It routes the back key,
/// dims and blocks what is behind a screen, and tells the banner when it may show.
class ScreensManager : public Node, public Instance<ScreensManager> {
public:
    ScreensManager();

    /// A screen that is already on the stack stays as it is.
    void pushScreen(ScreenType screen, const std::any& data);
    /// Closes the screen wherever it is in the stack.
    void popScreen(ScreenType screen);

    /// From the bottom to the top.
    const std::vector<ScreenType>& screenStack() const { return stack; }
    int stackCount() const { return static_cast<int>(stack.size()); }
    bool isOpen(ScreenType screen) const;
    /// Null unless it is open.
    IScreen* find(ScreenType screen) const;

    /// Blocks the game for good, once the player's data is asked to be removed. Called again, it brings the block's
    /// word on the removal up to date.
    void showGameBlockScreen();
    bool isBlocked() const { return blockingObj != nullptr; }

    /// Slides the scene's in-game notification, if it has one, off the top and removes it.
    void hideInGameNoti();

    bool onBackKey() override;

    /// While set, pushes, pops and the back key do nothing.
    bool isScreenLocked = false;
    /// Tells, as it changes, whether a screen stands in front of the scene, from the moment it is pushed.
    Signal<bool> onSceneCovered;

private:
    /// A screen with the scrim behind it.
    struct Layer {
        const PrefabClass* row = nullptr;
        Node* root = nullptr;
        Node* scrim = nullptr;
        IScreen* screen = nullptr;
    };

    Layer& layerFor(const PrefabClass& row);
    void bringOn(const Layer& layer, bool overDialog);
    void takeOff(const Layer& layer);
    void updateScreensPosition();
    void placeScreens();
    void tellWhetherCovered();
    void onBannerLoaded();
    /// One without a transition is kept aside for a moment after it is pushed, unless it brings itself on.
    static bool hasAppeared(const Layer& layer);
    void passBackToSeenScreen();

    std::map<ScreenType, Layer> layers;
    std::vector<ScreenType> stack;
    BlockingScreen* blockingObj = nullptr;
    bool sceneCovered = false;
};

} // namespace zentiq
