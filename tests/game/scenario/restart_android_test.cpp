// An Android runtime that writes down every request, hands out numbered references and can be told to...

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/platform/android_bridge.h"
#include "game/scenario/br_sc_skenario.h"
#include "support/engine_fixture.h"

namespace velmora::game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An Android runtime that writes down every request, hands out numbered references and can be told
// to fail at one step.
class RecordingAndroidBridge : public AndroidBridge {
public:
    // One line per request, in order. A request is written down before its failure is thrown, so
    // the step that fails is counted too.
    std::vector<std::string> calls;
    // References handed out and not yet given back; empty after a restart means nothing leaked.
    std::set<AndroidRef> live;
    // Keeps the order of release and any repeats, which `live` alone could not show.
    std::vector<AndroidRef> released;
    std::string fail_at;  // the step ("find_class android/os/Process", "call setFlags" ...) that throws
    // Entries stay after a release, so released_names() can still name references that are gone.
    std::map<AndroidRef, std::string> names;

    AndroidRef find_class(std::string_view class_name) override {
        return hand_out("find_class " + std::string(class_name), "class " + std::string(class_name));
    }
    AndroidRef get_static_object(AndroidRef java_class, std::string_view field,
                                 std::string_view type) override {
        // `names.at` throws std::out_of_range for a reference this bridge never handed out, so a
        // made-up target cannot pass unnoticed.
        return hand_out(
            "get_static_object " + names.at(java_class) + "." + std::string(field) + " " + std::string(type),
            "field " + std::string(field));
    }
    AndroidValue call(AndroidRef target, std::string_view method, std::string_view signature,
                      const std::vector<AndroidValue>& args) override {
        const std::string step = "call " + std::string(method);
        record(step + " on " + names.at(target) + " " + std::string(signature) + describe(args));
        // Compared whole, and only with the method name: target, signature and arguments go into
        // the recorded line but not into `step`.
        if (step == fail_at)
            throw AndroidBridgeError(step + " failed");
        // A signature ending in V returns void, so no reference is created and no number is used
        // up.
        if (signature.ends_with("V"))
            return {};
        // Every non-void instance call counts as returning an object, which the caller then has to
        // release.
        return fresh("result of " + std::string(method));
    }
    AndroidValue call_static(AndroidRef java_class, std::string_view method, std::string_view signature,
                             const std::vector<AndroidValue>& args) override {
        const std::string step = "call_static " + std::string(method);
        record(step + " on " + names.at(java_class) + " " + std::string(signature) + describe(args));
        if (step == fail_at)
            throw AndroidBridgeError(step + " failed");
        // Typed as std::int32_t so that describe() prints it as "int 4321" when it is passed on to
        // killProcess.
        if (method == "myPid")
            return std::int32_t{4321};
        return {};
    }
    void release(AndroidRef ref) override {
        released.push_back(ref);
        // Erasing a reference that is no longer live does nothing; a double release shows only as
        // a repeat in `released`.
        live.erase(ref);
    }
    std::string application_id() const override { return "org.velmora.kelanasa"; }

    std::vector<std::string> released_names() const {
        std::vector<std::string> result;
        for (AndroidRef ref : released)
            result.push_back(names.at(ref));
        return result;
    }

private:
    void record(const std::string& line) { calls.push_back(line); }
    AndroidRef hand_out(const std::string& step, const std::string& name) {
        record(step);
        // A prefix match, so "get_static_object" is enough to hit the longer line with class,
        // field and type. Every string starts with an empty one, hence the second test: without it
        // a bridge with no `fail_at` would throw at its first request.
        if (step.starts_with(fail_at) && !fail_at.empty())
            throw AndroidBridgeError(step + " failed");
        return fresh(name);
    }
    AndroidRef fresh(const std::string& name) {
        // Numbers start at 1 for each bridge, which keeps the references in the expected call
        // lines predictable.
        const AndroidRef ref = next_++;
        live.insert(ref);
        names[ref] = name;
        return ref;
    }
    // Writes each argument with its kind, so an integer and a reference of equal value read
    // differently; other kinds of value add nothing.
    static std::string describe(const std::vector<AndroidValue>& args) {
        std::string text;
        for (const auto& arg : args) {
            if (const auto* number = std::get_if<std::int32_t>(&arg))
                text += " int " + std::to_string(*number);
            if (const auto* string = std::get_if<std::string>(&arg))
                text += " \"" + *string + "\"";
            if (const auto* ref = std::get_if<AndroidRef>(&arg))
                text += " ref " + std::to_string(*ref);
        }
        return text;
    }
    AndroidRef next_ = 1;
};

// Installs a bridge for one test and takes it away again.
class InstalledBridge {
public:
    // Holds a plain pointer and owns nothing. Declare it after the bridge it installs, so that it
    // is destroyed first and the previous bridge is back before this one goes away.
    explicit InstalledBridge(AndroidBridge* bridge) : previous_(set_android_bridge(bridge)) {}
    ~InstalledBridge() { set_android_bridge(previous_); }

private:
    AndroidBridge* previous_;
};

class RestartAndroidTest : public testing::EngineTest {
protected:
    // The restart needs no scene state: the director is never started here.
    br_sc_skenario& director() {
        Scene& scene = new_scene();
        auto& object = scene.create_object("Skenario", 1);
        auto& behaviour = object.add_component<br_sc_skenario>();
        start();
        return behaviour;
    }

    // Looks for `part` anywhere in the text of a recorded log event; an event without text counts
    // as empty.
    bool logged(const std::string& part) const {
        for (const auto& event : engine_.trace().recorded()) {
            if (event.kind == "log" && event.detail.value("text", "").find(part) != std::string::npos)
                return true;
        }
        return false;
    }
};

TEST_F(RestartAndroidTest, AsksTheRuntimeForANewTaskOfThisApplicationThenEndsTheProcess) {
    RecordingAndroidBridge bridge;
    InstalledBridge installed(&bridge);
    director().RestartAndroid();

    // ElementsAre fixes both the order and the absence of further calls. References count up as 1
    // player class, 2 activity, 3 package manager, 4 launch intent, 5 result of setFlags, so "ref
    // 4" shows that startActivity gets the intent itself and not what setFlags returned.
    EXPECT_THAT(
        bridge.calls,
        ElementsAre("find_class org/velmora/engine/VelmoraPlayer",
                    "get_static_object class org/velmora/engine/VelmoraPlayer.currentActivity "
                    "Landroid/app/Activity;",
                    "call getPackageManager on field currentActivity ()Landroid/content/pm/PackageManager;",
                    "call getLaunchIntentForPackage on result of getPackageManager "
                    "(Ljava/lang/String;)Landroid/content/Intent; \"org.velmora.kelanasa\"",
                    "call setFlags on result of getLaunchIntentForPackage (I)Landroid/content/Intent; int "
                    "268468224",
                    "call startActivity on field currentActivity (Landroid/content/Intent;)V ref 4",
                    "call finish on field currentActivity ()V", "find_class android/os/Process",
                    "call_static myPid on class android/os/Process ()I",
                    "call_static killProcess on class android/os/Process (I)V int 4321"));
    EXPECT_THAT(bridge.live, IsEmpty());
    // The first reference taken is the last one given back.
    EXPECT_EQ(bridge.released_names().back(), "class org/velmora/engine/VelmoraPlayer");
}

// Wherever the runtime fails, the restart stops there, every reference taken so far is given back
// (the player class among them) and the failure is logged instead of ending the game.
TEST_F(RestartAndroidTest, AFailureAtAnyStepStopsTheRestartAndReleasesEverythingTaken) {
    const struct {
        std::string step;
        // Includes the failing call: setFlags is the fifth request, so 5 are recorded and
        // startActivity is never reached.
        std::size_t calls_made;
    } cases[] = {
        {"find_class org/velmora/engine/VelmoraPlayer", 1},
        {"get_static_object", 2},
        {"call getPackageManager", 3},
        {"call getLaunchIntentForPackage", 4},
        {"call setFlags", 5},
        {"call startActivity", 6},
        {"call finish", 7},
        {"find_class android/os/Process", 8},
        {"call_static myPid", 9},
        {"call_static killProcess", 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // All cases share one engine, so log lines of the previous case must not be left to
        // satisfy this one.
        engine_.trace().clear_recorded();
        RecordingAndroidBridge bridge;
        bridge.fail_at = c.step;
        InstalledBridge installed(&bridge);
        pending_.reset();
        director().RestartAndroid();

        EXPECT_EQ(bridge.calls.size(), c.calls_made);
        EXPECT_THAT(bridge.live, IsEmpty());
        const auto released = bridge.released_names();
        // In the first case the player class itself cannot be found, so there is nothing to
        // release; from the second on it is held.
        if (c.calls_made > 1) {
            ASSERT_FALSE(released.empty());
            EXPECT_EQ(released.back(), "class org/velmora/engine/VelmoraPlayer");
        }
        // The step need only begin the logged failure, since the bridge's message may carry more
        // detail after it.
        EXPECT_TRUE(logged("RestartAndroid: " + c.step));
    }
}

TEST_F(RestartAndroidTest, WithoutAnAndroidRuntimeNothingHappensButALogLine) {
    // Installs null explicitly, so the result does not depend on which bridge was set before.
    InstalledBridge none(nullptr);
    director().RestartAndroid();
    EXPECT_TRUE(logged("no Android runtime"));
    // No scene load is requested as a substitute for the restart.
    EXPECT_EQ(engine_.pending_scene(), std::nullopt);
}

}  // namespace
}  // namespace velmora::game
