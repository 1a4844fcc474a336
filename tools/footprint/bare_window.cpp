// The yardstick for the game's start-up time, memory and drawing: a window of the same size that clears to one colour.
//
//     bare-window              clears once, then waits for input, like a still screen
//     bare-window --layers N   clears and blends N layers over the whole window every frame, 60 times a second,
//                              through the renderer and the textured triangles that the game draws with

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace {

constexpr double frameSeconds = 1.0 / 60;
constexpr int layerSide = 64;

double realSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void clear(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 37, 22, 74, 255);
    SDL_RenderClear(renderer);
}

/// A half-clear picture, so that every pixel of the layer is blended.
SDL_Texture* layerTexture(SDL_Renderer* renderer) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, layerSide, layerSide);
    std::array<Uint8, 4 * layerSide * layerSide> pixels{};
    for (size_t i = 0; i < pixels.size(); i += 4) {
        const auto shade = static_cast<Uint8>(i / 4 % layerSide * 4);
        pixels[i] = shade;
        pixels[i + 1] = 96;
        pixels[i + 2] = static_cast<Uint8>(255 - shade);
        pixels[i + 3] = 128;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 4 * layerSide);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void drawLayer(SDL_Renderer* renderer, SDL_Texture* texture, int layer) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    const SDL_Color tint{255, 255, 255, static_cast<Uint8>(layer % 2 ? 160 : 255)};
    const std::array<SDL_Vertex, 4> corners{
        {{{0, 0}, tint, {0, 0}}, {{w, 0}, tint, {1, 0}}, {{w, h}, tint, {1, 1}}, {{0, h}, tint, {0, 1}}}};
    constexpr std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, corners.data(), corners.size(), indices.data(), indices.size());
}

/// Paced as the game paces itself where presenting does not wait for the monitor.
void redrawEveryFrame(SDL_Renderer* renderer, int layers) {
    SDL_Texture* texture = layerTexture(renderer);
    for (bool open = true; open;) {
        const double start = realSeconds();
        clear(renderer);
        for (int layer = 0; layer < layers; ++layer)
            drawLayer(renderer, texture, layer);
        SDL_RenderPresent(renderer);
        for (SDL_Event event; SDL_PollEvent(&event);)
            open = open && event.type != SDL_QUIT;
        if (const double spare = start + frameSeconds - realSeconds(); spare > 0.002)
            SDL_Delay(static_cast<Uint32>(spare * 1000));
    }
    SDL_DestroyTexture(texture);
}

} // namespace

int main(int argc, char** argv) {
    const int layers = argc == 3 && std::strcmp(argv[1], "--layers") == 0 ? std::atoi(argv[2]) : 0;
    if (layers > 0) {
        // The renderer that the game asks for, so that both pay the same for a pixel.
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "opengles2", SDL_HINT_DEFAULT);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    }
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Rect monitor{};
    SDL_GetDisplayUsableBounds(0, &monitor);
    const int height = SDL_min(monitor.h * 9 / 10, 1920);
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16,
                                          height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        return 1;
    if (layers > 0) {
        redrawEveryFrame(renderer, layers);
    } else {
        SDL_Event event{};
        do {
            clear(renderer);
            SDL_RenderPresent(renderer);
        } while (SDL_WaitEvent(&event) && event.type != SDL_QUIT);
    }
    SDL_Quit();
}
