#pragma once
// The registry of the wire: for every registered message id the one shared
// message object of that id and at most one handler of its arrivals.
//
// The registry owns its objects. An entry made from a prototype creates its
// object when the id is first asked for, so the start does not build an object
// (nor a type description) for each of the thousand messages of the protocol;
// to a caller it is the same: every GetPkg of an id returns the same object
// to every caller, so a request function that does not clear it sends the
// values of the previous send in the fields it leaves alone, and a handler that
// keeps the object sees it overwritten by the next arrival. Entries are only
// added: a second object or a second handler for an id is refused with a log
// line and the first stays.

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cassert>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace kh {

using Pkg = google::protobuf::Message;
using PkgHandler = std::function<void(Pkg&)>;

// The message's own name ("DseUserData"), as logs show it.
inline const std::string& pkgName(const Pkg& pkg) { return pkg.GetDescriptor()->name(); }
// One-line text form for logs: the message's own name and its present fields.
std::string pkgText(const Pkg& pkg);

class PkgMap {
public:
    PkgMap() = default;
    PkgMap(const PkgMap&) = delete;
    PkgMap& operator=(const PkgMap&) = delete;

    // Registers `cls` as the one object of id `type` and takes ownership.
    // Refused (false, a log line, nothing changes) when the id already has an
    // object or when `cls` is missing.
    bool AddPkg(int type, std::unique_ptr<Pkg> cls);
    // Registers id `type` as the message `name`, whose object is a new copy of
    // `prototype()` made on first use. Refused as AddPkg is.
    using Prototype = const Pkg& (*)();
    bool AddPkg(int type, std::string name, Prototype prototype);

    // The object of the id, or nullptr. Two names of one operation: the request
    // side uses GetPkg, the receive path GetPkgByType.
    Pkg* GetPkg(int type) const;
    Pkg* GetPkgByType(int type) const { return GetPkg(type); }

    // The id of a registered object (by identity, not by content), or nothing
    // for any other object.
    std::optional<int> GetPkgType(const Pkg& pkg) const;

    // Stores the handler of an id; refused (false, a log line) when the id has
    // one already. It does not check that the id has an object.
    bool SetPkgHandler(int type, PkgHandler handler);
    // The handler of the id, or nullptr.
    const PkgHandler* GetPkgHandler(int type) const;

    // The message name registered for the id ("DseUserData"), or an empty
    // text; it needs no type description of the message.
    const std::string& NameOf(int type) const;

    // The id registered for a message type (found by its descriptor), or nothing.
    std::optional<int> IdOf(const google::protobuf::Descriptor* type) const;

    // Typed access: the shared object of T, or nullptr when T is not registered.
    template <class T>
    T* FindPkg() const {
        auto id = IdOf(T::descriptor());
        return id ? static_cast<T*>(GetPkg(*id)) : nullptr;
    }
    // Typed access: the shared object of T. T not being registered is a bug.
    template <class T>
    T& GetPkg() const {
        T* pkg = FindPkg<T>();
        assert(pkg != nullptr && "message type is not registered");
        return *pkg;
    }
    // Typed handler registration; false when T is not registered or its id has
    // a handler already.
    template <class T>
    bool SetPkgHandler(std::function<void(T&)> handler) {
        auto id = IdOf(T::descriptor());
        if (!id) return false;
        return SetPkgHandler(*id, [h = std::move(handler)](Pkg& pkg) { h(static_cast<T&>(pkg)); });
    }

    std::size_t size() const { return _arrIndex.size(); }

private:
    struct Entry {
        mutable std::unique_ptr<Pkg> object;  // made on first use when prototype is set
        Prototype prototype = nullptr;
        const std::string* name = nullptr;  // the key of idByName_
    };
    std::unordered_map<int, Entry> _arrIndex;
    mutable std::unordered_map<const Pkg*, int> _arrTypes;
    std::unordered_map<int, PkgHandler> _arrHandler;
    std::unordered_map<std::string, int> idByName_;  // message names are unique in the protocol
};

}  // namespace kh
