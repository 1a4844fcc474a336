#pragma once

#include "engine/draw/bitmap.h"

#include <SDL.h>

#include <memory>

/// Ownership for SDL's objects. Only the engine's own source files include this.
namespace zentiq::engine::sdl {

template <auto Free>
struct Deleter {
    void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using Pointer = std::unique_ptr<T, Deleter<Free>>;

using Surface = Pointer<SDL_Surface, SDL_FreeSurface>;
using Texture = Pointer<SDL_Texture, SDL_DestroyTexture>;

/// Empty for a null surface.
Bitmap toBitmap(Surface surface);
/// Throws with SDL's reason.
[[noreturn]] void fail(std::string_view what);

} // namespace zentiq::engine::sdl
