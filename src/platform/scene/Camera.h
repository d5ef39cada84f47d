#pragma once

#include "platform/scene/Math.h"

namespace platform {

// An orthographic camera over the world: `halfHeight` world units above and below its
// position fill the screen. Screen positions are pixels, origin top left, y down.
struct Camera {
  Vec2 position;
  float halfHeight = 10;
  Vec2 screenSize{1080, 1920};

  float PixelsPerUnit() const { return screenSize.y / (2 * halfHeight); }
  Vec3 ScreenToWorld(Vec2 screen) const {
    const float ppu = PixelsPerUnit();
    return {position.x + (screen.x - screenSize.x / 2) / ppu,
            position.y - (screen.y - screenSize.y / 2) / ppu, 0};
  }
  Vec2 WorldToScreen(Vec2 world) const {
    const float ppu = PixelsPerUnit();
    return {(world.x - position.x) * ppu + screenSize.x / 2,
            screenSize.y / 2 - (world.y - position.y) * ppu};
  }
};

}  // namespace platform
