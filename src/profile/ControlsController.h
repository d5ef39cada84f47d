#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/KeyBindings.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Label;
class SceneObject;
}  // namespace platform

namespace scrappers {

class GameManager;

// The store key of the player's keys: a setting of this machine's player, kept beside the save
// record as the reduced-motion switch is.
inline constexpr const char* kControlsKey = "Controls";

// The keys as the store keeps them: a JSON array of the key names, in the order of the commands.
std::string KeysToText(const platform::KeyBindings::Table& keys);
// The keys a stored text names; none when it is not such an array, or when it gives a key twice,
// leaves one out or gives one no command may take.
std::optional<platform::KeyBindings::Table> KeysFromText(std::string_view text);
// Whether a key cannot be given to `command`: no command may take it, or another command has it.
bool KeyInUse(const platform::KeyBindings& bindings, platform::Key command, std::string_view keyName);

// The controls panel: each command a key gives, with its key. Choosing a command takes the next
// key pressed for it, unless that key is already used; "Default" puts every key back. Each change
// is stored at once, and the stored keys are read at start.
class ControlsController final : public platform::ComponentOf<ControlsController> {
 public:
  platform::Ref<GameManager> GM;
  platform::Ref<platform::SceneObject> Panel;
  // One each per command, in the order of the commands: its name and the text of its key.
  std::vector<platform::Ref<platform::Label>> Captions;
  std::vector<platform::Ref<platform::Label>> KeyTexts;

  void Choose(platform::Key command);
  void Default();
  // Reads the stored keys; the defaults when there are none or they cannot be read.
  void ReadStored();
  void OnCreate() override { ReadStored(); }
  void OnFrame() override;

 private:
  void Take(platform::Key command, const std::string& keyName);
  void Store();
  std::optional<platform::Key> choosing_;
};

}  // namespace scrappers
