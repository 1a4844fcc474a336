#include "engine/draw/batching.h"
#include "engine/plain_squares.h"

#include <gtest/gtest.h>

#include <optional>

namespace zentiq::engine {
namespace {

constexpr Vec2 picture{64, 64};
const Rect whole{{0, 0}, picture};
const Rect rightHalf{{32, 0}, picture};

/// A plain square, in pixels from the top left, drawn inside `clip`: a clip of its own makes it a batch of its own.
struct Square {
    Rect rect;
    std::array<uint8_t, 4> color;
    Rect clip = whole;
};

DrawList listOf(const std::vector<Square>& squares) {
    DrawList list;
    for (const Square& square : squares)
        addSquare(list, square.rect, square.color, square.clip);
    return list;
}

float cross(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

/// The colour that ends up on the pixel, as the renderer would draw the list in order; none where nothing is drawn.
std::optional<std::array<uint8_t, 4>> colourAt(const DrawList& list, Vec2 pixel) {
    std::optional<std::array<uint8_t, 4>> colour;
    for (size_t b = 0; b < list.batches.size(); ++b) {
        const Batch& batch = list.batches[b];
        const size_t end =
            b + 1 < list.batches.size() ? static_cast<size_t>(list.batches[b + 1].firstIndex) : list.indices.size();
        if (!batch.clip.contains(pixel))
            continue;
        for (auto i = static_cast<size_t>(batch.firstIndex); i + 3 <= end; i += 3) {
            const auto corner = [&](size_t k) { return list.vertices[batch.firstVertex + list.indices[i + k]]; };
            const Vec2 a = corner(0).position, b2 = corner(1).position, c = corner(2).position;
            const float d0 = cross(a, b2, pixel), d1 = cross(b2, c, pixel), d2 = cross(c, a, pixel);
            if ((d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0))
                colour = corner(0).color;
        }
    }
    return colour;
}

struct JoinCase {
    std::string name;
    std::vector<Square> squares;
    size_t batches;
};

class Batching : public testing::TestWithParam<JoinCase> {};

constexpr std::array<uint8_t, 4> red{255, 0, 0, 255};
constexpr std::array<uint8_t, 4> green{0, 255, 0, 255};
constexpr std::array<uint8_t, 4> blue{0, 0, 255, 255};
const Rect topLeft{{0, 0}, {20, 20}};
const Rect bottomLeft{{0, 40}, {20, 60}};
const Rect topRight{{40, 0}, {60, 20}};
const Rect middle{{30, 10}, {50, 30}};

TEST_P(Batching, JoinsWhatDoesNotOverlapAndDrawsTheSamePicture) {
    const DrawList painted = listOf(GetParam().squares);
    DrawList joined = painted;
    joinBatches(joined);
    EXPECT_EQ(joined.batches.size(), GetParam().batches);
    for (float y = 0.5f; y < picture.y; y += 1)
        for (float x = 0.5f; x < picture.x; x += 1)
            ASSERT_EQ(colourAt(joined, {x, y}), colourAt(painted, {x, y})) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(
    Lists, Batching,
    testing::Values(
        // A block and its figure, twice over: the second block moves back over the first figure.
        JoinCase{"Apart", {{topLeft, red}, {topRight, blue, rightHalf}, {bottomLeft, green}}, 2},
        // Green is drawn over blue, so it cannot move back to red.
        JoinCase{"Overlapping", {{topLeft, red}, {middle, blue, rightHalf}, {middle, green}}, 3},
        // Nor past blue to red, although it misses the square between.
        JoinCase{"OverlappingFurtherBack",
                 {{topLeft, red}, {middle, blue, rightHalf}, {bottomLeft, red, {{0, 32}, picture}}, {middle, green}},
                 4},
        JoinCase{"OneClip", {{topLeft, red}, {middle, green}}, 1}),
    [](const auto& each) { return each.param.name; });

TEST(Batching, AnOccluderFollowsItsShapeWhenItMovesBack) {
    DrawList list = listOf({{topLeft, red}, {topRight, blue, rightHalf}, {bottomLeft, green}});
    list.occluders.push_back({bottomLeft, 12});
    joinBatches(list);
    ASSERT_EQ(list.batches.size(), 2u);
    ASSERT_EQ(list.occluders.size(), 1u);
    const int at = list.occluders[0].firstIndex;
    EXPECT_EQ(at, 6) << "after red, in its batch";
    EXPECT_EQ(
        list.vertices[static_cast<size_t>(list.batches[0].firstVertex + list.indices[static_cast<size_t>(at)])].color,
        green);
}

} // namespace
} // namespace zentiq::engine
