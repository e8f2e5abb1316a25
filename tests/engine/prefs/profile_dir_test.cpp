// Tests of src/engine/prefs/profile_dir.h: The name of the prefs file inside a profile folder.

#include "engine/prefs/profile_dir.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace velmora {
namespace {

// Sets (or with nullptr unsets) an environment variable for one test and puts it back afterwards.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copies the old value before anything changes, since setenv or unsetenv can invalidate
        // the pointer getenv returned. old_ stays empty if the variable was unset, which keeps
        // that state apart from one set to an empty string.
        if (const char* old = ::getenv(name))
            old_ = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Held as a bare pointer and read again in the destructor, so the name must outlive the
    // object; the string literals used here do.
    const char* name_;
    std::optional<std::string> old_;
};

struct ProfileDirCase {
    const char* name;
    // nullptr leaves the variable unset, while "" sets it to an empty value; the two are separate
    // cases.
    const char* xdg_data_home;
    const char* home;
    const char* expected;
};
// Found by GoogleTest through the struct's namespace, so a failing case is printed by its name.
void PrintTo(const ProfileDirCase& c, std::ostream* out) {
    *out << c.name;
}

class ProfileDirTest : public ::testing::TestWithParam<ProfileDirCase> {};

TEST_P(ProfileDirTest, FollowsTheUsersDataFolder) {
    const ScopedEnv xdg("XDG_DATA_HOME", GetParam().xdg_data_home);
    // Both variables must be in place before default_profile_dir() is called, and both are
    // restored at the end of the scope even if the expectation fails.
    const ScopedEnv home("HOME", GetParam().home);
    EXPECT_EQ(default_profile_dir(), std::filesystem::path(GetParam().expected));
}

// Only the absolute "/data/suster" is expected to win over HOME; unset, empty and the relative
// "data" all lead to /home/suster/.local/share/velmora.
INSTANTIATE_TEST_SUITE_P(
    Environments, ProfileDirTest,
    ::testing::Values(ProfileDirCase{"xdg_set", "/data/suster", "/home/suster", "/data/suster/velmora"},
                      ProfileDirCase{"xdg_unset", nullptr, "/home/suster",
                                     "/home/suster/.local/share/velmora"},
                      ProfileDirCase{"xdg_empty", "", "/home/suster", "/home/suster/.local/share/velmora"},
                      ProfileDirCase{"xdg_relative_is_ignored", "data", "/home/suster",
                                     "/home/suster/.local/share/velmora"}));

TEST(ProfileDirWithoutHomeTest, FallsBackToTheAccountsHomeFolder) {
    const ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    const ScopedEnv home("HOME", nullptr);
    const passwd* account = ::getpwuid(::getuid());
    // An account without a usable home folder leaves nothing absolute to build on, so the expected
    // result is a bare relative name.
    if (account == nullptr || account->pw_dir == nullptr || account->pw_dir[0] == '\0') {
        EXPECT_EQ(default_profile_dir(), std::filesystem::path("velmora-profile"));
    } else {
        EXPECT_EQ(default_profile_dir(), std::filesystem::path(account->pw_dir) / ".local/share/velmora");
    }
}

}  // namespace
}  // namespace velmora
