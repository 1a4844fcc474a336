/*
 * Merges batches that share a texture and a clip, so that a list takes fewer draw calls and
 * overlapping batches keep their order. Grouping works on bounds alone; joinBatches then copies
 * vertices and indices group by group into a second list and swaps it in. Batches must lie in the
 * list in order, since each one's vertices and indices end where the next one's start. Indices
 * count from their batch's first vertex.
 */
#include "engine/draw/batching.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace zentiq::engine {
namespace {

/// Smoothed edges reach half a pixel beyond the vertices; this keeps well clear of them.
constexpr float edgeMargin = 1;

// The kind supplies texture and clip, while its offsets are replaced on joining. Members stay in
// drawing order.
struct Group {
    Batch kind;
    Rect bounds;
    std::vector<size_t> members;
};

bool drawnAlike(const Batch& a, const Batch& b) {
    return a.texture == b.texture && a.clip == b.clip;
}

Rect united(const Rect& a, const Rect& b) {
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

bool overlap(const Rect& a, const Rect& b) {
    // Growing one of the two is enough: rectangles half a pixel apart already count as
    // overlapping.
    return !a.empty() && !b.empty() && !a.inset(Insets::all(-edgeMargin)).intersection(b).empty();
}

struct Span {
    int firstVertex;
    int endVertex;
    int firstIndex;
    int endIndex;
};

Span spanOf(const DrawList& list, size_t batch) {
    const Batch& each = list.batches[batch];
    const bool last = batch + 1 == list.batches.size();
    return {each.firstVertex, last ? static_cast<int>(list.vertices.size()) : list.batches[batch + 1].firstVertex,
            each.firstIndex, last ? static_cast<int>(list.indices.size()) : list.batches[batch + 1].firstIndex};
}

/// What the batch can touch on the target.
Rect boundsOf(const DrawList& list, size_t batch) {
    const Span span = spanOf(list, batch);
    constexpr float far = std::numeric_limits<float>::max();
    // Starts inside out, so that the first vertex sets both corners.
    Rect bounds{{far, far}, {-far, -far}};
    for (int i = span.firstVertex; i < span.endVertex; ++i) {
        const Vec2 at = list.vertices[static_cast<size_t>(i)].position;
        bounds = {{std::min(bounds.min.x, at.x), std::min(bounds.min.y, at.y)},
                  {std::max(bounds.max.x, at.x), std::max(bounds.max.y, at.y)}};
    }
    // What the clip cuts away is not drawn and need not hold other batches back.
    return bounds.intersection(list.batches[batch].clip);
}

std::vector<Group> groupBatches(const DrawList& list) {
    std::vector<Group> groups;
    for (size_t batch = 0; batch < list.batches.size(); ++batch) {
        const Rect bounds = boundsOf(list, batch);
        Group* joined = nullptr;
        // Joining a group draws the batch before every later group, so the search goes from the
        // newest back and stops at the first unlike group it overlaps. With textures 1, 2, 1, the
        // third batch joins the first only if it is clear of the second. Overlapping the group it
        // joins is harmless, as it is drawn last there.
        for (auto group = groups.rbegin(); group != groups.rend() && !joined; ++group) {
            if (drawnAlike(group->kind, list.batches[batch]))
                joined = &*group;
            else if (overlap(group->bounds, bounds))
                break;
        }
        if (joined) {
            joined->members.push_back(batch);
            // The union may cover gaps between members, which can prevent a join but never allow a
            // wrong one.
            joined->bounds = united(joined->bounds, bounds);
        } else {
            groups.push_back({list.batches[batch], bounds, {batch}});
        }
    }
    return groups;
}

} // namespace

void joinBatches(DrawList& list) {
    const std::vector<Group> groups = groupBatches(list);
    // As many groups as batches means nothing joined, so the list is already in its final order.
    if (groups.size() == list.batches.size())
        return;
    // Kept from frame to frame, as the lists themselves are, so that joining allocates nothing once warm.
    thread_local DrawList joined;
    joined.clear();
    // Where each occluder's first index went. A batch moves back only over batches that it does not overlap, so what
    // an occluder hides still comes before it.
    thread_local std::vector<int> movedTo;
    // Stays empty without occluders, which skips the bookkeeping below.
    movedTo.assign(list.occluders.empty() ? 0 : list.indices.size(), 0);
    for (const Group& group : groups) {
        Batch& batch = joined.batches.emplace_back(group.kind);
        batch.firstVertex = static_cast<int>(joined.vertices.size());
        batch.firstIndex = static_cast<int>(joined.indices.size());
        for (const size_t member : group.members) {
            const Span span = spanOf(list, member);
            // Indices now count from the group's first vertex: after a member with 4 vertices, the
            // next one's index 0 becomes 4.
            const int shift = static_cast<int>(joined.vertices.size()) - batch.firstVertex;
            joined.vertices.insert(joined.vertices.end(), list.vertices.begin() + span.firstVertex,
                                   list.vertices.begin() + span.endVertex);
            // Must run before the indices are appended, while the size is still the member's new
            // start. Indices 6 to 11 landing at 18 are recorded as 18 to 23.
            if (!movedTo.empty())
                std::iota(movedTo.begin() + span.firstIndex, movedTo.begin() + span.endIndex,
                          static_cast<int>(joined.indices.size()));
            for (int i = span.firstIndex; i < span.endIndex; ++i)
                joined.indices.push_back(list.indices[static_cast<size_t>(i)] + shift);
        }
    }
    for (Occluder& occluder : list.occluders)
        occluder.firstIndex = movedTo[static_cast<size_t>(occluder.firstIndex)];
    joined.occluders = std::move(list.occluders);
    // The old buffers stay in joined, where the next call on this thread clears and reuses them.
    std::swap(list, joined);
}

} // namespace zentiq::engine
