#include "engine/draw/graphics.h"
#include "engine/draw/renderer.h"
#include "engine/draw/shared_start.h"
#include "engine/plain_squares.h"
#include "engine/stage_test.h"

namespace zentiq::engine {
namespace {

constexpr Vec2 picture{40, 30};
const Rect whole{{0, 0}, picture};
const Rect leftHalf{{0, 0}, {20, 30}};

/// How long a start must stay still before the renderer keeps it.
constexpr int framesToCache = 30;

using Rgba = std::array<uint8_t, 4>;
constexpr Rgba grey{90, 90, 90, 255};
constexpr Rgba green{0, 200, 0, 255};
constexpr Rgba blue{0, 0, 220, 255};
constexpr Rgba red{230, 0, 0, 255};

/// An opaque square on whole pixels, so that every pixel of the picture can be told exactly.
struct Square {
    Rect rect;
    Rgba color;
    Rect clip = whole;
};

DrawList listOf(const std::vector<Square>& squares) {
    DrawList list;
    for (const Square& square : squares)
        addSquare(list, square.rect, square.color, square.clip);
    return list;
}

Rgba expectedAt(const std::vector<Square>& squares, Vec2 pixel) {
    Rgba colour{0, 0, 0, 255};
    for (const Square& square : squares)
        if (square.rect.intersection(square.clip).contains(pixel))
            colour = square.color;
    return colour;
}

Rgba pixelAt(const Bitmap& bitmap, int x, int y) {
    const size_t at = 4 * (static_cast<size_t>(y) * bitmap.width + x);
    return {bitmap.pixels[at], bitmap.pixels[at + 1], bitmap.pixels[at + 2], bitmap.pixels[at + 3]};
}

/// A still ground of two full layers under a square that moves: the ground alone is worth caching.
std::vector<Square> frameWith(Rect moving, Rgba ground = grey, Rect movingClip = whole) {
    return {
        {whole, ground}, {{{0, 0}, {40, 20}}, green}, {{{4, 4}, {36, 26}}, blue, leftHalf}, {moving, red, movingClip}};
}

class LayerCache : public StageTest {
protected:
    void expectDrawn(const std::vector<Square>& squares) {
        const Bitmap drawn = Graphics::instance().renderer().capture(listOf(squares), picture);
        for (int y = 0; y < drawn.height; ++y)
            for (int x = 0; x < drawn.width; ++x)
                ASSERT_EQ(pixelAt(drawn, x, y), expectedAt(squares, {x + 0.5f, y + 0.5f})) << x << ", " << y;
    }
};

TEST_F(LayerCache, DrawsEveryFrameAsIfDrawnWhole) {
    const Rect square{{2, 2}, {8, 8}};
    const Vec2 step{5, 3};
    Renderer& renderer = Graphics::instance().renderer();
    const int fromCache = renderer.framesFromCache();
    // The moving square shares its batch with the ground, and then one of its own clip. It moves for long enough
    // that the start is cached.
    for (const Rect clip : {whole, Rect{{0, 0}, {30, 30}}})
        for (int frame = 0; frame < framesToCache + 5; ++frame) {
            const Vec2 moved = step * static_cast<float>(frame % 5);
            expectDrawn(frameWith({square.min + moved, square.max + moved}, grey, clip));
        }
    EXPECT_GT(renderer.framesFromCache(), fromCache);
    // A ground that changes is drawn anew, not taken from the cache.
    expectDrawn(frameWith(square, blue));
    expectDrawn(frameWith(square, green));
    expectDrawn(frameWith(square, grey));
    // And a frame that ends where the cached start does.
    expectDrawn({{whole, grey}, {{{0, 0}, {40, 20}}, green}});
}

TEST_F(LayerCache, DrawsWhatALargeOpaqueSquareHidesOnlyAroundIt) {
    Renderer& renderer = Graphics::instance().renderer();
    const int fromCache = renderer.framesFromCache();
    constexpr Rgba brown{120, 60, 0, 255};
    // The ground is kept. A small square that changes lies partly beneath a large one that slides over it, off the
    // pixel grid, where each renderer rounds its edges its own way.
    for (int frame = 0; frame < framesToCache + 6; ++frame) {
        const float x = static_cast<float>(frame % 6) * 2;
        const Rect cover{{x + 9.3f, 3.3f}, {x + 30.3f, 27.7f}};
        DrawList list = listOf({{whole, grey},
                                {{{0, 0}, {40, 20}}, green},
                                {{{2, 2}, {30, 12}}, frame % 2 == 0 ? red : blue},
                                {cover, brown}});
        list.occluders.push_back({cover, 18});
        const Bitmap kept = renderer.capture(list, picture);
        ASSERT_EQ(kept.pixels, renderer.captureWhole(list, picture).pixels) << "frame " << frame;
    }
    EXPECT_GT(renderer.framesFromCache(), fromCache);
}

TEST_F(LayerCache, DrawsASmallChangeWithinTheKeptStartIntoIt) {
    Renderer& renderer = Graphics::instance().renderer();
    // Half see-through, premultiplied, over nothing but the black beneath the kept start.
    constexpr Rgba faintRed{115, 0, 0, 128}, faintBlue{0, 0, 110, 128};
    const Rect tick{{2, 26}, {6, 29}};
    const auto frame = [&](int index, Rect changing) {
        const float moved = static_cast<float>(index % 5) * 5;
        const bool changed = index >= framesToCache + 4 && index % 3 == 0;
        return listOf({{{{0, 0}, {40, 24}}, grey},
                       {{{0, 0}, {40, 24}}, green},
                       {changing, changed ? faintBlue : faintRed},
                       {{{10 + moved, 2}, {16 + moved, 28}}, red}});
    };
    const auto expectAsIfWhole = [&](const DrawList& list) {
        ASSERT_EQ(renderer.capture(list, picture).pixels, renderer.captureWhole(list, picture).pixels);
    };
    for (int index = 0; index < framesToCache + 4; ++index)
        expectAsIfWhole(frame(index, tick));
    const int fromCache = renderer.framesFromCache();
    const int patches = renderer.patches();
    // The small square changes every third frame, and each frame still starts from the kept picture, with the change
    // drawn into it.
    constexpr int changingFrames = 9;
    for (int index = framesToCache + 4; index < framesToCache + 4 + changingFrames; ++index)
        expectAsIfWhole(frame(index, tick));
    EXPECT_EQ(renderer.framesFromCache() - fromCache, changingFrames);
    // To blue and back, five times over.
    EXPECT_EQ(renderer.patches() - patches, 5);
    // One that covers much of the picture has the start drawn anew instead.
    expectAsIfWhole(frame(framesToCache + 4 + changingFrames, {{0, 0}, {30, 30}}));
    EXPECT_EQ(renderer.patches() - patches, 5);
}

/// A square of one colour, premultiplied as the atlas keeps it.
Bitmap plainPicture(Rgba colour) {
    constexpr int side = 200;
    Bitmap bitmap{side, side, std::vector<uint8_t>(size_t{4} * side * side)};
    for (size_t at = 0; at < size_t{4} * side * side; at += 4)
        std::copy(colour.begin(), colour.end(), bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(at));
    return bitmap;
}

/// The ground, then the picture over all of it, then a square that moves: the first two are kept.
DrawList withPicture(const Region& region, Rect moving) {
    DrawList list = listOf({{whole, grey}});
    list.batches.push_back(
        {region.texture, whole, static_cast<int>(list.vertices.size()), static_cast<int>(list.indices.size())});
    const std::array<Vec2, 4> corners{whole.min, Vec2{whole.max.x, whole.min.y}, whole.max,
                                      Vec2{whole.min.x, whole.max.y}};
    const std::array<Vec2, 4> uvs{region.uv.min, Vec2{region.uv.max.x, region.uv.min.y}, region.uv.max,
                                  Vec2{region.uv.min.x, region.uv.max.y}};
    for (size_t i = 0; i < corners.size(); ++i)
        list.vertices.push_back({corners[i], {255, 255, 255, 255}, uvs[i]});
    for (const int index : {0, 1, 2, 0, 2, 3})
        list.indices.push_back(index);
    const DrawList square = listOf({{moving, red}});
    list.batches.push_back(
        {untextured, whole, static_cast<int>(list.vertices.size()), static_cast<int>(list.indices.size())});
    list.vertices.insert(list.vertices.end(), square.vertices.begin(), square.vertices.end());
    list.indices.insert(list.indices.end(), square.indices.begin(), square.indices.end());
    return list;
}

TEST(LayerCacheOfPictures, DrawsAnewWhereTheAtlasWritesOverWhatItKept) {
    Atlas atlas;
    Renderer renderer(atlas, std::nullopt);
    // Eight pictures make a screen; the first goes to the top left of the first page.
    const std::array<int, 16> keys{};
    const auto screen = [&](int first, Rgba colour) {
        atlas.beginFrame();
        for (int i = first; i < first + 8; ++i)
            atlas.insert({&keys[static_cast<size_t>(i)]}, plainPicture(i == first ? colour : grey));
        return *atlas.find({&keys[static_cast<size_t>(first)]});
    };
    const Region blueRegion = screen(0, blue);
    for (int frame = 0; frame < framesToCache + 3; ++frame) {
        const float x = 2.0f * static_cast<float>(frame % 3);
        renderer.capture(withPicture(blueRegion, {{x, 2}, {x + 4, 6}}), picture);
    }
    ASSERT_GT(renderer.framesFromCache(), 0);
    // A second screen spills over the first page, so the one after it starts over there.
    screen(8, grey);
    const Region greenRegion = screen(0, green);
    ASSERT_EQ(greenRegion.texture, blueRegion.texture);
    ASSERT_EQ(greenRegion.uv, blueRegion.uv);
    const Bitmap drawn = renderer.capture(withPicture(greenRegion, {{6, 2}, {10, 6}}), picture);
    EXPECT_EQ(pixelAt(drawn, 20, 20), green);
}

struct SharedCase {
    std::string name;
    std::vector<Square> first;
    std::vector<Square> second;
    Cut shared;
};

class SharedStart : public testing::TestWithParam<SharedCase> {};

TEST_P(SharedStart, FindsWhereTwoListsPart) {
    EXPECT_EQ(sharedStart(listOf(GetParam().first), listOf(GetParam().second)), GetParam().shared);
    EXPECT_EQ(sharedStart(listOf(GetParam().second), listOf(GetParam().first)), GetParam().shared);
}

const Square ground{whole, grey};
const Square top{{{0, 0}, {40, 20}}, green};

INSTANTIATE_TEST_SUITE_P(
    Lists, SharedStart,
    testing::Values(SharedCase{"Same", {ground, top}, {ground, top}, {1, 0}},
                    // Two triangles a square.
                    SharedCase{"SecondSquareMoved", {ground, top}, {ground, {{{0, 1}, {40, 21}}, green}}, {0, 6}},
                    SharedCase{"SecondSquareRecoloured", {ground, top}, {ground, {top.rect, blue}}, {0, 6}},
                    SharedCase{"OneLonger", {ground}, {ground, top}, {0, 6}},
                    SharedCase{"ClipChanged", {ground, top}, {ground, {top.rect, green, leftHalf}}, {0, 6}},
                    SharedCase{"NothingAlike", {top}, {ground}, {0, 0}}),
    [](const auto& each) { return each.param.name; });

TEST(SharedUpTo, TakesTheEndOfABatchAsTheStartOfTheNext) {
    const Square clipped{top.rect, green, leftHalf};
    const DrawList cached = listOf({ground, clipped});
    const auto upTo = [&](Cut cut, const DrawList& list) { return sharedUpTo(cached, cut, sharedStart(cached, list)); };
    EXPECT_EQ(upTo({1, 0}, listOf({ground, top})), (Cut{0, 6}));
    EXPECT_EQ(upTo({1, 0}, listOf({ground, clipped, top})), (Cut{1, 0}));
    EXPECT_EQ(upTo({1, 6}, listOf({ground, top})), Cut{});
    EXPECT_EQ(upTo({1, 0}, listOf({{whole, blue}, clipped})), Cut{});
}

TEST(FilledBefore, CountsEachLayerWithinItsClip) {
    const DrawList list = listOf({ground, top, {whole, blue, leftHalf}});
    const float layer = picture.x * picture.y;
    EXPECT_FLOAT_EQ(filledBefore(list, {0, 6}), layer);
    EXPECT_FLOAT_EQ(filledBefore(list, {1, 0}), layer + 800);
    EXPECT_FLOAT_EQ(filledBefore(list, endOf(list)), 2 * layer + 800);
}

} // namespace
} // namespace zentiq::engine
