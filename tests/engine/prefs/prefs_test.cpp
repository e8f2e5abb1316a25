// Tests of src/engine/prefs/prefs.h: The persistent key-value store behind the game's progress and settings.

#include "engine/prefs/prefs.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/prefs/prefs_file.h"
#include "engine/prefs/temp_folder.h"
#include "engine/prefs/unprivileged.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Exercises Prefs on real files in a temporary folder: what a set puts on disk, what a new store
// reads back, and what happens when the file is malformed, is not a regular file, cannot be read
// or cannot be replaced. A test usually writes through one store and opens another on the same
// path, which shows the state of the disk and not the first store's memory. Log lines gather in
// log_, where their number matters as much as their text. Fixtures derived from PrefsTest run the
// same steps over tables of bad contents, file kinds and blocked writes.
std::string read_text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_text(const fs::path& file, const std::string& text) {
    // Truncating keeps the tail of a longer earlier file from surviving, and binary mode keeps the
    // bytes as given. The stream closes on return, so a store opened next finds the whole text.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
}

class PrefsTest : public ::testing::Test {
protected:
    // The "profile" folder does not exist at first, since making it is the store's job. A test
    // that puts a file here before opening a store has to create the folder itself.
    fs::path file() const { return folder_.path() / "profile" / "prefs.json"; }

    Prefs::LogFunction logger() {
        // Holds `this`, so a store made with it must not outlive the fixture.
        return [this](const std::string& line) {
            log_.push_back(line);
        };
    }

    // GoogleTest builds a new fixture for each test, so each starts with its own folder and an
    // empty log.
    testing_support::TempFolder folder_;
    std::vector<std::string> log_;
};

TEST_F(PrefsTest, MissingKeysReadAsDefaultsAndNothingIsWrittenUntilASet) {
    Prefs prefs(file(), logger());
    EXPECT_EQ(prefs.get_int("id_skenario"), 0);
    EXPECT_EQ(prefs.get_string("data_awal"), "");
    EXPECT_FALSE(prefs.has_key("id_skenario"));
    // Opening a store creates the folder but not the file; the file appears with the first set.
    EXPECT_TRUE(fs::is_directory(file().parent_path()));
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_TRUE(log_.empty());
}

TEST_F(PrefsTest, ValuesSurviveIntoANewStoreOnTheSameFile) {
    {
        // The inner scope ends this store before the next one opens, so what `again` reads can
        // only have come from the file.
        Prefs prefs(file(), logger());
        prefs.set_string("data_awal", "ada");
        prefs.set_int("id_skenario", 7);
        prefs.set_int("id_skenario", 8);
        prefs.set_int("mouse_sensitivity", 25);
        // The two ends of the int range must come back exactly, without being clipped or wrapped.
        prefs.set_int("lowest", INT_MIN);
        prefs.set_int("highest", INT_MAX);
        prefs.set_string("empty", "");
        // Quotes and a newline need escaping in JSON, and the last two bytes are one UTF-8
        // character.
        prefs.set_string("text", "Suster \"Ayu\"\n\xC3\xA9");
    }
    Prefs again(file(), logger());
    EXPECT_EQ(again.get_string("data_awal"), "ada");
    EXPECT_EQ(again.get_int("id_skenario"), 8);
    EXPECT_EQ(again.get_int("mouse_sensitivity"), 25);
    EXPECT_EQ(again.get_int("lowest"), INT_MIN);
    EXPECT_EQ(again.get_int("highest"), INT_MAX);
    EXPECT_TRUE(again.has_key("empty"));
    EXPECT_EQ(again.get_string("text"), "Suster \"Ayu\"\n\xC3\xA9");
    EXPECT_TRUE(log_.empty());
}

TEST_F(PrefsTest, EveryWriteIsOnDiskBeforeItReturns) {
    Prefs prefs(file(), logger());
    prefs.set_int("id_bahasa", 1);
    // A second store reads the file while the first is still alive, so the value cannot have been
    // saved by the first one's destructor.
    EXPECT_EQ(Prefs(file()).get_int("id_bahasa"), 1);
    prefs.set_string("data_awal", "ada");
    EXPECT_EQ(Prefs(file()).get_string("data_awal"), "ada");
    // The unfinished-write file is gone once a set has returned.
    EXPECT_FALSE(fs::exists(file().string() + ".tmp"));
}

TEST_F(PrefsTest, ABatchHoldsItsWritesUntilTheOutermostEndsThenSavesThemAllAtOnce) {
    Prefs prefs(file(), logger());
    prefs.set_int("id_skenario", 3);
    {
        // A batch lasts as long as its object: writes made meanwhile stay in memory, and the end
        // of the outermost one saves them.
        const Prefs::Batch outer(prefs);
        prefs.set_string("data_awal", "ada");
        {
            const Prefs::Batch inner(prefs);
            prefs.set_int("mouse_sensitivity", 25);
        }
        // Comes after the inner batch has ended but inside the outer one. If the inner end had
        // closed the whole batch, this write would go straight to the file and id_skenario would
        // read 4 below, not 3.
        prefs.set_int("id_skenario", 4);
        // Read where the file is: nothing of the batch yet, the value from before it still there.
        const Prefs on_disk(file());
        EXPECT_FALSE(on_disk.has_key("data_awal"));
        EXPECT_FALSE(on_disk.has_key("mouse_sensitivity"));
        EXPECT_EQ(on_disk.get_int("id_skenario"), 3);
        // The store itself reads its own writes at once.
        EXPECT_EQ(prefs.get_int("mouse_sensitivity"), 25);
    }
    const Prefs on_disk(file());
    EXPECT_EQ(on_disk.get_string("data_awal"), "ada");
    EXPECT_EQ(on_disk.get_int("mouse_sensitivity"), 25);
    EXPECT_EQ(on_disk.get_int("id_skenario"), 4);
    // No value from unsaved() means that everything in memory is on disk.
    EXPECT_EQ(prefs.unsaved(), std::nullopt);
    EXPECT_TRUE(log_.empty());
}

TEST_F(PrefsTest, FileIsJsonWithSortedKeysInAnIntAndAStringSection) {
    Prefs prefs(file(), logger());
    // The keys go in against alphabetical order, so the sorted order checked below cannot come
    // from the order of the sets.
    prefs.set_int("rate_us", 0);
    prefs.set_int("id_bahasa", 1);
    prefs.set_string("data_awal", "ada");
    const std::string text = read_text(file());
    const auto doc = nlohmann::json::parse(text);
    EXPECT_EQ(doc, nlohmann::json::parse(R"({"int": {"id_bahasa": 1, "rate_us": 0},
                                             "string": {"data_awal": "ada"}})"));
    // Comparing parsed JSON objects ignores key order, so the order is checked by position in the
    // raw text.
    EXPECT_LT(text.find("id_bahasa"), text.find("rate_us"));
}

TEST_F(PrefsTest, AKeyHoldsOneValueOfOneType) {
    {
        Prefs prefs(file(), logger());
        prefs.set_int("kunci", 5);
        prefs.set_string("kunci", "lima");
    }
    Prefs again(file(), logger());
    // Setting a string under a key removes the int held there, so the int reads as its default;
    // the set below does the reverse.
    EXPECT_EQ(again.get_int("kunci"), 0);
    EXPECT_EQ(again.get_string("kunci"), "lima");
    again.set_int("kunci", 6);
    EXPECT_EQ(again.get_string("kunci"), "");
    EXPECT_EQ(Prefs(file()).get_int("kunci"), 6);
}

TEST_F(PrefsTest, WriteObserverHearsEveryWriteEvenOfAnUnchangedValue) {
    Prefs prefs(file(), logger());
    std::vector<std::pair<std::string, std::string>> heard;
    // The key arrives as a view, so it is copied into a string to be kept after the call. Int
    // values arrive as text, which is why "1" is expected below.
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
    // The literal is split because b is a hex digit: written together, \xFFb would be read as one
    // longer escape.
    prefs.set_string("nama",
                     "a\xFF"
                     "b");
    // Compares the disk with the store's memory, not with the bytes passed in. A store may change
    // bytes that are not UTF-8, but a restart must not change the value again.
    EXPECT_EQ(Prefs(file()).get_string("nama"), prefs.get_string("nama"));
    EXPECT_TRUE(log_.empty());
}

TEST_F(PrefsTest, LeftoverTmpFromAKilledWriteIsIgnoredAndRemoved) {
    // This store is a temporary, gone at the end of the statement, so the leftover file is written
    // with no store open.
    Prefs(file(), logger()).set_int("id_skenario", 3);
    const fs::path tmp = file().string() + ".tmp";
    write_text(tmp, R"({"int": {"id_skenario": 4)");  // cut off mid-write
    Prefs prefs(file(), logger());
    EXPECT_EQ(prefs.get_int("id_skenario"), 3);
    EXPECT_FALSE(fs::exists(tmp));
    // A cut-off .tmp is simply removed. It is not treated as a damaged store, so no copy is kept.
    EXPECT_TRUE(prefs_file::set_aside_copies(file()).empty());
}

struct CorruptCase {
    const char* name;
    const char* contents;
    const char* reason = "";  // a part of the reason logged
};
void PrintTo(const CorruptCase& c, std::ostream* out) {
    *out << c.name;
}

// Takes the folder, file() and the log from PrefsTest and adds the table row as the parameter.
class PrefsCorruptFileTest : public PrefsTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PrefsCorruptFileTest, IsKeptAsideBesideTheOlderCopyLoggedOnceAndTheStoreStartsFromDefaults) {
    fs::create_directories(file().parent_path());
    // Number 1 is already taken, so the damaged file has to go to number 2 and leave the older
    // copy as it was.
    const fs::path older = file().string() + ".corrupt.1";
    const fs::path aside = file().string() + ".corrupt.2";
    write_text(older, "an older corrupt file");
    write_text(file(), GetParam().contents);

    Prefs prefs(file(), logger());
    EXPECT_EQ(prefs.get_int("id_skenario"), 0);
    EXPECT_EQ(prefs.get_string("data_awal"), "");
    EXPECT_FALSE(prefs.has_key("id_skenario"));
    // The bad file was moved, not copied, so nothing stands at the store's name until the next
    // set.
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(read_text(aside), GetParam().contents);
    EXPECT_EQ(read_text(older), "an older corrupt file");
    ASSERT_EQ(log_.size(), 1u);
    // The one log line must name both the store and the place where its old contents went, so that
    // they can be found again.
    EXPECT_NE(log_[0].find(file().string()), std::string::npos) << log_[0];
    EXPECT_NE(log_[0].find(aside.string()), std::string::npos) << log_[0];
    EXPECT_NE(log_[0].find(GetParam().reason), std::string::npos) << log_[0];

    // Once the bad file is out of the way the store saves as usual, and the copy keeps what it
    // held.
    prefs.set_int("id_skenario", 2);
    EXPECT_EQ(Prefs(file()).get_int("id_skenario"), 2);
    EXPECT_EQ(read_text(aside), GetParam().contents);
    EXPECT_FALSE(prefs.unsaved());
}

// Much of the table is well-formed JSON of the wrong shape: one bad value or section sets the
// whole file aside. 4294967296 is 2 to the power 32, which would turn into 0 if cut to 32 bits.
// The rows with a repeated section or key also check the logged reason, since a JSON parser may
// accept repeats and quietly keep one value. The garbage literal is split after \x7F because E is
// a hex digit.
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
                      CorruptCase{"key_with_two_types", R"({"int": {"k": 1}, "string": {"k": "1"}})"},
                      CorruptCase{"section_twice",
                                  R"({"int": {"id_skenario": 4}, "int": {"id_skenario": 5}})",
                                  "section \"int\" appears twice"},
                      CorruptCase{"int_key_twice", R"({"int": {"id_skenario": 4, "id_skenario": 5}})",
                                  "key \"id_skenario\" appears twice in section \"int\""},
                      CorruptCase{"string_key_twice",
                                  R"({"int": {}, "string": {"data_awal": "ada", "data_awal": ""}})",
                                  "key \"data_awal\" appears twice in section \"string\""}));

TEST_F(PrefsTest, EachBadFileIsKeptAsideUnderItsOwnNumberAndOnlyTheNewestFewStay) {
    fs::create_directories(file().parent_path());
    // Each round puts a bad file at the store's name and opens a store, which moves it aside under
    // the next number.
    for (int bad = 1; bad <= 7; ++bad) {
        write_text(file(), "bad file " + std::to_string(bad));
        Prefs prefs(file(), logger());
        // With three copies nothing may have been dropped yet, so numbers 1 to 3 are all still
        // there.
        if (bad == 3) {
            for (int kept = 1; kept <= 3; ++kept)
                EXPECT_EQ(read_text(file().string() + ".corrupt." + std::to_string(kept)),
                          "bad file " + std::to_string(kept));
        }
    }
    // The five newest are kept, each with what it held.
    const std::vector<fs::path> copies = prefs_file::set_aside_copies(file());
    ASSERT_EQ(copies.size(), 5u);
    // The list runs from oldest to newest, so copy 3 is at index 0 and copy 7 at index 4. Copies 1
    // and 2 were dropped, yet their numbers are not used again: the later files still went to 6
    // and 7.
    for (int kept = 3; kept <= 7; ++kept) {
        EXPECT_EQ(copies[static_cast<std::size_t>(kept - 3)].string(),
                  file().string() + ".corrupt." + std::to_string(kept));
        EXPECT_EQ(read_text(copies[static_cast<std::size_t>(kept - 3)]), "bad file " + std::to_string(kept));
    }
}

// Anything but a regular file at the store's name: never opened (a named pipe would hold the game
// up for good), moved aside like a malformed file, and a regular file takes its place.
struct NotAFileCase {
    const char* name;
    const char* kind;  // as the log line names it
    // Puts the odd thing at the store's path. `elsewhere` is a valid store outside the folder,
    // used as the target of the link.
    std::function<void(const fs::path& file, const fs::path& elsewhere)> make;
};
void PrintTo(const NotAFileCase& c, std::ostream* out) {
    *out << c.name;
}

class PrefsNotAFileTest : public PrefsTest, public ::testing::WithParamInterface<NotAFileCase> {};

TEST_P(PrefsNotAFileTest, IsNeverOpenedButKeptAsideAndReplacedByARegularFile) {
    fs::create_directories(file().parent_path());
    const fs::path elsewhere = folder_.path() / "elsewhere.json";
    // If the store followed the link it would read 6 from here, while the test expects the default
    // of 0.
    write_text(elsewhere, R"({"int": {"id_skenario": 6}})");
    GetParam().make(file(), elsewhere);

    // Loads on another thread because opening a named pipe for reading blocks until something
    // opens it for writing, which would hang the whole test run.
    auto loading = std::async(std::launch::async, [&] { return std::make_unique<Prefs>(file(), logger()); });
    // The future from std::async waits for its thread when destroyed, so the test could not even
    // fail while the loader is stuck. Opening the pipe for writing lets the loader's open return,
    // and closing it gives the loader an end of file.
    if (loading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Let the stuck reader go, so that the test can end.
        ::close(::open(file().c_str(), O_WRONLY | O_NONBLOCK));
        FAIL() << "the store waited on " << GetParam().name;
    }
    const std::unique_ptr<Prefs> prefs = loading.get();
    EXPECT_EQ(prefs->get_int("id_skenario"), 0);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find(GetParam().kind), std::string::npos) << log_[0];
    const fs::path aside = file().string() + ".corrupt.1";
    EXPECT_NE(log_[0].find(aside.string()), std::string::npos) << log_[0];

    prefs->set_int("id_skenario", 2);
    // symlink_status looks at the name itself. Without it, a link to a regular file would pass as
    // one.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file()))) << "the store is a regular file again";
    EXPECT_EQ(Prefs(file()).get_int("id_skenario"), 2);
    EXPECT_EQ(read_text(elsewhere), R"({"int": {"id_skenario": 6}})") << "a link's target is left alone";
}

INSTANTIATE_TEST_SUITE_P(Kinds, PrefsNotAFileTest,
                         ::testing::Values(NotAFileCase{"named_pipe", "a named pipe",
                                                        [](const fs::path& file, const fs::path&) {
                                                            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
                                                        }},
                                           NotAFileCase{"link_to_a_store", "a link",
                                                        [](const fs::path& file, const fs::path& elsewhere) {
                                                            fs::create_symlink(elsewhere, file);
                                                        }},
                                           NotAFileCase{"folder", "a folder",
                                                        [](const fs::path& file, const fs::path&) {
                                                            fs::create_directory(file);
                                                        }}));

TEST_F(PrefsTest, ALinkPlantedAtTheUnfinishedWriteIsNeverWrittenThrough) {
    Prefs prefs(file(), logger());
    prefs.set_int("id_skenario", 1);
    const fs::path victim = folder_.path() / "victim.txt";
    write_text(victim, "not the game's");
    const fs::path tmp = file().string() + ".tmp";
    // Opening the .tmp path for writing in the ordinary way would follow this link and empty the
    // victim file.
    fs::create_symlink(victim, tmp);

    prefs.set_int("id_skenario", 4);
    EXPECT_EQ(read_text(victim), "not the game's");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file())));
    // A plain exists() would follow the link and say nothing about whether the link itself is
    // still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(tmp)));
    EXPECT_EQ(Prefs(file()).get_int("id_skenario"), 4);

    // One there when the game starts is removed, not followed.
    fs::create_symlink(victim, tmp);
    Prefs again(file(), logger());
    again.set_int("id_skenario", 5);
    EXPECT_EQ(read_text(victim), "not the game's");
    EXPECT_EQ(Prefs(file()).get_int("id_skenario"), 5);
}

// A good store that this run may not read is not damaged: it stays as it is and the run saves
// nothing over it. So does a bad one that cannot be moved aside.
TEST_F(PrefsTest, AStoreThatCannotBeReadIsLeftAloneAndNothingIsSaved) {
    fs::create_directories(file().parent_path());
    const std::string stored = R"({"int": {"id_skenario": 7}})";
    write_text(file(), stored);
    // Runs as a user without privileges because root ignores permission bits and could read the
    // file anyway. The lambda returns a text naming the first check that fails, and the test
    // compares it afterwards.
    const std::string outcome = testing_support::as_unprivileged_user(folder_.path(), [&]() -> std::string {
        if (::chmod(file().c_str(), 0) != 0)
            return "cannot chmod";
        Prefs prefs(file(), logger());
        prefs.set_int("id_skenario", 0);
        prefs.set_string("data_awal", "ada");
        // Opening the store and two sets together give just one line, which states the cause and
        // that nothing will be saved.
        if (log_.size() != 1 || log_[0].find("cannot read") == std::string::npos ||
            log_[0].find("Permission denied") == std::string::npos ||
            log_[0].find("saves nothing") == std::string::npos)
            return "logged: " + (log_.empty() ? std::string("nothing") : log_[0]);
        if (!prefs.unsaved())
            return "unsaved() says every value is on disk";
        if (prefs.get_int("id_skenario") != 0 || prefs.get_string("data_awal") != "ada")
            return "the values do not live on in memory";
        return "";
    });
    EXPECT_EQ(outcome, "");
    // Gives the permission back first, since read_text could not otherwise open the file to
    // compare it.
    ASSERT_EQ(::chmod(file().c_str(), 0644), 0);
    EXPECT_EQ(read_text(file()), stored);
    EXPECT_TRUE(prefs_file::set_aside_copies(file()).empty());
}

TEST_F(PrefsTest, ABadStoreThatCannotBeMovedAsideIsNeverOverwritten) {
    fs::create_directories(file().parent_path());
    write_text(file(), "not a store");
    const std::string outcome = testing_support::as_unprivileged_user(folder_.path(), [&]() -> std::string {
        // Mode 0500 lets the folder be listed and entered but not changed. Renaming a file needs
        // write permission on its folder, so the bad file cannot be moved aside.
        if (::chmod(file().parent_path().c_str(), 0500) != 0)
            return "cannot chmod";
        Prefs prefs(file(), logger());
        prefs.set_int("id_skenario", 3);
        // The set above must not add a second line: the decision to save nothing is logged once,
        // when the store opens.
        if (log_.size() != 1 || log_[0].find("cannot be moved aside") == std::string::npos ||
            log_[0].find("saves nothing") == std::string::npos)
            return "logged: " + (log_.empty() ? std::string("nothing") : log_[0]);
        return prefs.unsaved() ? "" : "unsaved() says every value is on disk";
    });
    EXPECT_EQ(outcome, "");
    ASSERT_EQ(::chmod(file().parent_path().c_str(), 0700), 0);
    EXPECT_EQ(read_text(file()), "not a store");
}

// Ways to make the next writes fail while the old file stays in place.
struct BlockedWriteCase {
    const char* name;
    bool denied_to_root;  // root ignores permission bits, so this way cannot be tried as root
    // Called once a store has already saved a value, so there is an old file that must survive.
    // `unblock` undoes it so that saving can work again.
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
    // A hundred failed writes, as from a game that sets a value in each frame, must not fill the
    // log. The values alternate between 2 and 3, and the last frame, 99, gives 2 + 1 = 3, which is
    // the value expected from now on.
    for (int frame = 0; frame < 100; ++frame)
        prefs.set_int("id_skenario", 2 + frame % 2);
    prefs.set_string("data_awal", "ada");
    EXPECT_EQ(prefs.get_int("id_skenario"), 3);
    EXPECT_EQ(prefs.get_string("data_awal"), "ada");
    EXPECT_EQ(read_text(file()), old_text);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find(file().string()), std::string::npos) << log_[0];

    GetParam().unblock(file());
    // A set of an unrelated key is enough to bring the file up to date: the whole store is
    // written, including the 3 and the "ada" that could not be saved earlier.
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
    // Memory already holds 5 while the disk still holds 1. A store that skipped sets of an
    // unchanged value would leave the disk behind.
    prefs.set_int("id_skenario", 5);
    EXPECT_EQ(Prefs(file()).get_int("id_skenario"), 5);
}

INSTANTIATE_TEST_SUITE_P(Ways, PrefsBlockedWriteTest,
                         ::testing::Values(BlockedWriteCase{
                                               "read_only_folder", true,
                                               [](const fs::path& file) {
                                                   // Takes away the right to create or rename anything
                                                   // in the folder, while the old file can still be
                                                   // read.
                                                   ASSERT_EQ(::chmod(file.parent_path().c_str(), 0500), 0);
                                               },
                                               [](const fs::path& file) {
                                                   ASSERT_EQ(::chmod(file.parent_path().c_str(), 0700), 0);
                                               }},
                                           BlockedWriteCase{"tmp_path_taken_by_a_folder", false,
                                                            [](const fs::path& file) {
                                                                const fs::path tmp = file.string() + ".tmp";
                                                                // A folder cannot be opened as a file for writing,
                                                                // and having something inside it means that a plain
                                                                // remove cannot clear it away either. This works for
                                                                // root too.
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
    // The failure to make the folder and the three sets share one line; the values live on in
    // memory.
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find((folder_.path() / "plain_file").string()), std::string::npos) << log_[0];
}

}  // namespace
}  // namespace velmora
