// Talks to the Android runtime of this process.

#include "engine/platform/android/jni_android_bridge.h"

#include <string>
#include <utility>

namespace velmora {

namespace {

// Carries engine calls over JNI, with Java objects named by integer handles kept in one map of
// global references. A lookup or call fetches the thread's JNIEnv, resolves its handle, runs the
// JNI function and turns a pending Java exception into a C++ one. Objects that come back go
// through keep(), which swaps the local reference for a global one and issues the next handle;
// release() or the destructor gives it back.
std::string text(std::string_view view) {
    return std::string(view);
}

// The kind of result a method descriptor names after its ')'.
char return_kind(std::string_view signature) {
    const auto close = signature.find(')');
    // A descriptor that ends at its ')' names no result and is refused like one without a ')'.
    if (close == std::string_view::npos || close + 1 >= signature.size()) {
        throw AndroidBridgeError("bad method descriptor '" + text(signature) + "'");
    }
    // "(I)V" gives 'V'. Arrays are objects to JNI, so "()[I" gives 'L', the same as a class type.
    const char kind = signature[close + 1];
    return kind == '[' ? 'L' : kind;
}

}  // namespace

JniAndroidBridge::JniAndroidBridge(JavaVM* vm, std::string application_id)
    : vm_(vm), application_id_(std::move(application_id)) {}

JniAndroidBridge::~JniAndroidBridge() {
    // With nothing held, env() is not called, as it might attach the thread for no purpose.
    if (refs_.empty())
        return;
    JNIEnv* jni = env();
    for (auto& [ref, object] : refs_)
        jni->DeleteGlobalRef(object);
}

JNIEnv* JniAndroidBridge::env() const {
    JNIEnv* jni = nullptr;
    // A JNIEnv belongs to one thread, so it is asked for on each use and not stored. GetEnv fails
    // on a thread the VM does not know yet, which is then attached.
    if (vm_->GetEnv(reinterpret_cast<void**>(&jni), JNI_VERSION_1_6) == JNI_OK)
        return jni;
    if (vm_->AttachCurrentThread(&jni, nullptr) != JNI_OK || jni == nullptr) {
        throw AndroidBridgeError("cannot attach this thread to the Java VM");
    }
    return jni;
}

jobject JniAndroidBridge::object_of(AndroidRef ref, std::string_view what) const {
    auto found = refs_.find(ref);
    // Handles start at 1, so 0 is never a key. A released handle is missing from the map too, and
    // both cases raise the same error.
    if (ref == 0 || found == refs_.end())
        throw AndroidBridgeError(text(what) + ": null or released object");
    return found->second;
}

AndroidRef JniAndroidBridge::keep(JNIEnv* jni, jobject local) {
    if (local == nullptr)
        return 0;
    // A local reference lasts only until its native frame returns to Java, so the map needs a
    // global one. The local is dropped even when NewGlobalRef fails, which keeps repeated calls
    // from filling the local reference table.
    jobject global = jni->NewGlobalRef(local);
    jni->DeleteLocalRef(local);
    if (global == nullptr)
        throw AndroidBridgeError("out of global references");
    // Numbers count up and are not reused after a release, so a stale handle is refused and cannot
    // name a newer object.
    const AndroidRef ref = next_ref_++;
    refs_.emplace(ref, global);
    return ref;
}

void JniAndroidBridge::check(JNIEnv* jni, std::string_view what) const {
    if (!jni->ExceptionCheck())
        return;
    jthrowable thrown = jni->ExceptionOccurred();
    // Cleared before the calls below, because JNI permits very few functions while an exception is
    // pending. `thrown` still holds the object, so its toString() text can join the message.
    jni->ExceptionClear();
    std::string message = text(what) + " failed";
    if (thrown != nullptr) {
        jclass throwable = jni->FindClass("java/lang/Throwable");
        jmethodID to_string =
            throwable ? jni->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
        if (to_string != nullptr) {
            auto described = static_cast<jstring>(jni->CallObjectMethod(thrown, to_string));
            if (!jni->ExceptionCheck() && described != nullptr) {
                const char* chars = jni->GetStringUTFChars(described, nullptr);
                if (chars != nullptr) {
                    message += ": ";
                    message += chars;
                    jni->ReleaseStringUTFChars(described, chars);
                }
                jni->DeleteLocalRef(described);
            }
            // toString() can throw as well; that second exception is dropped and the message goes
            // out without the detail.
            jni->ExceptionClear();
        }
        if (throwable != nullptr)
            jni->DeleteLocalRef(throwable);
        jni->DeleteLocalRef(thrown);
    }
    throw AndroidBridgeError(message);
}

AndroidRef JniAndroidBridge::find_class(std::string_view class_name) {
    JNIEnv* jni = env();
    // JNI wants a terminated string, which a string_view does not promise, hence the copy through
    // text().
    jclass found = jni->FindClass(text(class_name).c_str());
    check(jni, "FindClass " + text(class_name));
    if (found == nullptr)
        throw AndroidBridgeError("no class " + text(class_name));
    return keep(jni, found);
}

AndroidRef JniAndroidBridge::get_static_object(AndroidRef java_class, std::string_view field,
                                               std::string_view type_descriptor) {
    JNIEnv* jni = env();
    auto owner = static_cast<jclass>(object_of(java_class, field));
    jfieldID id = jni->GetStaticFieldID(owner, text(field).c_str(), text(type_descriptor).c_str());
    check(jni, "static field " + text(field));
    if (id == nullptr)
        throw AndroidBridgeError("no static field " + text(field));
    jobject value = jni->GetStaticObjectField(owner, id);
    check(jni, "static field " + text(field));
    return keep(jni, value);
}

AndroidValue JniAndroidBridge::call(AndroidRef target, std::string_view method, std::string_view signature,
                                    const std::vector<AndroidValue>& args) {
    return invoke(false, target, method, signature, args);
}

AndroidValue JniAndroidBridge::call_static(AndroidRef java_class, std::string_view method,
                                           std::string_view signature,
                                           const std::vector<AndroidValue>& args) {
    return invoke(true, java_class, method, signature, args);
}

// Shared path of call() and call_static(): find the method, convert the arguments, call by result
// kind, drop the temporary strings, then check for an exception.
AndroidValue JniAndroidBridge::invoke(bool is_static, AndroidRef target, std::string_view method,
                                      std::string_view signature, const std::vector<AndroidValue>& args) {
    JNIEnv* jni = env();
    const std::string name = text(method);
    const std::string descriptor = text(signature);
    const char kind = return_kind(signature);
    jobject self = object_of(target, name);

    jmethodID id = nullptr;
    jclass owner = nullptr;
    if (is_static) {
        owner = static_cast<jclass>(self);
        id = jni->GetStaticMethodID(owner, name.c_str(), descriptor.c_str());
    } else {
        owner = jni->GetObjectClass(self);
        id = jni->GetMethodID(owner, name.c_str(), descriptor.c_str());
        // The method ID stays valid without this reference, since `self` keeps its class loaded.
        // In the static branch `owner` is the global reference held in refs_ and must not be
        // deleted here.
        jni->DeleteLocalRef(owner);
    }
    check(jni, name);
    if (id == nullptr)
        throw AndroidBridgeError("no method " + name + descriptor);

    std::vector<jvalue> values(args.size());
    std::vector<jobject> made;  // local strings, deleted after the call
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (const auto* ref = std::get_if<AndroidRef>(&args[i])) {
            // 0 is passed on as Java null before object_of() is asked, because object_of() refuses
            // it.
            values[i].l = *ref == 0 ? nullptr : object_of(*ref, name);
        } else if (const auto* number = std::get_if<std::int32_t>(&args[i])) {
            values[i].i = *number;
        } else if (const auto* string = std::get_if<std::string>(&args[i])) {
            jstring made_string = jni->NewStringUTF(string->c_str());
            made.push_back(made_string);
            values[i].l = made_string;
        } else {
            values[i].l = nullptr;
        }
    }
    const jvalue* in = values.empty() ? nullptr : values.data();
    auto release_made = [&] {
        for (jobject local : made)
            jni->DeleteLocalRef(local);
    };

    AndroidValue result;
    // JNI has one call function per result type, and it must match the descriptor. 'V' leaves
    // `result` as the empty variant.
    switch (kind) {
        case 'V':
            is_static ? jni->CallStaticVoidMethodA(owner, id, in) : jni->CallVoidMethodA(self, id, in);
            break;
        case 'I': {
            const jint value =
                is_static ? jni->CallStaticIntMethodA(owner, id, in) : jni->CallIntMethodA(self, id, in);
            result = static_cast<std::int32_t>(value);
            break;
        }
        case 'Z': {
            const jboolean value = is_static ? jni->CallStaticBooleanMethodA(owner, id, in)
                                             : jni->CallBooleanMethodA(self, id, in);
            // A boolean comes back as the int 1 or 0, so android_int() can read it.
            result = static_cast<std::int32_t>(value ? 1 : 0);
            break;
        }
        case 'L': {
            jobject value = is_static ? jni->CallStaticObjectMethodA(owner, id, in)
                                      : jni->CallObjectMethodA(self, id, in);
            if (jni->ExceptionCheck()) {
                // The strings go first because check() throws and would skip their release.
                // DeleteLocalRef is one of the functions JNI permits with an exception pending.
                release_made();
                check(jni, name);
            }
            release_made();
            return keep(jni, value);
        }
        default:
            release_made();
            throw AndroidBridgeError("unsupported result type in " + descriptor);
    }
    release_made();
    // After an exception the value read above means nothing; check() throws before it can be
    // returned.
    check(jni, name);
    return result;
}

void JniAndroidBridge::release(AndroidRef ref) {
    // An unknown handle, 0 included, is ignored, so a second release has no effect.
    auto found = refs_.find(ref);
    if (found == refs_.end())
        return;
    env()->DeleteGlobalRef(found->second);
    refs_.erase(found);
}

}  // namespace velmora
