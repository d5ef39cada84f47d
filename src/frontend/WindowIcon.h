#pragma once

#include <SDL.h>

#include "art/pictures/PictureGenerator.h"

namespace frontend {

// Gives the window the game's icon, drawn by the same picture code as the menu entry's, so the
// window list and the task bar show the game rather than a blank.
void SetWindowIcon(SDL_Window* window, const art::PictureGenerator& pictures);

}  // namespace frontend
