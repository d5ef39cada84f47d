/*
 * Checks which path DefaultStorePath builds from XDG_DATA_HOME and HOME: an absolute data folder
 * is used directly, an unset or relative one gives way to .local/share under the home folder, and
 * with neither a StoreError is thrown. EnvironmentSetting changes the variables of the whole
 * process for one scope, so each must be in place before the call.
 */
#include "platform/store/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/store/KeyValueStore.h"

namespace platform {
namespace {

// Sets or unsets one environment variable and puts it back as it was.
class EnvironmentSetting {
 public:
  EnvironmentSetting(const char* name, const std::optional<std::string>& value) : name_(name) {
    // The value is copied because a later setenv may invalidate getenv's pointer. A variable that
    // was unset leaves old_ without a value, so the destructor unsets it again.
    if (const char* old = std::getenv(name)) old_ = old;
    Apply(value);
  }
  ~EnvironmentSetting() { Apply(old_); }
  EnvironmentSetting(const EnvironmentSetting&) = delete;
  EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

 private:
  void Apply(const std::optional<std::string>& value) const {
    if (value)
      setenv(name_, value->c_str(), 1);
    else
      unsetenv(name_);
  }
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolderTest, StorePathFollowsTheUsersDataFolder) {
  const struct {
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    std::string expected;
  } cases[] = {
      {"/data", "/home/ada", "/data/scrappers/store.db"},
      {std::nullopt, "/home/ada", "/home/ada/.local/share/scrappers/store.db"},
      {"", "/home/ada", "/home/ada/.local/share/scrappers/store.db"},
      {"relative/data", "/home/ada", "/home/ada/.local/share/scrappers/store.db"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // Both guards end with each round, so no case sees the values of the one before.
    const EnvironmentSetting dataHome("XDG_DATA_HOME", c.dataHome);
    const EnvironmentSetting home("HOME", c.home);
    EXPECT_EQ(DefaultStorePath(), c.expected);
  }
}

TEST(DataFolderTest, NoDataFolderAndNoHomeIsAClearError) {
  const EnvironmentSetting dataHome("XDG_DATA_HOME", std::nullopt);
  const EnvironmentSetting home("HOME", "");
  EXPECT_THROW(DefaultStorePath(), StoreError);
}

}  // namespace
}  // namespace platform
