#pragma once

#include "engine/draw/atlas.h"
#include "engine/draw/raster_threads.h"
#include "engine/draw/sprite.h"

#include <map>

namespace zentiq::engine {

class Fonts;

struct SpriteSource {
    Sprite::Kind kind = Sprite::Kind::Svg;
    /// The SVG's text, or the characters that the font draws. Empty when the file is missing.
    std::string content;
    /// In canvas units.
    Vec2 size;
    /// Above 0, the longest side that a raster of it needs: a picture with no edges, such as a glow, looks the same
    /// stretched from a small one, and is spared rasterising anew at every size that it grows through. It gets a
    /// texture of its own.
    float largestRaster = 0;
};

/// Reads sprites and rasterises each at the few sizes it is really shown at.
class SpriteLibrary {
public:
    SpriteLibrary(Fonts& fonts, Atlas& atlas, RasterThreads& threads) : fonts(fonts), atlas(atlas), threads(threads) {}

    /// A missing file is reported as a fault, once, and draws nothing.
    const SpriteSource& source(Sprite sprite);
    /// The picture with at least `density` pixels to one of its units. While pictures are put aside, an SVG that is
    /// new gets its room in the atlas at once, and its pixels from `rasterisePutAside` before the frame is drawn.
    const Region& region(const SpriteSource& source, float density);
    Bitmap rasterise(const SpriteSource& source, float density);

    /// A frame that shows several new pictures rasterises them side by side once it is painted: a screen that opens
    /// then costs its largest picture rather than all of them.
    class PuttingAside {
    public:
        explicit PuttingAside(SpriteLibrary& sprites) : sprites(sprites) { sprites.setPuttingAside(true); }
        ~PuttingAside() { sprites.setPuttingAside(false); }
        PuttingAside(const PuttingAside&) = delete;
        PuttingAside& operator=(const PuttingAside&) = delete;

    private:
        SpriteLibrary& sprites;
    };
    /// Rasterises what was put aside, glyphs among it, on several threads, into the room kept for each. False if
    /// there was nothing.
    bool rasterisePutAside();

private:
    struct Wanted {
        const SpriteSource* source = nullptr;
        Atlas::Key key;
        float density = 0;
    };

    const Region& place(const SpriteSource& source, const Atlas::Key& key, Bitmap picture);
    void setPuttingAside(bool putAside);

    Fonts& fonts;
    Atlas& atlas;
    RasterThreads& threads;
    std::map<std::pair<Sprite::Kind, std::string>, SpriteSource> sources;
    bool puttingAside = false;
    std::vector<Wanted> putAside;
};

} // namespace zentiq::engine
