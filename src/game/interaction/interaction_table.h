#pragma once

// What the nurse can look at and use in the ward, as one table: a row a thing, naming it by its scene
// name (the whole name, or a part that any name containing it matches), what a look at it does and what
// a press of the interact button on it does. The look ray (br_sc_raycast) reads both from the table, and
// the ward's scene tools check the scene against its export (velmora --dump-interactions).
//
// A look is decided by the first row that matches the name: its own look, or the prompt when it has
// none (or when no row matches), so a row shadows the looks of the rows after it that match the same
// name. A press runs every row that matches the name and has a press, in the table's order, so a name
// that matches two rows runs both.

#include <span>
#include <string>
#include <string_view>

namespace velmora {
class GameObject;
}

namespace velmora::game {

class br_sc_raycast;

enum class NameMatch { exact, contains };

struct InteractionRow {
    using Handler = void (br_sc_raycast::*)(GameObject&);

    NameMatch match;
    std::string_view name;
    Handler look = nullptr;   // nullptr: the prompt
    Handler press = nullptr;  // nullptr: the press does nothing for this row

    bool matches(std::string_view scene_name) const;
};

// The first row that matches `scene_name`, which decides what a look at it does; nullptr when none does.
const InteractionRow* first_match(std::span<const InteractionRow> rows, std::string_view scene_name);

// The table as JSON, one row a line: match ("exact" or "contains"), name, look ("own" or "prompt")
// and press (true or false).
std::string interactions_json(std::span<const InteractionRow> rows);

}  // namespace velmora::game
