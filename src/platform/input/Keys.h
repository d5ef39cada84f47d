#pragma once

namespace platform {

// The keys the game answers; the front end maps its keyboard onto them.
enum class Key { Escape, Enter, Space, Left, Right, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9 };

// The digit key of a number from 1 to 9.
constexpr Key DigitKey(int digit) { return static_cast<Key>(static_cast<int>(Key::Digit1) + digit - 1); }

}  // namespace platform
