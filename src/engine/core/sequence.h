// A timed sequence.
#pragma once

#include <coroutine>
#include <exception>
#include <string>

namespace velmora {

class Behaviour;
class Scene;
struct SequenceState;

// A timed sequence: a C++20 coroutine owned by a behaviour. It runs at once up to its first wait when
// started, and resumes between frames when a wait is due. It ends when it returns, when its owner is
// destroyed or when its owner's object is deactivated, and is never resumed after that.
class Sequence {
public:
    struct promise_type {
        SequenceState* state = nullptr;
        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (handle_)
            handle_.destroy();
    }
    // Hands the coroutine frame over to the scheduler.
    Handle release() {
        auto handle = handle_;
        handle_ = {};
        return handle;
    }

private:
    explicit Sequence(Handle handle) : handle_(handle) {}
    Handle handle_;
};

struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const;
    void await_resume() const noexcept {}
};

struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle handle) const;
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(double seconds) {
    return WaitSeconds{seconds};
}
inline WaitNextFrame next_frame() {
    return WaitNextFrame{};
}

}  // namespace velmora
