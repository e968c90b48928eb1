/*
 * Keeps messages and handlers under int types, and turns an instance or a descriptor back into its
 * type. AddPkg fills three maps in one call. SetPkgHandler writes a separate map, so a handler
 * needs no message registered first.
 */
#include "app/game/core/io/protocol/PkgMap.h"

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
    // Both lookup keys are taken from cls before the move below, which leaves it empty.
    _arrTypes.emplace(cls.get(), type);
    // A descriptor that is already present keeps its first type, as emplace does not overwrite.
    idByType_.emplace(cls->GetDescriptor(), type);
    _arrIndex.emplace(type, std::move(cls));
    return true;
}

Pkg* PkgMap::GetPkg(int type) const {
    auto it = _arrIndex.find(type);
    return it == _arrIndex.end() ? nullptr : it->second.get();
}

std::optional<int> PkgMap::GetPkgType(const Pkg& pkg) const {
    // The search is by address, so only the registered instance is found; another message of the
    // same class gives nullopt.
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
    auto it = idByType_.find(type);
    if (it == idByType_.end()) return std::nullopt;
    return it->second;
}

}  // namespace kh
