// What reading the progress file found.

#include "engine/prefs/prefs_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <map>
#include <system_error>

#include "engine/core/file_replace.h"

namespace velmora::prefs_file {
namespace {

namespace fs = std::filesystem;

std::string errno_message(int error) {
    return std::generic_category().message(error);
}

// Appends to the whole name instead of replacing the extension, so `prefs.json` with `.corrupt.2`
// becomes `prefs.json.corrupt.2`.
fs::path with_suffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// A bare file name has an empty parent path, which cannot be listed as a folder, so the working
// folder is named explicitly.
fs::path folder_of(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

std::string kind_of(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISLNK(mode))
        return "a link";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "not a regular file";
}

// The kind goes into `error` as a noun phrase, because Prefs::load puts "it is " in front of it.
Contents not_regular(mode_t mode) {
    return {Contents::Found::not_regular, {}, kind_of(mode)};
}

Contents unreadable(int error) {
    return {Contents::Found::unreadable, {}, errno_message(error)};
}

// The kept copies `<file>.corrupt.N` in the file's folder, by N.
std::map<std::uint64_t, fs::path> numbered_copies(const fs::path& file) {
    std::map<std::uint64_t, fs::path> copies;
    const std::string prefix = file.filename().string() + ".corrupt.";
    std::error_code ec;
    // With `ec` passed, a folder that cannot be opened gives an empty loop instead of an
    // exception, and so no copies.
    for (const auto& entry : fs::directory_iterator(folder_of(file), ec)) {
        const std::string name = entry.path().filename().string();
        // The `<=` also drops a name that ends right after the prefix, so `*begin` below is always
        // a character of the name.
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        std::uint64_t number = 0;
        const char* begin = name.data() + prefix.size();
        const char* end = name.data() + name.size();
        const auto [stop, problem] = std::from_chars(begin, end, number);
        // The whole tail must be a number that fits 64 bits: "12" counts, while "12.bak" stops
        // early and is left out, so set_aside never deletes it.
        if (problem == std::errc() && stop == end && *begin != '+' && *begin != '-')
            copies.emplace(number, entry.path());
    }
    return copies;
}

}  // namespace

fs::path temporary_of(const fs::path& file) {
    return temporary_file_of(file);
}

Contents read(const fs::path& file) {
    struct stat before {};
    if (::lstat(file.c_str(), &before) != 0) {
        // ENOTDIR means that a parent in the path is not a folder, so the file cannot exist
        // either.
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        return unreadable(errno);
    }
    // Checked before opening: opening a named pipe for reading waits for a writer, and opening a
    // device can do things of its own.
    if (!S_ISREG(before.st_mode))
        return not_regular(before.st_mode);
    // The name can change hands after the lstat: O_NONBLOCK keeps a pipe put there from stalling
    // the open, and O_NOFOLLOW makes a link fail with ELOOP.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP)
            return not_regular(S_IFLNK);
        return unreadable(errno);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // Swapped for something else since the look above.
        const mode_t mode = info.st_mode;
        ::close(fd);
        return not_regular(mode);
    }
    Contents contents{Contents::Found::text, {}, {}};
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // Saved first, since close may overwrite errno.
            const int error = errno;
            ::close(fd);
            return unreadable(error);
        }
        contents.text.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return contents;
}

std::string remove_unfinished_write(const fs::path& file) {
    const fs::path tmp = temporary_of(file);
    struct stat info {};
    if (::lstat(tmp.c_str(), &info) != 0)
        return "";
    // rmdir removes only an empty folder; one with contents stays and is reported below.
    if ((S_ISDIR(info.st_mode) ? ::rmdir(tmp.c_str()) : ::unlink(tmp.c_str())) == 0)
        return "prefs: removed the unfinished write " + tmp.string();
    return "prefs: cannot remove the unfinished write " + tmp.string() + ": " + errno_message(errno);
}

std::vector<fs::path> set_aside_copies(const fs::path& file) {
    std::vector<fs::path> paths;
    // The map orders by number, not by text, so copy 10 comes after copy 9.
    for (const auto& [number, path] : numbered_copies(file))
        paths.push_back(path);
    return paths;
}

std::optional<fs::path> set_aside(const fs::path& file, int kept, std::string& error) {
    const auto copies = numbered_copies(file);
    std::uint64_t number = copies.empty() ? 1 : copies.rbegin()->first + 1;
    fs::path aside = with_suffix(file, ".corrupt." + std::to_string(number));
    // Never over something already there, whatever made it.
    struct stat info {};
    // rename would silently replace an existing file, so the number climbs until the name is free.
    // This also covers a folder that could not be listed, where counting starts at 1.
    while (::lstat(aside.c_str(), &info) == 0)
        aside = with_suffix(file, ".corrupt." + std::to_string(++number));
    // Failing here returns before the pruning below, so no older copy is lost unless a new one was
    // made.
    if (::rename(file.c_str(), aside.c_str()) != 0) {
        error = errno_message(errno);
        return std::nullopt;
    }
    for (const auto& [older, path] : copies) {
        // Goes by number, not by count: with `kept` 5 and new number 7, copies 1 and 2 go and 3 to
        // 7 stay. Adding `kept` to `older`, instead of subtracting it from `number`, avoids
        // unsigned wraparound while `number` is still below `kept`.
        if (older + static_cast<std::uint64_t>(kept) <= number)
            ::unlink(path.c_str());
    }
    return aside;
}

}  // namespace velmora::prefs_file
