#pragma once

// Android only: the bridge over the Java Native Interface. Built into the Android library, never on
// the desktop.

#include <jni.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/android_bridge.h"

namespace velmora {

// Talks to the Android runtime of this process. The Android start-up creates one with the process's
// Java VM and installs it with set_android_bridge(). References handed out are global references,
// so they stay valid across calls until released.
class JniAndroidBridge final : public AndroidBridge {
public:
    JniAndroidBridge(JavaVM* vm, std::string application_id);
    ~JniAndroidBridge() override;
    JniAndroidBridge(const JniAndroidBridge&) = delete;
    JniAndroidBridge& operator=(const JniAndroidBridge&) = delete;

    AndroidRef find_class(std::string_view class_name) override;
    AndroidRef get_static_object(AndroidRef java_class, std::string_view field,
                                 std::string_view type_descriptor) override;
    AndroidValue call(AndroidRef target, std::string_view method, std::string_view signature,
                      const std::vector<AndroidValue>& args) override;
    AndroidValue call_static(AndroidRef java_class, std::string_view method, std::string_view signature,
                             const std::vector<AndroidValue>& args) override;
    void release(AndroidRef ref) override;
    std::string application_id() const override { return application_id_; }

private:
    JNIEnv* env() const;
    jobject object_of(AndroidRef ref, std::string_view what) const;
    // Keeps a local reference as a global one; a null reference becomes 0.
    AndroidRef keep(JNIEnv* env, jobject local);
    // Turns a pending Java exception into an AndroidBridgeError.
    void check(JNIEnv* env, std::string_view what) const;
    AndroidValue invoke(bool is_static, AndroidRef target, std::string_view method,
                        std::string_view signature, const std::vector<AndroidValue>& args);

    JavaVM* vm_;
    std::string application_id_;
    std::map<AndroidRef, jobject> refs_;
    AndroidRef next_ref_ = 1;
};

}  // namespace velmora
