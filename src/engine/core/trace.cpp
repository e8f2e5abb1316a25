// A structured stream of what a tester needs to follow a night to the frame.

#include "engine/core/trace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/core/game_object.h"

namespace velmora {

namespace {

// Lines are written out in pieces of about this size.
constexpr std::size_t write_piece = 64 * 1024;

}  // namespace

// Writes out the last buffered lines before closing. A write error at this point dies with the
// object, so a caller who needs to know calls flush() first.
Trace::~Trace() {
    if (file_ >= 0) {
        write_out();
        ::close(file_);
    }
}

bool Trace::open_file(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        file_error_ = "cannot write the trace file " + file.string() + " (" +
                      std::generic_category().message(errno) + ")";
        return false;
    }
    // The old descriptor is closed only once the new one is open, so a failed open leaves file_ as
    // it was.
    if (file_ >= 0)
        ::close(file_);
    file_ = fd;
    file_name_ = file;
    file_error_.clear();
    refresh_enabled();
    return true;
}

void Trace::write_out() {
    std::size_t done = 0;
    while (done < unwritten_.size() && file_error_.empty()) {
        const ssize_t put = ::write(file_, unwritten_.data() + done, unwritten_.size() - done);
        // A signal interrupted the call before anything was written, so the same bytes are tried
        // again.
        if (put < 0 && errno == EINTR)
            continue;
        // A write of zero bytes does not set errno, so it is reported as a full disk. A short
        // write is no error: the loop goes on from `done`.
        if (put <= 0) {
            file_error_ = "cannot write the trace file " + file_name_.string() + " (" +
                          std::generic_category().message(put < 0 ? errno : ENOSPC) + ")";
            break;
        }
        done += static_cast<std::size_t>(put);
    }
    // Emptied after a failure too, so the buffer does not keep growing once the file has stopped
    // taking lines.
    unwritten_.clear();
}

void Trace::add_listener(std::function<void(const TraceEvent&)> listener) {
    listeners_.push_back(std::move(listener));
    refresh_enabled();
}

void Trace::record(bool on) {
    recording_ = on;
    refresh_enabled();
}

// The event goes to the file buffer, then to the listeners in the order they were added, and last
// into memory, because recording moves it away.
void Trace::emit(std::string_view kind, const GameObject* object, nlohmann::json detail) {
    if (!enabled_)
        return;
    TraceEvent event;
    event.kind = kind;
    event.frame = frame_;
    event.time = time_;
    if (object) {
        event.object = object->name();
        event.id = object->id();
    }
    event.detail = std::move(detail);
    if (file_ >= 0) {
        nlohmann::json line = {{"frame", event.frame}, {"t", event.time}, {"ev", event.kind}};
        if (object) {
            line["obj"] = event.object;
            line["id"] = event.id;
        }
        // Detail keys sit beside the standard ones, so a detail key named "t" would replace the
        // event's time. Detail must be a JSON object, as key() throws on other non-empty values.
        for (auto it = event.detail.begin(); it != event.detail.end(); ++it)
            line[it.key()] = it.value();
        // Invalid UTF-8 in a name is replaced instead of making dump() throw; the -1 indent keeps
        // the event on one line.
        unwritten_ += line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        unwritten_ += '\n';
        if (unwritten_.size() >= write_piece)
            write_out();
    }
    for (auto& listener : listeners_)
        listener(event);
    if (recording_)
        recorded_.push_back(std::move(event));
}

bool Trace::flush() {
    if (file_ >= 0)
        write_out();
    return file_error_.empty();
}

}  // namespace velmora
