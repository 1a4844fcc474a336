/*
 * Exercises widgets, rasterising, painting and the window with the real engine objects, mostly by
 * adding nodes to the overlay root, sending events, and reading the outcome from geometry, text,
 * draw lists or captured pictures. The rasterising tests fill two atlases with the same requests,
 * one drawn at once and one with rooms reserved first and drawn later, and demand equal results.
 * The painting tests compare draw lists, where hidden parts should be missing, with what is seen.
 * The window tests let Window::run drive the stage, so timers on the root set off what is
 * measured.
 */
#include "engine/draw/capture.h"
#include "engine/draw/graphics.h"
#include "engine/draw/painter.h"
#include "engine/draw/renderer.h"
#include "engine/draw/shared_start.h"
#include "engine/draw/sprite_library.h"
#include "engine/stage_test.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"
#include "engine/window.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace zentiq::engine {
namespace {

using Kind = InputEvent::Kind;
using Widgets = StageTest;

TEST_F(Widgets, ARowSharesWhatIsLeftAndClosesUpAroundHiddenChildren) {
    Node* fixed = nullptr;
    Node* filling = nullptr;
    root.add(ui::row(20).width(540).padding(10).with(ui::stack().size(100).as(fixed), ui::spacer().as(filling)));
    // Of the 540, padding leaves 520, and the fixed child with the gap takes 120, so 400 remain:
    // from -270 + 10 + 100 + 20 = -140 to 260.
    EXPECT_EQ(filling->worldRect(), (Rect{{-140, -50}, {260, 50}}));
    fixed->setActive(false);
    // A hidden child gives up its gap as well as its width, so the whole 520 goes to the spacer.
    EXPECT_EQ(filling->size().x, 520);
}

TEST_F(Widgets, ReparentingKeepsThePlaceOnScreen) {
    Node* moved = nullptr;
    Node* target = nullptr;
    root.add(ui::stack().at(100, 50).as(moved),
             ui::stack().size(300).anchor(Align::TopLeft).scale(2).rotation(30).as(target));
    // The new parent is moved, doubled and turned by 30 degrees, so the local position has to
    // change for the place on screen to stay; the small tolerance is for float rounding.
    moved->reparent(*target);
    EXPECT_LT(distance(moved->worldPosition(), {100, 50}), 0.01f);
}

TEST_F(Widgets, TextWrapsOrShrinksButStaysInItsBox) {
    for (const char* text : {"one two three four five six seven", "Unbreakablelongwordthatgoesonandon",
                             "请检查您的连接并重试请检查您的连接"}) {
        // The first label has only a width and may grow downwards at its full text size; the
        // second may not wrap, so its text has to shrink; the third has a fixed height too, so
        // wrapping alone may not be enough.
        Label* wrapped = nullptr;
        Label* shrunk = nullptr;
        Label* boxed = nullptr;
        root.add(ui::label(text, {.wrap = true}).width(300).as(wrapped), ui::label(text, {}).width(300).as(shrunk),
                 ui::label(text, {.wrap = true}).size(300, 60).as(boxed));
        EXPECT_GT(wrapped->size().y, 99) << text;
        EXPECT_EQ(wrapped->shownSize(), 40);
        EXPECT_LT(shrunk->shownSize(), 40);
        EXPECT_LE(boxed->textRect().size().y, 60.01f);
        for (const Label* label : {wrapped, shrunk, boxed})
            EXPECT_LE(label->textRect().size().x, 300.01f) << text;
    }
}

TEST_F(Widgets, OnlyWellFormedMarkupIsReadAndOnlyWhenAskedFor) {
    // Well-formed tags vanish from the text, while a tag without a value or with one that is not a
    // number stays as written. The last case joins a closing tag with nothing open, an enormous
    // size and a broken byte.
    const std::pair<const char*, const char*> cases[] = {{"10<sup> <size=50>3</size></sup>", "10 3"},
                                                         {"1<space=.07em>K", "1K"},
                                                         {"a<size=>b", "a<size=>b"},
                                                         {"<size=nan>x", "<size=nan>x"},
                                                         {"1 < 2 <b", "1 < 2 <b"},
                                                         {"</size><size=1e30>\xFF", "\uFFFD"}};
    Label& label = root.make<Label>();
    for (const auto& [markup, shown] : cases) {
        label.setMarkup(markup);
        EXPECT_EQ(label.text(), shown);
        // Drawing each case as well shows that an extreme size gets through layout and painting,
        // not just through the parser.
        EXPECT_FALSE(captureCanvas(root.localRect(), 0.05f).empty());
    }
    label.setText("<size=500>x");
    EXPECT_EQ(label.text(), "<size=500>x");
}

TEST_F(Widgets, DraggingAListScrollsItInsteadOfClickingAndItGlidesOn) {
    ScrollView* list = nullptr;
    int clicks = 0;
    root.add(ui::make<ScrollView>().size(600).as(list));
    for (int i = 0; i < 20; ++i)
        list->content().add(ui::tappable().size(600, 200).onClick("row", [&] { ++clicks; }));
    click();
    // The list is 600 high around the origin and ends at -300, so this lands on a row that exists
    // but lies outside the view.
    click({0, -400});
    EXPECT_EQ(clicks, 1) << "a row that is cut off cannot be clicked";

    send(Kind::Down);
    // One move a frame, so the pointer still has a speed of 40 a frame when it is let go.
    for (const float y : {40.0f, 80.0f, 120.0f})
        send(Kind::Move, {0, y});
    send(Kind::Up);
    EXPECT_EQ(clicks, 1);
    run(120);
    // The finger itself covered only 120, so the rest must come from gliding on.
    EXPECT_GT(list->offset(), 400);

    list->content().destroyChildren();
    list->maxOffset();
    run(2);
    // With no rows left there is nothing to scroll, so the offset must come back from beyond the
    // end.
    EXPECT_EQ(list->offset(), 0);
}

TEST_F(Widgets, AFlickWithinOneFrameIsSeenByCodeThatPollsThePointer) {
    std::vector<float> heldAt;
    root.everyFrame([&] {
        if (stage.input().isDown())
            heldAt.push_back(stage.input().position().x);
    });
    // Posted together without send(), which would run a frame after each. The stage has to spread
    // them over frames, or polling would miss the press or its first position.
    for (const InputEvent& event : {InputEvent{Kind::Down}, InputEvent{Kind::Move, {200, 0}}, InputEvent{Kind::Up}})
        stage.input().post(event);
    run(4);
    EXPECT_EQ(heldAt, (std::vector<float>{0, 200}));
}

TEST_F(Widgets, AMaskLetsThePointerThroughItsHoleOnly) {
    CutoutMask* mask = nullptr;
    int clicks = 0;
    // The mask is added last and so lies above the button, which fills the same area; a click at
    // the centre must stop at the mask and one at (200, 0) go through.
    root.add(ui::tappable().fill().onClick("below", [&] { ++clicks; }), ui::make<CutoutMask>().fill().as(mask));
    mask->setHole(Rect::around({200, 0}, {100, 100}), 10);
    click();
    click({200, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, AFieldCountsAndDeletesWholeCharacters) {
    TextField* field = nullptr;
    root.add(ui::make<TextField>().size(400, 120).as(field));
    field->setMaxLength(3);
    // The click gives the field the focus that typing needs.
    click();
    stage.input().post({.kind = Kind::Text, .text = "a\n块块块"});
    send(Kind::Backspace);
    // The line break is dropped and does not count, so the limit of 3 leaves "a块块", and Backspace
    // then takes off one whole character, not one byte.
    EXPECT_EQ(field->text(), "a块");
}

TEST_F(Widgets, AnEdgelessPictureIsRasterisedOnceForEverySizeFromItsLargestRasterUp) {
    SpriteLibrary& sprites = Graphics::instance().sprites;
    const SpriteSource& glow = sprites.source(Sprite{"items/glow"});
    const SpriteSource& rays = sprites.source(Sprite{"items/rays"});
    ASSERT_GT(glow.largestRaster, 0);
    // Held by reference and compared by address below, so larger densities must return this very
    // region and not an equal copy.
    const Region& largest = sprites.region(glow, 2);
    for (const float density : {1.5f, 3.0f, 8.0f})
        EXPECT_EQ(&sprites.region(glow, density), &largest) << density;
    EXPECT_LE(std::max(largest.pixels.x, largest.pixels.y), 1.2f * glow.largestRaster);
    EXPECT_NE(largest.texture, sprites.region(rays, 0.25f).texture) << "not on the page that small pictures share";
    EXPECT_LT(sprites.region(glow, 0.1f).pixels.x, largest.pixels.x) << "smaller sizes still get their own";
    EXPECT_LT(sprites.region(rays, 1).pixels.x, sprites.region(rays, 2).pixels.x) << "pictures with edges grow";
}

using Rasterising = StageTest;

TEST_F(Rasterising, NewPicturesPutAsideArePackedAndDrawnAsIfRasterisedOneAfterAnother) {
    // The wide one comes out of SDL_image a pixel narrower than its size times the density.
    const std::array<std::pair<const char*, float>, 5> wanted{{{"items/rays", 0.7f},
                                                               {"items/sparkle", 0.5f},
                                                               {"items/glow", 1.0f},
                                                               {"items/rays", 0.3f},
                                                               {"blocks/infinity", 2.3f}}};
    Fonts& fonts = Graphics::instance().fonts;
    Atlas aside;
    Atlas inTurn;
    RasterThreads& threads = Graphics::instance().rasterThreads;
    SpriteLibrary putAside(fonts, aside, threads);
    SpriteLibrary oneByOne(fonts, inTurn, threads);
    // takeChanges() empties the atlas's list, so each atlas can be compared only once, after all
    // its drawing is done.
    const auto changesOf = [](Atlas& atlas) {
        std::vector<std::tuple<TextureChange::Kind, TextureId, int, int, std::vector<uint8_t>>> changes;
        for (const TextureChange& change : atlas.takeChanges())
            changes.emplace_back(change.kind, change.texture, change.x, change.y, change.bitmap.pixels);
        // A texture is made before it is written to either way; only that order counts.
        std::ranges::sort(changes);
        return changes;
    };
    {
        // Requests are put aside only while this object lives, so the block has to end before the
        // pictures are rasterised.
        const SpriteLibrary::PuttingAside newPictures(putAside);
        // The second turn asks for the same pictures again and must get the same rooms, without
        // queuing anything twice.
        for (int turn = 0; turn < 2; ++turn)
            for (const auto& [name, density] : wanted) {
                SCOPED_TRACE(name);
                const Region& room = putAside.region(putAside.source(Sprite{name}), density);
                const Region& drawn = oneByOne.region(oneByOne.source(Sprite{name}), density);
                // Compared before the first library has drawn anything: place and size must be
                // known when the room is reserved.
                EXPECT_EQ(room.texture, drawn.texture);
                EXPECT_EQ(room.uv, drawn.uv) << "packed in the order asked for";
                EXPECT_EQ(room.pixels, drawn.pixels);
            }
    }
    EXPECT_TRUE(putAside.rasterisePutAside());
    EXPECT_FALSE(putAside.rasterisePutAside()) << "each once";
    EXPECT_EQ(changesOf(aside), changesOf(inTurn)) << "the same pixels in the same places";
}

/// A glyph's inked pixels, and where their top left lies from the pen.
struct Ink {
    Vec2 topLeft;
    Bitmap pixels;

    // Height needs no comparison of its own: with equal widths, an equal number of pixels means
    // equal height.
    bool operator==(const Ink& other) const {
        return topLeft == other.topLeft && pixels.width == other.pixels.width && pixels.pixels == other.pixels.pixels;
    }
};

// Cuts each written bitmap down to its inked pixels, so that rooms with different clear margins
// compare equal. The nth write is matched with the nth bearing, so writes must come in the order
// of the requests. Bitmap rows run downwards and bearings upwards, which is why the top margin is
// subtracted.
std::vector<Ink> inkWritten(Atlas& atlas, const std::vector<Vec2>& bearings) {
    std::vector<Ink> inks;
    for (const TextureChange& change : atlas.takeChanges()) {
        if (change.kind != TextureChange::Kind::Write)
            continue;
        const Bitmap& written = change.bitmap;
        // The bounds start inside out, so the first inked pixel sets them all; a blank bitmap
        // leaves them so, and the sizes below are clamped to 0.
        int left = written.width, right = 0, top = written.height, bottom = 0;
        // Byte 3 of each pixel is its alpha, and any value above 0 counts as ink.
        for (int y = 0; y < written.height; ++y)
            for (int x = 0; x < written.width; ++x)
                if (written.pixels[size_t{4} * (y * written.width + x) + 3] != 0) {
                    left = std::min(left, x);
                    right = std::max(right, x + 1);
                    top = std::min(top, y);
                    bottom = y + 1;
                }
        Ink ink{bearings.at(inks.size()), {std::max(right - left, 0), std::max(bottom - top, 0)}};
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                for (int channel = 0; channel < 4; ++channel)
                    ink.pixels.pixels.push_back(written.pixels[size_t{4} * (y * written.width + x) + channel]);
        // The clear pixel that the atlas puts round each picture shifts both alike.
        ink.topLeft += Vec2{static_cast<float>(left), -static_cast<float>(top)};
        inks.push_back(std::move(ink));
    }
    return inks;
}

TEST_F(Rasterising, GlyphsPutAsideLookAsIfDrawnOneByOneAndLandWhereThoseWould) {
    struct Wanted {
        char32_t code;
        Weight weight;
        int pixels;
        int outline;
    };
    // Round and pointed letters in both weights, with and without the stroke round them, and a character of the
    // fallback face, which is thickened down and to the right.
    const std::vector<Wanted> wanted{{U'g', Weight::Bold, 45, 0},  {U'W', Weight::Black, 76, 0},
                                     {U'Q', Weight::Black, 76, 3}, {U'7', Weight::Bold, 13, 1},
                                     {U'j', Weight::Bold, 53, 2},  {U'.', Weight::Black, 320, 9},
                                     {U'组', Weight::Bold, 45, 0}, {U'合', Weight::Black, 90, 3}};
    Atlas aside;
    Atlas inTurn;
    Fonts putAside(aside);
    Fonts oneByOne(inTurn);
    std::vector<Vec2> roomBearings;
    std::vector<Vec2> drawnBearings;
    putAside.setPuttingAside(true);
    for (const Wanted& each : wanted) {
        roomBearings.push_back(
            putAside.region(putAside.glyph(each.code, each.weight), each.pixels, each.outline).bearing);
        drawnBearings.push_back(
            oneByOne.region(oneByOne.glyph(each.code, each.weight), each.pixels, each.outline).bearing);
    }
    // Switched off before the list is taken, once each glyph wanted has a room.
    putAside.setPuttingAside(false);
    const std::vector<Fonts::PutAside> rooms = putAside.takePutAside();
    ASSERT_EQ(rooms.size(), wanted.size());
    // Side by side, as a frame draws them, so that the copies of a face are lent out at once.
    std::vector<Bitmap> pictures(rooms.size());
    // Each task writes only its own slot of a vector sized beforehand, so the drawing needs no
    // lock.
    Graphics::instance().rasterThreads.forEach(rooms.size(), [&](size_t i) { pictures[i] = putAside.draw(rooms[i]); });
    // Throws away the changes made while reserving rooms, so that inkWritten() sees only the
    // writes from the fills below.
    aside.takeChanges();
    // Filled one after another in the order asked for, as the bearings are matched by position.
    for (size_t i = 0; i < rooms.size(); ++i)
        putAside.fill(rooms[i], std::move(pictures[i]));
    const std::vector<Ink> drawn = inkWritten(inTurn, drawnBearings);
    const std::vector<Ink> inRooms = inkWritten(aside, roomBearings);
    ASSERT_EQ(inRooms.size(), drawn.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(static_cast<uint32_t>(wanted[i].code));
        // Two empty pictures would be equal as well, so this makes sure that there is something to
        // compare.
        EXPECT_GT(drawn[i].pixels.width, 0);
        EXPECT_EQ(inRooms[i], drawn[i]) << "the same pixels, from the same place";
    }
}

struct HiddenLipCase {
    std::string name;
    Vec2 size;
    /// Whether the lip's middle, under the face, is left out; a small face hides less than the rim would cost.
    bool lipCut = false;
};

// Draws one panel twice, opaque and at an alpha of 0.999, which looks the same but rules out
// leaving hidden parts away. The draw lists must then differ in filled area or triangles while the
// pictures agree.
class OpaquePanels : public StageTest, public testing::WithParamInterface<HiddenLipCase> {};

TEST_P(OpaquePanels, LookAsIfDrawnWholeButLeaveOutWhatTheirFaceHidesWhereThatPays) {
    const Vec2 view{600, 500};
    const Rect area = Rect::around({}, view);
    const Vec2 size = GetParam().size;
    Node* panel = nullptr;
    root.add(ui::panel({.color = Color::hex(0xB8A8F0)}).size(view.x, view.y),
             ui::panel({.color = Color::hex(0x6A4BD8), .radius = 20, .sheen = 0.2f, .lip = 18, .shadow = 40})
                 .size(size.x, size.y)
                 .as(panel));
    struct Drawn {
        float filled;
        size_t indices;
        Bitmap picture;
    };
    // A hair short of opaque, the panel draws all of its shadow and lip.
    const auto draw = [&](float alpha) {
        panel->setAlpha(alpha);
        DrawList list;
        {
            Painter painter(list, area, {{}, view});
            root.paintTree(painter);
        }
        return Drawn{filledBefore(list, endOf(list)), list.indices.size(), captureCanvas(area)};
    };
    const Drawn part = draw(1);
    const Drawn whole = draw(0.999f);
    // For the large panel this is 500 * 400 = 200000; leaving out both middles must save more than
    // that, and the shadow's middle alone more than half.
    const float face = size.x * size.y;
    if (GetParam().lipCut)
        EXPECT_LT(part.filled, whole.filled - face) << "neither the shadow's middle nor the lip's is drawn";
    else
        EXPECT_LT(part.indices, whole.indices) << "only the shadow's middle is left out, which takes triangles away";
    EXPECT_LT(part.filled, whole.filled - face / 2) << "the shadow's middle is left out";
    // The checks on the draw lists above hold for any renderer; only the comparison of pictures
    // depends on how edges are blended.
    if (!Graphics::instance().renderer().blendsPremultiplied())
        GTEST_SKIP() << "the fallback renderer shades smoothed edges its own way";
    ASSERT_EQ(part.picture.pixels.size(), whole.picture.pixels.size());
    int worst = 0;
    for (size_t i = 0; i < part.picture.pixels.size(); ++i)
        worst = std::max(worst, std::abs(part.picture.pixels[i] - whole.picture.pixels[i]));
    // Leaves room for the slightly lower alpha and for rounding, 3 steps of 255 in a channel, but
    // not for a visible seam.
    EXPECT_LE(worst, 3);
}

INSTANTIATE_TEST_SUITE_P(Lips, OpaquePanels,
                         testing::Values(HiddenLipCase{"Large", {500, 400}, true},
                                         HiddenLipCase{"Small", {300, 200}, false}),
                         [](const auto& info) { return info.param.name; });

struct OccluderCase {
    std::string name;
    Painter::Contour shape;
    /// Degrees that the shape is turned by.
    float turned = 0;
    bool hides = false;
};

class Occluders : public StageTest, public testing::WithParamInterface<OccluderCase> {};

TEST_P(Occluders, AreToldForLargeOpaqueUprightRectanglesAlone) {
    const Vec2 size{400, 300};
    DrawList list;
    {
        Painter painter(list, Rect::around({}, size), {{}, size});
        // Drawn first so that the occluder does not start at index 0, which shows that its first
        // index is really recorded.
        painter.roundedRect({Rect::around({}, {40, 40}), 8, Color::hex(0x202020)});
        const Vec2 right = Vec2::atAngle(GetParam().turned);
        // Turns the axes by the case's angle; at 0 degrees they stay as they are and the shape
        // remains upright.
        const Painter::Scope turned(painter, {right, {-right.y, right.x}, {}}, 1);
        painter.roundedRect(GetParam().shape);
    }
    if (!GetParam().hides) {
        EXPECT_THAT(list.occluders, testing::IsEmpty());
        return;
    }
    // The view is 400 by 300 around the origin with y up, so x from -100 to 200 becomes 100 to
    // 400, and y from 0 to 150 becomes 0 to 150 counted from the top.
    ASSERT_EQ(list.occluders.size(), 1u);
    // In the target's pixels, y down, and from the shape's first triangle on.
    EXPECT_EQ(list.occluders[0].rect, (Rect{{100, 0}, {400, 150}}));
    const Cut at = cutAt(list, list.occluders[0].firstIndex);
    EXPECT_GT(at, Cut{}) << "after the small square";
    // What is filled from the cut to the end is the rectangle alone, 45000 pixels, without the
    // small square before it.
    EXPECT_EQ(filledBefore(list, endOf(list)) - filledBefore(list, at), 300 * 150);
}

const Color grey = Color::hex(0x808080);

INSTANTIATE_TEST_SUITE_P(
    Shapes, Occluders,
    testing::Values(OccluderCase{"OpaqueAndHalfTheView", {{{-100, 0}, {200, 150}}, 0, grey}, 0, true},
                    OccluderCase{"Translucent", {{{-100, 0}, {200, 150}}, 0, grey.withAlpha(0.9f)}},
                    OccluderCase{"Small", {{{0, 0}, {100, 100}}, 0, grey}},
                    OccluderCase{"Rounded", {{{-100, 0}, {200, 150}}, 12, grey}},
                    OccluderCase{"Turned", {{{-100, 0}, {200, 150}}, 0, grey}, 10}),
    [](const auto& each) { return each.param.name; });

TEST_F(Widgets, ACaptureSurvivesEncodingAndACutOffFileIsRefused) {
    root.add(ui::panel({.color = Color::bytes(255, 0, 0)}).size(100).at(50, 50));
    // Half a pixel per unit makes the picture 100 by 100. The panel covers 0 to 100 both ways,
    // which is the upper right quarter.
    const Bitmap picture = captureCanvas(Rect::around({}, {200, 200}), 0.5f);
    for (const std::string& file : {picture.toPng(), picture.toJpg()}) {
        const auto read = Bitmap::decode(file);
        ASSERT_TRUE(read);
        // Row 25, column 75, first channel. The limits of 240 and 15 rather than 255 and 0 allow
        // for the losses of JPEG.
        EXPECT_GT(read->pixels[4 * (25 * 100 + 75)], 240) << "the upper right is red";
        EXPECT_LT(read->pixels[4 * (75 * 100 + 25)], 15);
        EXPECT_FALSE(Bitmap::decode(file.substr(0, file.size() / 2)));
    }
}

TEST_F(Widgets, AWindowDrawsOnlyWhenThePictureChangesAndSleepsInBetween) {
    // The final 0 keeps a driver that the environment has already chosen.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Window window("still");
    Node* box = nullptr;
    root.add(ui::panel({}).size(100).as(box));
    int drawnWhileStill = 0;
    int framesRun = 0;
    // The first moments go to the window's own events, which rightly redraw it.
    root.after(0.2, [&] {
        // Subtracted here and added at 0.8 s, so what remains is the number of frames drawn in
        // between.
        drawnWhileStill = -window.framesDrawn();
        framesRun = 0;
    });
    root.after(0.8, [&] {
        drawnWhileStill += window.framesDrawn();
        box->setX(10);
        window.close();
    });
    window.run([&](double seconds) {
        ++framesRun;
        stage.frame(seconds);
    });
    EXPECT_EQ(drawnWhileStill, 0);
    // 0.6 s would be about 36 frames at 60 a second; so few means that the loop slept through
    // until the next timer.
    EXPECT_LE(framesRun, 3);
    EXPECT_GE(window.framesDrawn(), 2);
}

// Textures drawn into, as the renderer keeps the still start of a frame, may be lost with the device.
TEST_F(Widgets, AStillWindowWhoseDeviceLostItsPicturesDrawsAgainOnce) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    root.add(ui::panel({}).size(100));
    for (const SDL_EventType lost : {SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET}) {
        Window window("lost");
        int drawnBefore = -1;
        root.after(0.3, [&] {
            drawnBefore = window.framesDrawn();
            SDL_Event event{.type = lost};
            // Queued from inside a frame, so the window meets it in its own event handling, as it
            // would a real loss.
            SDL_PushEvent(&event);
        });
        // The 0.3 s left after the loss give a needless second redraw time to show up in the
        // count.
        root.after(0.6, [&] { window.close(); });
        window.run([&](double seconds) { stage.frame(seconds); });
        EXPECT_EQ(window.framesDrawn(), drawnBefore + 1) << lost;
    }
}

// Puts the event in SDL's queue as if the system had sent it. Fields not named here are zero, so
// it carries no particular window's id.
void pushWindowEvent(SDL_WindowEventID kind) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(kind)}};
    SDL_PushEvent(&event);
}

// A window shown again has lost its picture, and the player saw black until the next frame was drawn: after a
// restore, that frame waited for the game's return from the background.
TEST_F(Widgets, AWindowShownAgainIsDrawnAtOnceBeforeTheGameResumes) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    struct Case {
        const char* name;
        SDL_WindowEventID shownAgain;
        bool resumes;
    };
    for (const auto& [name, shownAgain, resumes] : {Case{"restored", SDL_WINDOWEVENT_RESTORED, true},
                                                    {"maximised", SDL_WINDOWEVENT_MAXIMIZED, true},
                                                    {"shown", SDL_WINDOWEVENT_SHOWN, true},
                                                    {"exposed while minimised", SDL_WINDOWEVENT_EXPOSED, false}}) {
        SCOPED_TRACE(name);
        Window window("shown again");
        int drawnWhenHidden = -1;
        int drawnWhenResumed = -1;
        // Runs first with true when the window is minimised, and again with false only if the game
        // resumes; the -1 set above therefore stays where no resume happens.
        window.onHidden = Callback<bool>::unowned([&](bool hidden) {
            if (!hidden) {
                drawnWhenResumed = window.framesDrawn();
                return;
            }
            drawnWhenHidden = window.framesDrawn();
            pushWindowEvent(shownAgain);
            // Queued right behind the event that shows the window again, so the loop ends before
            // an ordinary later frame could do the drawing that is tested.
            SDL_Event quit{.type = SDL_QUIT};
            SDL_PushEvent(&quit);
        });
        root.after(0.2, [] { pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED); });
        window.run([&](double seconds) { stage.frame(seconds); });
        EXPECT_EQ(window.framesDrawn(), drawnWhenHidden + 1);
        // The count was taken inside the resume call and already includes the redraw, which proves
        // that the picture came first.
        EXPECT_EQ(drawnWhenResumed, resumes ? drawnWhenHidden + 1 : -1);
    }
}

} // namespace
} // namespace zentiq::engine
