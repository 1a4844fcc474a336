#include "engine/draw/occlusion.h"

#include <gtest/gtest.h>

namespace zentiq::engine {
namespace {

const Rect view{{0, 0}, {100, 100}};
using Rgba = std::array<uint8_t, 4>;
constexpr Rgba solid{200, 100, 50, 255};
constexpr Rgba seeThrough{100, 50, 25, 128};

struct Quad {
    Rect rect;
    Rgba color = solid;
    TextureId texture = untextured;
};

/// Each quad a batch of its own, as two triangles split along a diagonal.
DrawList listOf(const std::vector<Quad>& quads) {
    DrawList list;
    for (const Quad& quad : quads) {
        list.batches.push_back(
            {quad.texture, view, static_cast<int>(list.vertices.size()), static_cast<int>(list.indices.size())});
        const Rect& r = quad.rect;
        for (const Vec2 corner : {r.min, Vec2{r.max.x, r.min.y}, r.max, Vec2{r.min.x, r.max.y}})
            list.vertices.push_back({corner, quad.color, {}});
        for (const int index : {0, 1, 2, 0, 2, 3})
            list.indices.push_back(index);
    }
    return list;
}

std::vector<Rect> drawnRects(const DrawList& list) {
    std::vector<Rect> rects;
    for (const Batch& batch : list.batches)
        rects.push_back({list.vertices[static_cast<size_t>(batch.firstVertex)].position,
                         list.vertices[static_cast<size_t>(batch.firstVertex + 2)].position});
    return rects;
}

struct HideCase {
    std::string name;
    std::vector<Quad> quads;
    /// Which of them are still drawn.
    std::vector<size_t> kept;
};

class Occlusion : public testing::TestWithParam<HideCase> {};

const Rect panel{{20, 20}, {80, 80}};
const Rect inside{{30, 30}, {70, 70}};
const Rect across{{10, 30}, {50, 70}};
const Rect onEdge{{20, 20}, {50, 50}};

TEST_P(Occlusion, DropsOnlyWhatAnOpaqueRectangleHidesWhole) {
    DrawList list = listOf(GetParam().quads);
    dropHidden(list, 100);
    std::vector<Rect> expected;
    for (const size_t kept : GetParam().kept)
        expected.push_back(GetParam().quads[kept].rect);
    EXPECT_EQ(drawnRects(list), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, Occlusion,
    testing::Values(HideCase{"Under", {{inside}, {panel}}, {1}}, HideCase{"Over", {{panel}, {inside}}, {0, 1}},
                    HideCase{"Across", {{across}, {panel}}, {0, 1}},
                    // The cover may leave pixel centres on its own edge to its neighbour.
                    HideCase{"OnTheEdge", {{onEdge}, {panel}}, {0, 1}},
                    HideCase{"PictureUnder", {{inside, solid, 3}, {panel}}, {1}},
                    HideCase{"SeeThroughCover", {{inside}, {panel, seeThrough}}, {0, 1}},
                    // A picture's own pixels may be clear.
                    HideCase{"PictureCover", {{inside}, {panel, solid, 3}}, {0, 1}},
                    HideCase{"SmallCover", {{{{40, 40}, {42, 42}}}, {{{39, 39}, {45, 45}}}}, {0, 1}},
                    HideCase{"UnderTwo", {{inside}, {across}, {panel}, {view}}, {3}}),
    [](const auto& each) { return each.param.name; });

TEST(Occlusion, TakesOnlyTwoHalvesOfOneDiagonalForACover) {
    // The panel's corners, from its top left round; each case lists the two triangles drawn in its place.
    const std::vector<std::pair<std::array<int, 6>, bool>> cases{
        {{0, 1, 2, 0, 2, 3}, true},
        {{1, 2, 3, 1, 3, 0}, true},
        // The same half twice, and halves on two diagonals, leave part of the panel open.
        {{0, 1, 2, 1, 2, 0}, false},
        {{0, 1, 2, 0, 1, 3}, false}};
    for (const auto& [corners, covers] : cases) {
        DrawList list = listOf({{inside}, {panel}});
        std::ranges::copy(corners, list.indices.begin() + list.batches[1].firstIndex);
        dropHidden(list, 100);
        EXPECT_EQ(list.batches.size(), covers ? 1U : 2U) << corners[3] << corners[4] << corners[5];
    }
}

TEST(Occlusion, KeepsWhatAClippedCoverLeavesOut) {
    DrawList list = listOf({{inside}, {panel}});
    list.batches[1].clip = {{0, 0}, {50, 100}};
    dropHidden(list, 100);
    EXPECT_EQ(list.batches.size(), 2U);
}

} // namespace
} // namespace zentiq::engine
