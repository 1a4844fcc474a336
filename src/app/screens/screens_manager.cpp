/*
 * Keeps the open screens of a scene in order and gives each one a layer of nodes: a root that
 * holds a scrim and the screen. `stack` has the order of the open types, `layers` their nodes,
 * which may be kept after closing for a later opening. A push builds or reuses the layer, starts
 * its entrance and then hands over the record; when the entrance ends, placeScreens hides what is
 * covered. A pop takes the type off the stack, shows what lies below and then sends the layer
 * away. A type on the stack must have its layer in the map.
 */
#include "app/screens/screens_manager.h"

#include "app/codes.h"
#include "app/event_bus.h"
#include "app/pref_keys.h"
#include "app/scene_names.h"
#include "app/screens/blocking_screen.h"
#include "app/screens/screen.h"
#include "app/screens/transition_manager.h"
#include "engine/scene/stage.h"
#include "online/ads/ads_manager.h"

#include <ranges>

namespace zentiq {
namespace {

constexpr double unanimatedDelay = 0.3;
// Longer than the 0.25 seconds that the transition manager takes to slide a screen out, so that a
// root is not destroyed on its way.
constexpr double destroyDelay = 0.3;
constexpr double dimSeconds = 0.2;
constexpr float noticeExitY = 2000;
constexpr double noticeExitSeconds = 0.6;

void showBannerOutsideLaunch() {
    if (stage().sceneName() != SceneNames::splash)
        AdsManager::instance().showBanner();
}

} // namespace

void pushScreen(ScreenType screen, const std::any& data) {
    if (ScreensManager* screens = ScreensManager::tryInstance())
        screens->pushScreen(screen, data);
}

void popScreen(ScreenType screen) {
    if (ScreensManager* screens = ScreensManager::tryInstance())
        screens->popScreen(screen);
}

ScreensManager::ScreensManager() {
    setName("ScreensManager");
    editLayout() = {.width = Sizing::Fill, .height = Sizing::Fill, .floating = true};
    if (BlockingScreen::isDue())
        showGameBlockScreen();
    showBannerOutsideLaunch();
    EventBusManager::subscribe(EvtType::OnBannerLoaded, {this, &ScreensManager::onBannerLoaded});
}

void ScreensManager::onBannerLoaded() {
    // While a screen is open, placeScreens decides about the banner, by the row of the top screen.
    if (stack.empty())
        showBannerOutsideLaunch();
}

bool ScreensManager::isOpen(ScreenType screen) const {
    return std::ranges::find(stack, screen) != stack.end();
}

IScreen* ScreensManager::find(ScreenType screen) const {
    // A kept layer outlives its time on the stack, so having one does not mean being open.
    return isOpen(screen) ? layers.at(screen).screen : nullptr;
}

void ScreensManager::pushScreen(ScreenType screen, const std::any& data) {
    if (isScreenLocked || isBlocked() || isOpen(screen))
        return;
    const PrefabClass* row = findInScreenTable(screen);
    if (!row)
        return log::error("No Prefab set for screen: {}", nameOf(screen));
    // A copy, because a listener to the signal or the screen's own Init may close it again, which
    // can erase the entry in `layers`.
    const Layer layer = layerFor(*row);
    // Asked before the new type is pushed, while back() is still the screen below.
    const bool overDialog = !stack.empty() && layers.at(stack.back()).row->isSmallScreen;
    stack.push_back(screen);
    tellWhetherCovered();
    bringOn(layer, overDialog);
    // Comes last because the entrance sets x: the effect of a showAtOnce called from open() would
    // otherwise be undone by setOffScreenPos.
    layer.screen->Init(data);
}

ScreensManager::Layer& ScreensManager::layerFor(const PrefabClass& row) {
    if (const auto kept = layers.find(row.type); kept != layers.end())
        return kept->second;
    std::unique_ptr<IScreen> screen = row.make();
    // close() pops by this type, so it has to be set before the screen gets its record.
    screen->type = row.type;
    screen->setName(std::string(nameOf(row.type)));
    Layer layer{.row = &row, .screen = screen.get()};
    add(ui::stack()
            .as(layer.root)
            .fill()
            .with(ui::panel({.color = palette::scrim}).as(layer.scrim).fill().catchesPointer(), std::move(screen)));
    return layers[row.type] = layer;
}

void ScreensManager::bringOn(const Layer& layer, bool overDialog) {
    layer.root->bringToFront();
    layer.root->setActive(true);
    layer.root->setInteractive(true);
    // The scrim is active even where it stays transparent, since it also keeps the pointer from
    // what lies behind.
    layer.scrim->setActive(true);
    layer.scrim->setAlpha(0);
    layer.scrim->setColor(overDialog ? palette::deepScrim : palette::scrim);
    if (layer.row->isSmallScreen && layer.row->dimsBehind)
        layer.scrim->tween().alpha(1, dimSeconds);

    const auto settle = [this] { updateScreensPosition(); };
    if (layer.row->animationOff) {
        TransitionManager::setOffScreenPos(*layer.screen);
        // It waits off the canvas until placeScreens sets its x to 0, unless it has brought itself
        // on by then.
        after(unanimatedDelay, settle);
    } else if (layer.row->isSmallScreen) {
        TransitionManager::pushInDialog(*layer.screen, settle);
    } else {
        TransitionManager::pushIn(*layer.screen, settle);
    }
}

void ScreensManager::popScreen(ScreenType screen) {
    const auto entry = layers.find(screen);
    if (isScreenLocked || entry == layers.end())
        return;
    const Layer layer = entry->second;
    std::erase(stack, screen);
    tellWhetherCovered();
    if (layer.row->destroyIt) {
        // Out of the map at once, so that opening the same type during the delay builds a new
        // layer instead of finding the one that is leaving.
        layers.erase(entry);
        after(destroyDelay, [root = layer.root] { root->destroy(); });
    }
    // Comes before takeOff, so that the screen below is active again when this one starts to slide
    // away.
    updateScreensPosition();
    takeOff(layer);
    layer.screen->CleanUp();
}

void ScreensManager::takeOff(const Layer& layer) {
    // A closed screen is finished: no reply, timer or second tap reaches it.
    layer.root->visit([](Node& node) { node.renew(); });
    layer.root->setInteractive(false);
    layer.scrim->setActive(false);
    const auto park = [root = layer.root] { root->setActive(false); };
    if (layer.row->animationOff || layer.row->isSmallScreen)
        park();
    else
        TransitionManager::popOut(*layer.screen, park);
}

void ScreensManager::updateScreensPosition() {
    try {
        placeScreens();
    } catch (const std::exception& error) {
        // A stack that cannot be shown as it stands is started again from the scene.
        log::error("ScreenManager-updateScreensPosition: {}", error.what());
        stage().loadScene(stage().sceneName());
    }
}

// Walks from the top down and hides what lies under the first full screen that has arrived. With
// full A, full B and dialog C from bottom to top, C and B are shown and A is not; while B is still
// sliding in, A stays visible too.
void ScreensManager::placeScreens() {
    if (!stack.empty() && layers.at(stack.back()).row->isBannerAdOff)
        AdsManager::instance().hideBanner();
    else
        showBannerOutsideLaunch();

    bool covered = false;
    for (const ScreenType type : std::views::reverse(stack)) {
        const Layer& layer = layers.at(type);
        layer.root->setActive(!covered);
        // One that is still sliding in keeps to its way, and hides nothing yet.
        const bool arriving = !layer.row->animationOff && layer.screen->isTweening();
        if (!arriving)
            layer.screen->setX(0);
        covered = covered || (!layer.row->isSmallScreen && !arriving);
    }
}

// Stores the new state before it emits, so a listener that opens a screen causes no second signal.
// Two pushes onto an empty stack tell once, at the first.
void ScreensManager::tellWhetherCovered() {
    if (const bool was = std::exchange(sceneCovered, !stack.empty()); was != sceneCovered)
        onSceneCovered.emit(sceneCovered);
}

bool ScreensManager::onBackKey() {
    if (!isScreenLocked && !isBlocked())
        passBackToSeenScreen();
    return isBlocked() || !stack.empty();
}

bool ScreensManager::hasAppeared(const Layer& layer) {
    // Both ways on, placeScreens and showAtOnce, set exactly 0, so the comparison needs no
    // tolerance.
    return !layer.row->animationOff || layer.screen->x() == 0;
}

void ScreensManager::passBackToSeenScreen() {
    // A loader that is still waiting to appear is given up, as its own Back would, and the key goes on to the screen
    // that the player sees: otherwise the key would seem to do nothing.
    std::vector<ScreenType> unseen;
    for (const ScreenType type : std::views::reverse(stack)) {
        if (hasAppeared(layers.at(type)))
            break;
        unseen.push_back(type);
    }
    // With A, L1 and L2 on the stack and both L waiting, `unseen` has two entries and the index is
    // 3 - 2 - 1 = 0, which is A. The type is remembered, not the layer, since the calls below may
    // close it.
    const std::optional<ScreenType> seen =
        unseen.size() < stack.size() ? std::optional(stack.at(stack.size() - unseen.size() - 1)) : std::nullopt;
    for (const ScreenType type : unseen) {
        // One may take others with it; one that stays, or that opened something, keeps the key.
        if (!isOpen(type))
            continue;
        // Something opened by an earlier Back now lies on top.
        if (stack.back() != type)
            return;
        layers.at(type).screen->OnBtnBack();
        if (isOpen(type))
            return;
    }
    if (seen && !stack.empty() && stack.back() == *seen)
        layers.at(*seen).screen->OnBtnBack();
}

void ScreensManager::showGameBlockScreen() {
    prefs().setInt(PrefKeys::BlockingScreen, Status::YES);
    if (!isBlocked()) {
        // It would go on earning behind the block.
        AdsManager::instance().hideBanner();
        blockingObj = &make<BlockingScreen>();
    }
    blockingObj->showBlockScreen();
}

void ScreensManager::hideInGameNoti() {
    // Searched from the parent, because the notification need not be under this node. It is
    // destroyed when its tween ends, after the visit is over.
    parent()->visit([](Node& node) {
        if (node.name() == "InGameNotification")
            node.tween().moveY(noticeExitY, noticeExitSeconds).then([&node] { node.destroy(); });
    });
}

} // namespace zentiq
