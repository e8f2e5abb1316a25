// Tests of src/engine/scene/scene_loader.h: Reads a scene file into a new scene (not yet started).

#include <string>

#include "engine/components/audio_clip.h"
#include "engine/components/audio_source.h"
#include "engine/components/material.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/button.h"
#include "support/content_fixture.h"
#include "support/probe_behaviour.h"

namespace velmora::testing {
namespace {

using SceneLoaderTest = ContentTest;

// One valid scene whose parts refer to each other by id: object 2 hangs under 1, the Probe on 3
// points at 2, and the button on 6 calls a method of that Probe. The material and the clips are
// named here but defined in the fixture's content. The prefix test cuts up this same text, so it
// has to remain valid as a whole and end with its closing brace.
constexpr const char* good_scene = R"({
  "scene": "ward",
  "objects": [
    {"id": 1, "name": "lobby", "position": [1, 2, 3], "rotation": [0, 90, 0]},
    {"id": 2, "name": "telepon", "parent": 1, "tag": "benda", "layer": "barang",
     "components": [{"type": "AudioSource", "clip": "suara_telepon", "loop": true}]},
    {"id": 3, "name": "director", "components": [
      {"type": "Probe", "fields": {"number": 4, "amount": 0.5, "flag": true, "label": "Check the computer",
        "place": [0, 1, 0], "target": 2, "source": 2, "material": "m_red", "clip": "suara_klik", "list": [1, 2]}}]},
    {"id": 4, "name": "hidden", "active": false},
    {"id": 5, "name": "canvas", "components": [{"type": "Canvas"}]},
    {"id": 6, "name": "Button_next_dialog", "parent": 5, "components": [
      {"type": "RectTransform", "size": [120, 80]}, {"type": "Image"},
      {"type": "Button", "on_click": [{"target": 3, "behaviour": "Probe", "method": "ping_with", "arg": 9}]}]}
  ]
})";

TEST_F(SceneLoaderTest, ReadsObjectsComponentsAndEveryKindOfField) {
    std::string error;
    // The text is handed over directly; "ward.json" is the name passed along for messages, not a
    // file this test writes.
    auto scene = load_scene_text(engine(), good_scene, "ward.json", error);
    ASSERT_TRUE(scene) << error;
    auto* telepon = scene->object_by_id(2);
    ASSERT_TRUE(telepon);
    EXPECT_EQ(telepon->parent(), scene->object_by_id(1));
    EXPECT_EQ(telepon->tag(), "benda");
    EXPECT_EQ(telepon->layer(), layers::barang);
    EXPECT_NEAR(scene->object_by_id(1)->position().y, 2.0f, 1e-6f);
    auto* probe = scene->object_by_id(3)->get_component<Probe>();
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->number, 4);
    EXPECT_FLOAT_EQ(probe->amount, 0.5f);
    EXPECT_TRUE(probe->flag);
    EXPECT_EQ(probe->label, "Check the computer");
    // The file gives 2 for both "target" and "source", and the type of the field decides what that
    // id becomes: the object itself here, its AudioSource in the next check.
    EXPECT_EQ(probe->target, telepon);
    EXPECT_EQ(probe->source, telepon->get_component<AudioSource>());
    EXPECT_EQ(probe->material->name, "m_red");
    EXPECT_EQ(probe->clip->name, "suara_klik");
    EXPECT_EQ(probe->list.size(), 2u);
    EXPECT_FALSE(scene->object_by_id(4)->active_self());
    // Hands the scene over to the engine, so the local variable must not be used afterwards and
    // the button is reached through engine().scene(). The probe pointer taken earlier is still
    // read below, which relies on the objects staying where they are.
    engine().adopt_scene(std::move(scene));
    engine().scene()->object_by_id(6)->get_component<Button>()->click();
    // Comparing the whole list proves that one click made exactly one call, and that the 9 from
    // "arg" reached ping_with.
    EXPECT_EQ(probe->pinged_values, std::vector<int>{9});
}

struct BadScene {
    // Also becomes the last part of the test's name, so it must be unique among the rows and hold
    // only letters, digits and underscores.
    const char* name;
    const char* text;
    // Matched as a part of the error, so a row may give only the piece that matters to it.
    const char* message;  // what the one error line must say
};

// Adds the parameter through WithParamInterface because the fixture is already a GoogleTest
// fixture; TestWithParam would bring in a second Test base.
class SceneLoaderRefuses : public SceneLoaderTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(SceneLoaderRefuses, WithOneMessageNamingFileObjectAndField) {
    std::string error;
    auto scene = load_scene_text(engine(), GetParam().text, "bad.json", error);
    EXPECT_FALSE(scene);
    // The file name is checked apart from the row's message, so every refusal has to name the file
    // whatever else is wrong.
    EXPECT_NE(error.find("bad.json"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    BadFiles, SceneLoaderRefuses,
    ::testing::Values(
        BadScene{"malformed", "{\n  \"scene\": \"x\",\n  \"objects\": [\n    {\"id\": 1,, }\n  ]\n}",
                 "malformed JSON at line 4"},
        BadScene{"not_an_object", "[1, 2]", "expected an object"},
        BadScene{"unknown_top_field", R"({"scene": "x", "objects": [], "extra": 1})",
                 "field 'extra': unknown field"},
        BadScene{"no_objects", R"({"scene": "x"})", "field 'objects'"},
        BadScene{"duplicate_id",
                 R"({"scene": "x", "objects": [{"id": 1, "name": "a"}, {"id": 1, "name": "b"}]})",
                 "object 'b' (id 1), field 'id': id 1 is used twice"},
        BadScene{"unknown_parent", R"({"scene": "x", "objects": [{"id": 1, "name": "a", "parent": 9}]})",
                 "object 'a' (id 1), field 'parent': unknown id 9"},
        BadScene{"unknown_tag", R"({"scene": "x", "objects": [{"id": 1, "name": "a", "tag": "enemy"}]})",
                 "object 'a' (id 1), field 'tag': unknown tag"},
        BadScene{"unknown_layer", R"({"scene": "x", "objects": [{"id": 1, "name": "a", "layer": "Water"}]})",
                 "field 'layer': unknown layer"},
        BadScene{"bad_position", R"({"scene": "x", "objects": [{"id": 1, "name": "a", "position": [1, 2]}]})",
                 "field 'position'"},
        BadScene{"unknown_object_field",
                 R"({"scene": "x", "objects": [{"id": 1, "name": "a", "colour": 1}]})",
                 "object 'a' (id 1), field 'colour': unknown field"},
        BadScene{"unknown_type",
                 R"({"scene": "x", "objects": [{"id": 1, "name": "a", "components": [{"type": "Rocket"}]}]})",
                 "object 'a' (id 1), component 0: unknown type 'Rocket'"},
        BadScene{
            "unknown_field",
            R"({"scene": "x", "objects": [{"id": 1, "name": "a", "components": [{"type": "Probe", "fields": {"speed": 1}}]}]})",
            "object 'a' (id 1), component Probe, field 'speed': unknown field"},
        BadScene{
            "wrong_type",
            R"({"scene": "x", "objects": [{"id": 1, "name": "a", "components": [{"type": "Probe", "fields": {"number": "four"}}]}]})",
            "component Probe, field 'number': expected int, got string"},
        BadScene{
            "unknown_ref",
            R"({"scene": "x", "objects": [{"id": 1, "name": "a", "components": [{"type": "Probe", "fields": {"target": 42}}]}]})",
            "field 'target': unknown id 42"},
        BadScene{
            "missing_component",
            R"({"scene": "x", "objects": [{"id": 1, "name": "a", "components": [{"type": "Probe", "fields": {"source": 1}}]}]})",
            "field 'source': object 1 ('a') has no AudioSource"},
        BadScene{
            "unknown_material",
            R"({"scene": "x", "objects": [{"id": 1, "name": "a", "components": [{"type": "Probe", "fields": {"material": "m_gold"}}]}]})",
            "field 'material': unknown material 'm_gold'"},
        BadScene{
            "unknown_clip",
            R"({"scene": "x", "objects": [{"id": 1, "name": "a", "components": [{"type": "AudioSource", "clip": "suara_hantu"}]}]})",
            "component AudioSource, field 'clip': unknown clip 'suara_hantu'"},
        BadScene{
            "unset_reference",
            R"({"scene": "x", "objects": [{"id": 1, "name": "a", "components": [{"type": "NeedsTarget"}]}]})",
            "component NeedsTarget, field 'target': reference left unset"},
        BadScene{
            "unknown_method",
            R"({"scene": "x", "objects": [{"id": 1, "name": "a", "components": [{"type": "Probe"}, {"type": "Button", "on_click": [{"target": 1, "behaviour": "Probe", "method": "explode"}]}]}]})",
            "unknown method Probe.explode"},
        BadScene{
            "bad_argument",
            R"({"scene": "x", "objects": [{"id": 1, "name": "a", "components": [{"type": "Probe"}, {"type": "Button", "on_click": [{"target": 1, "behaviour": "Probe", "method": "ping_with", "arg": "x"}]}]}]})",
            "expected an int argument"},
        BadScene{
            "behaviour_value_outside_fields",
            R"({"scene": "x", "objects": [{"id": 1, "name": "a", "components": [{"type": "Probe", "number": 3}]}]})",
            "field 'number': unknown field"}),
    [](const ::testing::TestParamInfo<BadScene>& info) { return info.param.name; });

TEST_F(SceneLoaderTest, NeverCrashesOnAnyPrefixOfAGoodFile) {
    const std::string text = good_scene;
    // Tries lengths 0, 3, 6 and so on, starting with an empty text and stopping short of the full
    // one. Every such cut lacks at least the final closing brace, so none can be a complete
    // document, and each must give both no scene and a message.
    for (std::size_t length = 0; length < text.size(); length += 3) {
        std::string error;
        auto scene = load_scene_text(engine(), text.substr(0, length), "cut.json", error);
        EXPECT_FALSE(scene);
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(SceneLoaderTest, ABrokenMaterialsFileIsRefusedWithItsName) {
    // Replaces the materials with valid JSON of the wrong kind: a colour given as a word. As the
    // scene text itself is good, the error must name materials.json and the material, not the
    // "ward.json" passed to the loader.
    write("materials.json", R"({"m_red": {"color": "red"}})");
    std::string error;
    EXPECT_FALSE(load_scene_text(engine(), good_scene, "ward.json", error));
    EXPECT_NE(error.find("materials.json: material 'm_red': field 'color'"), std::string::npos) << error;
}

}  // namespace
}  // namespace velmora::testing
