/*
 * Fills a registry from the message table in two passes, then publishes it in the shared slot, so
 * the slot never holds a half-filled one.
 */
#include "app/protocol/ProtocolMgr.h"

#include <string_view>

#include "MessageTable.h"

namespace kh {

ProtocolMgr::ProtocolMgr() {
    auto map = std::make_shared<PkgMap>();
    InitPkgMap(*map);
    ProtocolSlot::instance().pkgMap = std::move(map);
}

void ProtocolMgr::InitPkgMap(PkgMap& map) {
    const auto& table = msg::messageTable();
    for (bool client : {true, false}) {
        for (const auto& entry : table) {
            // First pass keeps names starting with "Dce"; the second takes the rest, such as
            // "DseUserData".
            if (std::string_view(entry.name).starts_with("Dce") != client) continue;
            map.AddPkg(entry.id, entry.name, entry.prototype);
        }
    }
}

std::shared_ptr<PkgMap> ProtocolMgr::GetPkgMap() const { return ProtocolSlot::instance().pkgMap; }

}  // namespace kh
