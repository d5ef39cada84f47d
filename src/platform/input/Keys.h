#pragma once

namespace platform {

// What a key or a pad button asks of the game. The front end turns the player's keys into these:
// those from Back to Settings through the keys the player chose (KeyBindings), the digits as they
// stand, for the games that answer the number keys themselves.
enum class Key {
  Back,
  Press,
  Advance,
  PreviousPage,
  NextPage,
  Page1,
  Page2,
  Page3,
  Page4,
  Settings,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9
};

// The commands a player gives a key of their choice: Back to Settings.
inline constexpr int kBindableKeys = static_cast<int>(Key::Settings) + 1;

// The digit key of a number from 1 to 9.
constexpr Key DigitKey(int digit) { return static_cast<Key>(static_cast<int>(Key::Digit1) + digit - 1); }
// The command of the page from 1 to 4.
constexpr Key PageKey(int page) { return static_cast<Key>(static_cast<int>(Key::Page1) + page - 1); }

}  // namespace platform
