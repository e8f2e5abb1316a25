#pragma once

// A person at the game's window, for the window tests: the desktop program plays in real time in a
// virtual display while a script of the hand (xdotool moving the pointer, clicking, pressing keys in
// the program's window, real X events) and of looks at the screen (xwd, the X server's own picture of
// the display) runs beside it. Afterwards the program is asked to close as a desktop would (SIGTERM,
// which SDL turns into a quit), so its trace and store are whole.
//
// The script's waits are real time: they give the window the moments a person's hand would take. What
// a test checks is what the program drew, traced and stored, never how long it took.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/desktop/window_pictures.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"

namespace velmora::testing::window {

inline bool can_work_the_window() {
    return can_take_pictures() &&
           std::system("command -v xdotool >/dev/null 2>&1 && command -v xwd >/dev/null 2>&1") == 0;
}

// An xwd picture of a 24-bit TrueColor screen (what Xvfb -screen WxHx24 serves) as a Picture.
inline Picture read_xwd(const std::string& file) {
    Picture picture;
    std::ifstream in(file, std::ios::binary);
    const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto field = [&](std::size_t index) {
        const auto* p = reinterpret_cast<const unsigned char*>(data.data()) + index * 4;
        return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
    };
    if (data.size() < 100)
        return picture;
    const std::uint32_t header = field(0), width = field(4), height = field(5), byte_order = field(7);
    const std::uint32_t bits_per_pixel = field(11), bytes_per_line = field(12), colours = field(19);
    const std::uint32_t red = field(14), green = field(15), blue = field(16);
    const std::size_t start = header + std::size_t(colours) * 12;
    if (bits_per_pixel != 32 || data.size() < start + std::size_t(height) * bytes_per_line)
        return picture;
    const auto shift = [](std::uint32_t mask) {
        int s = 0;
        while (mask && !(mask & 1u)) {
            mask >>= 1;
            ++s;
        }
        return s;
    };
    picture.width = static_cast<int>(width);
    picture.height = static_cast<int>(height);
    picture.rgb.resize(std::size_t(width) * height * 3);
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const auto* p =
                reinterpret_cast<const unsigned char*>(data.data()) + start + y * bytes_per_line + x * 4;
            const std::uint32_t v = byte_order == 0
                                        ? (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[2]) << 16) |
                                              (std::uint32_t(p[1]) << 8) | p[0]
                                        : (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) |
                                              (std::uint32_t(p[2]) << 8) | p[3];
            unsigned char* out = &picture.rgb[(std::size_t(y) * width + x) * 3];
            out[0] = static_cast<unsigned char>((v & red) >> shift(red));
            out[1] = static_cast<unsigned char>((v & green) >> shift(green));
            out[2] = static_cast<unsigned char>((v & blue) >> shift(blue));
        }
    }
    return picture;
}

// Where a person clicks the UI element `name` of `scene` in the 1280x720 window, from its top left
// corner: the middle of its rectangle as the scene lays it out, found even while it is hidden.
inline glm::ivec2 window_point_of(const std::string& scene, const std::string& name) {
    const TempDir profile;
    EngineOptions options;
    options.profile_dir = profile.path();
    Engine engine(options);
    std::string error;
    if (!engine.load_scene_now(scene, &error)) {
        ADD_FAILURE() << error;
        return {};
    }
    for (const GameObject* object : engine.scene()->objects()) {
        if (object->name() != name)
            continue;
        if (const auto* rect = object->get_component<RectTransform>()) {
            const glm::vec2 middle = rect->screen_rect().center();
            return {static_cast<int>(std::lround(middle.x)), 720 - static_cast<int>(std::lround(middle.y))};
        }
    }
    ADD_FAILURE() << scene << " has no UI element " << name;
    return {};
}

class WindowSession {
public:
    // `run`: the program's arguments (a scene, --autoplay ...); the profile and the trace are added.
    explicit WindowSession(std::string run) : run_(std::move(run)) {}

    WindowSession& wait(double seconds) { return line("sleep " + std::to_string(seconds)); }
    // A left click at (x, y) of the 1280x720 window, from its top left corner.
    WindowSession& click(glm::ivec2 at) { return click(at.x, at.y); }
    WindowSession& click(int x, int y) {
        return line("xdotool mousemove --window \"$wid\" " + std::to_string(x) + " " + std::to_string(y) +
                    " click 1");
    }
    // A left button held down while the pointer moves by (dx, dy) in `steps` steps, then let go.
    WindowSession& drag(int x, int y, int dx, int dy, int steps = 10) {
        line("xdotool mousemove --window \"$wid\" " + std::to_string(x) + " " + std::to_string(y) +
             " mousedown 1");
        for (int i = 1; i <= steps; ++i)
            line("xdotool mousemove --window \"$wid\" " + std::to_string(x + dx * i / steps) + " " +
                 std::to_string(y + dy * i / steps) + "; sleep 0.03");
        return line("xdotool mouseup 1");
    }
    // The pointer moved by (dx, dy) in `steps` steps, no button held: a mouse's motion.
    WindowSession& move_by(int dx, int dy, int steps = 10) {
        for (int i = 0; i < steps; ++i)
            line("xdotool mousemove_relative -- " + std::to_string(dx / steps) + " " +
                 std::to_string(dy / steps) + "; sleep 0.03");
        return *this;
    }
    WindowSession& key(const std::string& name) { return line("xdotool key --window \"$wid\" " + name); }

    // Waits, looking at the screen every half second for at most `seconds`, until the rectangle
    // [x0, x1) x [y0, y1) is `lit` (its mean luminance, 0 to 255, above `at_least`), `red` or `white`
    // (that share of its pixels red or white, 0 to 1): a loaded machine draws the same moments later.
    WindowSession& wait_until(const char* kind, int x0, int y0, int x1, int y1, double at_least,
                              double seconds) {
        std::ostringstream poll;
        poll << "for try in $(seq 1 " << static_cast<int>(seconds * 2)
             << "); do xwd -root -silent > \"$dir/poll.xwd\"; "
             << "python3 -c \"" << poll_script << "\" \"$dir/poll.xwd\" " << kind << " " << x0 << " " << y0
             << " " << x1 << " " << y1 << " " << at_least << " && break; sleep 0.5; done";
        return line(poll.str());
    }
    // The screen as it is now, kept under `name`.
    WindowSession& look(const std::string& name) {
        looks_.push_back(name);
        return line("xwd -root -silent > \"$dir/" + name + ".xwd\"");
    }

    struct Result {
        int exit_code = -1;
        std::map<std::string, Picture> pictures;
        std::string trace;   // the run's trace, JSON lines
        std::string output;  // what the program wrote
    };

    // Plays the script against the program on `profile` (a folder that outlives the run, so a second
    // launch can find what the first stored); `prefs_json`, when given, is written as its store first.
    Result play(const std::filesystem::path& profile, const std::string& prefs_json = "") const {
        const TempDir dir;
        if (!prefs_json.empty())
            std::ofstream(profile / "prefs.json") << prefs_json;
        std::ostringstream script;
        script << "dir='" << dir.path().string() << "'\n"
               << VELMORA_EXE << " " << run_ << " --profile '" << profile.string()
               << "' --trace \"$dir/trace.jsonl\""
               << " > \"$dir/out.txt\" 2>&1 &\n"
               << "pid=$!\n"
               << "wid=$(xdotool search --sync --onlyvisible --name Velmora | head -n 1)\n";
        for (const std::string& each : lines_)
            script << each << "\n";
        script << "kill -TERM $pid\nwait $pid\necho $? > \"$dir/code.txt\"\n";
        std::ofstream(dir.path() / "session.sh") << script.str();
        const std::string command =
            "ASAN_OPTIONS=detect_leaks=0 LIBGL_ALWAYS_SOFTWARE=1 timeout -k 5 180 "
            "xvfb-run -a -s '-screen 0 1280x720x24' bash '" +
            (dir.path() / "session.sh").string() + "' > '" + (dir.path() / "session.txt").string() + "' 2>&1";
        Result result;
        std::system(command.c_str());
        const auto text_of = [](const std::filesystem::path& file) {
            std::ifstream in(file);
            return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        };
        const std::string code = text_of(dir.path() / "code.txt");
        result.exit_code = code.empty() ? -1 : std::atoi(code.c_str());
        result.trace = text_of(dir.path() / "trace.jsonl");
        result.output = text_of(dir.path() / "out.txt") + text_of(dir.path() / "session.txt");
        for (const std::string& name : looks_)
            result.pictures[name] = read_xwd((dir.path() / (name + ".xwd")).string());
        return result;
    }

private:
    // Reads an xwd picture of a 24-bit screen and exits 0 when its rectangle passes the test.
    static constexpr const char* poll_script =
        "import struct,sys\n"
        "d=open(sys.argv[1],'rb').read()\n"
        "h=struct.unpack('>25I',d[:100])\n"
        "start=h[0]+h[19]*12;bpl=h[12]\n"
        "kind=sys.argv[2];x0,y0,x1,y1=map(int,sys.argv[3:7]);need=float(sys.argv[7])\n"
        "n=0;lum=0.0;red=0;white=0\n"
        "for y in range(y0,y1,2):\n"
        " for x in range(x0,x1,2):\n"
        "  i=start+y*bpl+x*4;b,g,r=d[i],d[i+1],d[i+2]\n"
        "  n+=1;lum+=0.3*r+0.6*g+0.1*b;red+=r>150 and g<70 and b<70;white+=r>200 and g>200 and b>200\n"
        "got={'lit':lum/n,'red':red/n,'white':white/n}[kind]\n"
        "sys.exit(0 if got>need else 1)\n";

    WindowSession& line(std::string text) {
        lines_.push_back(std::move(text));
        return *this;
    }

    std::string run_;
    std::vector<std::string> lines_;
    std::vector<std::string> looks_;
};

}  // namespace velmora::testing::window
