#pragma once
// A system library bound with dlopen while something uses it, so that the
// idle game keeps none of its pages mapped (libcurl, SQLite, SDL_image).
//
// SharedLibrary is one open of a library file: its functions are bound by
// name, a missing one (or a failed set-up) is kept as the reason it is
// unusable, and it is closed with the object unless kept (code of it may
// still run on a thread the library started).
//
// LoadedWhileHeld<T> shares one T (a SharedLibrary and what its users set up
// in it) among its holders: the first acquire() makes it, the last holder
// letting go destroys it, both under one lock, so a set-up and a tear-down
// never overlap. pin() keeps the library loaded for the rest of the process.

#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

namespace kh::platform {

class SharedLibrary {
public:
    // Opens soname now (RTLD_NOW | RTLD_LOCAL).
    explicit SharedLibrary(const char* soname);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Loaded, every function bound and no set-up failed.
    bool usable() const { return error_.empty(); }
    // Why it is not usable ("<label>: <reason>").
    const std::string& error() const { return error_; }

    // Binds fn to the library's function name; a missing one makes the
    // library unusable, the first such failure naming it.
    template <class Fn>
    void bind(Fn& fn, const char* name) {
        static_assert(std::is_pointer_v<Fn>);
        fn = reinterpret_cast<Fn>(symbol(name));
    }
    // A set-up that failed after loading: the library is unusable.
    void fail(const std::string& why);
    // Never closed.
    void keep() { kept_ = true; }
    bool kept() const { return kept_; }

private:
    void* symbol(const char* name);

    std::string label_;
    void* handle_ = nullptr;
    std::string error_;
    bool kept_ = false;
};

// T: constructible with no arguments; has a SharedLibrary named `library`.
template <class T>
class LoadedWhileHeld {
public:
    // The shared T, made by the first holder; nullptr with the reason when
    // the library is not usable (nothing is kept then).
    std::shared_ptr<const T> acquire(std::string& error) {
        std::lock_guard lock(mutex_);
        if (auto held = held_.lock()) return held;
        std::unique_ptr<T> made(new T());
        if (!made->library.usable()) {
            error = made->library.error();
            return nullptr;
        }
        std::shared_ptr<const T> held(made.release(), [this](const T* t) {
            std::lock_guard lock(mutex_);
            if (pinned_) const_cast<T*>(t)->library.keep();
            delete t;
        });
        held_ = held;
        return held;
    }
    // From now on the library is never closed.
    void pin() {
        std::lock_guard lock(mutex_);
        pinned_ = true;
    }
    bool held() const {
        std::lock_guard lock(mutex_);
        return !held_.expired();
    }

private:
    mutable std::mutex mutex_;
    std::weak_ptr<const T> held_;
    bool pinned_ = false;
};

}  // namespace kh::platform
