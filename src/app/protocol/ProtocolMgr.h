#pragma once
// Builds filled registries. Every construction of a ProtocolMgr builds a new
// registry with one fresh object per registered message and puts it into the
// slot held by the ProtocolSlot module, in place of any earlier one; every
// ProtocolMgr then answers GetPkgMap() with that latest registry. The
// connection keeps the registry it was handed (shared ownership), so a
// replaced registry lives as long as someone holds it.

#include <memory>

#include "app/protocol/PkgMap.h"
#include "platform/ModuleSet.h"

namespace kh {

// The module-wide slot of the most recently built registry.
class ProtocolSlot : public Module<ProtocolSlot> {
public:
    std::shared_ptr<PkgMap> pkgMap;
};

class ProtocolMgr {
public:
    // Needs a live ProtocolSlot module.
    ProtocolMgr();

    // Registers every registered message of the message table with a newly
    // created empty object: the client messages first, then the server ones.
    static void InitPkgMap(PkgMap& map);

    // The registry in the slot: the one built by the most recent construction
    // of any ProtocolMgr.
    std::shared_ptr<PkgMap> GetPkgMap() const;
};

}  // namespace kh
