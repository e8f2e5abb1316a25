#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/component.h"
#include "engine/core/component_kind.h"

namespace velmora {

class GameObject;
class Behaviour;
struct Material;
struct AudioClip;

// What a field binding needs from the scene being loaded.
class BindContext {
public:
    virtual ~BindContext() = default;
    virtual GameObject* object_by_id(int id) = 0;
    virtual Material* material(const std::string& name) = 0;
    virtual AudioClip* clip(const std::string& name) = 0;
};

struct FieldInfo {
    std::string name;
    std::string (*kind)() = nullptr;  // for messages: "int", "AudioSource reference", "list of material" ...
    bool reference = false;
    bool optional = false;
    // Assigns the JSON value; returns "" or what is wrong with it.
    std::function<std::string(Component&, const nlohmann::json&, BindContext&)> assign;
    // For references: true while no value is set (a list with a null entry counts as unset).
    std::function<bool(const Component&)> unset;
};

using MethodArg = std::variant<std::monostate, int, float, bool, std::string>;

enum class ArgKind { none, integer, real, boolean, text };

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::none;
    std::function<void(Component&, const MethodArg&)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index cpp_type = typeid(void);
    bool behaviour = false;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    KindTable kinds;

    const FieldInfo* field(std::string_view field_name) const;
    const MethodInfo* method(std::string_view method_name) const;
};

class TypeRegistry {
public:
    static TypeRegistry& instance();
    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    TypeInfo& add(TypeInfo info);
    std::vector<const TypeInfo*> all() const;

private:
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string_view, const TypeInfo*> by_name_;
    std::unordered_map<std::type_index, const TypeInfo*> by_type_;
};

struct FieldFlags {
    bool optional = false;
};
inline constexpr FieldFlags optional_field{true};

// Field conversions, one per supported member type.
namespace field_detail {
std::string assign_int(int& out, const nlohmann::json& value);
std::string assign_float(float& out, const nlohmann::json& value);
std::string assign_bool(bool& out, const nlohmann::json& value);
std::string assign_string(std::string& out, const nlohmann::json& value);
std::string assign_vec(float* out, int count, const nlohmann::json& value);
std::string assign_int_map(std::map<std::string, int>& out, const nlohmann::json& value);
std::string assign_object(GameObject*& out, const nlohmann::json& value, BindContext& context);
std::string assign_material(Material*& out, const nlohmann::json& value, BindContext& context);
std::string assign_clip(AudioClip*& out, const nlohmann::json& value, BindContext& context);
bool is_array(const nlohmann::json& value);
std::size_t array_size(const nlohmann::json& value);
const nlohmann::json& array_at(const nlohmann::json& value, std::size_t index);
std::string component_missing(const GameObject& object, const std::string& type_name);
const std::string& registered_name(std::type_index type);

template <class M>
struct Traits;

// Deferred so that GameObject need not be complete where the traits are declared.
template <class C, class O = GameObject>
C* component_on(O* object) {
    return object->template get_component<C>();
}

template <>
struct Traits<int> {
    static constexpr bool reference = false;
    static std::string kind() { return "int"; }
    static std::string assign(int& out, const nlohmann::json& v, BindContext&) { return assign_int(out, v); }
    static bool unset(const int&) { return false; }
};
template <>
struct Traits<float> {
    static constexpr bool reference = false;
    static std::string kind() { return "float"; }
    static std::string assign(float& out, const nlohmann::json& v, BindContext&) {
        return assign_float(out, v);
    }
    static bool unset(const float&) { return false; }
};
template <>
struct Traits<bool> {
    static constexpr bool reference = false;
    static std::string kind() { return "bool"; }
    static std::string assign(bool& out, const nlohmann::json& v, BindContext&) {
        return assign_bool(out, v);
    }
    static bool unset(const bool&) { return false; }
};
template <>
struct Traits<std::string> {
    static constexpr bool reference = false;
    static std::string kind() { return "string"; }
    static std::string assign(std::string& out, const nlohmann::json& v, BindContext&) {
        return assign_string(out, v);
    }
    static bool unset(const std::string&) { return false; }
};
template <>
struct Traits<std::map<std::string, int>> {
    static constexpr bool reference = false;
    static std::string kind() { return "object of integers"; }
    static std::string assign(std::map<std::string, int>& out, const nlohmann::json& v, BindContext&) {
        return assign_int_map(out, v);
    }
    static bool unset(const std::map<std::string, int>&) { return false; }
};
template <int N>
struct Traits<glm::vec<N, float, glm::defaultp>> {
    static constexpr bool reference = false;
    static std::string kind() { return "list of " + std::to_string(N) + " numbers"; }
    static std::string assign(glm::vec<N, float, glm::defaultp>& out, const nlohmann::json& v, BindContext&) {
        return assign_vec(&out[0], N, v);
    }
    static bool unset(const glm::vec<N, float, glm::defaultp>&) { return false; }
};
template <>
struct Traits<GameObject*> {
    static constexpr bool reference = true;
    static std::string kind() { return "object reference"; }
    static std::string assign(GameObject*& out, const nlohmann::json& v, BindContext& c) {
        return assign_object(out, v, c);
    }
    static bool unset(GameObject* const& v) { return v == nullptr; }
};
template <>
struct Traits<Material*> {
    static constexpr bool reference = true;
    static std::string kind() { return "material"; }
    static std::string assign(Material*& out, const nlohmann::json& v, BindContext& c) {
        return assign_material(out, v, c);
    }
    static bool unset(Material* const& v) { return v == nullptr; }
};
template <>
struct Traits<AudioClip*> {
    static constexpr bool reference = true;
    static std::string kind() { return "clip"; }
    static std::string assign(AudioClip*& out, const nlohmann::json& v, BindContext& c) {
        return assign_clip(out, v, c);
    }
    static bool unset(AudioClip* const& v) { return v == nullptr; }
};
template <class C>
requires std::derived_from<C, Component>
struct Traits<C*> {
    static constexpr bool reference = true;
    static std::string kind() { return registered_name(typeid(C)) + " reference"; }
    static std::string assign(C*& out, const nlohmann::json& v, BindContext& c) {
        GameObject* object = nullptr;
        if (auto error = assign_object(object, v, c); !error.empty())
            return error;
        out = component_on<C>(object);
        if (!out)
            return component_missing(*object, registered_name(typeid(C)));
        return {};
    }
    static bool unset(C* const& v) { return v == nullptr; }
};
template <class E>
struct Traits<std::vector<E>> {
    static constexpr bool reference = Traits<E>::reference;
    static std::string kind() { return "list of " + Traits<E>::kind(); }
    static std::string assign(std::vector<E>& out, const nlohmann::json& v, BindContext& c) {
        if (!is_array(v))
            return "expected " + kind();
        std::vector<E> items(array_size(v));
        for (std::size_t i = 0; i < items.size(); ++i) {
            E item{};
            if (auto error = Traits<E>::assign(item, array_at(v, i), c); !error.empty()) {
                return "entry " + std::to_string(i) + ": " + error;
            }
            items[i] = std::move(item);
        }
        out = std::move(items);
        return {};
    }
    static bool unset(const std::vector<E>& v) {
        for (const auto& item : v) {
            if (Traits<E>::unset(item))
                return true;
        }
        return false;
    }
};

template <class A>
constexpr ArgKind arg_kind() {
    using Plain = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<Plain, int>)
        return ArgKind::integer;
    else if constexpr (std::is_same_v<Plain, float>)
        return ArgKind::real;
    else if constexpr (std::is_same_v<Plain, bool>)
        return ArgKind::boolean;
    else
        return ArgKind::text;
}

template <class A>
std::remove_cvref_t<A> arg_value(const MethodArg& arg) {
    using Plain = std::remove_cvref_t<A>;
    if (const auto* exact = std::get_if<Plain>(&arg))
        return *exact;
    if constexpr (std::is_same_v<Plain, float>) {
        if (const auto* whole = std::get_if<int>(&arg))
            return static_cast<float>(*whole);
    }
    return Plain{};
}
}  // namespace field_detail

// Each component type declares its fields and callable methods once, in `static void
// describe(TypeBuilder<T>&)`. The loader, button bindings, delayed calls by name and the content check all
// read this one table.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class M, class Owner>
    requires std::derived_from<T, Owner> TypeBuilder& field(const char* name, M Owner::*member,
                                                            FieldFlags flags = {}) {
        using Tr = field_detail::Traits<M>;
        FieldInfo field_info;
        field_info.name = name;
        field_info.kind = &Tr::kind;
        field_info.reference = Tr::reference;
        field_info.optional = flags.optional;
        field_info.assign = [member](Component& c, const nlohmann::json& v, BindContext& ctx) {
            return Tr::assign(static_cast<T&>(c).*member, v, ctx);
        };
        field_info.unset = [member](const Component& c) {
            return Tr::unset(static_cast<const T&>(c).*member);
        };
        info_.fields.push_back(std::move(field_info));
        return *this;
    }

    // A field with its own reader (a list of button bindings, say).
    TypeBuilder& custom_field(const char* name,
                              std::string (T::*reader)(const nlohmann::json&, BindContext&)) {
        FieldInfo field_info;
        field_info.name = name;
        field_info.kind = [] {
            return std::string("custom");
        };
        field_info.assign = [reader](Component& c, const nlohmann::json& v, BindContext& ctx) {
            return (static_cast<T&>(c).*reader)(v, ctx);
        };
        field_info.unset = [](const Component&) {
            return false;
        };
        info_.fields.push_back(std::move(field_info));
        return *this;
    }

    TypeBuilder& method(const char* name, void (T::*m)()) {
        info_.methods.push_back({name, ArgKind::none, [m](Component& c, const MethodArg&) {
                                     (static_cast<T&>(c).*m)();
                                 }});
        return *this;
    }

    template <class A>
    TypeBuilder& method(const char* name, void (T::*m)(A)) {
        info_.methods.push_back({name, field_detail::arg_kind<A>(), [m](Component& c, const MethodArg& arg) {
                                     (static_cast<T&>(c).*m)(field_detail::arg_value<A>(arg));
                                 }});
        return *this;
    }

private:
    TypeInfo& info_;
};

template <class T>
concept Describable = requires(TypeBuilder<T>& builder) {
    T::describe(builder);
};

template <class T>
bool register_type(const char* name) {
    TypeInfo info;
    info.name = name;
    info.cpp_type = typeid(T);
    info.behaviour = std::is_base_of_v<Behaviour, T>;
    info.create = [] {
        return std::unique_ptr<Component>(new T());
    };
    TypeInfo& added = TypeRegistry::instance().add(std::move(info));
    if constexpr (Describable<T>) {
        TypeBuilder<T> builder(added);
        T::describe(builder);
    }
    return true;
}

const TypeInfo& type_info_of(std::type_index type);
template <class T>
const TypeInfo& type_info_of() {
    return type_info_of(typeid(T));
}

}  // namespace velmora

// Registers a component type under its class name; put it in the type's .cpp file.
#define VELMORA_COMPONENT(T) \
    [[maybe_unused]] static const bool velmora_registered_##T = ::velmora::register_type<T>(#T)

#include "engine/core/game_object.h"
