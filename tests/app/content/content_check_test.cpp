// The content check on the game's own content and on copies of it with one file broken: each broken
// file is refused with the file, the place in it and the reason, and nothing is written anywhere.

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/content/content_check.h"
#include "support/engine_fixture.h"

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Runs the content check two ways: by calling find_content_problems in the test process, and by
// launching the game's program with --check-content. For each row of the corruptions table the
// parameterised test builds a fresh ContentCopy, lets the row break it, checks the copy and
// searches the returned lines for the expected place and reason. The copy is made of links into
// the real content, so a broken file must replace its link and never be written through it. The
// last test goes through the shell and also looks at the exit status and at a home folder that has
// to stay empty.
const fs::path game_content = VELMORA_CONTENT_DIR;

// Reads in binary mode so that the count given to substr in the cut-short rows is a count of bytes
// in the file, for pictures and fonts as well as for text.
std::string bytes_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game's content as a tree of links to its files, so that one file can be replaced cheaply.
class ContentCopy {
public:
    // The iterator gives a folder before what is inside it, so the parent of a link exists by the
    // time the link is made. Link targets are the paths under game_content as they stand, so that
    // path has to be absolute: a relative target would be looked up from the link's own folder.
    ContentCopy() {
        for (const auto& entry : fs::recursive_directory_iterator(game_content)) {
            const fs::path here = dir_.path() / fs::relative(entry.path(), game_content);
            if (entry.is_directory())
                fs::create_directories(here);
            else
                fs::create_symlink(entry.path(), here);
        }
    }
    const fs::path& path() const { return dir_.path(); }

    // Removes the link and leaves the file it points to, so the game's own content keeps it.
    void remove(const std::string& file) { fs::remove(path() / file); }
    // Puts a regular file in place of a link, or adds a new file where there was none. The folder
    // must already be in the copy, because opening a stream does not create folders.
    void write(const std::string& file, const std::string& bytes) {
        // This has to come before the write: an output stream opened on the link would follow it
        // and truncate the game's own file. When nothing is there, remove just returns false.
        fs::remove(path() / file);
        // The unnamed stream closes at the end of the statement, so the bytes are on file before a
        // row resizes it or the check reads it.
        std::ofstream(path() / file, std::ios::binary) << bytes;
    }
    // Starts from the game's file and not from the copy's, so a second edit of the same file in
    // one copy would drop the first. Make all changes to one file inside one callback.
    void edit(const std::string& file, const std::function<void(json&)>& change) {
        // The real file must parse here; if it does not, parse throws and the case fails before
        // the check is run.
        json value = json::parse(bytes_of(game_content / file));
        change(value);
        // The whole document is written anew, with object keys in sorted order and other line
        // breaks. Expected places in edited files therefore rest on names and array positions, not
        // on text lines of the original.
        write(file, value.dump(1));
    }

private:
    TempDir dir_;
};

// Ends each problem with a line break, so a failed comparison or message shows the problems one
// below the other.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines)
        out += line + "\n";
    return out;
}

// The clips are made at a low rate here: what the check refuses does not hang on the rate, and the
// table runs the whole check for every case.
const app::ContentCheckOptions quick{8000};

TEST(ContentCheck, TheGamesOwnContentHasNoProblems) {
    // Compares the text of the problems and not their number, so a failure prints what is wrong
    // with the content.
    EXPECT_EQ(joined(app::find_content_problems(game_content, quick)), "");
}

// One row of the table. The fields are filled by position, so their order matters. The name
// becomes part of the test's name, which allows letters, digits and underscores and must be unique
// among the rows.
struct Corruption {
    const char* name;
    // Called once, on a copy that no other row has touched; it should break one thing, so that the
    // reason found belongs to it.
    std::function<void(ContentCopy&)> make;
    // The start of the problem's line (the file and the place) and a part of its reason.
    const char* where;
    const char* why;
};

// Returns a reference into the document passed in, so assigning to the result changes that
// document. Entries that are not objects, or whose "en" is absent or not a string, are passed
// over.
json& first_line_with_text(json& value) {
    for (auto& conversation : value.at("conversations")) {
        for (auto& line : conversation.at("lines")) {
            // The order of these tests matters: contains comes before the [] access, which on a
            // non-const object would add a null "en" where there is none.
            if (line.is_object() && line.contains("en") && line["en"].is_string() && !line["en"].empty())
                return line;
        }
    }
    // Without a line to break, the case fails on this exception instead of checking an unchanged
    // file.
    throw std::runtime_error("no line");
}

const Corruption corruptions[] = {
    // Dialogue: the nights stop at the first line they cannot find.
    {"dialogue_cut_short",
     [](ContentCopy& c) {
         // The cut must be shorter than the file, or substr returns all of it and nothing is
         // broken; the same holds for the other cut-short rows. The expected place stops after
         // "line " because the number depends on where the cut falls.
         c.write("dialogue/telepon.json", bytes_of(game_content / "dialogue/telepon.json").substr(0, 4000));
     },
     "dialogue/telepon.json: line ", "malformed JSON"},
    {"dialogue_line_not_text",
     [](ContentCopy& c) {
         // The number 7 keeps the file valid JSON, so the refusal has to come from the type of the
         // field and not from the parser.
         c.edit("dialogue/nenek.json", [](json& d) { first_line_with_text(d)["en"] = 7; });
     },
     "dialogue/nenek.json: ", "must be a string"},
    {"dialogue_label_not_text",
     [](ContentCopy& c) {
         // Takes whichever speaker comes first, so the expected place ends before saying which one
         // it is.
         c.edit("dialogue/tirai.json",
                [](json& d) { d["speakers"].begin()->operator[]("en") = json::array(); });
     },
     "dialogue/tirai.json: speaker ", "must be a string"},
    {"dialogue_file_gone", [](ContentCopy& c) { c.remove("dialogue/telepon.json"); },
     "dialogue: ", "no conversations of br_sc_telepon"},
    {"dialogue_not_an_object", [](ContentCopy& c) { c.write("dialogue/lift.json", "[1, 2]"); },
     "dialogue/lift.json: ", ""},
    {"curtain_first_line_cut_by_its_prompt",
     [](ContentCopy& c) {
         // The value is still a string, so what is refused is its length of 200 letters. The
         // conversation is counted from 0 in the message, like the index used here.
         c.edit("dialogue/tirai.json",
                [](json& d) { d["conversations"][0]["lines"][0]["en"] = std::string(200, 'a'); });
     },
     "dialogue/tirai.json: conversation 0 of br_sc_dialog_depan_tirai, its first line in English",
     "types for"},
    // The prompt's names: a name in one language only, and a name for nothing of the ward.
    {"display_name_in_one_language",
     [](ContentCopy& c) { c.edit("display_names.json", [](json& d) { d["names"]["telepon"].erase("id"); }); },
     "display_names.json: ", "'telepon' needs a name in 'id'"},
    {"display_name_of_nothing",
     [](ContentCopy& c) {
         // The new entry has a name in both languages, so the one thing wrong with it is its key.
         c.edit("display_names.json", [](json& d) {
             d["names"]["telepon_kedua"] = {{"en", "Phone"}, {"id", "HP"}};
         });
     },
     "display_names.json: ", "'telepon_kedua' names no object of the ward"},
    // Sounds: the window makes every clip before it opens.
    {"ogg_missing", [](ContentCopy& c) { c.remove("sounds/suara_nafas.ogg"); },
     "sounds.json: sound 'suara_nafas': ", "missing file"},
    {"ogg_cut_short",
     [](ContentCopy& c) {
         c.write("sounds/suara_nafas.ogg", bytes_of(game_content / "sounds/suara_nafas.ogg").substr(0, 3000));
     },
     "sounds.json: sound 'suara_nafas': ", "OGG Vorbis"},
    {"ogg_garbage", [](ContentCopy& c) { c.write("sounds/suara_senandung.ogg", std::string(5000, 'x')); },
     "sounds.json: sound 'suara_senandung': ", "cannot decode"},
    {"ogg_not_the_clips_length",
     [](ContentCopy& c) { c.edit("sounds.json", [](json& d) { d["suara_nafas"]["length"] = 9.0; }); },
     "sounds.json: sound 'suara_nafas': ", "not the clip's 9"},
    {"clip_length_absurd",
     [](ContentCopy& c) { c.edit("sounds.json", [](json& d) { d["suara_klik"]["length"] = 1e7; }); },
     "sounds.json: clip 'suara_klik': 'length'", "at most 300"},
    {"clip_length_astronomical",
     [](ContentCopy& c) { c.edit("sounds.json", [](json& d) { d["suara_klik"]["length"] = 1e300; }); },
     "sounds.json: clip 'suara_klik': 'length'", "at most 300"},
    {"clip_length_not_a_number",
     [](ContentCopy& c) { c.edit("sounds.json", [](json& d) { d["suara_klik"]["length"] = "short"; }); },
     "sounds.json: clip 'suara_klik': 'length'", "seconds"},
    {"recipe_unknown_kind",
     [](ContentCopy& c) {
         // The message counts layers from 1, so layers[0] here is "layer 1" in the expected place.
         c.edit("sounds.json", [](json& d) { d["suara_klik"]["recipe"]["layers"][0]["kind"] = "harp"; });
     },
     "sounds.json: sound 'suara_klik': layer 1: ", "unknown layer kind 'harp'"},
    {"recipe_repeats_too_fast",
     [](ContentCopy& c) {
         // A positive number, so this row tests the lower limit on the interval and not a zero or
         // a negative value.
         c.edit("sounds.json", [](json& d) { d["suara_keyboard"]["recipe"]["layers"][0]["every"] = 1e-12; });
     },
     "sounds.json: sound 'suara_keyboard': layer 1: ", "'every' must be at least"},
    {"sound_file_outside",
     [](ContentCopy& c) {
         // The expected reason is about where the path leads, so the result must not depend on
         // whether such a file exists on the machine.
         c.edit("sounds.json", [](json& d) { d["suara_nafas"]["file"] = "../../etc/passwd"; });
     },
     "sounds.json: sound 'suara_nafas': ", "inside the content folder"},
    {"sounds_cut_short",
     [](ContentCopy& c) { c.write("sounds.json", bytes_of(game_content / "sounds.json").substr(0, 200)); },
     "sounds.json: ", "malformed JSON"},
    // Fonts: the interface's text is set in the first.
    {"font_garbage", [](ContentCopy& c) { c.write("fonts/DejaVuSans.ttf", std::string(8000, 'x')); },
     "fonts/DejaVuSans.ttf: ", "FreeType cannot read it"},
    {"font_cut_short",
     [](ContentCopy& c) {
         // Unlike the garbage row, this keeps the real start of the font, so looking at the first
         // bytes alone would not be enough to refuse it.
         c.write("fonts/DejaVuSans.ttf", bytes_of(game_content / "fonts/DejaVuSans.ttf").substr(0, 20000));
     },
     "fonts/DejaVuSans.ttf: ", "FreeType"},
    {"font_missing", [](ContentCopy& c) { c.remove("fonts/DejaVuSans.ttf"); },
     "fonts/DejaVuSans.ttf: ", "missing"},
    {"bold_font_garbage", [](ContentCopy& c) { c.write("fonts/DejaVuSans-Bold.ttf", "OTTO"); },
     "fonts/DejaVuSans-Bold.ttf: ", "FreeType"},
    // The baked light: the layout and every set's maps.
    {"layout_cut_short",
     [](ContentCopy& c) {
         c.write("lightmaps/layout.json", bytes_of(game_content / "lightmaps/layout.json").substr(0, 300));
     },
     "lightmaps/layout.json: ", "not a JSON object"},
    {"layout_face_not_a_number",
     [](ContentCopy& c) {
         c.edit("lightmaps/layout.json", [](json& d) { d["objects"][0]["faces"][0]["offset"][0] = "left"; });
     },
     "lightmaps/layout.json: ", "number"},
    {"layout_atlas_past_the_sets",
     [](ContentCopy& c) { c.edit("lightmaps/layout.json", [](json& d) { d["objects"][0]["atlas"] = 5; }); },
     "lightmaps/layout.json: ", "atlas 5 of 1"},
    {"layout_too_many_atlases",
     [](ContentCopy& c) { c.edit("lightmaps/layout.json", [](json& d) { d["atlases"] = 100000; }); },
     "lightmaps/layout.json: ", "atlases must be 1 to 16"},
    {"layout_of_another_scene",
     [](ContentCopy& c) {
         // The entry stays well formed; it fails when its name is looked up in the scene that the
         // reason mentions.
         c.edit("lightmaps/layout.json", [](json& d) { d["objects"][0]["name"] = "kursi_hilang"; });
     },
     "lightmaps/layout.json: object ", "'kursi_hilang': not in Scene_fps_fix.json"},
    {"lightmap_garbage",
     [](ContentCopy& c) { c.write("lightmaps/awal/Lightmap-0_comp_light.png", std::string(100, 'x')); },
     "lightmaps/awal/Lightmap-0_comp_light.png: ", "not a picture"},
    {"lightmap_cut_short",
     [](ContentCopy& c) {
         c.write("lightmaps/kosong_mati_kamar_mandi_hidup/Lightmap-0_comp_dir.png",
                 bytes_of(game_content / "lightmaps/kosong_mati_kamar_mandi_hidup/Lightmap-0_comp_dir.png")
                     .substr(0, 200));
     },
     "lightmaps/kosong_mati_kamar_mandi_hidup/Lightmap-0_comp_dir.png: ", "not a picture"},
    {"lightmap_missing",
     [](ContentCopy& c) { c.remove("lightmaps/kosong_hidup_kamar_mandi_mati/Lightmap-0_comp_light.png"); },
     "lightmaps/kosong_hidup_kamar_mandi_mati/Lightmap-0_comp_light.png: ", "missing"},
    {"lightmap_wrong_size",
     [](ContentCopy& c) {
         // A sprite is a real picture, so it decodes and gets as far as the size comparison. The
         // row needs a sprite that is not 512 by 512.
         c.write("lightmaps/awal/Lightmap-0_comp_dir.png",
                 bytes_of(game_content / "sprites/glitch_ketawa_1.png"));
     },
     "lightmaps/awal/Lightmap-0_comp_dir.png: ", "not the layout's 512 square"},
    // The surfaces' textures and the ward's models.
    {"texture_missing", [](ContentCopy& c) { c.remove("textures/seprai_normal.png"); },
     "textures/seprai_normal.png: ", "missing (material '"},
    {"texture_garbage", [](ContentCopy& c) { c.write("textures/kaca_colour.png", "not a picture"); },
     "textures/kaca_colour.png: ", "not a picture"},
    {"texture_outside_the_folder",
     [](ContentCopy& c) {
         // The value climbs out of the textures folder, and the reason expected is the form of the
         // name, not a missing file.
         c.edit("materials.json", [](json& d) { d["m_kaca"]["texture"] = "../sprites/x"; });
     },
     "materials.json: material 'm_kaca': ", "not a plain name"},
    {"model_garbage", [](ContentCopy& c) { c.write("models/galon.glb", std::string(64, 'g')); },
     "models/galon.glb: ", "not a model the game can read"},
    {"model_cut_short",
     [](ContentCopy& c) {
         c.write("models/bangku.glb", bytes_of(game_content / "models/bangku.glb").substr(0, 300));
     },
     "models/bangku.glb: ", "not a model the game can read"},
    {"model_missing", [](ContentCopy& c) { c.remove("models/dispenser.glb"); },
     "models/dispenser.glb: ", "missing ("},
    // Sprites and scenes.
    {"sprite_garbage", [](ContentCopy& c) { c.write("sprites/glitch_ketawa_2.png", "PNG?"); },
     "sprites/glitch_ketawa_2.png: ", "not a picture"},
    {"sprite_missing", [](ContentCopy& c) { c.remove("sprites/glitch_flashback_3.png"); },
     "sprites/glitch_flashback_3.png: ", "missing"},
    {"scene_cut_short",
     [](ContentCopy& c) {
         c.write("scenes/splash.json", bytes_of(game_content / "scenes/splash.json").substr(0, 100));
     },
     "scenes/splash.json: ", "malformed JSON"},
    {"scene_font_size_absurd",
     [](ContentCopy& c) {
         // Changes the Text components of all the scene's objects, so the row does not depend on
         // where the text sits. The default in value() lets a component without a type be skipped.
         // The size of 100000 is far above the 256 that the reason gives as the limit.
         c.edit("scenes/splash.json", [](json& d) {
             for (auto& object : d["objects"])
                 for (auto& component : object["components"])
                     if (component.value("type", "") == "Text")
                         component["font_size"] = 100000;
         });
     },
     "scenes/splash.json: ", "expected a size of 1 to 256 pixels"},
    {"materials_cut_short", [](ContentCopy& c) { c.write("materials.json", "{\"m_"); },
     "materials.json: ", "malformed JSON"},
    {"material_colour_not_numbers",
     [](ContentCopy& c) {
         // Takes the first material in key order, so the expected place ends at the opening quote,
         // before the name.
         c.edit("materials.json", [](json& d) { d.begin()->operator[]("color") = "red"; });
     },
     "materials.json: material '", "field 'color' has the wrong type"},
    // The game's settings.
    {"settings_cut_short", [](ContentCopy& c) { c.write("settings.json", "{\"adverts\": "); },
     "settings.json: ", "malformed JSON"},
    {"settings_unknown_adverts",
     [](ContentCopy& c) { c.edit("settings.json", [](json& d) { d["adverts"] = "lots"; }); },
     "settings.json: key 'adverts': ", "expected \"none\" or \"house\""},
    {"settings_plain_http_link",
     [](ContentCopy& c) {
         c.edit("settings.json", [](json& d) { d["links"]["donation_2"] = "http://velmora.game/x"; });
     },
     "settings.json: key 'links.donation_2': ", "only https:// and market://"},
    // The autopilot's routes.
    {"route_cut_short", [](ContentCopy& c) { c.write("routes/night_3.json", "{\"night\": 3, \"steps\": ["); },
     "routes/night_3.json: ", "parse error"},
    {"route_unknown_action",
     [](ContentCopy& c) {
         // Added after the route's own steps, so its number depends on the route's length and the
         // expected place stops after "step ".
         c.edit("routes/night_3.json", [](json& d) { d["steps"].push_back({{"do", "dance"}}); });
     },
     "routes/night_3.json: step ", "unknown action 'dance'"},
    {"route_field_of_the_wrong_type",
     [](ContentCopy& c) {
         // The action itself is a known one, so the text given for "seconds" is what must be
         // refused.
         c.edit("routes/night_5.json", [](json& d) {
             d["steps"].push_back({{"do", "wait"}, {"seconds", "long"}});
         });
     },
     "routes/night_5.json: step ", "a field of the wrong type"},
    {"route_names_no_object",
     [](ContentCopy& c) {
         c.edit("routes/night_1.json", [](json& d) {
             d["steps"].push_back({{"do", "interact"}, {"target", "telepon_kedua"}});
         });
     },
     "routes/night_1.json: step ", "no object 'telepon_kedua' in any scene"},
    {"route_of_another_night",
     [](ContentCopy& c) { c.edit("routes/night_2.json", [](json& d) { d["night"] = 4; }); },
     "routes/night_2.json: ", "'night' is 4, not the file's 2"},
    {"route_includes_a_missing_file",
     [](ContentCopy& c) {
         c.edit("routes/night_6.json", [](json& d) {
             d["steps"].push_back({{"include", "shared/nowhere.json"}});
         });
     },
     "routes/night_6.json: ", "no route "},
    // Sizes: a file that takes the texture set, or the whole download, past its budget. The files are
    // sparse, so they weigh their size without taking the disk.
    {"textures_past_their_budget",
     [](ContentCopy& c) {
         c.write("textures/extra.png", "");
         // The file has to exist before it can be resized. It is a new name, not one of the links,
         // because resizing a link would change the game's own file. Its size is exactly the
         // budget, so the textures already in the folder carry the total over it.
         fs::resize_file(c.path() / "textures/extra.png", app::texture_budget_bytes);
     },
     "textures: ", "MB in all, more than the 24.0 MB of the texture set"},
    {"download_past_its_budget",
     [](ContentCopy& c) {
         // Placed under sounds so that the textures' own budget is not what is passed; the place
         // "." is the content folder as a whole.
         c.write("sounds/extra.ogg", "");
         fs::resize_file(c.path() / "sounds/extra.ogg", app::content_budget_bytes);
     },
     ".: ", "MB in all, more than the 60.0 MB of the game's download"},
};

class BrokenContent : public ::testing::TestWithParam<Corruption> {};

// One matching line is enough, since a single broken file may lead to further problems elsewhere.
// For the row ogg_missing, a line must begin with "sounds.json: sound 'suara_nafas': " and have
// "missing file" somewhere in it.
TEST_P(BrokenContent, IsRefusedWithTheFileThePlaceAndTheReason) {
    ContentCopy copy;
    GetParam().make(copy);
    const auto problems = app::find_content_problems(copy.path(), quick);
    // Stops here on an empty list, so a check that missed the damage is told apart from one that
    // gave another place or reason.
    ASSERT_FALSE(problems.empty()) << "the check found nothing wrong";
    bool named = false;
    // Both parts must be in the same line: the right place in one problem and the right reason in
    // another do not count.
    for (const auto& line : problems)
        named =
            named || (line.starts_with(GetParam().where) && line.find(GetParam().why) != std::string::npos);
    EXPECT_TRUE(named) << "expected a line starting \"" << GetParam().where << "\" saying \""
                       << GetParam().why << "\", got:\n"
                       << joined(problems);
}

// Uses the row's name in place of a number, so a failed case can be read and run by name.
INSTANTIATE_TEST_SUITE_P(Files, BrokenContent, ::testing::ValuesIn(corruptions),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs the command through the shell and returns what it prints to standard output; callers add
// 2>&1 to get the error stream too. The status is the one pclose gives, 0 for a normal exit with
// code 0, or -1 if the pipe could not be opened.
std::string output_of(const std::string& command, int& status) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    // A line longer than the buffer arrives in pieces and is joined again by appending. Reading
    // goes on to the end of the output before pclose, so the program is not cut off while it is
    // still printing.
    while (pipe && std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    status = pipe ? pclose(pipe) : -1;
    return output;
}

// The program's own check, as `make check-content` runs it: the first launch's folders untouched.
TEST(ContentCheckProgram, SaysContentOkOrNamesTheProblemAndWritesNothing) {
    TempDir home;
    // Set in front of the command, the variables hold for that one program and not for the test
    // process. The quotes keep a path with spaces in one piece.
    const std::string environment =
        "HOME='" + home.path().string() + "' XDG_DATA_HOME='" + (home.path() / "data").string() + "' ";
    int status = 0;
    // The whole output is compared, with the error stream merged in, so even a stray warning fails
    // this. The call also fills the status tested next, so the two lines must keep their order.
    EXPECT_EQ(output_of(environment + VELMORA_EXE " --check-content 2>&1", status), "content ok\n");
    EXPECT_EQ(status, 0);

    ContentCopy copy;
    // The same damage as in the row clip_length_absurd, here to see that it reaches the program's
    // output and exit status.
    copy.edit("sounds.json", [](json& d) { d["suara_klik"]["length"] = 1e7; });
    const std::string output = output_of(
        environment + VELMORA_EXE " --check-content --content '" + copy.path().string() + "' 2>&1", status);
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find("sounds.json: clip 'suara_klik': 'length' must be"), std::string::npos) << output;
    // The summary must count a single problem, so one bad length may not be reported twice.
    EXPECT_NE(output.find("1 problem in "), std::string::npos) << output;
    // Checked last because both runs share this home. The test never creates the "data" folder
    // itself, so even an empty one left there would fail.
    EXPECT_TRUE(fs::is_empty(home.path())) << "the check wrote into the user's folders";
}

}  // namespace
}  // namespace velmora::testing
