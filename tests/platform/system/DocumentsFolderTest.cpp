/*
 * Checks where the documents folder is found: in XDG_DOCUMENTS_DIR, then in user-dirs.dirs, then
 * in the home folder, and nowhere when neither variable is set. Each case builds a temporary home
 * and points the environment at it through Variable objects, which put the old values back at the
 * end of the case.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "platform/system/DocumentsFolder.h"
#include "support/TempFolder.h"

namespace {

// Sets the variable for the test's length (unset when the value is null), as it was after.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    // Copied, because the setenv below may invalidate the pointer that getenv returned.
    if (const char* was = std::getenv(name)) was_ = was;
    if (value) setenv(name, value, 1);
    else unsetenv(name);
  }
  ~Variable() {
    if (was_) setenv(name_, was_->c_str(), 1);
    else unsetenv(name_);
  }
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive the object, as a string literal does.
  const char* name_;
  std::optional<std::string> was_;
};

struct Case {
  const char* what;
  const char* documents;  // XDG_DOCUMENTS_DIR
  const char* userDirs;   // the XDG_DOCUMENTS_DIR line of user-dirs.dirs, or none
  const char* expected;   // under the home folder; null: the value as given
};

TEST(DocumentsFolderTest, TheXdgVariableThenUserDirsThenHome) {
  const Case cases[] = {
      {"the variable", "/srv/papers", nullptr, nullptr},
      {"a relative variable counts as unset", "papers", nullptr, ""},
      {"user-dirs.dirs under home", nullptr, R"(XDG_DOCUMENTS_DIR="$HOME/Dokumente")", "Dokumente"},
      {"user-dirs.dirs, absolute", nullptr, R"(XDG_DOCUMENTS_DIR="/data/docs")", nullptr},
      {"nothing named: home", nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::TempFolder home;
    std::filesystem::create_directories(home / ".config");
    if (c.userDirs) std::ofstream(home / ".config" / "user-dirs.dirs") << "# written by a test\n" << c.userDirs << "\n";
    const Variable homeVariable("HOME", home.Path().c_str());
    // Unset, so that the lookup falls back to .config under the temporary home, not to a folder of
    // whoever runs the tests.
    const Variable config("XDG_CONFIG_HOME", nullptr);
    const Variable documents("XDG_DOCUMENTS_DIR", c.documents);
    const std::optional<std::filesystem::path> found = platform::DocumentsFolder();
    ASSERT_TRUE(found);
    if (c.expected) {
      // The home path is compared by itself, since joining it with an empty path would add a
      // trailing separator and make the paths unequal.
      EXPECT_EQ(*found, *c.expected ? home / c.expected : home.Path());
    } else {
      EXPECT_EQ(*found, c.documents ? std::filesystem::path(c.documents) : std::filesystem::path("/data/docs"));
    }
  }
  const Variable noHome("HOME", nullptr);
  const Variable noDocuments("XDG_DOCUMENTS_DIR", nullptr);
  EXPECT_FALSE(platform::DocumentsFolder());
}

}  // namespace
