#include "engine/draw/atlas.h"

#include <gtest/gtest.h>

namespace zentiq::engine {
namespace {

/// Ten of these fill a first page.
constexpr int side = 200;
constexpr int perScreen = 8;

Bitmap picture() {
    return {side, side, std::vector<uint8_t>(size_t{4} * side * side, 255)};
}

/// Draws one frame of `count` pictures, keyed from `first` on.
void drawFrame(Atlas& atlas, const std::array<int, 2 * perScreen>& keys, int first, int count) {
    atlas.beginFrame();
    for (int i = first; i < first + count; ++i)
        if (const Atlas::Key key{&keys[static_cast<size_t>(i)]}; !atlas.find(key))
            atlas.insert(key, picture());
}

struct PageChanges {
    std::vector<Vec2> created;
    size_t destroyed = 0;
};

PageChanges pageChanges(Atlas& atlas) {
    PageChanges pages;
    for (const TextureChange& change : atlas.takeChanges())
        if (change.kind == TextureChange::Kind::Create)
            pages.created.push_back(change.bitmap.size());
        else if (change.kind == TextureChange::Kind::Destroy)
            ++pages.destroyed;
    return pages;
}

} // namespace

TEST(Atlas, StartsOverOnTheSamePageUnlessWhatIsOnShowFilledIt) {
    const std::array<int, 2 * perScreen> keys{};
    struct Case {
        const char* what;
        /// Where each frame's pictures start; the last frame is drawn once more after the spill.
        std::vector<int> firsts;
        int count;
        std::vector<Vec2> created;
        size_t destroyed;
    };
    for (const Case& each : {Case{"a screen after another", {0, perScreen}, perScreen, {}, 2},
                             Case{"one screen too full", {0}, 2 * perScreen, {{1024, 1024}}, 3}}) {
        SCOPED_TRACE(each.what);
        Atlas atlas;
        for (const int first : each.firsts)
            drawFrame(atlas, keys, first, each.count);
        // Six spill, and the pages they go to last only one frame: each is as tall as one of them.
        const std::vector<Vec2> spilled{{1024, 512}, {1024, 208}, {1024, 208}};
        EXPECT_EQ(pageChanges(atlas).created, spilled);
        drawFrame(atlas, keys, each.firsts.back(), each.count);
        const PageChanges pages = pageChanges(atlas);
        EXPECT_EQ(pages.created, each.created);
        EXPECT_EQ(pages.destroyed, each.destroyed);
    }
}

TEST(Atlas, GrowsWhenItSpillsAgainAfterStartingOver) {
    const std::array<int, 2 * perScreen> keys{};
    Atlas atlas;
    // Two screens in turn, as the rows of a list that scrolls: one start over at a size is all they get.
    for (const int first : {0, perScreen, perScreen, 0})
        drawFrame(atlas, keys, first, perScreen);
    pageChanges(atlas);
    drawFrame(atlas, keys, 0, perScreen);
    EXPECT_EQ(pageChanges(atlas).created, (std::vector<Vec2>{{1024, 1024}}));
}

TEST(Atlas, PacksWhatIsOnShowAgainAfterStartingOver) {
    const std::array<int, 2 * perScreen> keys{};
    Atlas atlas;
    drawFrame(atlas, keys, 0, perScreen);
    drawFrame(atlas, keys, perScreen, perScreen);
    drawFrame(atlas, keys, perScreen, perScreen);
    EXPECT_FALSE(atlas.find({&keys[0]})) << "the first screen's pictures went";
    ASSERT_TRUE(atlas.find({&keys[perScreen]}));
    // The second screen alone fits one page, so a further frame neither starts over nor adds a page.
    pageChanges(atlas);
    drawFrame(atlas, keys, perScreen, perScreen);
    EXPECT_TRUE(atlas.takeChanges().empty());
}

} // namespace zentiq::engine
