// The least an SDL program does to show its first frame: open a window with a renderer, clear
// it, present it, say so, and quit. The game's start-up is measured against it. With
// --software, the renderer is the one the game picks where there is no graphics device: SDL's
// software renderer drawing on the window's surface.
#include <SDL.h>

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
  const bool software = argc > 1 && std::string_view(argv[1]) == "--software";
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960,
                                        SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : 0) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 16, 24, 52, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::printf("1 frames drawn\n");
  std::fflush(stdout);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
