// The name of the prefs file inside a profile folder.
#pragma once

#include <filesystem>

namespace velmora {

// The name of the prefs file inside a profile folder.
inline constexpr const char* kPrefsFileName = "prefs.json";

// The per-user folder that holds the player's progress and settings:
// Linux: $XDG_DATA_HOME/velmora, or ~/.local/share/velmora when that is unset.
// Android: the application's private files folder.
std::filesystem::path default_profile_dir();

#ifdef __ANDROID__
// The Android front end passes the activity's files folder here at start-up.
void set_android_files_dir(std::filesystem::path dir);
#endif

}  // namespace velmora
