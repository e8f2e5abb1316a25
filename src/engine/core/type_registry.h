// What a field binding needs from the scene being loaded.
#pragma once

#include <any>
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
    // The three lookups return null for something unknown, which the assign functions turn into an
    // "unknown ..." message. The pointers are stored in components as they are.
    virtual GameObject* object_by_id(int id) = 0;
    virtual Material* material(const std::string& name) = 0;
    virtual AudioClip* clip(const std::string& name) = 0;
};

// What a field holds, as a scene file writes it: "int", "float", "bool", "string", "vec2" to "vec4",
// "int map" (an object of integers), "object" (an object's id), "component" (the id of an object that
// carries `component`), "material" and "clip" (names), "bindings" (a control's list of method calls);
// `list` when the scene writes a list of them.
struct FieldKind {
    FieldKind() = default;
    explicit FieldKind(std::string kind_name, std::string component_type = {})
        : name(std::move(kind_name)), component(std::move(component_type)) {}

    std::string name;
    std::string component;
    bool list = false;
};

// The kind as the loader's messages say it: "int", "list of 3 numbers", "AudioSource reference" ...
std::string kind_text(const FieldKind& kind);

struct FieldInfo {
    std::string name;
    FieldKind (*kind)() = nullptr;
    bool reference = false;
    bool optional = false;
    // Assigns the JSON value; returns "" or what is wrong with it.
    std::function<std::string(Component&, const nlohmann::json&, BindContext&)> assign;
    // For references: true while no value is set (a list with a null entry counts as unset).
    std::function<bool(const Component&)> unset;
};

using MethodArg = std::variant<std::monostate, int, float, bool, std::string>;

// Tells a caller which MethodArg alternative a method wants; `none` goes with std::monostate.
enum class ArgKind { none, integer, real, boolean, text };

// The name a scene file and the dumped types give an argument kind: "none", "int", "float", "bool", "string".
const char* arg_kind_name(ArgKind kind);

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::none;
    std::function<void(Component&, const MethodArg&)> call;
    // The member function pointer itself (void (T::*)() or void (T::*)(A)), so a delayed call given a
    // pointer finds the name the trace gives it.
    std::any member;
};

struct TypeInfo {
    std::string name;
    std::type_index cpp_type = typeid(void);
    bool behaviour = false;
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    KindTable kinds;

    // Both lookups return null for an unknown name. The pointer aims into the vector, so adding
    // more entries can invalidate it; describe should be finished before anyone keeps one.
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
// Passed as the last argument of TypeBuilder::field to mark a field as optional.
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

// Left undefined on purpose of the lookup: a field whose type has no specialisation below fails to
// compile. A specialisation supplies `reference`, `kind`, `assign` and `unset`, which
// TypeBuilder::field copies into a FieldInfo.
template <class M>
struct Traits;

template <class M>
inline constexpr bool is_list = false;
template <class E>
inline constexpr bool is_list<std::vector<E>> = true;

// Deferred so that GameObject need not be complete where the traits are declared.
template <class C, class O = GameObject>
C* component_on(O* object) {
    // `object` has a type that depends on O, so the member is looked up when the template is
    // instantiated. The word `template` is needed for the compiler to read the angle bracket as an
    // argument list.
    return object->template get_component<C>();
}

template <>
struct Traits<int> {
    static constexpr bool reference = false;
    static FieldKind kind() { return FieldKind("int"); }
    static std::string assign(int& out, const nlohmann::json& v, BindContext&) { return assign_int(out, v); }
    static bool unset(const int&) { return false; }
};
template <>
struct Traits<float> {
    static constexpr bool reference = false;
    static FieldKind kind() { return FieldKind("float"); }
    static std::string assign(float& out, const nlohmann::json& v, BindContext&) {
        return assign_float(out, v);
    }
    static bool unset(const float&) { return false; }
};
template <>
struct Traits<bool> {
    static constexpr bool reference = false;
    static FieldKind kind() { return FieldKind("bool"); }
    static std::string assign(bool& out, const nlohmann::json& v, BindContext&) {
        return assign_bool(out, v);
    }
    static bool unset(const bool&) { return false; }
};
template <>
struct Traits<std::string> {
    static constexpr bool reference = false;
    static FieldKind kind() { return FieldKind("string"); }
    static std::string assign(std::string& out, const nlohmann::json& v, BindContext&) {
        return assign_string(out, v);
    }
    static bool unset(const std::string&) { return false; }
};
template <>
struct Traits<std::map<std::string, int>> {
    static constexpr bool reference = false;
    static FieldKind kind() { return FieldKind("int map"); }
    static std::string assign(std::map<std::string, int>& out, const nlohmann::json& v, BindContext&) {
        return assign_int_map(out, v);
    }
    static bool unset(const std::map<std::string, int>&) { return false; }
};
template <int N>
struct Traits<glm::vec<N, float, glm::defaultp>> {
    static constexpr bool reference = false;
    static FieldKind kind() { return FieldKind("vec" + std::to_string(N)); }
    static std::string assign(glm::vec<N, float, glm::defaultp>& out, const nlohmann::json& v, BindContext&) {
        return assign_vec(&out[0], N, v);
    }
    static bool unset(const glm::vec<N, float, glm::defaultp>&) { return false; }
};
template <>
struct Traits<GameObject*> {
    static constexpr bool reference = true;
    static FieldKind kind() { return FieldKind("object"); }
    static std::string assign(GameObject*& out, const nlohmann::json& v, BindContext& c) {
        return assign_object(out, v, c);
    }
    static bool unset(GameObject* const& v) { return v == nullptr; }
};
template <>
struct Traits<Material*> {
    static constexpr bool reference = true;
    static FieldKind kind() { return FieldKind("material"); }
    static std::string assign(Material*& out, const nlohmann::json& v, BindContext& c) {
        return assign_material(out, v, c);
    }
    static bool unset(Material* const& v) { return v == nullptr; }
};
template <>
struct Traits<AudioClip*> {
    static constexpr bool reference = true;
    static FieldKind kind() { return FieldKind("clip"); }
    static std::string assign(AudioClip*& out, const nlohmann::json& v, BindContext& c) {
        return assign_clip(out, v, c);
    }
    static bool unset(AudioClip* const& v) { return v == nullptr; }
};
template <class C>
requires std::derived_from<C, Component>
struct Traits<C*> {
    static constexpr bool reference = true;
    static FieldKind kind() { return FieldKind("component", registered_name(typeid(C))); }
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
    static_assert(!is_list<E>, "a scene field is a value or a list of values, not a list of lists");
    static FieldKind kind() {
        FieldKind each = Traits<E>::kind();
        each.list = true;
        return each;
    }
    static std::string assign(std::vector<E>& out, const nlohmann::json& v, BindContext& c) {
        if (!is_array(v))
            return "expected " + kind_text(kind());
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
    // Const and references are stripped first, so a `const std::string&` parameter gives `text`.
    // Other types land in the last branch too, but arg_value then fails to compile for a type that
    // MethodArg can't hold.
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
    // An exact match is used as it is, and an int is widened for a float parameter, so 2 arrives
    // as 2.0f. Any other mismatch yields a default value: 2.5 given to an int method arrives as 0,
    // not 2.
    if (const auto* exact = std::get_if<Plain>(&arg))
        return *exact;
    if constexpr (std::is_same_v<Plain, float>) {
        if (const auto* whole = std::get_if<int>(&arg))
            return static_cast<float>(*whole);
    }
    return Plain{};
}
}  // namespace field_detail

template <class M>
FieldKind kind_of() {
    return field_detail::Traits<M>::kind();
}

// Builds a type's table of fields and methods. A behaviour declares its fields and methods where it
// declares the members (VELMORA_FIELD and VELMORA_METHOD below); an engine component, whose scene keys
// are not its members' names, lists them in `static void describe(TypeBuilder<T>&)`. The loader, button
// bindings, delayed calls, the content check and --dump-types all read this one table.
template <class T>
class TypeBuilder {
public:
    // Keeps a reference, so the TypeInfo must outlive the builder; it is filled in place.
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // Owner is deduced apart from T because a pointer to an inherited member has the base class in
    // its type. This lets a component describe fields that its base declares.
    template <class M, class Owner>
    requires std::derived_from<T, Owner> TypeBuilder& field(const char* name, M Owner::*member,
                                                            FieldFlags flags = {}) {
        using Tr = field_detail::Traits<M>;
        FieldInfo field_info;
        field_info.name = name;
        field_info.kind = &Tr::kind;
        field_info.reference = Tr::reference;
        field_info.optional = flags.optional;
        // Captures only the member pointer, so one closure serves all instances of T.
        field_info.assign = [member](Component& c, const nlohmann::json& v, BindContext& ctx) {
            return Tr::assign(static_cast<T&>(c).*member, v, ctx);
        };
        field_info.unset = [member](const Component& c) {
            return Tr::unset(static_cast<const T&>(c).*member);
        };
        info_.fields.push_back(std::move(field_info));
        return *this;
    }

    // A field the scene writes as a `Value` that the type turns into its member: `read` returns "" or what
    // is wrong with the value.
    template <class M, class Owner, class Value>
    requires std::derived_from<T, Owner> TypeBuilder& field(const char* name, M Owner::*member,
                                                            std::string (T::*read)(M&, const Value&)) {
        using Tr = field_detail::Traits<Value>;
        static_assert(!Tr::reference,
                      "a field read from a reference is bound by the loader, not by a reader");
        FieldInfo field_info;
        field_info.name = name;
        field_info.kind = &Tr::kind;
        field_info.assign = [member, read](Component& c, const nlohmann::json& v, BindContext& ctx) {
            Value value{};
            if (auto error = Tr::assign(value, v, ctx); !error.empty())
                return error;
            T& self = static_cast<T&>(c);
            return (self.*read)(self.*member, value);
        };
        field_info.unset = [](const Component&) {
            return false;
        };
        info_.fields.push_back(std::move(field_info));
        return *this;
    }

    // A field with its own reader of the JSON value (a list of button bindings, a size that must be
    // positive); `kind` says what the scene writes.
    TypeBuilder& custom_field(const char* name, std::string (T::*reader)(const nlohmann::json&, BindContext&),
                              FieldKind (*kind)()) {
        FieldInfo field_info;
        field_info.name = name;
        field_info.kind = kind;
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
        info_.methods.push_back(
            {name, ArgKind::none, [m](Component& c, const MethodArg&) { (static_cast<T&>(c).*m)(); }, m});
        return *this;
    }

    template <class A>
    TypeBuilder& method(const char* name, void (T::*m)(A)) {
        info_.methods.push_back({name, field_detail::arg_kind<A>(),
                                 [m](Component& c, const MethodArg& arg) {
                                     (static_cast<T&>(c).*m)(field_detail::arg_value<A>(arg));
                                 },
                                 m});
        return *this;
    }

private:
    TypeInfo& info_;
};

namespace type_detail {

template <int N>
struct Entry {};
template <class T>
struct Owner {};
template <class... B>
struct Bases {};

// Walks the entries VELMORA_FIELD and VELMORA_METHOD left in T, in the order they were declared, after
// those of the declared bases VELMORA_TYPE names.
struct Declarations {
    template <class T>
    static constexpr bool declared = requires {
        typename T::velmora_declared_type;
    };

    template <class T, class Builder>
    static void add(Builder& builder) {
        static_assert(std::is_same_v<typename T::velmora_declared_type, T>,
                      "a class that derives from a declared type declares itself with VELMORA_TYPE too");
        add_bases(typename T::velmora_declared_bases{}, builder);
        add_own<T, 1>(builder);
    }

private:
    template <class... B, class Builder>
    static void add_bases(Bases<B...>, Builder& builder) {
        (add<B>(builder), ...);
    }

    template <class T, int I, class Builder>
    static void add_own(Builder& builder) {
        if constexpr (requires { T::velmora_entry(Entry<I>{}, Owner<T>{}, builder); }) {
            T::velmora_entry(Entry<I>{}, Owner<T>{}, builder);
            add_own<T, I + 1>(builder);
        }
    }
};

}  // namespace type_detail

// Holds when T::describe can be called with the builder. If it is missing, private or has another
// signature, the type still registers, but with no fields or methods.
template <class T>
concept Describable = requires(TypeBuilder<T>& builder) {
    T::describe(builder);
};

template <class T>
bool register_type(const char* name) {
    static_assert(!(std::is_base_of_v<Behaviour, T> && Describable<T>),
                  "a behaviour declares its fields and methods with VELMORA_FIELD and VELMORA_METHOD, not in "
                  "describe()");
    TypeInfo info;
    info.name = name;
    info.cpp_type = typeid(T);
    info.behaviour = std::is_base_of_v<Behaviour, T>;
    info.create = [] {
        return std::unique_ptr<Component>(new T());
    };
    TypeInfo& added = TypeRegistry::instance().add(std::move(info));
    TypeBuilder<T> builder(added);
    if constexpr (type_detail::Declarations::declared<T>)
        type_detail::Declarations::add<T>(builder);
    if constexpr (Describable<T>)
        T::describe(builder);
    return true;
}

// Throws std::logic_error for an unregistered type, so the reference needs no check.
const TypeInfo& type_info_of(std::type_index type);
template <class T>
const TypeInfo& type_info_of() {
    return type_info_of(typeid(T));
}

// The declared method a member function pointer names, or nullptr when T does not declare it.
template <class T, class... A>
const MethodInfo* method_of(void (T::*member)(A...)) {
    const TypeInfo* type = TypeRegistry::instance().find(typeid(T));
    if (!type)
        return nullptr;
    for (const auto& method : type->methods) {
        if (const auto* declared = std::any_cast<void (T::*)(A...)>(&method.member);
            declared && *declared == member)
            return &method;
    }
    return nullptr;
}

}  // namespace velmora

// Registers a component type under its class name; put it in the type's .cpp file.
#define VELMORA_COMPONENT(T) \
    [[maybe_unused]] static const bool velmora_registered_##T = ::velmora::register_type<T>(#T)

// ---- Declaring a type's scene fields and methods where the members are declared -------------------
//
//   class br_sc_lampu_kelap_kelip : public Behaviour {
//       VELMORA_TYPE(br_sc_lampu_kelap_kelip);
//
//   public:
//       VELMORA_METHOD(lampunya_error);                    // a button or a delayed call may name it
//       void lampunya_error();
//
//       VELMORA_FIELD(Material*, m_terang) = nullptr;       // the scene must set a reference
//       VELMORA_OPTIONAL_FIELD(GameObject*, spare) = nullptr; // ... unless it is optional
//       VELMORA_FIELD(float, maxIntensity) = 1.0f;
//       float minIntensity = 0.0f;                          // not a field: the scene cannot set it
//   };
//
// The scene field has the member's name. VELMORA_TYPE comes first in the class body; it names after the
// class any bases that declare fields of their own (VELMORA_TYPE(br_sc_ibu, ghost_fade::FadeState)),
// whose fields come first. A type whose name
// has a comma in it (std::map<A, B>) goes through an alias. VELMORA_FIELD_READ(Type, name, reader)
// declares a field whose scene value the type turns into the member with
// `std::string reader(Type& member, const Value& value)` ("" or what is wrong with the value).
//
// Each macro leaves a static `velmora_entry(Entry<n>, Owner<T>, builder)` numbered by __COUNTER__ from the
// class's VELMORA_TYPE, which register_type() walks from 1 until a number is missing: keep other
// uses of __COUNTER__ (and other declared classes) out of the class body.
#define VELMORA_TYPE(T, ...)                                                   \
    using velmora_declared_type = T;                                           \
    using velmora_declared_bases = ::velmora::type_detail::Bases<__VA_ARGS__>; \
    static constexpr int velmora_first_entry = __COUNTER__;                    \
    friend struct ::velmora::type_detail::Declarations

#define VELMORA_DETAIL_ENTRY(...)                                                                            \
    static void velmora_entry(::velmora::type_detail::Entry<__COUNTER__ - velmora_first_entry>,              \
                              ::velmora::type_detail::Owner<velmora_declared_type>, auto& velmora_builder) { \
        velmora_builder.__VA_ARGS__;                                                                         \
    }

#define VELMORA_FIELD(Type, name) VELMORA_DETAIL_ENTRY(field(#name, &velmora_declared_type::name)) Type name
#define VELMORA_OPTIONAL_FIELD(Type, name) \
    VELMORA_DETAIL_ENTRY(field(#name, &velmora_declared_type::name, ::velmora::optional_field)) Type name
#define VELMORA_FIELD_READ(Type, name, reader) \
    VELMORA_DETAIL_ENTRY(field(#name, &velmora_declared_type::name, &velmora_declared_type::reader)) Type name
#define VELMORA_METHOD(name) \
    VELMORA_DETAIL_ENTRY(method(#name, &velmora_declared_type::name)) static_assert(true)

#include "engine/core/game_object.h"
