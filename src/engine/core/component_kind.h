// A kind is any C++ type a component can be asked for.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"

namespace velmora {

// A kind is any C++ type a component can be asked for: its own class or one of its bases
// (Behaviour, Collider, Graphic ...). Each kind gets a small number the first time it is named.
using KindId = std::size_t;
KindId new_kind_id();
template <class T>
KindId kind_id() {
    static const KindId id = new_kind_id();
    return id;
}

// Which kinds the components of one registered type are. A type's answer for a kind never changes,
// so it is decided by one cast, the first time any component of the type is asked about that kind,
// and read from this table ever after. Like the rest of the engine it is used from the main thread.
class KindTable {
public:
    enum class Answer : std::int8_t { unknown, yes, no };
    Answer answer(KindId kind) const { return kind < answers_.size() ? answers_[kind] : Answer::unknown; }
    void remember(KindId kind, bool is) const {
        if (kind >= answers_.size())
            answers_.resize(kind + 1, Answer::unknown);
        answers_[kind] = is ? Answer::yes : Answer::no;
    }

private:
    mutable std::vector<Answer> answers_;
};

const KindTable& kind_table_of(const Component& component);

// The component as a T, or nullptr when it is not one.
template <class T>
T* as_kind(Component& component) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::same_as<Plain, Component>) {
        return &component;
    } else if constexpr (std::derived_from<Plain, Component>) {
        const KindTable& table = kind_table_of(component);
        const KindId kind = kind_id<Plain>();
        switch (table.answer(kind)) {
            case KindTable::Answer::yes:
                return static_cast<T*>(&component);
            case KindTable::Answer::no:
                return nullptr;
            case KindTable::Answer::unknown:
                break;
        }
        T* typed = dynamic_cast<T*>(&component);
        table.remember(kind, typed != nullptr);
        return typed;
    } else {
        // An interface beside Component (a pointer handler): only its own cast can find it.
        return dynamic_cast<T*>(&component);
    }
}

template <class T>
const T* as_kind(const Component& component) {
    return as_kind<const T>(const_cast<Component&>(component));
}

}  // namespace velmora
