#pragma once
// A resumable procedure: a coroutine that runs, on each resume, up to its next
// pause (co_yield of a status) or to its end (co_return of a status). The
// updater's procedures are written as straight code with pauses; the tick
// resumes them one step at a time on the main thread.

#include <coroutine>
#include <exception>
#include <utility>

namespace kh {

// What a procedure gives back when it pauses or ends.
enum class StepStatus { Success = 1, Failure = 2, Waiting = 3, Restart = 4, FullPackage = 5 };

class Procedure {
public:
    struct promise_type {
        StepStatus value = StepStatus::Waiting;
        Procedure get_return_object() { return Procedure(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(StepStatus s) noexcept {
            value = s;
            return {};
        }
        void return_value(StepStatus s) noexcept { value = s; }
        void unhandled_exception() { std::terminate(); }
    };

    Procedure() = default;
    explicit Procedure(std::coroutine_handle<promise_type> h) : handle_(h) {}
    Procedure(Procedure&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Procedure& operator=(Procedure&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Procedure(const Procedure&) = delete;
    Procedure& operator=(const Procedure&) = delete;
    ~Procedure() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    // Runs to the next pause or the end and gives the status; a finished
    // procedure keeps giving its final status.
    StepStatus resume() {
        if (!handle_) return StepStatus::Failure;
        if (!handle_.done()) handle_.resume();
        return handle_.promise().value;
    }

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

}  // namespace kh

// Runs a sub-procedure inside a procedure: every pause of the sub-procedure is
// a pause of the caller, and its final status lands in `result`.
#define KH_RUN_SUB(sub, result)                      \
    do {                                             \
        ::kh::Procedure kh_sub_ = (sub);             \
        for (;;) {                                   \
            ::kh::StepStatus kh_s_ = kh_sub_.resume(); \
            if (kh_sub_.done()) {                    \
                (result) = kh_s_;                    \
                break;                               \
            }                                        \
            co_yield kh_s_;                          \
        }                                            \
    } while (0)
