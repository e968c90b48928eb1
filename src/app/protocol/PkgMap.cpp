/*
 * Keeps four maps in step: entries by id, ids by object address, handlers by id and ids by message
 * name. Both AddPkg forms fill the entry and name maps; an object's address is recorded once the
 * object exists, at once for a ready object and in GetPkg for a prototype. Lookups of something
 * unknown return null, nothing or an empty text and log nothing.
 */
#include "app/protocol/PkgMap.h"

#include "platform/Log.h"

namespace kh {

std::string pkgText(const Pkg& pkg) {
    return pkgName(pkg) + " { " + pkg.ShortDebugString() + " }";
}

bool PkgMap::AddPkg(int type, std::unique_ptr<Pkg> cls) {
    if (_arrIndex.count(type) != 0) {
        platform::logWarning("Already register Pakcage Type for " + std::to_string(type));
        return false;
    }
    if (!cls) {
        platform::logWarning("cls is nil for type: " + std::to_string(type));
        return false;
    }
    // Runs before the move into the entry below, which leaves cls null.
    _arrTypes.emplace(cls.get(), type);
    // A name already present keeps its first id; the entry points at the map's key, which stays
    // put when the map rehashes.
    const auto named = idByName_.emplace(pkgName(*cls), type).first;
    _arrIndex.emplace(type, Entry{std::move(cls), nullptr, &named->first});
    return true;
}

bool PkgMap::AddPkg(int type, std::string name, Prototype prototype) {
    if (_arrIndex.count(type) != 0) {
        platform::logWarning("Already register Pakcage Type for " + std::to_string(type));
        return false;
    }
    if (prototype == nullptr) {
        platform::logWarning("cls is nil for type: " + std::to_string(type));
        return false;
    }
    const auto named = idByName_.emplace(std::move(name), type).first;
    _arrIndex.emplace(type, Entry{nullptr, prototype, &named->first});
    return true;
}

Pkg* PkgMap::GetPkg(int type) const {
    auto it = _arrIndex.find(type);
    if (it == _arrIndex.end()) return nullptr;
    const Entry& e = it->second;
    // Only a prototype entry can lack its object, and AddPkg refused null prototypes, so the call
    // below has a target.
    if (!e.object) {
        e.object.reset(e.prototype().New());
        _arrTypes.emplace(e.object.get(), type);
    }
    return e.object.get();
}

const std::string& PkgMap::NameOf(int type) const {
    // Outlives the call, since a reference is returned.
    static const std::string none;
    auto it = _arrIndex.find(type);
    return it == _arrIndex.end() ? none : *it->second.name;
}

std::optional<int> PkgMap::GetPkgType(const Pkg& pkg) const {
    auto it = _arrTypes.find(&pkg);
    if (it == _arrTypes.end()) return std::nullopt;
    return it->second;
}

bool PkgMap::SetPkgHandler(int type, PkgHandler handler) {
    if (_arrHandler.count(type) != 0) {
        platform::logWarning("Already register Handler for Package " + std::to_string(type));
        return false;
    }
    _arrHandler.emplace(type, std::move(handler));
    return true;
}

const PkgHandler* PkgMap::GetPkgHandler(int type) const {
    auto it = _arrHandler.find(type);
    return it == _arrHandler.end() ? nullptr : &it->second;
}

std::optional<int> PkgMap::IdOf(const google::protobuf::Descriptor* type) const {
    if (type == nullptr) return std::nullopt;
    // Compares the short name without its package, as pkgName gives it.
    auto it = idByName_.find(type->name());
    if (it == idByName_.end()) return std::nullopt;
    return it->second;
}

}  // namespace kh
