// The engine's small door into the Android runtime, for the few things only Java can do.

#include "engine/platform/android_bridge.h"

#include <string>

namespace velmora {

namespace {
AndroidBridge* installed_bridge = nullptr;
}  // namespace

AndroidBridge* android_bridge() {
    return installed_bridge;
}

AndroidBridge* set_android_bridge(AndroidBridge* bridge) {
    AndroidBridge* previous = installed_bridge;
    installed_bridge = bridge;
    return previous;
}

// The null reference 0 still passes as an object; only a value holding another kind, such as void
// or a string, throws.
AndroidRef android_object(const AndroidValue& value, std::string_view what) {
    if (const auto* ref = std::get_if<AndroidRef>(&value))
        return *ref;
    throw AndroidBridgeError(std::string(what) + " did not return an object");
}

std::int32_t android_int(const AndroidValue& value, std::string_view what) {
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return *number;
    throw AndroidBridgeError(std::string(what) + " did not return an int");
}

}  // namespace velmora
