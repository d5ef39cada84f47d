#pragma once

#include "platform/ads/AdvertisingLayer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

// Makes room for the banner strip: while it shows, the object gives up `room` at its bottom
// edge, so the banner covers nothing of it.
class BannerRoom final : public ComponentOf<BannerRoom> {
 public:
  Ref<AdvertisingLayer> layer;
  float room = 0;

  void OnFrame() override;
  bool Shrunk() const { return shrunk_; }

 private:
  bool shrunk_ = false;
};

}  // namespace platform
