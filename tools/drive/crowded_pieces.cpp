#include "drive/crowded_pieces.h"

#include "drive/inspect.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/particles.h"

namespace zentiq::inspect {
namespace {

bool holds(const Node& ancestor, const Node& node) {
    for (const Node* each = &node; each; each = each->parent())
        if (each == &ancestor)
            return true;
    return false;
}

bool crosses(const Rect& one, const Rect& other) {
    return !one.intersection(other).empty();
}

Rect shownBox(const Node& node) {
    return visibleRect(node, node.worldRect());
}

/// The box that a playing emitter's particles may reach, in the world.
Rect reachOf(const Particles& particles) {
    const Emitter& emitter = particles.emitter;
    const float life = emitter.life.high;
    const float travel = emitter.speed.high * life + emitter.size.high * std::max(1.0f, emitter.endScale) / 2;
    const float fall = emitter.gravity * life * life / 2;
    const Rect local{-emitter.area / 2 - Vec2{travel, travel + fall}, emitter.area / 2 + Vec2{travel, travel}};
    return visibleRect(particles, particles.worldTransform().bounds(local));
}

constexpr float grownScale = 1.001f;

/// Of the nodes that hold `node`, the one just below the first that holds `other` too: the bar of buttons that `node`
/// stands in, as seen from `other`, or `node` itself when they share a row.
const Node& barOf(const Node& node, const Node& other) {
    const Node* bar = &node;
    while (bar->parent() && !holds(*bar->parent(), other))
        bar = bar->parent();
    return *bar;
}

/// A button that an animation swells beyond the size its layout gave it keeps off the buttons around it and the bars
/// that hold them.
void swollenButtons(const std::vector<const Node*>& buttons, std::vector<std::string>& problems) {
    for (const Node* button : buttons) {
        if (std::max(button->scale().x, button->scale().y) < grownScale)
            continue;
        const Rect box = shownBox(*button);
        std::vector<const Node*> crowded;
        for (const Node* other : buttons) {
            if (other == button || holds(*button, *other) || holds(*other, *button))
                continue;
            const Node& bar = barOf(*other, *button);
            if (crosses(box, shownBox(bar)) && !std::ranges::count(crowded, &bar))
                crowded.push_back(&bar);
        }
        for (const Node* bar : crowded)
            problems.push_back(fmt::format("button {} swells over {}", button->name(),
                                           bar->name().empty() ? "a bar of buttons" : bar->name()));
    }
}

void textOverButtons(const std::vector<const Label*>& labels, const std::vector<const Node*>& buttons,
                     std::vector<std::string>& problems) {
    for (const Label* label : labels)
        for (const Node* button : buttons)
            if (!holds(*button, *label) && crosses(shownInk(*label), shownBox(*button)))
                problems.push_back(fmt::format("\"{}\" is over button {}", label->text(), button->name()));
}

/// A hollow frame is an edge: text on it is inside it or outside it, never across. Text that zooms past at a scale of
/// its own, as a praise word does, flies over the frame rather than lying on it.
void textAcrossFrames(Node& root, const std::vector<const Label*>& labels, std::vector<std::string>& problems) {
    constexpr float sameScale = 0.01f;
    root.visit([&](Node& node) {
        const auto* frame = dynamic_cast<const Panel*>(&node);
        if (!frame || !frame->style().hollow || frame->style().border <= 0 || shownBox(*frame).empty())
            return;
        const float scale = frame->worldScale().x;
        const Rect outer = frame->worldRect();
        const Rect inner = outer.inset(Insets::all(frame->style().border * scale));
        for (const Label* label : labels) {
            const Rect ink = shownInk(*label);
            if (std::abs(label->worldScale().x - scale) <= sameScale * scale && crosses(ink, outer) &&
                ink.intersection(inner) != ink)
                problems.push_back(fmt::format("\"{}\" lies across a frame", label->text()));
        }
    });
}

void sparklesOverText(Node& root, const std::vector<const Label*>& labels, std::vector<std::string>& problems) {
    // In drawing order, so that sparkles count only over the text drawn before them.
    std::vector<const Label*> drawn;
    root.visit([&](Node& node) {
        if (const auto* label = dynamic_cast<const Label*>(&node); label && std::ranges::count(labels, label))
            drawn.push_back(label);
        const auto* particles = dynamic_cast<const Particles*>(&node);
        if (!particles || !particles->playing())
            return;
        const Rect reach = reachOf(*particles);
        for (const Label* label : drawn)
            if (!isBlockFigure(*label) && crosses(reach, shownInk(*label)))
                problems.push_back(fmt::format("sparkles are drawn over \"{}\"", label->text()));
    });
}

} // namespace

std::vector<std::string> crowdedPieces(Node& root) {
    std::vector<const Node*> pressable;
    for (const NamedButton& each : buttons())
        if (holds(root, *each.button))
            pressable.push_back(each.button);
    const std::vector<const Label*> labels = shownLabels(root);

    std::vector<std::string> problems;
    swollenButtons(pressable, problems);
    textOverButtons(labels, pressable, problems);
    textAcrossFrames(root, labels, problems);
    sparklesOverText(root, labels, problems);
    return problems;
}

} // namespace zentiq::inspect
