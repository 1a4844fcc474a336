/*
 * Compares two draw lists triangle by triangle and returns the pixel boxes where their pictures
 * may differ. Batches are paired by position, and a pair must share texture and clip or the
 * comparison is given up. Each differing triangle adds its bounds from both lists, cut to the
 * clip, to a gatherer that merges boxes to stay within the limit.
 */
#include "engine/draw/damage.h"

#include "engine/draw/shared_start.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zentiq::engine {
namespace {

constexpr float far = std::numeric_limits<float>::max();
// Inside out, so that uniting it with a box gives that box unchanged.
const Rect nothing{{far, far}, {-far, -far}};

Rect united(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

float areaOf(const Rect& rect) {
    return rect.empty() ? 0 : rect.size().x * rect.size().y;
}

// Two steps: the batch's first index finds the entry, and that entry counts from the batch's first
// vertex.
const Vertex& corner(const DrawList& list, size_t batch, int index) {
    const Batch& each = list.batches[batch];
    return list.vertices[static_cast<size_t>(each.firstVertex +
                                             list.indices[static_cast<size_t>(each.firstIndex + index)])];
}

Rect triangleBounds(const DrawList& list, size_t batch, int first) {
    Rect bounds = nothing;
    for (int k = first; k < first + 3; ++k) {
        const Vec2 at = corner(list, batch, k).position;
        bounds = united(bounds, {at, at});
    }
    return bounds;
}

// Compares the vertices themselves, not their index numbers, so a triangle whose vertices merely
// moved within the list still counts as the same.
bool sameTriangle(const DrawList& a, const DrawList& b, size_t batch, int first) {
    for (int k = first; k < first + 3; ++k)
        if (corner(a, batch, k) != corner(b, batch, k))
            return false;
    return true;
}

/// Gathers boxes, joining each to one it touches, and the two that grow least by it when there are too many.
class Areas {
public:
    Areas(const Rect& target, size_t most) : target(target), most(most) {}

    void add(Rect box) {
        // Pixels whose centres a triangle covers lie within its bounds rounded outwards.
        box = Rect{{std::floor(box.min.x), std::floor(box.min.y)}, {std::ceil(box.max.x), std::ceil(box.max.y)}}
                  .intersection(target);
        if (box.empty())
            return;
        for (Rect& each : boxes)
            if (!each.intersection(box).empty()) {
                // The grown box is not checked against the rest, so the boxes returned may
                // overlap.
                each = united(each, box);
                return;
            }
        boxes.push_back(box);
        // One join is enough, as a call adds at most one box. The limit must be at least 1, since
        // a join needs two boxes.
        if (boxes.size() > most)
            joinClosest();
    }
    std::vector<Rect> take() { return std::move(boxes); }

private:
    void joinClosest() {
        size_t bestA = 0, bestB = 1;
        float leastGrowth = far;
        for (size_t a = 0; a < boxes.size(); ++a)
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                // The area that joining would add: two 10 by 10 boxes with a gap of 10 between
                // them unite to 30 by 10, a growth of 100.
                const float growth = areaOf(united(boxes[a], boxes[b])) - areaOf(boxes[a]) - areaOf(boxes[b]);
                if (growth < leastGrowth) {
                    leastGrowth = growth;
                    bestA = a;
                    bestB = b;
                }
            }
        boxes[bestA] = united(boxes[bestA], boxes[bestB]);
        // The second index is the larger, so erasing it leaves the united box in place.
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bestB));
    }

    Rect target;
    size_t most;
    std::vector<Rect> boxes;
};

void addBatch(Areas& areas, const DrawList& list, size_t batch) {
    const Rect& clip = list.batches[batch].clip;
    for (int index = 0; index + 3 <= indexCount(list, batch); index += 3)
        areas.add(triangleBounds(list, batch, index).intersection(clip));
}

} // namespace

std::optional<std::vector<Rect>> changedAreas(const DrawList& before, const DrawList& after, const Rect& target,
                                              size_t most) {
    if (before.batches.size() != after.batches.size())
        return std::nullopt;
    Areas areas(target, most);
    for (size_t batch = 0; batch < after.batches.size(); ++batch) {
        const Batch& old = before.batches[batch];
        const Batch& now = after.batches[batch];
        if (old.texture != now.texture || old.clip != now.clip)
            return std::nullopt;
        // With different counts the triangles no longer pair up, so all of both batches count as
        // changed.
        if (indexCount(before, batch) != indexCount(after, batch)) {
            addBatch(areas, before, batch);
            addBatch(areas, after, batch);
            continue;
        }
        for (int index = 0; index + 3 <= indexCount(after, batch); index += 3)
            if (!sameTriangle(before, after, batch, index)) {
                // The old place must be redrawn to remove the triangle, the new one to show it.
                areas.add(triangleBounds(before, batch, index).intersection(now.clip));
                areas.add(triangleBounds(after, batch, index).intersection(now.clip));
            }
    }
    return areas.take();
}

} // namespace zentiq::engine
