// One thing the player does.

#include "app/autopilot/route.h"

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

namespace velmora::app::autopilot {
namespace {

// One table serves both ways: read_step turns a route file's word into a kind, and kind_name turns
// the kind back for messages. Being static, it outlives the iterator that read_step keeps into it.
const std::map<std::string, RouteStep::Kind>& kinds() {
    static const std::map<std::string, RouteStep::Kind> table = {
        {"tap", RouteStep::Kind::tap},
        {"type", RouteStep::Kind::type},
        {"walk", RouteStep::Kind::walk},
        {"look", RouteStep::Kind::look},
        {"interact", RouteStep::Kind::interact},
        {"talk", RouteStep::Kind::talk},
        {"wait_text", RouteStep::Kind::wait_text},
        {"wait_shown", RouteStep::Kind::wait_shown},
        {"wait", RouteStep::Kind::wait},
    };
    return table;
}

std::string kind_name(RouteStep::Kind kind) {
    for (const auto& [name, value] : kinds()) {
        if (value == kind)
            return name;
    }
    return "?";
}

// What each kind of step cannot do without.
std::string missing_field(const RouteStep& step) {
    using K = RouteStep::Kind;
    // The answer is the name of the missing field for the error message, or an empty string when
    // the step is complete.
    switch (step.kind) {
        case K::tap:
        case K::look:
            return step.target.empty() ? "target" : "";
        case K::type:
            return step.target.empty() ? "target" : step.text.empty() ? "text" : "";
        case K::walk:
            // Either one will do; when both are given, RouteDriver::walk_step goes to the point
            // and leaves the target unused.
            return !step.point && step.target.empty() ? "to or target" : "";
        case K::interact:
            return step.target.empty() ? "target" : "";
        // An empty `text` is allowed for wait_text: the driver then waits until the target shows
        // any text at all.
        case K::wait_text:
        case K::wait_shown:
            return step.target.empty() ? "target" : "";
        case K::wait:
            // An omitted `seconds` reads as 0, so it is refused here along with negative values.
            return step.seconds <= 0 ? "seconds" : "";
        case K::talk:
            return "";
    }
    return "";
}

}  // namespace

// Builds the text that RouteDriver::play puts in its error when a step gets stuck. A walk to [1.5,
// -2] with until_shown "box" reads "walk (1.5, -2) until box shows".
std::string RouteStep::describe() const {
    std::ostringstream out;
    out << kind_name(kind);
    if (!target.empty())
        out << " " << target;
    if (point)
        out << " (" << point->x << ", " << point->y << ")";
    if (!until_shown.empty())
        out << " until " << until_shown << " shows";
    if (!until_hidden.empty())
        out << " until " << until_hidden << " is gone";
    if (until_stopped)
        out << " until she is held";
    if (!label.empty())
        out << " '" << label << "'";
    if (!text.empty())
        out << " '" << text << "'";
    if (kind == Kind::wait)
        out << " " << seconds << " s";
    if (!note.empty())
        out << ": " << note;
    return out.str();
}

namespace {

// The night's own file is depth 0 and an include is refused from depth 4 on, so a file that
// includes itself is read five times and then ends in an error instead of endless recursion.
constexpr int most_include_depth = 4;

// Declared ahead because the two functions call each other: read_steps reads each step through
// read_step, which goes back to read_steps for an include.
bool read_steps(const std::filesystem::path& file, int depth, Route& route, std::string& error);

bool read_step(const nlohmann::json& s, const std::filesystem::path& file, const std::string& where,
               int depth, Route& route, std::string& error) {
    if (!s.is_object()) {
        error = where + ": a step is an object";
        return false;
    }
    // A stretch that several nights share lives in a file of its own.
    if (s.contains("include")) {
        if (!s["include"].is_string()) {
            error = where + ": 'include' names a route file";
            return false;
        }
        if (depth >= most_include_depth) {
            error = where + ": routes include each other too deeply";
            return false;
        }
        // The path is taken relative to the folder of the including file. The included steps are
        // appended at this place in the same route, and any other field beside 'include' is
        // ignored.
        return read_steps(file.parent_path() / s["include"].get<std::string>(), depth + 1, route, error);
    }
    // A step without "do" looks up an empty word, which is not in the table, and so fails as an
    // unknown action.
    const auto kind = kinds().find(s.value("do", ""));
    if (kind == kinds().end()) {
        error = where + ": unknown action '" + s.value("do", "") + "'";
        return false;
    }
    RouteStep step;
    step.kind = kind->second;
    step.target = s.value("target", "");
    step.label = s.value("label", "");
    step.text = s.value("text", "");
    step.note = s.value("note", "");
    // The prompt names what the look ray hits, so by default the target itself.
    if (step.kind == RouteStep::Kind::interact && step.label.empty())
        step.label = step.target;
    // `near` and `timeout` fall back to the defaults set in RouteStep, so those numbers are kept
    // in one place.
    step.near = s.value("near", step.near);
    step.until_shown = s.value("until_shown", "");
    step.until_hidden = s.value("until_hidden", "");
    step.until_stopped = s.value("until_stopped", false);
    step.optional = s.value("optional", false);
    step.seconds = s.value("seconds", 0.0);
    step.timeout = s.value("timeout", step.timeout);
    if (s.contains("to")) {
        const auto& to = s["to"];
        if (!to.is_array() || to.size() != 2 || !to[0].is_number() || !to[1].is_number()) {
            error = where + ": 'to' is [x, z]";
            return false;
        }
        // The second number is the world's z, though it is held in the vector's y; walk_step puts
        // it back as z.
        step.point = glm::vec2(to[0].get<float>(), to[1].get<float>());
    }
    // Checked only once all fields are read, since what a step needs depends on its kind and on
    // which of its fields are filled.
    if (const std::string missing = missing_field(step); !missing.empty()) {
        error = where + ": '" + kind->first + "' needs " + missing;
        return false;
    }
    route.steps.push_back(std::move(step));
    return true;
}

bool read_steps(const std::filesystem::path& file, int depth, Route& route, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "no route " + file.string();
        return false;
    }
    try {
        nlohmann::json json;
        in >> json;
        if (!json.is_object()) {
            error = file.string() + ": a route is an object with its steps";
            return false;
        }
        // An included file's own night and title are ignored, so a shared stretch cannot rename
        // the night that includes it.
        if (depth == 0) {
            route.night = json.value("night", 0);
            route.title = json.value("title", "");
        }
        // A file without "steps" loads as a route with no steps, not as an error.
        const auto& steps = json.value("steps", nlohmann::json::array());
        for (std::size_t i = 0; i < steps.size(); ++i) {
            // Steps count from 1 within their own file. RouteDriver::play numbers the joined list
            // instead, so after an include its number can differ from this one.
            const std::string where = file.filename().string() + " step " + std::to_string(i + 1);
            // Caught for each step so that the message can name it; the outer catch is left with
            // parse errors and wrong types in the file's own fields.
            try {
                if (!read_step(steps[i], file, where, depth, route, error))
                    return false;
            } catch (const nlohmann::json::exception& e) {
                error = where + ": a field of the wrong type: " + e.what();
                return false;
            }
        }
    } catch (const nlohmann::json::exception& e) {
        // A field of the wrong type is as much a broken route as a parse error.
        error = file.string() + ": " + e.what();
        return false;
    }
    return true;
}

}  // namespace

std::optional<Route> load_route(const std::filesystem::path& file, std::string& error) {
    Route route;
    // Steps read before a failure are dropped with the local route, so a caller never gets half a
    // night.
    if (!read_steps(file, 0, route, error))
        return std::nullopt;
    return route;
}

}  // namespace velmora::app::autopilot
