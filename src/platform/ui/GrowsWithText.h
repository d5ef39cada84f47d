#pragma once

#include "platform/scene/Component.h"

namespace platform {

// A card that grows with the scene's text size: its own size, and the places, sizes and rounded
// corners of everything on it, follow the text size's factor from the 100% they were built at, so that its
// texts grow as far as the player asked and keep the room they had. Places are scaled where they
// stand, so a row mirrored for right-to-left text stays mirrored. Whoever holds the card (a
// FlowLayout) places it. A card as wide as its holder grows in height only,
// and its square icons and dots keep their size.
class GrowsWithText final : public ComponentOf<GrowsWithText> {
 public:
  bool widens = true;

  // Brings the card to the current text size.
  void Apply();
  void OnFrame() override { Apply(); }

 private:
  float factor_ = 1;
};

}  // namespace platform
