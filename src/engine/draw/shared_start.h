#pragma once

#include "engine/draw/draw_list.h"

#include <compare>
#include <optional>

namespace zentiq::engine {

/// A place between two triangles of a draw list: the batch, and how far into its indices.
struct Cut {
    size_t batch = 0;
    int index = 0;

    auto operator<=>(const Cut&) const = default;
    bool atStart() const { return batch == 0 && index == 0; }
};

/// Where the list's triangles end.
Cut endOf(const DrawList& list);
/// How far two lists draw the same triangles in the same way, from the start.
Cut sharedStart(const DrawList& a, const DrawList& b);
/// Where a list stops drawing what `start` draws before `cut`, given how far the two draw alike (`sharedStart`); the
/// list's start where it draws otherwise.
Cut sharedUpTo(const DrawList& start, Cut cut, Cut shared);
/// Where an index counted over the whole list lies.
Cut cutAt(const DrawList& list, int index);
/// Where `b` draws otherwise than `a` before `cut`, when both are made up alike up to there, with batches of one kind
/// and length: the box around the corners of the triangles of either that differ. `from` is how far they draw alike
/// (`sharedStart`), which need not be compared again. Nothing where they are made up otherwise or draw alike.
std::optional<Rect> differsWithin(const DrawList& a, const DrawList& b, Cut from, Cut cut);
/// The indices, counted from their batch's first vertex, of the triangles from `from` to `to`, within one batch, that
/// may touch `area`.
void trianglesTouching(const DrawList& list, Cut from, Cut to, const Rect& area, std::vector<int>& indices);
/// Whether any triangle before `cut` takes its colours from within `uv` of that texture.
bool samples(const DrawList& list, Cut cut, TextureId texture, const Rect& uv);
/// About how many pixels the triangles before `cut` fill, counting each layer.
float filledBefore(const DrawList& list, Cut cut);
/// How many indices the list draws before `cut`.
int indicesBefore(const DrawList& list, Cut cut);
/// The batch's length in indices and in vertices.
int indexCount(const DrawList& list, size_t batch);
int vertexCount(const DrawList& list, size_t batch);

} // namespace zentiq::engine
