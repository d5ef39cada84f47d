#pragma once

#include <SDL.h>

#include <algorithm>

#include "platform/scene/Camera.h"
#include "platform/scene/Math.h"

namespace frontend {

// Where the portrait design area sits in the output: as large as fits, centred, with bars on
// the sides that are too long. Output positions are pixels of the renderer, origin top left.
struct Viewport {
  platform::Vec2 design;  // the scene camera's screen size
  float scale = 1;
  platform::Vec2 offset;

  static Viewport Fit(int outputWidth, int outputHeight, platform::Vec2 design) {
    Viewport v;
    v.design = design;
    v.scale = std::min(static_cast<float>(outputWidth) / design.x, static_cast<float>(outputHeight) / design.y);
    v.offset = {(static_cast<float>(outputWidth) - design.x * v.scale) / 2,
                (static_cast<float>(outputHeight) - design.y * v.scale) / 2};
    return v;
  }

  platform::Vec2 ToDesign(platform::Vec2 output) const {
    return {(output.x - offset.x) / scale, (output.y - offset.y) / scale};
  }
  platform::Vec2 ToOutput(platform::Vec2 designPoint) const {
    return {designPoint.x * scale + offset.x, designPoint.y * scale + offset.y};
  }
  SDL_Rect DesignArea() const {
    const int left = static_cast<int>(offset.x + 0.5f);
    const int top = static_cast<int>(offset.y + 0.5f);
    return {left, top, static_cast<int>(offset.x + design.x * scale + 0.5f) - left,
            static_cast<int>(offset.y + design.y * scale + 0.5f) - top};
  }

  // World units to output pixels through the camera: y flips, since the world's y is up.
  platform::Affine WorldToOutput(const platform::Camera& camera) const {
    const float ppu = camera.PixelsPerUnit() * scale;
    return {ppu,
            0,
            0,
            -ppu,
            (camera.screenSize.x / 2 - camera.position.x * camera.PixelsPerUnit()) * scale + offset.x,
            (camera.screenSize.y / 2 + camera.position.y * camera.PixelsPerUnit()) * scale + offset.y};
  }
};

}  // namespace frontend
