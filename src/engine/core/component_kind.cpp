// A kind is any C++ type a component can be asked for.

#include "engine/core/component_kind.h"

#include "engine/core/type_registry.h"

namespace velmora {

KindId new_kind_id() {
    static KindId next = 0;
    return next++;
}

const KindTable& kind_table_of(const Component& component) {
    return component.type().kinds;
}

}  // namespace velmora
