// The player's keys as the store keeps them: read at start, the defaults in place of anything
// that is not one key for each command, and which keys a command may not take.
#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "profile/ControlsController.h"
#include "support/GameFixture.h"

namespace scrappers {
namespace {

using platform::Key;
using platform::KeyBindings;

// Each row starts a new game with one stored text and compares the whole table of keys. A single
// bad entry discards the entire list, including the names that were fine, so a half-read table
// cannot arise.
TEST(ControlsTest, StoredKeysAreReadAtStartAndAnythingElseGivesTheDefaults) {
  KeyBindings::Table rebound = KeyBindings::Defaults();
  rebound[static_cast<std::size_t>(Key::Back)] = "Backspace";
  const std::string defaultsText = KeysToText(KeyBindings::Defaults());
  struct Case {
    const char* what;
    std::string stored;
    KeyBindings::Table expected;
    // Set where the stored text is rejected; having nothing stored is the normal first start and
    // logs no error.
    bool logged;
  };
  const Case cases[] = {
      {"none stored", "", KeyBindings::Defaults(), false},
      {"a rebound key", KeysToText(rebound), rebound, false},
      {"not JSON", "[\"Escape\"", KeyBindings::Defaults(), true},
      {"not a list", "{\"Back\": \"Escape\"}", KeyBindings::Defaults(), true},
      {"one key short", "[\"Escape\",\"Return\",\"Space\",\"PageUp\",\"PageDown\",\"1\",\"2\",\"3\",\"4\"]",
       KeyBindings::Defaults(), true},
      {"a key twice", "[\"Escape\",\"Escape\",\"Space\",\"PageUp\",\"PageDown\",\"1\",\"2\",\"3\",\"4\",\"F1\"]",
       KeyBindings::Defaults(), true},
      {"a key that moves the focus", "[\"Tab\",\"Return\",\"Space\",\"PageUp\",\"PageDown\",\"1\",\"2\",\"3\",\"4\",\"F1\"]",
       KeyBindings::Defaults(), true},
      {"an empty name", "[\"\",\"Return\",\"Space\",\"PageUp\",\"PageDown\",\"1\",\"2\",\"3\",\"4\",\"F1\"]",
       KeyBindings::Defaults(), true},
      {"a number for a name", "[27,\"Return\",\"Space\",\"PageUp\",\"PageDown\",\"1\",\"2\",\"3\",\"4\",\"F1\"]",
       KeyBindings::Defaults(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The keys are read during Start, so each case needs its own game, with the text put in the
    // store beforehand.
    testing::Game game;
    // An empty text stands for a key that was never written, not for an empty value in the store.
    if (!c.stored.empty()) game.services.store.SetString(kControlsKey, c.stored);
    game.Start();
    EXPECT_EQ(game.scene().Keys().All(), c.expected);
    EXPECT_EQ(!game.services.log.Errors().empty(), c.logged);
  }
}

// The key a command already has does not count as taken, so Escape is free for Back, and so is
// Backspace, which nobody holds. Return and "1" belong to other commands, while Tab, Up and F11
// are refused although no command has them.
TEST(ControlsTest, ACommandMayNotTakeAKeyTheGameKeepsOrThatAnotherHas) {
  const KeyBindings bindings;
  struct Case {
    Key command;
    const char* key;
    bool inUse;
  };
  for (const Case& c : {Case{Key::Back, "Escape", false}, Case{Key::Back, "Backspace", false},
                        Case{Key::Back, "Return", true}, Case{Key::Settings, "1", true}, Case{Key::Page1, "Tab", true},
                        Case{Key::Press, "Up", true}, Case{Key::Press, "F11", true}}) {
    EXPECT_EQ(KeyInUse(bindings, c.command, c.key), c.inUse) << c.key;
  }
}

}  // namespace
}  // namespace scrappers
