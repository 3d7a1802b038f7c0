// Where saved progress lives by default.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/prefs/PrefsPath.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace bm {
namespace {

// Sets or unsets an environment variable for one test and puts the old value back.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        // getenv points into the environment, which the next line changes, so the old value is
        // copied first. A variable that was not set leaves old_ empty, and the destructor then
        // unsets it again.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~EnvironmentVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(PrefsPathTest, TheStoreLivesInTheBruskmanFolderOfTheUserDataFolder) {
    test::TempFolder folder;
    const EnvironmentVariable dataHome("XDG_DATA_HOME", folder.path().string());
    EXPECT_EQ(userDataFolder(), (folder.path() / "bruskman").string());
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "bruskman"));
    EXPECT_EQ(defaultPrefsPath(), (folder.path() / "bruskman" / "prefs.db").string());
}

TEST(PrefsPathTest, WithoutXdgDataHomeTheFolderIsUnderTheHomeFolder) {
    test::TempFolder folder;
    const EnvironmentVariable dataHome("XDG_DATA_HOME", std::nullopt);
    // XDG_DATA_HOME is cleared as well because a value inherited from the shell would take the
    // place of HOME. Both variables are restored before folder is destroyed, as locals go in
    // reverse order.
    const EnvironmentVariable home("HOME", folder.path().string());
    EXPECT_EQ(userDataFolder(), (folder.path() / ".local/share/bruskman").string());
}

}  // namespace
}  // namespace bm
