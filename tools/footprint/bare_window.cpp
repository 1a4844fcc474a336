// The yardstick for the game's start-up time and memory: a window of the same size that clears to one colour.

#include <SDL.h>

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Rect monitor{};
    SDL_GetDisplayUsableBounds(0, &monitor);
    const int height = SDL_min(monitor.h * 9 / 10, 1920);
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16,
                                          height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        return 1;
    SDL_Event event{};
    do {
        SDL_SetRenderDrawColor(renderer, 37, 22, 74, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    } while (SDL_WaitEvent(&event) && event.type != SDL_QUIT);
    SDL_Quit();
}
