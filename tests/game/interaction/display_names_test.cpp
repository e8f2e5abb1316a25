// The table of the prompt's names: names by the language rule, a helper box's prompt alone, a scene
// name without an entry as it is, and a file with a bad entry refused with the entry named.
#include "game/interaction/display_names.h"

#include <string>

#include <gtest/gtest.h>

namespace velmora::game {
namespace {

// Wraps the entries in a complete file, so a test spells out only what goes inside "names":
// passing "box": "Box" gives { "about": "t", "names": {"box": "Box"} }.
std::string file_with(const std::string& names) {
    return R"({ "about": "t", "names": {)" + names + "} }";
}

TEST(DisplayNames, NamesInTheChosenLanguageNoneForAHelperAndTheSceneNameOtherwise) {
    // Starts non-empty so that the check for "" below proves a successful load clears an earlier
    // message.
    std::string error = "stale";
    const auto names = DisplayNames::load_text(file_with(R"("kursi_lobby": {"en": "Chair", "id": "Kursi"},
                     "Cube_deteksi_ruangan_obat": {"helper": "the place by the hatch"})"),
                                               "display_names.json", error);
    // Stops the test here on a failed load, since the loop below dereferences names.
    ASSERT_TRUE(names) << error;
    EXPECT_EQ(error, "");
    // Language 0 picks "en" and 1 picks "id"; 2 has no name of its own and falls back to "en", so
    // kursi_lobby gives "Chair" again.
    const struct {
        const char* scene_name;
        int id_bahasa;
        const char* shown;
    } cases[] = {
        {"kursi_lobby", 0, "Chair"},          {"kursi_lobby", 1, "Kursi"},
        {"kursi_lobby", 2, "Chair"},          {"Cube_deteksi_ruangan_obat", 0, ""},
        {"Cube_deteksi_ruangan_obat", 1, ""}, {"meja_baru", 1, "meja_baru"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(names->shown(c.scene_name, c.id_bahasa), c.shown) << c.scene_name << " " << c.id_bahasa;
}

TEST(DisplayNames, RefusesABadEntryNamingIt) {
    const struct {
        // Owns its text because file_with returns a temporary string, which a plain pointer would
        // outlive.
        std::string text;
        const char* message;
    } cases[] = {
        {"[]", "not a JSON object"},
        {R"({"about": "no names"})", "no 'names'"},
        {file_with(R"("telepon": {"en": "Telephone"})"), "'telepon' needs a name in 'id'"},
        {file_with(R"("telepon": {"en": "", "id": "Telepon"})"), "'telepon' needs a name in 'en'"},
        {file_with(R"("telepon": {"en": "Telephone", "id": "Telepon", "de": "Telefon"})"),
         "unknown key 'de'"},
        {file_with(R"("box": {"helper": "a box", "en": "Box"})"), "'box' is a helper box"},
        {file_with(R"("box": {"helper": ""})"), "'box' is a helper box"},
        {file_with(R"("box": "Box")"), "'box' is not an object"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a message left by the previous one cannot satisfy the checks.
        std::string error;
        EXPECT_FALSE(DisplayNames::load_text(c.text, "display_names.json", error)) << c.text;
        EXPECT_NE(error.find("display_names.json: "), std::string::npos) << error;
        // Matches only a part of the message, so the wording around it may change.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace velmora::game
