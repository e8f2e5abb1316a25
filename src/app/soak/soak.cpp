// `velmora --headless --soak SEEDS [--seed FIRST]`.

#include "app/soak/soak.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/soak/soak_run.h"
#include "engine/core/engine.h"

namespace velmora::app::soak {
namespace {

namespace fs = std::filesystem;

// A run still going after this much wall time hangs (the sanitizer build is some ten times slower).
constexpr unsigned wall_limit_seconds = 1800;

// A night's own route file, "night_N.json" with one digit; the shared stretches live elsewhere.
bool is_night_route(const std::string& file) {
    // "night_" (6) plus one digit plus ".json" (5) makes 12 characters, so the digit sits at index
    // 6: "night_3.json" passes, "night_10.json" with 13 does not. The size is tested first, which
    // keeps the index in range, and the cast is needed because isdigit takes no negative char
    // values.
    return file.size() == 12 && file.starts_with("night_") && file.ends_with(".json") &&
           std::isdigit(static_cast<unsigned char>(file[6]));
}

// Gives the routes in order of night, or nothing with the reason in `error`. One night file that
// fails to load gives up the whole list, so a soak does not go on with a night silently left out.
std::optional<std::vector<autopilot::Route>> routes_in(const fs::path& folder, std::string& error) {
    std::vector<autopilot::Route> routes;
    std::error_code failure;
    // If the folder cannot be opened the iterator equals the end one, so the loop body is skipped
    // and `failure` is looked at after it.
    for (const auto& entry : fs::directory_iterator(folder, failure)) {
        if (!is_night_route(entry.path().filename().string()))
            continue;
        auto route = autopilot::load_route(entry.path(), error);
        if (!route)
            return std::nullopt;
        routes.push_back(std::move(*route));
    }
    if (failure) {
        error = "cannot read the route folder " + folder.string() + ": " + failure.message();
        return std::nullopt;
    }
    if (routes.empty()) {
        error = "no route files (night_N.json) in " + folder.string();
        return std::nullopt;
    }
    // A directory is listed in no particular order. SoakRun plays the routes as they stand here
    // and compares each with the one after it.
    std::sort(routes.begin(), routes.end(), [](const auto& a, const auto& b) { return a.night < b.night; });
    return routes;
}

// mkdtemp writes the name it chose over the X's in `pattern` itself, so the string must be
// writable and holds the real path afterwards. An empty path means no folder was made; run_seed
// tests for it.
fs::path fresh_profile() {
    std::string pattern = (fs::temp_directory_path() / "velmora-soak-XXXXXX").string();
    return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

// Plays one seed in a child process, so that a crash or a hang is counted and the soak goes on.
Figures run_seed(const CommandLine& line, std::uint64_t seed, const std::vector<autopilot::Route>& routes,
                 std::string& report) {
    // A copy, so that each seed gets its own profile and the caller's settings stay as they were.
    CommandLine settings = line;
    settings.profile_dir = fresh_profile().string();
    int channel[2];
    if (settings.profile_dir.empty() || ::pipe(channel) != 0) {
        report = "cannot make a profile folder and a pipe for the run";
        // A seed that could not start still counts as one run with a fault, so the totals do not
        // hide it.
        Figures failed;
        failed.runs = 1;
        failed.wrong_states = 1;
        return failed;
    }
    // Output still in the buffer would be copied into the child by the fork and printed a second
    // time when the child exits.
    std::cout.flush();
    const pid_t child = ::fork();
    // The child's alarm is not handled here: past the limit SIGALRM ends the process, and the
    // parent tells a hang from a crash by that signal.
    if (child == 0) {
        ::close(channel[0]);
        ::alarm(wall_limit_seconds);
        std::string message;
        Figures figures;
        {
            // The run ends here, so its engine is gone (and its trace written) before the child exits.
            SoakRun run(settings, seed, routes);
            figures = run.run();
            // The message to the parent is the figures on the first line and the failure's text,
            // if there is one, after it. The parent splits at the first newline, so the figures
            // must stay on one line.
            message = figures.to_line() + "\n" + run.failure();
        }
        std::size_t sent = 0;
        // write may take less than it was given, so the loop goes on from what has been sent.
        while (sent < message.size()) {
            const ssize_t wrote = ::write(channel[1], message.data() + sent, message.size() - sent);
            if (wrote <= 0)
                break;
            sent += static_cast<std::size_t>(wrote);
        }
        ::close(channel[1]);
        std::exit(figures.faults() ? 1 : 0);
    }
    ::close(channel[1]);
    std::string message;
    char buffer[4096];
    // Read to the end before waiting for the child: a message larger than the pipe holds would
    // block the child in write while the parent sat in waitpid. The end comes only once every
    // write end is closed, which is why the parent closed its own first.
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        message.append(buffer, static_cast<std::size_t>(got));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);

    const auto end_of_figures = message.find('\n');
    auto figures = Figures::from_line(message.substr(0, end_of_figures));
    // A child ended by a signal is a fault even if its figures arrived, and so is one that exited
    // without a readable figures line; `signal` is 0 in that second case and the report gives the
    // exit status instead.
    if (WIFSIGNALED(status) || !figures) {
        Figures failed;
        failed.runs = 1;
        const int signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        ++(signal == SIGALRM ? failed.hangs : failed.crashes);
        report = signal == SIGALRM ? "hung: still running after " + std::to_string(wall_limit_seconds) + " s"
                 : signal          ? std::string("crashed: ") + strsignal(signal)
                                   : "crashed: exit status " + std::to_string(WEXITSTATUS(status));
        report += " (profile " + settings.profile_dir + ")";
        return failed;
    }
    report = end_of_figures == std::string::npos ? "" : message.substr(end_of_figures + 1);
    // No text after the figures means a clean run, whose profile is removed; failing to remove it
    // is not counted. After a failure the folder is kept and named in the report, so its progress
    // file can be looked at.
    if (report.empty()) {
        std::error_code ignored;
        fs::remove_all(settings.profile_dir, ignored);
    } else {
        report += "  (profile " + settings.profile_dir + ")\n";
    }
    return *figures;
}

void print_seed(std::uint64_t seed, const Figures& f, const std::string& report) {
    std::printf(
        "seed %llu: %lld nights finished, %.0f-%.0f fps, %lld frames, %lld presses, %lld pauses, "
        "%lld drags, %lld restarts, %lld back to menu%s\n",
        static_cast<unsigned long long>(seed), f.nights_finished, f.lowest_fps, f.highest_fps, f.frames,
        f.presses, f.pauses, f.drags, f.restarts, f.back_to_menu, report.empty() ? "" : ": FAILED");
    if (!report.empty())
        std::printf("%s\n", report.c_str());
    // Shows the line as soon as the seed is done, and leaves nothing in the buffer for the next
    // fork to copy.
    std::fflush(stdout);
}

}  // namespace

// Needs `line.soak` to hold a value, since it is read without a test. The seeds run one after the
// other, each finished and printed before the next starts.
int run_soak(const CommandLine& line) {
    std::string error;
    const fs::path content = line.content_dir.empty() ? default_content_dir() : fs::path(line.content_dir);
    auto routes = routes_in(content / "routes", error);
    // An empty list of nights keeps all the routes found.
    if (routes && !line.soak_nights.empty()) {
        std::erase_if(*routes, [&](const autopilot::Route& route) {
            return std::find(line.soak_nights.begin(), line.soak_nights.end(), route.night) ==
                   line.soak_nights.end();
        });
        // A night that was asked for but has no route stops the soak: asking for 2 and 7 with only
        // night_2.json there names 7 and returns 2. Dropping the routes leads to the shared error
        // exit below, and the loop must end with them, as it reads them on each turn.
        for (const int night : line.soak_nights) {
            if (std::none_of(routes->begin(), routes->end(),
                             [&](const auto& route) { return route.night == night; })) {
                error = "no route file for night " + std::to_string(night) + " in " +
                        (content / "routes").string();
                routes.reset();
                break;
            }
        }
    }
    if (!routes) {
        std::cerr << "velmora: " << error << '\n';
        return 2;
    }
    // Seeds are consecutive from here: a first seed of 5 and a count of 3 play 5, 6 and 7, so a
    // failed one can be played alone with --seed and a count of 1.
    const std::uint64_t first = line.seed.value_or(1);
    std::printf("soak: %d seeds from %llu, nights", *line.soak, static_cast<unsigned long long>(first));
    for (const auto& route : *routes)
        std::printf(" %d", route.night);
    std::printf("\n");
    Figures total;
    for (int i = 0; i < *line.soak; ++i) {
        std::string report;
        const Figures figures = run_seed(line, first + static_cast<std::uint64_t>(i), *routes, report);
        print_seed(first + static_cast<std::uint64_t>(i), figures, report);
        total.add(figures);
    }
    std::printf(
        "soak: %lld runs, seeds %llu-%llu, frame rates %.0f-%.0f fps (frames of %.1f-%.1f ms), "
        "%lld frames, %lld presses, %lld pauses, %lld drags, %lld restarts, %lld back to menu, "
        "%lld nights finished; crashes %lld, hangs %lld, soft-locks %lld, stuck %lld, wrong states %lld, "
        "damaged saves %lld\n",
        total.runs, static_cast<unsigned long long>(first),
        static_cast<unsigned long long>(first + *line.soak - 1), total.lowest_fps, total.highest_fps,
        total.shortest_frame * 1000.0, total.longest_frame * 1000.0, total.frames, total.presses,
        total.pauses, total.drags, total.restarts, total.back_to_menu, total.nights_finished, total.crashes,
        total.hangs, total.soft_locks, total.stuck, total.wrong_states, total.damaged_saves);
    return total.faults() ? 1 : 0;
}

}  // namespace velmora::app::soak
