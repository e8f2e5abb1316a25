// Every registered component type as JSON, by name.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace velmora {

class TypeRegistry;

// Every registered component type as JSON, by name: whether it is a behaviour, its fields in declared
// order (kind, and for a component reference the type it names; list, reference, optional) and its
// methods with their argument kinds. `velmora --dump-types` prints it; tools/ward checks the scenes it
// writes against it.
nlohmann::json dump_types(const TypeRegistry& registry);

}  // namespace velmora
