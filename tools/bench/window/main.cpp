#include <SDL.h>
#include <fmt/format.h>

#include "engine/host/Process.h"

// The yardstick for the game's start: a bare window with a renderer, opened as the game opens its own, and the time
// and memory that it takes to show one frame.

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fmt::print(stderr, "there is no display to open a window on: {}\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        fmt::print(stderr, "the window cannot be drawn in: {}\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_PumpEvents();
    SDL_SetRenderDrawColor(renderer, 20, 16, 24, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    fmt::print("first frame: {:.3f} s after the start, {:.1f} MiB\n", Engine::SecondsSinceProcessStart(),
               static_cast<double>(Engine::ResidentBytes()) / (1024.0 * 1024.0));

    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
