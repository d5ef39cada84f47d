#pragma once

#include <SDL.h>

#include <span>

#include "frontend/draw/PicturePixels.h"

namespace frontend {

// Drawing straight onto the output of SDL's software renderer, which works on one thread and
// rotates a whole picture through new surfaces at every copy, however little of it shows. Each
// function draws within its clip only, so that threads can draw bands of rows of their own.

// A part of a picture as SDL_RenderCopyEx draws it: stretched onto `at`, flipped there, rotated
// `angle` degrees clockwise on the screen about `pivot` (from at's corner), and tinted and faded
// by `color`.
struct Placement {
  SDL_Rect part;
  SDL_Rect readable;  // the pixels that filtering may read: the part's picture, or its source rectangle
  SDL_FRect at;
  double angle;
  SDL_FPoint pivot;
  SDL_RendererFlip flip;
  SDL_Color color;
  bool opaque;  // every pixel of the picture covers fully
};

// Whether these functions can draw on the surface: 32 bits a pixel, laid out as ARGB8888 is.
bool CanDrawDirectlyOn(const SDL_Surface& output);

// The pixels a part can reach.
SDL_Rect ReachOf(const Placement& part);

// Blends parts of a picture over an opaque output. Rotated or stretched parts are sampled
// bilinearly; one at its picture's size on whole pixels is copied or blended pixel for pixel. An
// output pixel shows a part when its middle falls within the part, so that the parts of a picture
// drawn one by one cover each pixel once, as the whole picture does.
void DrawPicture(SDL_Surface& output, const SDL_Rect& clip, const PicturePixels& picture, std::span<const Placement> parts);

// Draws parts of a picture into a transparent picture, untinted and unfaded, to be drawn later
// with their tint and fading as DrawPicture would have drawn them.
void StorePicture(SDL_Surface& into, const SDL_Rect& clip, const PicturePixels& picture, std::span<const Placement> parts);

// Fills a rectangle with a colour, blended when it is see-through, on the pixels SDL would fill.
void FillRect(SDL_Surface& output, const SDL_Rect& clip, const SDL_FRect& rect, SDL_Color color);

}  // namespace frontend
