// The engine's small door into the Android runtime, for the few things only Java can do.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace velmora {

// A reference to an object of the Android runtime (a class, an activity, an intent ...) held by the
// bridge until it is released. 0 is the null reference.
using AndroidRef = std::uint64_t;

// What goes into or comes out of a call: nothing (void), an object, an int or a string.
using AndroidValue = std::variant<std::monostate, AndroidRef, std::int32_t, std::string>;

// A failure reported by the Android runtime (a missing class, field or method, or an exception
// thrown on the Java side). The call that raised it has no result.
class AndroidBridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The engine's small door into the Android runtime, for the few things only Java can do. Class
// names use slashes ("android/os/Process"); signatures are the runtime's method descriptors
// ("(Ljava/lang/String;)Landroid/content/Intent;"), whose return type picks the kind of result.
// Every reference handed out must be given back with release(). Main thread only.
class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    virtual AndroidRef find_class(std::string_view class_name) = 0;
    // An object held in a static field of a class.
    virtual AndroidRef get_static_object(AndroidRef java_class, std::string_view field,
                                         std::string_view type_descriptor) = 0;
    virtual AndroidValue call(AndroidRef target, std::string_view method, std::string_view signature,
                              const std::vector<AndroidValue>& args) = 0;
    virtual AndroidValue call_static(AndroidRef java_class, std::string_view method,
                                     std::string_view signature, const std::vector<AndroidValue>& args) = 0;
    virtual void release(AndroidRef ref) = 0;

    // The application's own identifier (its package name).
    virtual std::string application_id() const = 0;
};

// The engine's Java class on Android; its static field `currentActivity` holds the running activity.
inline constexpr std::string_view android_player_class = "org/velmora/engine/VelmoraPlayer";

// The bridge of this process: set by the Android start-up, absent on every other platform.
AndroidBridge* android_bridge();
// Installs (or with nullptr removes) the process's bridge. Returns the one it replaces.
AndroidBridge* set_android_bridge(AndroidBridge* bridge);

// Holds a reference and gives it back to the bridge when it goes out of scope, on every path.
class ScopedAndroidRef {
public:
    ScopedAndroidRef(AndroidBridge& bridge, AndroidRef ref) : bridge_(&bridge), ref_(ref) {}
    ~ScopedAndroidRef() {
        if (ref_ != 0)
            bridge_->release(ref_);
    }
    ScopedAndroidRef(const ScopedAndroidRef&) = delete;
    ScopedAndroidRef& operator=(const ScopedAndroidRef&) = delete;
    AndroidRef get() const { return ref_; }

private:
    AndroidBridge* bridge_;
    AndroidRef ref_;
};

// The object a call returned; a call that returned something else is a bridge error.
AndroidRef android_object(const AndroidValue& value, std::string_view what);
std::int32_t android_int(const AndroidValue& value, std::string_view what);

}  // namespace velmora
