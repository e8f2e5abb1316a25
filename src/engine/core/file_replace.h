// Replaces `file` by a regular file holding `bytes` so that, whatever moment the process dies.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// Replaces `file` by a regular file holding `bytes` so that, whatever moment the process dies, `file`
// holds either its old contents or all of `bytes`: they go to `<file>.tmp`, created afresh (never
// through a link or an existing file planted there), synced, renamed over `file`, and the folder is
// synced. Plain POSIX calls, so it works on any file system that has them. Returns the reason on
// failure; `file` is then untouched and no `<file>.tmp` is left.
std::optional<std::string> replace_file_durably(const std::filesystem::path& file, std::string_view bytes);

// The name of the unfinished write of `file`: `<file>.tmp`.
std::filesystem::path temporary_file_of(const std::filesystem::path& file);

// Writes `bytes` to `file` as it is (a device, a pipe: what cannot be replaced by renaming), checking
// that every byte went out. Returns the reason on failure.
std::optional<std::string> write_into_file(const std::filesystem::path& file, std::string_view bytes);

// The whole output of a program's file (a picture, a record): `file` replaced durably when it is a
// regular file or does not exist yet, written into as it is otherwise (/dev/stdout, a pipe).
std::optional<std::string> save_output_file(const std::filesystem::path& file, std::string_view bytes);

}  // namespace velmora
