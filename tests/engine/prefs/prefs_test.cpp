/*
 * Checks the key-value store Prefs through its answers and the files it leaves on disk. The tests
 * open a store on a path inside a temporary folder, write through it, then look at the file or
 * open a second store on the same path. The neighbouring .tmp and .corrupt files show how a write
 * or a damaged file was handled, and log_ shows how often the store complained. Two parameterised
 * suites repeat a scenario over kinds of damaged content and over ways to make writes fail.
 */
#include "engine/prefs/prefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/temp_folder.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Creates or replaces the file but not its folder, so a test that runs before a store exists must
// make the folder first.
void write_text(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

class PrefsTest : public ::testing::Test {
protected:
    // The profile folder is not created here, so opening the store has to make it.
    fs::path file() const { return folder_.path() / "profile" / "prefs.json"; }

    Prefs::LogFunction logger() {
        return [this](const std::string& line) {
            log_.push_back(line);
        };
    }

    testing_support::TempFolder folder_;
    std::vector<std::string> log_;
};

TEST_F(PrefsTest, MissingKeysReadAsDefaultsAndNothingIsWrittenUntilASet) {
    Prefs prefs(file(), logger());
    EXPECT_EQ(prefs.get_int("id_skenario"), 0);
    EXPECT_EQ(prefs.get_string("data_awal"), "");
    EXPECT_FALSE(prefs.has_key("id_skenario"));
    EXPECT_TRUE(fs::is_directory(file().parent_path()));
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_TRUE(log_.empty());
}

TEST_F(PrefsTest, ValuesSurviveIntoANewStoreOnTheSameFile) {
    {
        Prefs prefs(file(), logger());
        prefs.set_string("data_awal", "ada");
        prefs.set_int("id_skenario", 7);
        prefs.set_int("id_skenario", 8);
        prefs.set_int("mouse_sensitivity", 25);
        prefs.set_int("lowest", INT_MIN);
        prefs.set_int("highest", INT_MAX);
        prefs.set_string("empty", "");
        prefs.set_string("text", "Suster \"Ayu\"\n\xC3\xA9");
    }
    Prefs again(file(), logger());
    EXPECT_EQ(again.get_string("data_awal"), "ada");
    EXPECT_EQ(again.get_int("id_skenario"), 8);
    EXPECT_EQ(again.get_int("mouse_sensitivity"), 25);
    EXPECT_EQ(again.get_int("lowest"), INT_MIN);
    EXPECT_EQ(again.get_int("highest"), INT_MAX);
    // A stored empty string and a missing key both read as empty text, so has_key is what tells
    // them apart.
    EXPECT_TRUE(again.has_key("empty"));
    EXPECT_EQ(again.get_string("text"), "Suster \"Ayu\"\n\xC3\xA9");
    EXPECT_TRUE(log_.empty());
}

TEST_F(PrefsTest, EveryWriteIsOnDiskBeforeItReturns) {
    Prefs prefs(file(), logger());
    prefs.set_int("id_bahasa", 1);
    // A second store reads the file while the first is still alive, so the value cannot have been
    // waiting for the destructor.
    EXPECT_EQ(Prefs(file()).get_int("id_bahasa"), 1);
    prefs.set_string("data_awal", "ada");
    EXPECT_EQ(Prefs(file()).get_string("data_awal"), "ada");
    EXPECT_FALSE(fs::exists(file().string() + ".tmp"));
}

TEST_F(PrefsTest, FileIsJsonWithSortedKeysInAnIntAndAStringSection) {
    Prefs prefs(file(), logger());
    prefs.set_int("rate_us", 0);
    prefs.set_int("id_bahasa", 1);
    prefs.set_string("data_awal", "ada");
    const std::string text = read_text(file());
    const auto doc = nlohmann::json::parse(text);
    EXPECT_EQ(doc, nlohmann::json::parse(R"({"int": {"id_bahasa": 1, "rate_us": 0},
                                             "string": {"data_awal": "ada"}})"));
    // Comparing parsed documents ignores key order, so the order is checked in the raw text.
    // rate_us was set first but must stand second.
    EXPECT_LT(text.find("id_bahasa"), text.find("rate_us"));
}

TEST_F(PrefsTest, AKeyHoldsOneValueOfOneType) {
    {
        Prefs prefs(file(), logger());
        prefs.set_int("kunci", 5);
        prefs.set_string("kunci", "lima");
    }
    Prefs again(file(), logger());
    // Setting the string removed the int of the same name, so the int reads as its default of 0.
    // The lines below check the same the other way round.
    EXPECT_EQ(again.get_int("kunci"), 0);
    EXPECT_EQ(again.get_string("kunci"), "lima");
    again.set_int("kunci", 6);
    EXPECT_EQ(again.get_string("kunci"), "");
    EXPECT_EQ(Prefs(file()).get_int("kunci"), 6);
}

TEST_F(PrefsTest, WriteObserverHearsEveryWriteEvenOfAnUnchangedValue) {
    Prefs prefs(file(), logger());
    std::vector<std::pair<std::string, std::string>> heard;
    // The observer gets ints as decimal text, and it hears the second lg_pause write although the
    // value did not change.
    prefs.set_write_observer(
        [&](std::string_view key, const std::string& value) { heard.emplace_back(std::string(key), value); });
    prefs.set_int("lg_pause", 1);
    prefs.set_int("lg_pause", 1);
    prefs.set_string("data_awal", "ada");
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"lg_pause", "1"}, {"lg_pause", "1"}, {"data_awal", "ada"}};
    EXPECT_EQ(heard, expected);
}

TEST_F(PrefsTest, BytesThatAreNotUtf8ReadBackTheSameInMemoryAndFromDisk) {
    Prefs prefs(file(), logger());
    // The literal is split because a hex escape takes every hex digit that follows, and b is one.
    // The check compares the store's own value with the reread one, not with the bytes put in.
    prefs.set_string("nama",
                     "a\xFF"
                     "b");
    EXPECT_EQ(Prefs(file()).get_string("nama"), prefs.get_string("nama"));
    EXPECT_TRUE(log_.empty());
}

TEST_F(PrefsTest, LeftoverTmpFromAKilledWriteIsIgnoredAndRemoved) {
    Prefs(file(), logger()).set_int("id_skenario", 3);
    const fs::path tmp = file().string() + ".tmp";
    write_text(tmp, R"({"int": {"id_skenario": 4)");  // cut off mid-write
    Prefs prefs(file(), logger());
    // The finished file wins over the half-written one, which would have held 4. The leftover is
    // deleted on opening and does not count as corruption.
    EXPECT_EQ(prefs.get_int("id_skenario"), 3);
    EXPECT_FALSE(fs::exists(tmp));
    EXPECT_FALSE(fs::exists(file().string() + ".corrupt"));
}

struct CorruptCase {
    const char* name;
    const char* contents;
};
void PrintTo(const CorruptCase& c, std::ostream* out) {
    *out << c.name;
}

class PrefsCorruptFileTest : public PrefsTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PrefsCorruptFileTest, IsKeptAsideLoggedOnceAndTheStoreStartsFromDefaults) {
    fs::create_directories(file().parent_path());
    const fs::path aside = file().string() + ".corrupt";
    // An earlier .corrupt file is already there, so the test also shows that the newer damaged
    // file replaces it.
    write_text(aside, "an older corrupt file");
    write_text(file(), GetParam().contents);

    Prefs prefs(file(), logger());
    EXPECT_EQ(prefs.get_int("id_skenario"), 0);
    EXPECT_EQ(prefs.get_string("data_awal"), "");
    EXPECT_FALSE(prefs.has_key("id_skenario"));
    // The damaged file was moved and not copied, so there is no prefs.json until the next set
    // writes one.
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(read_text(aside), GetParam().contents);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find(file().string()), std::string::npos) << log_[0];
    EXPECT_NE(log_[0].find(aside.string()), std::string::npos) << log_[0];

    prefs.set_int("id_skenario", 2);
    EXPECT_EQ(Prefs(file()).get_int("id_skenario"), 2);
    EXPECT_EQ(read_text(aside), GetParam().contents);
}

// Each row must be refused as a whole, not partly read. In int_too_big, 4294967296 is 2 to the
// power 32, which would become 0 if cut to 32 bits and so pass for a default. In garbage the
// literal is split because E is a hex digit and would join the escape before it.
INSTANTIATE_TEST_SUITE_P(
    Contents, PrefsCorruptFileTest,
    ::testing::Values(CorruptCase{"empty", ""},
                      CorruptCase{"garbage",
                                  "\x7F"
                                  "ELF\x02\x01 not json at all"},
                      CorruptCase{"truncated", R"({"int": {"id_skenario": 4, "id_bah)"},
                      CorruptCase{"top_level_array", R"([1, 2, 3])"},
                      CorruptCase{"int_as_text", R"({"int": {"id_skenario": "4"}})"},
                      CorruptCase{"int_as_fraction", R"({"int": {"id_skenario": 4.5}})"},
                      CorruptCase{"int_as_bool", R"({"int": {"id_skenario": true}})"},
                      CorruptCase{"int_too_big", R"({"int": {"id_skenario": 4294967296}})"},
                      CorruptCase{"string_as_number", R"({"string": {"data_awal": 1}})"},
                      CorruptCase{"section_not_object", R"({"int": [1], "string": {}})"},
                      CorruptCase{"unknown_section", R"({"int": {}, "float": {"x": 1.5}})"},
                      CorruptCase{"key_with_two_types", R"({"int": {"k": 1}, "string": {"k": "1"}})"}));

TEST_F(PrefsTest, AFileThatIsAFolderIsUnreadableAndReportedWithoutACrash) {
    // A folder in the place of prefs.json exists but cannot be read as a file; the store must log
    // that once and go on with defaults.
    fs::create_directories(file());
    Prefs prefs(file(), logger());
    EXPECT_EQ(prefs.get_int("id_skenario"), 0);
    EXPECT_EQ(log_.size(), 1u);
}

// Ways to make the next writes fail while the old file stays in place.
struct BlockedWriteCase {
    const char* name;
    bool denied_to_root;  // root ignores permission bits, so this way cannot be tried as root
    // Both functions take the path as an argument because the temporary folder is made anew for
    // each test, after this table has been built.
    std::function<void(const fs::path& file)> block;
    std::function<void(const fs::path& file)> unblock;
};
void PrintTo(const BlockedWriteCase& c, std::ostream* out) {
    *out << c.name;
}

class PrefsBlockedWriteTest : public PrefsTest, public ::testing::WithParamInterface<BlockedWriteCase> {};

TEST_P(PrefsBlockedWriteTest, KeepsTheOldFileAndTheNewValuesAndLogsOnce) {
    if (GetParam().denied_to_root && ::geteuid() == 0)
        GTEST_SKIP() << "running as root: permissions are not enforced";
    Prefs prefs(file(), logger());
    prefs.set_int("id_skenario", 1);
    const std::string old_text = read_text(file());

    GetParam().block(file());
    // The writes alternate 2 and 3, so each changes the value; the last, frame 99, leaves 2 + 99 %
    // 2 = 3. Together with the string below, 101 failed writes may add just one log line.
    for (int frame = 0; frame < 100; ++frame)
        prefs.set_int("id_skenario", 2 + frame % 2);
    prefs.set_string("data_awal", "ada");
    EXPECT_EQ(prefs.get_int("id_skenario"), 3);
    EXPECT_EQ(prefs.get_string("data_awal"), "ada");
    EXPECT_EQ(read_text(file()), old_text);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find(file().string()), std::string::npos) << log_[0];

    GetParam().unblock(file());
    // One write of an unrelated key is enough to save the earlier failed values too.
    prefs.set_int("mouse_sensitivity", 25);
    Prefs again(file());
    EXPECT_EQ(again.get_int("id_skenario"), 3);
    EXPECT_EQ(again.get_string("data_awal"), "ada");
    EXPECT_EQ(again.get_int("mouse_sensitivity"), 25);
    EXPECT_EQ(log_.size(), 2u) << "a line when saving works again";
}

TEST_P(PrefsBlockedWriteTest, RetriesOnTheNextWriteEvenOfAnUnchangedValue) {
    if (GetParam().denied_to_root && ::geteuid() == 0)
        GTEST_SKIP() << "running as root: permissions are not enforced";
    Prefs prefs(file(), logger());
    prefs.set_int("id_skenario", 1);
    GetParam().block(file());
    prefs.set_int("id_skenario", 5);
    GetParam().unblock(file());
    // Memory already holds 5 but the file still holds 1. A store that skipped unchanged values
    // here would leave the file behind.
    prefs.set_int("id_skenario", 5);
    EXPECT_EQ(Prefs(file()).get_int("id_skenario"), 5);
}

INSTANTIATE_TEST_SUITE_P(Ways, PrefsBlockedWriteTest,
                         ::testing::Values(BlockedWriteCase{
                                               "read_only_folder", true,
                                               [](const fs::path& file) {
                                                   // 0500 lets the owner list and enter the folder but
                                                   // not create or rename entries in it, so the old
                                                   // file stays readable. A failed ASSERT_EQ leaves
                                                   // only this lambda, not the test that called it.
                                                   ASSERT_EQ(::chmod(file.parent_path().c_str(), 0500), 0);
                                               },
                                               [](const fs::path& file) {
                                                   ASSERT_EQ(::chmod(file.parent_path().c_str(), 0700), 0);
                                               }},
                                           BlockedWriteCase{"tmp_path_taken_by_a_folder", false,
                                                            [](const fs::path& file) {
                                                                const fs::path tmp = file.string() + ".tmp";
                                                                // The inner folder makes the one at the tmp path
                                                                // non-empty, so removing just that single entry
                                                                // cannot clear the way. This blocks root too.
                                                                fs::create_directories(tmp / "inside");
                                                            },
                                                            [](const fs::path& file) {
                                                                fs::remove_all(file.string() + ".tmp");
                                                            }}));

TEST_F(PrefsTest, AFolderThatCannotExistKeepsTheGameRunningWithOneLogLine) {
    // A path below a plain file cannot be made a folder, not even by root.
    write_text(folder_.path() / "plain_file", "x");
    const fs::path impossible = folder_.path() / "plain_file" / "profile" / "prefs.json";
    Prefs prefs(impossible, logger());
    prefs.set_string("data_awal", "ada");
    prefs.set_int("id_skenario", 0);
    prefs.set_int("id_bahasa", 1);
    EXPECT_EQ(prefs.get_string("data_awal"), "ada");
    EXPECT_EQ(prefs.get_int("id_bahasa"), 1);
    // Opening the store and three writes that cannot be saved share one log line, while the values
    // stay readable from memory.
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find((folder_.path() / "plain_file").string()), std::string::npos) << log_[0];
}

}  // namespace
}  // namespace velmora
