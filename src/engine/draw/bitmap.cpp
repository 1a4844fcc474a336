/*
 * Turns PNG and JPG bytes into pixel buffers and back through SDL and SDL_image. Decoding checks
 * signature, stated size and end mark before the library parses the bytes, then the surface is
 * copied into tightly packed RGBA rows. Encoding lends the pixels to a surface and writes to a
 * memory stream, with the format chosen by a callable. A failed decode gives nothing, while a
 * failed encode throws with SDL's error text.
 */
#include "engine/draw/bitmap.h"

#include "engine/draw/sdl.h"

#include <SDL_image.h>

#include <cstring>
#include <stdexcept>

namespace zentiq::engine {
namespace {

constexpr uint32_t longestSide = 4096;

// Bytes past the end are left out rather than read, so callers need not check offsets first. The
// bytes 00 00 01 00 give 256.
uint32_t bigEndian(std::string_view bytes, size_t at, size_t count) {
    uint32_t value = 0;
    for (size_t i = at; i < at + count && i < bytes.size(); ++i)
        value = value << 8 | static_cast<uint8_t>(bytes[i]);
    return value;
}

// The size is read from the header first, so that a few hostile bytes cannot ask for gigabytes.
bool isWholeSmallPng(std::string_view bytes) {
    // Width and height sit at 16 and 20, after the signature (8), the first chunk's length (4) and
    // its type (4).
    return bytes.starts_with("\x89PNG\r\n\x1A\n") && bytes.rfind("IEND") != std::string_view::npos &&
           bigEndian(bytes, 16, 4) <= longestSide && bigEndian(bytes, 20, 4) <= longestSide;
}

bool isWholeSmallJpg(std::string_view bytes) {
    if (!bytes.starts_with("\xFF\xD8"))
        return false;
    // A segment's length counts its own two bytes but not the marker's, hence the 2 added. That
    // also moves the loop on when the length is 0.
    for (size_t at = 2; at < bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const uint32_t marker = bigEndian(bytes, at, 2);
        // These frame headers hold the height, then the width, after marker, length and one byte
        // of precision.
        if (marker >= 0xFFC0 && marker <= 0xFFC2)
            return bigEndian(bytes, at + 5, 2) <= longestSide && bigEndian(bytes, at + 7, 2) <= longestSide &&
                   bytes.find("\xFF\xD9", at) != std::string_view::npos;
    }
    return false;
}

template <class Save>
std::string encode(const Bitmap& bitmap, Save save) {
    // The surface borrows the bitmap's pixels, so the bitmap must outlive it.
    const sdl::Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.pixels.data()),
                                                                  bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                                                  SDL_PIXELFORMAT_RGBA32));
    // Noise does not compress, and the headers come on top.
    std::string bytes(bitmap.pixels.size() + bitmap.pixels.size() / 8 + 4096, '\0');
    const sdl::Pointer<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    if (!surface || save(surface.get(), stream.get()) != 0)
        sdl::fail("Cannot encode a picture");
    bytes.resize(static_cast<size_t>(SDL_RWtell(stream.get())));
    return bytes;
}

} // namespace

Bitmap sdl::toBitmap(Surface surface) {
    // A failed conversion leaves the surface null, which ends as an empty bitmap below.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return {};
    const auto rowBytes = static_cast<size_t>(surface->w) * 4;
    Bitmap bitmap{surface->w, surface->h, std::vector<uint8_t>(rowBytes * surface->h)};
    // Copied row by row because a surface's pitch may be wider than its pixels.
    for (ptrdiff_t y = 0; y < surface->h; ++y)
        std::memcpy(bitmap.pixels.data() + y * rowBytes, static_cast<uint8_t*>(surface->pixels) + y * surface->pitch,
                    rowBytes);
    return bitmap;
}

void sdl::fail(std::string_view what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

std::optional<Bitmap> Bitmap::decode(std::string_view bytes) {
    if (!isWholeSmallPng(bytes) && !isWholeSmallJpg(bytes))
        return std::nullopt;
    Bitmap bitmap =
        sdl::toBitmap(sdl::Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)));
    return bitmap.empty() ? std::nullopt : std::optional(std::move(bitmap));
}

std::string Bitmap::toPng() const {
    return encode(*this, [](SDL_Surface* surface, SDL_RWops* to) { return IMG_SavePNG_RW(surface, to, 0); });
}

std::string Bitmap::toJpg(int quality) const {
    return encode(*this, [=](SDL_Surface* surface, SDL_RWops* to) { return IMG_SaveJPG_RW(surface, to, 0, quality); });
}

Bitmap Bitmap::rounded(float radius) const {
    Bitmap copy = *this;
    radius = std::min({radius, size().x / 2, size().y / 2});
    const Rect core = Rect{{}, size()}.inset(Insets::all(radius));
    auto pixel = copy.pixels.begin();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, pixel += 4) {
            const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Fades over one pixel across the arc: with a radius of 10, a centre 9.5 from the core
            // keeps its alpha, 10 halves it and 10.5 clears it.
            const float cover = std::clamp(radius + 0.5f - distance(core.nearest(centre), centre), 0.0f, 1.0f);
            pixel[3] = static_cast<uint8_t>(static_cast<float>(pixel[3]) * cover);
        }
    return copy;
}

} // namespace zentiq::engine
