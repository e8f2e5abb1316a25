// The registry as JSON: what tools outside the game (tools/ward) check their scene files against.
#include "engine/core/type_dump.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/type_registry.h"
#include "support/probe_behaviour.h"

namespace velmora::testing {
namespace {

// A part two behaviours share, with fields of its own.
struct Pace {
    VELMORA_TYPE(Pace);

public:
    VELMORA_FIELD(float, speed) = 1.0f;
};

// Pace is not a Behaviour and has no entry of its own to look up here. Naming it as the second
// argument of VELMORA_TYPE is what lets its speed field appear in the dump of Paced.
class Paced : public Behaviour, public Pace {
    VELMORA_TYPE(Paced, Pace);

public:
    VELMORA_FIELD(int, steps) = 0;
};
VELMORA_COMPONENT(Paced);

// The result refers into the dump passed in, so callers keep that dump in a named local for as
// long as they use it. A missing name marks the test failed without stopping it.
const nlohmann::json& type_named(const nlohmann::json& dump, const std::string& name) {
    for (const auto& type : dump["types"]) {
        if (type["name"] == name)
            return type;
    }
    // Static, because the function returns a reference and a plain local would be gone by then.
    static const nlohmann::json none;
    ADD_FAILURE() << "no type " << name;
    return none;
}

// One row of the expected dump. A null component stands for a field that names no component type.
struct ExpectedField {
    const char* name;
    const char* kind;
    const char* component;
    bool list;
    bool reference;
    bool optional;
};

// The probe declares one field of every kind, in this order.
TEST(TypeDumpTest, GivesEachDeclaredFieldItsKindInDeclaredOrder) {
    const auto dump = dump_types(TypeRegistry::instance());
    const auto& probe = type_named(dump, "Probe");
    EXPECT_TRUE(probe["behaviour"].get<bool>());
    // The rows are matched to the dump by position, so a field added to the probe needs its row at
    // the same place.
    const ExpectedField expected[] = {
        {"number", "int", nullptr, false, false, false},
        {"amount", "float", nullptr, false, false, false},
        {"flag", "bool", nullptr, false, false, false},
        {"label", "string", nullptr, false, false, false},
        {"place", "vec3", nullptr, false, false, false},
        {"target", "object", nullptr, false, true, true},
        {"spare", "object", nullptr, false, true, true},
        {"source", "component", "AudioSource", false, true, true},
        {"material", "material", nullptr, false, true, true},
        {"clip", "clip", nullptr, false, true, true},
        {"list", "object", nullptr, true, true, false},
    };
    const auto& fields = probe["fields"];
    // This has to stop the test: the loop runs to the dump's size and would read past the table if
    // the dump had more fields.
    ASSERT_EQ(fields.size(), std::size(expected)) << fields.dump(1);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto& field = fields[i];
        const auto& want = expected[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(field["name"], want.name);
        EXPECT_EQ(field["kind"], want.kind);
        // A field without the key reads as an empty string, which is also what a null in the table
        // turns into, so such rows accept a dump that leaves the key out.
        EXPECT_EQ(field.value("component", ""), want.component ? want.component : "");
        EXPECT_EQ(field["list"], want.list);
        EXPECT_EQ(field["reference"], want.reference);
        EXPECT_EQ(field["optional"], want.optional);
    }
    // Compared as a whole array, so the order of the methods counts and an extra method or key
    // fails too.
    EXPECT_EQ(probe["methods"], nlohmann::json::parse(R"([{"name": "ping", "arg": "none"},
                                                         {"name": "ping_with", "arg": "int"}])"));
}

TEST(TypeDumpTest, FieldsOfADeclaredBaseComeFirst) {
    const auto dump = dump_types(TypeRegistry::instance());
    const auto& fields = type_named(dump, "Paced")["fields"];
    ASSERT_EQ(fields.size(), 2u) << fields.dump(1);
    EXPECT_EQ(fields[0]["name"], "speed");
    EXPECT_EQ(fields[1]["name"], "steps");
}

// Engine components whose keys have readers of their own still say what the scene writes.
TEST(TypeDumpTest, FieldsWithTheirOwnReadersSayWhatTheSceneWrites) {
    const auto dump = dump_types(TypeRegistry::instance());
    // A missing field gives a text that is no kind, so the comparison fails and prints the reason
    // instead of ending the test.
    const auto kind_of = [&](const std::string& type, const std::string& field) {
        for (const auto& entry : type_named(dump, type)["fields"]) {
            if (entry["name"] == field)
                return entry["kind"].get<std::string>();
        }
        return std::string("(no field)");
    };
    EXPECT_EQ(kind_of("BoxCollider", "size"), "vec3");
    EXPECT_EQ(kind_of("BoxCollider", "nav"), "string");
    EXPECT_EQ(kind_of("CapsuleCollider", "axis"), "int");
    EXPECT_EQ(kind_of("Button", "on_click"), "bindings");
    EXPECT_EQ(kind_of("Text", "font_size"), "int");
}

}  // namespace
}  // namespace velmora::testing
