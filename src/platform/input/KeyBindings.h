#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/input/Keys.h"

namespace platform {

// Which key gives each command a player can rebind, by the name the front end gives the key
// ("Escape", "Return", "PageDown", "Q"), and the wait for the next key when the player is choosing
// one: while it waits, a key pressed is offered here instead of giving its command.
class KeyBindings {
 public:
  KeyBindings() : keys_(Defaults()) {}

  using Table = std::array<std::string, kBindableKeys>;
  // The keys a new player has.
  static Table Defaults();
  // Keys no command may take: those that move the focus, and F11, which fills the screen.
  static bool Reserved(std::string_view keyName);

  const std::string& KeyOf(Key command) const { return keys_[static_cast<std::size_t>(command)]; }
  void Set(Key command, std::string keyName) { keys_[static_cast<std::size_t>(command)] = std::move(keyName); }
  const Table& All() const { return keys_; }
  void SetAll(Table keys) { keys_ = std::move(keys); }
  // The command a key gives, if any.
  std::optional<Key> CommandOf(std::string_view keyName) const;

  // Waits for the next key, to bind it to `command`.
  void Await(Key command) {
    awaited_ = command;
    offered_.reset();
  }
  void StopWaiting() { awaited_.reset(); }
  std::optional<Key> Awaited() const { return awaited_; }
  // The front end hands over the key pressed while waiting; the wait ends.
  void Offer(std::string keyName) {
    offered_ = std::move(keyName);
    awaited_.reset();
  }
  // The key offered, once.
  std::optional<std::string> TakeOffer() { return std::exchange(offered_, std::nullopt); }

 private:
  Table keys_;
  std::optional<Key> awaited_;
  std::optional<std::string> offered_;
};

}  // namespace platform
