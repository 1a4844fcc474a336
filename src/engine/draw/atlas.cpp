#include "engine/draw/atlas.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace zentiq::engine {
namespace {

constexpr int largestPageSide = 2048;
constexpr int largestShared = 256;
constexpr int shelfStep = 8;
constexpr int framesKeptUnused = 240;
constexpr int spillPagesPerPage = 4;

/// With the clear border.
int shelfHeight(int pictureHeight) {
    return (pictureHeight + 2 + shelfStep - 1) / shelfStep * shelfStep;
}

void premultiply(Bitmap& bitmap) {
    for (auto pixel = bitmap.pixels.begin(); pixel != bitmap.pixels.end(); pixel += 4)
        if (const int alpha = pixel[3]; alpha != 255)
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uint8_t>((pixel[channel] * alpha + 127) / 255);
}

/// The picture on a clear one of that size, `margin` pixels in from its top left; what does not fit is cut off.
Bitmap onClear(const Bitmap& bitmap, int width, int height, int margin) {
    Bitmap clear{width, height};
    clear.pixels.resize(size_t{4} * width * height);
    const int columns = std::min(bitmap.width, width - margin);
    for (int y = 0; y < std::min(bitmap.height, height - margin) && columns > 0; ++y)
        std::memcpy(&clear.pixels[size_t{4} * ((y + margin) * width + margin)],
                    &bitmap.pixels[size_t{4} * y * bitmap.width], size_t{4} * columns);
    return clear;
}

/// A clear pixel all round keeps neighbours from bleeding in and smooths the edges of turned pictures.
Bitmap withGutter(const Bitmap& bitmap) {
    return onClear(bitmap, bitmap.width + 2, bitmap.height + 2, 1);
}

} // namespace

Vec2 Atlas::Page::toUv(int x, int y, int width) const {
    return {static_cast<float>(x) / static_cast<float>(width), static_cast<float>(y) / static_cast<float>(height)};
}

const Region* Atlas::find(const Key& key) {
    const auto entry = entries.find(key);
    if (entry == entries.end())
        return nullptr;
    entry->second.lastFrame = frame;
    return &entry->second.region;
}

const Region& Atlas::insert(const Key& key, Bitmap bitmap, Vec2 bearing, std::shared_ptr<const void> keepAlive) {
    return place(key, std::move(bitmap), bearing, std::move(keepAlive), false);
}

const Region& Atlas::insertAlone(const Key& key, Bitmap bitmap) {
    return place(key, std::move(bitmap), {}, {}, true);
}

const Region& Atlas::place(const Key& key, Bitmap bitmap, Vec2 bearing, std::shared_ptr<const void> keepAlive,
                           bool alone) {
    premultiply(bitmap);
    Entry& entry = allot(key, bitmap.width, bitmap.height, !bitmap.empty() && (alone || keepAlive));
    entry.region.bearing = bearing;
    entry.keepAlive = std::move(keepAlive);
    write(entry, std::move(bitmap));
    return entry.region;
}

const Region& Atlas::reserve(const Key& key, Vec2 size, bool alone, Vec2 bearing) {
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    Entry& entry = allot(key, width, height, alone);
    entry.region.bearing = bearing;
    return entry.region;
}

void Atlas::fill(const Key& key, Bitmap bitmap) {
    const auto found = entries.find(key);
    if (found == entries.end())
        return;
    const Vec2 room = found->second.region.pixels;
    if (bitmap.size() != room)
        bitmap = onClear(bitmap, static_cast<int>(room.x), static_cast<int>(room.y), 0);
    premultiply(bitmap);
    write(found->second, std::move(bitmap));
}

Atlas::Entry& Atlas::allot(const Key& key, int width, int height, bool ownTexture) {
    const bool large = width > 0 && height > 0 && (ownTexture || std::max(width, height) > largestShared);
    std::optional<std::pair<Region, Slot>> placed;
    if (large) {
        const TextureId texture = createTexture(width, height);
        placed = {Region{texture, {{0, 0}, {1, 1}}, {static_cast<float>(width), static_cast<float>(height)}}, Slot{}};
    } else {
        for (size_t i = 0; !placed; ++i)
            placed = pack(i < pages.size() ? pages[i] : addPage(nextPageHeight(height)), width, height);
    }
    return entries[key] = {placed->first, frame, large, {}, placed->second};
}

void Atlas::write(const Entry& entry, Bitmap bitmap) {
    changes.push_back({.texture = entry.region.texture,
                       .x = entry.slot.x,
                       .y = entry.slot.y,
                       .bitmap = entry.ownsTexture ? std::move(bitmap) : withGutter(bitmap)});
}

std::optional<std::pair<Region, Atlas::Slot>> Atlas::pack(Page& page, int pictureWidth, int pictureHeight) {
    const int width = pictureWidth + 2;
    const int height = shelfHeight(pictureHeight);
    const int top = page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height;
    const bool roomForShelf = top + height <= page.height;
    // The lowest shelf that takes it. One far too high is used only once the page has no room for another.
    Shelf* shelf = nullptr;
    for (Shelf& each : page.shelves)
        if (each.height >= height && each.used + width <= pageWidth && (!shelf || each.height < shelf->height))
            shelf = &each;
    if (roomForShelf && (!shelf || shelf->height > 2 * height))
        shelf = &page.shelves.emplace_back(Shelf{top, height});
    if (!shelf)
        return std::nullopt;
    const int x = std::exchange(shelf->used, shelf->used + width);
    const Region region{page.texture,
                        {page.toUv(x + 1, shelf->y + 1, pageWidth),
                         page.toUv(x + 1 + pictureWidth, shelf->y + 1 + pictureHeight, pageWidth)},
                        {static_cast<float>(pictureWidth), static_cast<float>(pictureHeight)}};
    return std::pair{region, Slot{x, shelf->y}};
}

int Atlas::nextPageHeight(int pictureHeight) const {
    // Until the next frame decides, one page is allowed.
    if (pages.size() < pagesAllowed.value_or(1) || pageHeight >= largestPageSide)
        return pageHeight;
    return std::clamp(shelfHeight(pictureHeight), pageHeight / spillPagesPerPage, pageHeight);
}

Atlas::Page& Atlas::addPage(int height) {
    const bool reuse = sparePage && height == pageHeight;
    pages.push_back({reuse ? *std::exchange(sparePage, {}) : createTexture(pageWidth, height), height});
    return pages.back();
}

void Atlas::beginFrame() {
    ++frame;
    if (!pagesAllowed)
        pagesAllowed = pageHeight < largestPageSide ? 1 : std::max<size_t>(pages.size(), 1);
    // Spilling onto a further page means the old ones hold what earlier screens left. Starting over packs only
    // what is on show, which keeps both memory and the number of batches down. The page grows when what is on show
    // filled it by itself, or when it spills again after a start over, as under a list that brings pictures in turn.
    const bool startOver = pages.size() > *pagesAllowed;
    const bool grow = startOver && (startedOverAtThisSize || !holdsUnshown());
    std::erase_if(entries, [&](const auto& keyed) {
        const Entry& entry = keyed.second;
        if (!entry.ownsTexture)
            return startOver;
        const bool stale = frame - entry.lastFrame > framesKeptUnused;
        if (stale)
            destroyTexture(entry.region.texture);
        return stale;
    });
    if (startOver) {
        // Writing over a page of the right size, rather than making a new one, spares the renderer holding both.
        // Every picture comes with a clear border, so what lies between them is never drawn.
        const std::vector<Page> old = std::exchange(pages, {});
        if (!grow)
            sparePage = old.front().texture;
        for (size_t i = grow ? 0 : 1; i < old.size(); ++i)
            destroyTexture(old[i].texture);
        pagesAllowed.reset();
        startedOverAtThisSize = !grow;
        int& shorterSide = pageHeight < pageWidth ? pageHeight : pageWidth;
        if (grow)
            shorterSide = std::min(2 * shorterSide, largestPageSide);
    }
}

bool Atlas::holdsUnshown() const {
    return std::ranges::any_of(
        entries, [&](const auto& keyed) { return !keyed.second.ownsTexture && keyed.second.lastFrame < frame - 1; });
}

TextureId Atlas::createTexture(int width, int height) {
    changes.push_back({.kind = TextureChange::Kind::Create, .texture = ++lastTexture, .bitmap = {width, height}});
    return lastTexture;
}

void Atlas::destroyTexture(TextureId texture) {
    std::erase_if(changes, [texture](const TextureChange& change) { return change.texture == texture; });
    changes.push_back({.kind = TextureChange::Kind::Destroy, .texture = texture});
}

} // namespace zentiq::engine
