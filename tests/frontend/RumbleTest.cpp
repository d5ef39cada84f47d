// A rumble asked of the front end reaches every plugged pad that has motors, through SDL's
// virtual game controllers, and passes harmlessly over pads without motors or no pad at all.
#include <gtest/gtest.h>

#include <SDL.h>

#include "frontend/Headless.h"
#include "platform/input/Haptics.h"

namespace frontend {
namespace {

struct Motors {
  int calls = 0;
  Uint16 low = 0;
  Uint16 high = 0;
};

int Felt(void* userdata, Uint16 low, Uint16 high) {
  auto& motors = *static_cast<Motors*>(userdata);
  ++motors.calls;
  motors.low = low;
  motors.high = high;
  return 0;
}

// A virtual controller, with motors when given where to report them.
class VirtualPad {
 public:
  explicit VirtualPad(Motors* motors) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.userdata = motors;
    if (motors) desc.Rumble = &Felt;
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    if (index_ >= 0) stick_ = SDL_JoystickOpen(index_);
  }
  ~VirtualPad() {
    if (stick_) SDL_JoystickClose(stick_);
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
  }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool Plugged() const { return stick_ != nullptr; }

 private:
  int index_ = -1;
  SDL_Joystick* stick_ = nullptr;
};

class RumbleTest : public ::testing::Test {
 protected:
  void Pump() {
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event)) h.front.HandleEvent(h.scene, event);
  }
  platform::Haptics& haptics() { return *h.scene.Engine().haptics; }

  Headless h;
};

TEST_F(RumbleTest, EveryPadWithMotorsRumblesAndOthersArePassedOver) {
  haptics().Rumble(1, 0.5);  // no pad yet: nothing happens

  Motors motors;
  VirtualPad withMotors(&motors);
  VirtualPad without(nullptr);
  ASSERT_TRUE(withMotors.Plugged() && without.Plugged()) << SDL_GetError();
  Pump();
  ASSERT_EQ(h.front.Pads().Count(), 2u);

  haptics().Rumble(0.5f, 0.3);
  EXPECT_EQ(motors.calls, 1);
  EXPECT_NEAR(motors.low, 0x7FFF, 1);
  EXPECT_EQ(motors.high, motors.low);

  haptics().Rumble(3, 0.3);  // more than full strength reads as full
  EXPECT_EQ(motors.low, 0xFFFF);
}

}  // namespace
}  // namespace frontend
