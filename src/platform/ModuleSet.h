#pragma once
// The module set owns every singleton of the client (models, controllers,
// managers, the handler table, the request functions, platform services).
//
// The application builds one ModuleSet, adds the modules in the fixed module
// order and destroys it in reverse order. A restart destroys the whole set and
// builds a fresh one; every test builds its own set, so no state leaks between
// tests. A module class derives from Module<Self> and is reached through
// Self::instance() while the set that owns it is alive.

#include <cassert>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace kh {

class ModuleSet;

template <class T>
class Module {
public:
    // The one live instance. Calling this when no live set holds T is a bug.
    static T& instance() {
        assert(slot_ != nullptr && "module is not part of the live module set");
        return *slot_;
    }
    // The live instance, or nullptr when no live set holds T (code that also
    // runs in tests building only a few modules).
    static T* find() { return slot_; }
    // Calls fn with the live instance; does nothing when there is none.
    template <class F>
    static void with(F&& fn) {
        if (slot_ != nullptr) fn(*slot_);
    }

protected:
    Module() = default;
    ~Module() = default;

private:
    friend class ModuleSet;
    static inline T* slot_ = nullptr;
};

class ModuleSet {
public:
    ModuleSet();
    ~ModuleSet();
    ModuleSet(const ModuleSet&) = delete;
    ModuleSet& operator=(const ModuleSet&) = delete;

    // Constructs T and makes it the live instance of T. Adding a module that is
    // already in the set does nothing and returns the existing one, like a
    // module named twice in the load order.
    template <class T, class... Args>
    T& add(Args&&... args) {
        if (Module<T>::slot_ != nullptr) return *Module<T>::slot_;
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Module<T>::slot_ = raw;
        entries_.push_back(Entry{typeid(T).name(), [p = owned.release()]() {
                                     Module<T>::slot_ = nullptr;
                                     delete p;
                                 }});
        return *raw;
    }

    template <class T>
    T* find() const {
        return Module<T>::slot_;
    }

    std::size_t size() const { return entries_.size(); }

    // Binds `owner` as the implementation of the contract T (platform/Contract.h)
    // for the life of this set; the binding goes before the modules added
    // earlier, so an owner is never reached after it is destroyed.
    template <class T, class Owner>
    void bind(Owner& owner);

    // Adds Owner, the implementation of the contract T, and binds it; once:
    // every adder of the features Owner serves calls it, and the first adds.
    template <class T, class Owner>
    Owner& addContract();

    // The set that is alive now, or nullptr.
    static ModuleSet* current();

private:
    struct Entry {
        const char* name;
        std::function<void()> destroy;
    };
    std::vector<Entry> entries_;
};

}  // namespace kh
