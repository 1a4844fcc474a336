/*
 * Works out what can be seen and pressed by walking the live node tree at the time of each call,
 * and keeps nothing between calls. `visibleRect` is the base for labels: the lists of texts and
 * the checks of overlap and size rest on it, while buttons are proved by a hit test on the canvas.
 * `layoutProblems` joins these checks with `crowdedPieces` into readable messages. The pointers
 * returned lead into the tree, so they last only as long as its nodes.
 */
#include "drive/inspect.h"

#include "app/screens/screen.h"
#include "app/screens/screens_manager.h"
#include "drive/crowded_pieces.h"
#include "engine/scene/stage.h"
#include "game_screen/blocks/block_face.h"
#include "online/leaderboard/row_look.h"

#include <map>

namespace zentiq::inspect {
namespace {

// Total opacity at or below this counts as not drawn.
constexpr float faintest = 0.02f;
/// Lines have air above and below their letters, so boxes may overlap a little where the letters do not.
constexpr float lineAir = 0.2f;
constexpr float smallestText = 31.5f;

} // namespace

Rect visibleRect(const Node& node, Rect box) {
    float alpha = node.color().a;
    box = box.intersection(stage().canvas().localRect());
    for (const Node* each = &node; each; each = each->parent()) {
        // Opacity multiplies up the tree, and one inactive ancestor makes it 0. A colour alpha of
        // 1 on a node of 0.5 under a parent of 0.03 gives 0.015, which is below `faintest`.
        alpha *= each->active() ? each->alpha() : 0;
        // A node's own clipping applies to its children, not to itself.
        if (each != &node && each->clipsChildren())
            box = box.intersection(each->worldRect());
    }
    return alpha > faintest ? box : Rect{};
}

std::vector<const Label*> shownLabels(Node& root) {
    std::vector<const Label*> labels;
    root.visit([&](Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label && !label->text().empty() && !visibleRect(node, node.worldRect()).empty())
            labels.push_back(label);
    });
    return labels;
}

namespace {

Rect inkRect(const Label& label) {
    // Cut in the label's own space, before its transform, so the margin scales with it: a shown
    // size of 40 loses 8 units above and 8 below.
    return label.worldTransform().bounds(label.textRect().inset(Insets::xy(0, label.shownSize() * lineAir)));
}

bool isScrolled(const Node& node) {
    // Any clipping ancestor counts, not just the parent.
    return node.parent() && (node.parent()->clipsChildren() || isScrolled(*node.parent()));
}

/// The top screen, or the scene if there is none.
Node* topRoot() {
    const ScreensManager* manager = ScreensManager::tryInstance();
    if (manager && manager->stackCount() > 0)
        return static_cast<Node*>(manager->find(manager->screenStack().back()));
    return stage().scene();
}

} // namespace

Rect shownInk(const Label& label) {
    return visibleRect(label, inkRect(label));
}

bool isBlockFigure(const Node& label) {
    for (const Node* each = &label; each; each = each->parent())
        if (dynamic_cast<const BlockFace*>(each))
            return true;
    return false;
}

std::vector<NamedButton> buttons() {
    std::vector<NamedButton> found;
    std::map<std::string, int> seen;
    Node& canvas = stage().canvas();
    canvas.visit([&](Node& node) {
        auto* button = dynamic_cast<Button*>(&node);
        if (!button || !button->hasHandler() || !button->interactable() || !node.activeInHierarchy() ||
            !node.interactive())
            return;
        const Vec2 middle = node.worldRect().centre();
        // The hit test drops buttons whose middle is covered by something else that takes the
        // touch.
        if (!canvas.localRect().contains(middle) || canvas.hitTest(middle) != button)
            return;
        // Counts only buttons that passed the checks, so `Play#1` becomes `Play` once the first
        // one is covered.
        const int repeats = seen[node.name()]++;
        found.push_back({repeats == 0 ? node.name() : fmt::format("{}#{}", node.name(), repeats), button});
    });
    return found;
}

Button& button(std::string_view name) {
    const auto pressable = buttons();
    const auto match = std::ranges::find(pressable, name, &NamedButton::name);
    if (match == pressable.end())
        throw std::runtime_error(fmt::format("no button {} can be pressed now", name));
    return *match->button;
}

std::vector<std::string> buttonNames() {
    std::vector<std::string> names;
    for (const NamedButton& each : buttons())
        names.push_back(each.name);
    return names;
}

std::vector<std::string> texts() {
    std::vector<std::string> shown;
    for (const Label* label : shownLabels(stage().canvas()))
        shown.push_back(label->text());
    return shown;
}

std::vector<std::string> playerNames() {
    std::vector<std::string> names;
    if (Stage::tryInstance())
        for (const Label* label : shownLabels(stage().canvas()))
            if (label->name() == RowLook::nameLabel)
                names.push_back(label->text());
    return names;
}

std::vector<std::string> screens() {
    std::vector<std::string> names;
    if (const ScreensManager* manager = ScreensManager::tryInstance())
        for (const ScreenType type : manager->screenStack())
            names.emplace_back(nameOf(type));
    return names;
}

std::vector<Overlap> overlaps() {
    Node* root = topRoot();
    if (!root)
        return {};
    std::vector<Overlap> found;
    const std::vector<const Label*> labels = shownLabels(*root);
    // The inner loop stops before `label`, so each pair comes once, with the later drawn one
    // first: A, B, C give B over A, C over A and C over B.
    for (auto label = labels.begin(); label != labels.end(); ++label)
        for (auto other = labels.begin(); other != label; ++other)
            // Praise and figures of effects fly over the board's blocks by design.
            if (isBlockFigure(**label) == isBlockFigure(**other) &&
                !shownInk(**label).intersection(shownInk(**other)).empty())
                found.push_back({*label, *other});
    return found;
}

std::vector<std::string> layoutProblems() {
    const ScreensManager* manager = ScreensManager::tryInstance();
    const bool hasScreen = manager && manager->stackCount() > 0;
    Node* root = topRoot();
    if (!root)
        return {};
    const bool bannerOff = hasScreen && findInScreenTable(manager->screenStack().back())->isBannerAdOff;
    const Rect room = stage().canvas().localRect().inset(bannerOff ? Insets{} : bannerInsets());

    std::vector<std::string> problems;
    const std::vector<const Label*> labels = shownLabels(*root);
    for (const Label* label : labels) {
        const std::string& text = label->text();
        const Rect ink = shownInk(*label);
        // Text in a list may be cut by its edge, so only its seen part is judged; other text must
        // fit whole, including what the canvas cuts off.
        const Rect wanted = isScrolled(*label) ? ink : inkRect(*label);
        // The dialog scale is divided out before the test: size 40 at a world scale of 0.75 and a
        // dialog scale of 1 gives 30, which is reported.
        if (const float size = label->shownSize() * label->worldScale().y / dialogScale(); size < smallestText)
            problems.push_back(fmt::format("\"{}\" is only {:.0f} units high", text, size));
        if (!wanted.empty() && wanted.intersection(room) != wanted)
            problems.push_back(fmt::format("\"{}\" is off the canvas or under the banner", text));
    }
    for (const auto& [above, below] : overlaps())
        problems.push_back(fmt::format("\"{}\" overlaps \"{}\"", above->text(), below->text()));
    std::ranges::move(crowdedPieces(*root), std::back_inserter(problems));
    return problems;
}

} // namespace zentiq::inspect
