#pragma once

#include "engine/draw/bitmap.h"
#include "engine/draw/draw_list.h"

#include <memory>
#include <unordered_map>
#include <utility>

namespace zentiq::engine {

/// Where a rasterised picture lies.
struct Region {
    TextureId texture = 0;
    /// `min` is the picture's top left.
    Rect uv;
    Vec2 pixels;
    /// For a glyph: from the pen to the picture's top left, in pixels, y up.
    Vec2 bearing;
};

/// A change that the renderer has to make to its textures before it draws the next list.
struct TextureChange {
    enum class Kind { Create, Write, Destroy };

    Kind kind = Kind::Write;
    TextureId texture = 0;
    int x = 0;
    int y = 0;
    /// Premultiplied. To create a texture, only the size counts.
    Bitmap bitmap;
};

/// Packs sprites and glyphs into shared pages so that a frame takes few draw calls. Large pictures get a texture of
/// their own, which goes when they have not been drawn for a while. It touches no graphics device itself.
class Atlas {
public:
    struct Key {
        const void* source = nullptr;
        int variant = 0;

        bool operator==(const Key&) const = default;
    };

    const Region* find(const Key& key);
    /// `keepAlive` is held as long as the entry, so that no other object can come to have the key's address.
    const Region& insert(const Key& key, Bitmap bitmap, Vec2 bearing = {}, std::shared_ptr<const void> keepAlive = {});
    /// On a texture of its own, however small: for a picture that is always stretched far past its raster, which
    /// would otherwise crowd the shared pages of the first screens.
    const Region& insertAlone(const Key& key, Bitmap bitmap);
    /// Makes room for a picture of that size, drawn in later in the same frame with `fill`: pictures are packed in
    /// the order a frame asks for them and rasterised afterwards, side by side. A glyph's room comes with its
    /// `bearing`.
    const Region& reserve(const Key& key, Vec2 size, bool alone, Vec2 bearing = {});
    /// A picture of another size than its room is cut to it or padded with clear pixels.
    void fill(const Key& key, Bitmap bitmap);

    /// Drops what has gone stale. Regions stay valid from one call to the next.
    void beginFrame();
    std::vector<TextureChange> takeChanges() { return std::exchange(changes, {}); }

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    struct Page {
        TextureId texture = 0;
        int height = 0;
        std::vector<Shelf> shelves;

        /// The pixel's place in the page, from 0 to 1.
        Vec2 toUv(int x, int y, int width) const;
    };
    /// Where in its region's texture a picture's pixels go, with its clear border on a shared page.
    struct Slot {
        int x = 0;
        int y = 0;
    };
    struct Entry {
        Region region;
        int lastFrame = 0;
        bool ownsTexture = false;
        std::shared_ptr<const void> keepAlive;
        Slot slot;
    };
    struct KeyHash {
        size_t operator()(const Key& key) const { return std::hash<const void*>{}(key.source) * 31 + key.variant; }
    };

    const Region& place(const Key& key, Bitmap bitmap, Vec2 bearing, std::shared_ptr<const void> keepAlive, bool alone);
    Entry& allot(const Key& key, int width, int height, bool ownTexture);
    void write(const Entry& entry, Bitmap bitmap);
    TextureId createTexture(int width, int height);
    void destroyTexture(TextureId texture);
    Page& addPage(int height);
    /// Whether the shared pages hold pictures that the last frame did not draw.
    bool holdsUnshown() const;
    /// A page beyond those allowed lasts until the next frame starts over, so it need only take this picture.
    int nextPageHeight(int pictureHeight) const;
    std::optional<std::pair<Region, Slot>> pack(Page& page, int width, int height);

    std::unordered_map<Key, Entry, KeyHash> entries;
    std::vector<Page> pages;
    std::vector<TextureChange> changes;
    TextureId lastTexture = 0;
    int frame = 0;
    /// Enough for the first screens in a desktop window.
    int pageWidth = 1024;
    int pageHeight = 512;
    /// How many pages one frame needed after the last clearing.
    std::optional<size_t> pagesAllowed = 1;
    /// A page from before the last clearing, to be packed anew.
    std::optional<TextureId> sparePage;
    bool startedOverAtThisSize = false;
};

} // namespace zentiq::engine
