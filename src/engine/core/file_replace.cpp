// Replaces `file` by a regular file holding `bytes` so that, whatever moment the process dies.

#include "engine/core/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::string errno_message(int error) {
    return std::generic_category().message(error);
}

fs::path folder_of(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

bool write_all(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            if (put == 0)
                errno = ENOSPC;
            return false;
        }
        done += static_cast<size_t>(put);
    }
    return true;
}

// Creates `tmp` afresh for writing. Whatever holds the name already (an unfinished write, or a link
// someone planted there) is removed first, never written through.
int create_fresh(const fs::path& tmp, std::string& error) {
    constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(tmp.c_str(), flags, 0644);
    if (fd < 0 && errno == EEXIST) {
        if (::unlink(tmp.c_str()) != 0) {
            error = "cannot remove the old " + tmp.string() + ": " + errno_message(errno);
            return -1;
        }
        fd = ::open(tmp.c_str(), flags, 0644);
    }
    if (fd < 0)
        error = "cannot create " + tmp.string() + ": " + errno_message(errno);
    return fd;
}

}  // namespace

fs::path temporary_file_of(const fs::path& file) {
    fs::path tmp = file;
    tmp += ".tmp";
    return tmp;
}

std::optional<std::string> replace_file_durably(const fs::path& file, std::string_view bytes) {
    const fs::path folder = folder_of(file);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
        return "cannot create folder " + folder.string() + ": " + ec.message();

    const fs::path tmp = temporary_file_of(file);
    std::string error;
    const int fd = create_fresh(tmp, error);
    if (fd < 0)
        return error;

    const auto give_up = [&](const char* step, int failure, bool still_open) {
        if (still_open)
            ::close(fd);
        ::unlink(tmp.c_str());
        return std::string(step) + " " + tmp.string() + ": " + errno_message(failure);
    };
    if (!write_all(fd, bytes))
        return give_up("cannot write", errno, true);
    if (::fsync(fd) != 0)
        return give_up("cannot sync", errno, true);
    if (::close(fd) != 0)
        return give_up("cannot close", errno, false);
    // The rename puts a regular file at the name, whatever was there (a link is replaced, not followed).
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        const int failure = errno;
        ::unlink(tmp.c_str());
        return "cannot rename " + tmp.string() + " to " + file.string() + ": " + errno_message(failure);
    }

    // Syncing the folder makes the rename itself durable. Some file systems cannot sync a folder
    // (EINVAL); the file is in place all the same there.
    const int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_fd < 0)
        return "cannot open folder " + folder.string() + ": " + errno_message(errno);
    const int synced = ::fsync(folder_fd);
    const int sync_error = errno;
    ::close(folder_fd);
    if (synced != 0 && sync_error != EINVAL)
        return "cannot sync folder " + folder.string() + ": " + errno_message(sync_error);
    return std::nullopt;
}

std::optional<std::string> write_into_file(const fs::path& file, std::string_view bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return "cannot write " + file.string() + ": " + errno_message(errno);
    const bool written = write_all(fd, bytes);
    const int write_error = errno;
    // A device or a pipe may not sync; what matters is that it took every byte.
    if (::close(fd) != 0 && written)
        return "cannot write " + file.string() + ": " + errno_message(errno);
    if (!written)
        return "cannot write " + file.string() + ": " + errno_message(write_error);
    return std::nullopt;
}

std::optional<std::string> save_output_file(const fs::path& file, std::string_view bytes) {
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
        return write_into_file(file, bytes);
    return replace_file_durably(file, bytes);
}

}  // namespace velmora
