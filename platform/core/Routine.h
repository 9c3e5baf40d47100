#pragma once
// Timed routines as C++20 coroutines:
//
//   Routine Blink() {
//       for (;;) { eye.SetActive(false); co_await Seconds{0.1}; eye.SetActive(true); co_await Seconds{3}; }
//   }
//   StartCoroutine(Blink());
//
// A routine may wait on Seconds (scaled game time), RealSeconds (unaffected by the time scale),
// NextFrame or EndOfFrame (after the frame is drawn). Every wait lasts at least until the next
// frame, except EndOfFrame, which comes later in the same frame. Coroutine frames come from a
// recycled pool, so starting a routine every frame does not allocate once the pool is warm.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>

namespace eng {

struct Seconds {
    double value;
};
struct RealSeconds {
    double value;
};
struct NextFrame {};
struct EndOfFrame {};

enum class WaitKind : uint8_t { None, Seconds, RealSeconds, NextFrame, EndOfFrame };

// Recycles coroutine frames by size class. One per thread; routines only run on the main thread.
class RoutineFramePool {
public:
    static void* Allocate(size_t size);
    static void Free(void* p, size_t size);
};

class Routine {
public:
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double amount = 0.0;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // Game code does not throw; an escaped exception is a bug that must not be swallowed.
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(Seconds s) { return Wait(WaitKind::Seconds, s.value); }
        std::suspend_always await_transform(RealSeconds s) { return Wait(WaitKind::RealSeconds, s.value); }
        std::suspend_always await_transform(NextFrame) { return Wait(WaitKind::NextFrame, 0.0); }
        std::suspend_always await_transform(EndOfFrame) { return Wait(WaitKind::EndOfFrame, 0.0); }

        static void* operator new(size_t size) { return RoutineFramePool::Allocate(size); }
        static void operator delete(void* p, size_t size) { RoutineFramePool::Free(p, size); }

    private:
        std::suspend_always Wait(WaitKind k, double a) {
            wait = k;
            amount = a;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = o.handle_;
            o.handle_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

// Names a started routine so that it can be stopped; empty when the start was refused.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace eng
