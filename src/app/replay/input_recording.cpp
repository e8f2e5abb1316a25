// A recording of play.

#include "app/replay/input_recording.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <system_error>
#include <utility>

#include "app/command_line.h"
#include "engine/core/file_replace.h"

namespace velmora::app::replay {
namespace {

// Turns a recording of play into lines of text and back, and saves or loads that text as a file.
// Writing puts the header lines first, then the inputs through EventText; reading takes the same
// lines in the same order with RecordingReader, which hands the words of an input to EventReader.
// Both directions share the name tables and several limits, so the format has to change on both
// sides at once. Reading stops at the first line it cannot take and reports its number.
constexpr std::string_view first_line = "velmora input recording";
// Checked before a line is split. The longest stored string line fits well inside: 7 characters
// for the word and space, 64 for the key, a space and 2048 hex digits make 2120.
constexpr std::size_t longest_line = 4096;
constexpr std::size_t longest_name = 64;
// Counted in bytes before they become hex, so the line holds twice as many digits.
constexpr std::size_t longest_stored_string = 1024;
constexpr std::size_t longest_text = 256;
// Screen pixels: positions and look movements lie well inside this.
constexpr float farthest = 1.0e6f;
constexpr int most_pointers = 1000000;

// Pairs a value with the word that stands for it in a recording.
template <class T>
struct Named {
    T value;
    std::string_view name;
};

// These words are part of the file format: renaming one makes recordings that use the old word
// unreadable.
constexpr std::array<Named<Key>, 21> key_names{{
    {Key::space, "space"},
    {Key::enter, "enter"},
    {Key::tab, "tab"},
    {Key::escape, "escape"},
    {Key::e, "e"},
    {Key::w, "w"},
    {Key::a, "a"},
    {Key::s, "s"},
    {Key::d, "d"},
    {Key::up, "up"},
    {Key::down, "down"},
    {Key::left, "left"},
    {Key::right, "right"},
    {Key::f1, "f1"},
    {Key::f3, "f3"},
    {Key::f11, "f11"},
    {Key::backspace, "backspace"},
    {Key::mouse_left, "mouse_left"},
    {Key::pad_a, "pad_a"},
    {Key::pad_b, "pad_b"},
    {Key::pad_start, "pad_start"},
}};
// Holds while pad_start is the last key: its value is 20 and the table has 21 entries. A key
// inserted before it without a name stops the build; if another key becomes the last, this line
// has to name that one.
static_assert(static_cast<int>(Key::pad_start) + 1 == static_cast<int>(key_names.size()),
              "every key has its name in a recording");

constexpr std::array<Named<InputDevice>, 3> device_names{{
    {InputDevice::touch, "touch"},
    {InputDevice::keyboard_mouse, "keyboard_mouse"},
    {InputDevice::gamepad, "gamepad"},
}};

constexpr std::array<Named<PointerPhase>, 3> phase_names{{
    {PointerPhase::down, "down"},
    {PointerPhase::move, "move"},
    {PointerPhase::up, "up"},
}};

// A value missing from the table is written as "?", a word that named() does not find, so reading
// such a line fails instead of giving another value.
template <class T, std::size_t N>
std::string_view name_of(const std::array<Named<T>, N>& names, T value) {
    for (const auto& entry : names) {
        if (entry.value == value)
            return entry.name;
    }
    return "?";
}

// The way back from name_of. The match is exact, so "Space" is not "space".
template <class T, std::size_t N>
std::optional<T> named(const std::array<Named<T>, N>& names, std::string_view name) {
    for (const auto& entry : names) {
        if (entry.name == name)
            return entry.value;
    }
    return std::nullopt;
}

// Numbers are written shortest that reads back to the same bits, so a replay turns the same way.
template <class T>
std::string number(T value) {
    // 64 characters hold the shortest form of the integers, floats and doubles written here.
    // to_chars ignores the locale, so the decimal point is a dot on every machine.
    std::array<char, 64> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? std::string(text.data(), end) : std::string("0");
}

std::string hex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string out;
    // Taken as unsigned, a byte of 0x80 or more gives an index from 8 to 15; as a signed char it
    // could go negative.
    for (const unsigned char byte : bytes) {
        out += digits[byte >> 4];
        out += digits[byte & 0xf];
    }
    return out;
}

std::string vec(glm::vec2 v) {
    return number(v.x) + ' ' + number(v.y);
}

// One overload for each kind of event, chosen by std::visit, so a kind without one does not
// compile. The order of the words has to match what EventReader expects.
struct EventText {
    std::string operator()(const PointerEvent& e) const {
        return "pointer " + std::string(name_of(phase_names, e.phase)) + ' ' + number(e.pointer_id) + ' ' +
               vec(e.position) + (e.mouse ? " mouse" : " finger");
    }
    std::string operator()(const KeyInput& e) const {
        return "key " + std::string(name_of(key_names, e.key)) + (e.down ? " down " : " up ") +
               std::string(name_of(device_names, e.from));
    }
    // Hex keeps spaces and newlines in the text from breaking the line apart: "a b" becomes
    // 612062.
    std::string operator()(const TextInput& e) const { return "text " + hex(e.text); }
    std::string operator()(const LookInput& e) const {
        return "look " + vec(e.pixels) + ' ' + std::string(name_of(device_names, e.from));
    }
    std::string operator()(const MoveInput& e) const {
        return "move " + vec(e.direction) + ' ' + std::string(name_of(device_names, e.from));
    }
    std::string operator()(const FocusInput& e) const { return e.focused ? "focus gained" : "focus lost"; }
    std::string operator()(const DeviceInput& e) const {
        return "device " + std::string(name_of(device_names, e.device));
    }
    std::string operator()(const ScreenSizeInput& e) const { return "screen " + vec(e.size); }
    std::string operator()(const KeyboardPresentInput& e) const {
        return e.present ? "keyboard present" : "keyboard absent";
    }
};

// --- reading ------------------------------------------------------------------------------------

std::vector<std::string_view> words_of(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    // Running up to and including the size gives an empty line one empty word, so words_[0] exists
    // for any line. A space at the end gives an empty last word, which is how an empty stored
    // string is read back.
    while (start <= line.size()) {
        const std::size_t space = line.find(' ', start);
        const std::size_t end = space == std::string_view::npos ? line.size() : space;
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// The whole word has to be the number: "12x", an empty word, a leading plus sign and a value too
// large for T are refused.
template <class T>
std::optional<T> whole(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// from_chars also accepts "inf" and "nan", so they are refused here along with values beyond the
// limit on either side.
std::optional<float> finite_number(std::string_view text) {
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value) ||
        std::fabs(value) > farthest)
        return std::nullopt;
    return value;
}

std::optional<std::string> unhex(std::string_view text) {
    // Two digits make a byte, so an odd length is refused. Empty text is accepted and gives an
    // empty string.
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const auto byte = [&]() -> std::optional<unsigned> {
            unsigned value = 0;
            // Both digits must be used up: for "4g" the parse stops after the 4 and the byte is
            // refused.
            const auto [stop, error] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
            if (error != std::errc() || stop != text.data() + i + 2)
                return std::nullopt;
            return value;
        }();
        if (!byte)
            return std::nullopt;
        bytes += static_cast<char>(*byte);
    }
    return bytes;
}

// A scene name: letters, digits and underscores, as the game names its scenes; a stored key may
// have dots too ("velmora.film_grain").
bool plain_name(std::string_view name, bool dots = false) {
    // Spaces are among the characters refused, so a name stays one word when its line is split.
    if (name.empty() || name.size() > longest_name)
        return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || (dots && c == '.');
        if (!ok)
            return false;
    }
    return true;
}

// Reads one line's event after its frame number; the reason it cannot, otherwise.
class EventReader {
public:
    explicit EventReader(const std::vector<std::string_view>& words) : words_(words) {}

    std::optional<InputEvent> read(std::string& why) {
        // The caller makes sure there are at least two words, the frame number and the kind.
        const std::string_view kind = words_[1];
        std::optional<InputEvent> event;
        if (kind == "pointer") {
            event = pointer();
        } else if (kind == "key") {
            event = key();
        } else if (kind == "text") {
            event = text();
        } else if (kind == "look" || kind == "move") {
            event = turn_or_walk(kind == "look");
        } else if (kind == "focus") {
            event = choice<FocusInput>("gained", "lost");
        } else if (kind == "device") {
            // The count is checked before words_[2] is touched. A wrong count or an unknown name
            // leaves event empty, which is reported below.
            if (count(3))
                if (const auto device = named(device_names, words_[2]))
                    event = DeviceInput{*device};
        } else if (kind == "screen") {
            event = screen();
        } else if (kind == "keyboard") {
            event = choice<KeyboardPresentInput>("present", "absent");
        } else {
            why = "unknown input '" + std::string(kind) + "'";
            return std::nullopt;
        }
        // The functions for the kinds return nothing without saying why, so this one message
        // covers them.
        if (!event)
            why = "a " + std::string(kind) + " input it cannot read";
        return event;
    }

private:
    // Counts the whole line, frame number and kind included: "12 pointer down 0 640 360 mouse" is
    // 7 words. Checking it first keeps the indexes that follow in range.
    bool count(std::size_t n) const { return words_.size() == n; }

    std::optional<InputEvent> pointer() const {
        if (!count(7))
            return std::nullopt;
        const auto phase = named(phase_names, words_[2]);
        const auto id = whole<int>(words_[3]);
        const auto x = finite_number(words_[4]);
        const auto y = finite_number(words_[5]);
        const bool mouse = words_[6] == "mouse";
        // Not std::abs: the most negative int has no positive twin.
        if (!phase || !id || *id < -most_pointers || *id > most_pointers || !x || !y ||
            (!mouse && words_[6] != "finger"))
            return std::nullopt;
        return PointerEvent{*phase, *id, {*x, *y}, mouse};
    }

    std::optional<InputEvent> key() const {
        if (!count(5))
            return std::nullopt;
        // The words run frame, kind, key, direction, device, as in "12 key space down
        // keyboard_mouse".
        const auto key = named(key_names, words_[2]);
        const auto device = named(device_names, words_[4]);
        if (!key || !device || (words_[3] != "down" && words_[3] != "up"))
            return std::nullopt;
        return KeyInput{*key, words_[3] == "down", *device};
    }

    std::optional<InputEvent> text() const {
        // The length is checked in digits, two to a byte, so 512 digits are the most and nothing
        // longer is decoded. Empty text is refused.
        if (!count(3) || words_[2].empty() || words_[2].size() > 2 * longest_text)
            return std::nullopt;
        const auto bytes = unhex(words_[2]);
        if (!bytes)
            return std::nullopt;
        return TextInput{*bytes};
    }

    // Looking and moving have the same words, so one function reads both and the flag picks which
    // event to make.
    std::optional<InputEvent> turn_or_walk(bool look) const {
        if (!count(5))
            return std::nullopt;
        const auto x = finite_number(words_[2]);
        const auto y = finite_number(words_[3]);
        const auto device = named(device_names, words_[4]);
        if (!x || !y || !device)
            return std::nullopt;
        if (look)
            return LookInput{{*x, *y}, *device};
        return MoveInput{{*x, *y}, *device};
    }

    std::optional<InputEvent> screen() const {
        if (!count(4))
            return std::nullopt;
        const auto w = finite_number(words_[2]);
        const auto h = finite_number(words_[3]);
        // A screen smaller than one pixel either way is refused; finite_number has already set the
        // upper limit.
        if (!w || !h || *w < 1.0f || *h < 1.0f)
            return std::nullopt;
        return ScreenSizeInput{{*w, *h}};
    }

    // For events that hold one yes or no. The first word gives true and the second false; another
    // word is refused instead of being read as false.
    template <class T>
    std::optional<InputEvent> choice(std::string_view yes, std::string_view no) const {
        if (!count(3) || (words_[2] != yes && words_[2] != no))
            return std::nullopt;
        return T{words_[2] == yes};
    }

    // Refers to the caller's words, which must stay unchanged while the event is read.
    const std::vector<std::string_view>& words_;
};

// Walks through the text once, keeping its place in at_ and the current line in line_ and words_.
// These are views, so the text has to outlive the reader.
class RecordingReader {
public:
    explicit RecordingReader(std::string_view text) : text_(text) {}

    std::optional<InputRecording> read(std::string& error) {
        if (!read_all()) {
            error = "line " + std::to_string(line_number_) + ": " + why_;
            return std::nullopt;
        }
        // The recording is moved out, so a reader serves for one read.
        return std::move(recording_);
    }

private:
    // The next line without its newline; false at the end of the text.
    bool next_line() {
        // Text that ends with a newline stops here without giving an extra empty line.
        if (at_ >= text_.size())
            return false;
        const std::size_t newline = text_.find('\n', at_);
        if (newline == std::string_view::npos) {
            // Every line, the last too, ends with a newline: without one the file was cut short.
            line_ = text_.substr(at_);
            at_ = text_.size();
            ++line_number_;
            cut_short_ = true;
            return true;
        }
        line_ = text_.substr(at_, newline - at_);
        at_ = newline + 1;
        ++line_number_;
        return true;
    }

    // Gives false back, so a check can note its reason and leave in one statement.
    bool fail(std::string why) {
        why_ = std::move(why);
        return false;
    }

    // The next line, split into words, with `name` as its first word and `count` words in all.
    bool header(std::string_view name, std::size_t count) {
        if (!line_ok())
            return false;
        words_ = words_of(line_);
        if (words_[0] != name || words_.size() != count)
            return fail("expected the '" + std::string(name) + "' line");
        return true;
    }

    // For places where another line has to follow: the end of the text counts as a failure. The
    // check after "end" calls next_line directly, since there the end is what it wants.
    bool line_ok() {
        if (!next_line()) {
            ++line_number_;  // the line that is missing
            return fail("the recording ends early: it was cut short");
        }
        if (cut_short_)
            return fail("the last line has no end: the recording was cut short");
        if (line_.size() > longest_line)
            return fail("a line longer than " + std::to_string(longest_line) + " characters");
        return true;
    }

    bool read_all() {
        if (!line_ok())
            return false;
        // The size is tested before the character after the title is read. The title is 23
        // characters, so the shortest line that passes has 25: title, space and one digit.
        if (line_.substr(0, first_line.size()) != first_line || line_.size() <= first_line.size() + 1 ||
            line_[first_line.size()] != ' ')
            return fail("not a recording of play (it starts with '" + std::string(first_line) + " N')");
        const auto version = whole<int>(line_.substr(first_line.size() + 1));
        if (!version)
            return fail("a version that is not a number");
        // Versions have to be equal: older and newer recordings are both refused.
        if (*version != InputRecording::version)
            return fail("a recording of version " + std::to_string(*version) + "; this game reads version " +
                        std::to_string(InputRecording::version));

        if (!header("seed", 2))
            return false;
        const auto seed = whole<std::uint64_t>(words_[1]);
        if (!seed)
            return fail("a seed that is not a whole number");
        recording_.seed = *seed;

        if (!header("fps", 2))
            return false;
        const auto fps = parse_number(std::string(words_[1]));
        if (!fps || *fps < 1.0 || *fps > 1000.0)
            return fail("a frame rate outside 1 to 1000");
        recording_.fps = *fps;

        if (!header("scene", 2))
            return false;
        if (!plain_name(words_[1]))
            return fail("a scene name that is not letters, digits and underscores");
        recording_.scene = std::string(words_[1]);

        if (!read_stored_values())
            return false;
        // read_stored_values stopped on the frames line and checked it has two words, so words_[1]
        // is the count.
        const auto frames = whole<std::int64_t>(words_[1]);
        // The limit grows with the frame rate, which is why fps has to be read before the frame
        // count.
        const double most_frames = longest_run_seconds * recording_.fps;
        if (!frames || *frames < 0 || static_cast<double>(*frames) > most_frames)
            return fail("a count of frames outside 0 to a day of frames");
        recording_.frames = *frames;
        return read_inputs();
    }

    // The stored values up to the 'frames' line, which is left in words_.
    bool read_stored_values() {
        for (;;) {
            if (!line_ok())
                return false;
            words_ = words_of(line_);
            if (words_[0] == "frames" && words_.size() == 2)
                return true;
            const bool is_int = words_[0] == "int";
            if ((!is_int && words_[0] != "string") || words_.size() != 3)
                return fail("expected a stored value ('int KEY N' or 'string KEY HEX') or the 'frames' line");
            const std::string key(words_[1]);
            if (!plain_name(key, true))
                return fail("a stored key that is not letters, digits, dots and underscores");
            // Both maps are searched, so a key cannot be stored once as a number and once as text.
            if (recording_.stored_ints.contains(key) || recording_.stored_strings.contains(key))
                return fail("the stored key '" + key + "' twice");
            if (is_int) {
                const auto value = whole<int>(words_[2]);
                if (!value)
                    return fail("the stored value of '" + key + "' is not a whole number");
                recording_.stored_ints[key] = *value;
            } else {
                const auto value = unhex(words_[2]);
                if (!value || value->size() > longest_stored_string)
                    return fail("the stored text of '" + key + "' is not hexadecimal bytes (at most " +
                                std::to_string(longest_stored_string) + ")");
                recording_.stored_strings[key] = *value;
            }
        }
    }

    bool read_inputs() {
        // Frames count from 1 for inputs, and a recording of 0 frames can hold none.
        std::int64_t last_frame = 1;
        for (;;) {
            if (!line_ok())
                return false;
            if (line_ == "end")
                break;
            words_ = words_of(line_);
            const auto frame = whole<std::int64_t>(words_[0]);
            // EventReader reads the second word without checking, so a line with one word is
            // stopped here.
            if (!frame || words_.size() < 2)
                return fail("expected an input ('FRAME KIND ...') or 'end'");
            // Inputs must come in order, though several may share a frame: 5, 5, 7 is accepted,
            // while 5, 4 is refused.
            if (*frame < last_frame || *frame > recording_.frames)
                return fail("an input in frame " + std::to_string(*frame) + ", outside frames " +
                            std::to_string(last_frame) + " to " + std::to_string(recording_.frames));
            last_frame = *frame;
            std::string why;
            const auto event = EventReader(words_).read(why);
            if (!event)
                return fail(why);
            recording_.inputs.push_back({*frame, *event});
        }
        // "end" has to be the last line; even an empty line after it is refused.
        if (next_line())
            return fail("more after the 'end' line");
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::string_view line_;
    int line_number_ = 0;
    bool cut_short_ = false;
    std::vector<std::string_view> words_;
    std::string why_;
    InputRecording recording_;
};

}  // namespace

// Writes the lines in the order read_all expects them, ending in "end" so that a recording cut
// short can be told from a whole one.
std::string recording_text(const InputRecording& recording) {
    std::ostringstream out;
    out << first_line << ' ' << InputRecording::version << '\n';
    out << "seed " << recording.seed << '\n';
    out << "fps " << number(recording.fps) << '\n';
    out << "scene " << recording.scene << '\n';
    // A value under a name the game never gives (a profile edited by hand) is left out: the game
    // reads none of them, and a reader would refuse the recording for it.
    for (const auto& [key, value] : recording.stored_ints) {
        if (plain_name(key, true))
            out << "int " << key << ' ' << value << '\n';
    }
    for (const auto& [key, value] : recording.stored_strings) {
        // A string over the limit is left out for the same reason as a bad key: the reader would
        // refuse the recording.
        if (plain_name(key, true) && value.size() <= longest_stored_string)
            out << "string " << key << ' ' << hex(value) << '\n';
    }
    out << "frames " << recording.frames << '\n';
    for (const auto& input : recording.inputs)
        out << input.frame << ' ' << std::visit(EventText{}, input.event) << '\n';
    out << "end\n";
    return out.str();
}

std::optional<InputRecording> parse_recording(std::string_view text, std::string& error) {
    return RecordingReader(text).read(error);
}

std::optional<std::string> save_recording(const std::filesystem::path& file,
                                          const InputRecording& recording) {
    return save_output_file(file, recording_text(recording));
}

std::optional<InputRecording> load_recording(const std::filesystem::path& file, std::string& error) {
    const std::string name = quoted(file.string());
    std::error_code code;
    // With an error code the call does not throw; a missing file and a folder both end here.
    if (!std::filesystem::is_regular_file(file, code)) {
        error = name + ": no recording there (not a file)";
        return std::nullopt;
    }
    const auto size = std::filesystem::file_size(file, code);
    if (code) {
        error = name + ": " + code.message();
        return std::nullopt;
    }
    // Checked before the buffer is made, so a huge file is turned away without taking its size in
    // memory.
    if (size > largest_recording_bytes) {
        error = name + ": " + std::to_string(size) + " bytes, more than a recording of play holds (" +
                std::to_string(largest_recording_bytes) + ")";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(size))) {
        error = name + ": cannot be read";
        return std::nullopt;
    }
    auto recording = parse_recording(text, error);
    // The parser knows the line but not the file, so the name is put in front of its message.
    if (!recording)
        error = name + ": " + error;
    return recording;
}

}  // namespace velmora::app::replay
