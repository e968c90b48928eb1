/*
 * Joins the server's port records to the map table rows and decides from the result whether a
 * player may move or attack. Camp ports are built once and then updated in place, so whatever a
 * reset does not clear carries over into the next update. Guild islands are rebuilt whole from
 * each non-empty list, and only the remembered holders survive between updates. Both kinds of
 * check test for a neighbour first and give no operation without one.
 */
#include "app/mapwars/PortModels.h"

#include <algorithm>

#include "app/tables/CampBattleTables.h"
#include "app/tables/GlobalCampBattleTables.h"
#include "app/tables/GuildBattleTables.h"
#include "app/tables/TableEngine.h"

namespace kh {

namespace {

std::vector<int> portIds(const std::vector<std::string>& texts) {
    std::vector<int> out;
    out.reserve(texts.size());
    for (const auto& t : texts) out.push_back(static_cast<int>(library::toint(t)));
    return out;
}

template <class Lib>
std::vector<PortRow> campRows() {
    std::vector<PortRow> out;
    for (const auto& [id, row] : Lib::getDataList()) {
        PortRow r;
        r.id = row->id;
        r.name = row->name;
        // A position with fewer than two entries leaves the missing coordinate at 0 instead of
        // reading past the end.
        r.x = row->position.size() > 0 ? static_cast<int>(library::toint(row->position[0])) : 0;
        r.y = row->position.size() > 1 ? static_cast<int>(library::toint(row->position[1])) : 0;
        r.portType = row->portType;
        r.nearList = portIds(row->nearList);
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace

bool PortRow::isNear(int portId) const {
    return std::find(nearList.begin(), nearList.end(), portId) != nearList.end();
}

// ---- camp-war ports

void CampPortList::processData(const google::protobuf::RepeatedPtrField<msg::PortData>& list, int camp) {
    // The table is read only while the list is empty, so clearData makes the next call build every
    // port again, without records or previous camps.
    if (portList_.empty())
        for (auto& row : rows_()) {
            CampPort p;
            p.camp = portwar::isHomePort(row.id) ? row.id : 0;
            // The row must be in place before the emplace below, because p.id() reads it from
            // baseData.
            p.baseData = std::move(row);
            portList_.emplace(p.id(), std::move(p));
        }
    for (const auto& record : list) {
        auto it = portList_.find(record.portid());
        if (it == portList_.end()) continue;  // a port the map lacks
        it->second.serverData = record;
        it->second.camp = camp;
    }
}

void CampPortList::resetPortList() {
    for (auto& [id, p] : portList_) {
        p.serverData.reset();
        // The camp has to be saved before the next line clears it: port 5 held by camp 2 ends with
        // preCamp 2 and camp 0, while home port 2 keeps camp 2 in both.
        p.preCamp = p.camp;
        if (!portwar::isHomePort(id)) p.camp = 0;
    }
}

const CampPort* CampPortList::port(int id) const {
    auto it = portList_.find(id);
    return it == portList_.end() ? nullptr : &it->second;
}

std::optional<int> CampPortList::checkCanOpt(const CampPort& p, int currentPortId, int ownCamp) {
    if (!p.baseData.isNear(currentPortId)) return std::nullopt;
    // A rival home port keeps its camp through a reset, so the record is tested too: without one
    // from this update the answer is a move.
    if (p.serverData && p.camp != 0 && p.camp != ownCamp) return portwar::OPT_ATK;
    return portwar::OPT_MOV;
}

CampBattlePortOptData::CampBattlePortOptData() : CampPortList(&CampBattlePortOptData::mapRows) {}
std::vector<PortRow> CampBattlePortOptData::mapRows() { return campRows<CampBattleMapDataLib>(); }

GlobalCampBattlePortOptData::GlobalCampBattlePortOptData() : CampPortList(&GlobalCampBattlePortOptData::mapRows) {}
std::vector<PortRow> GlobalCampBattlePortOptData::mapRows() { return campRows<GlobalCampBattleMapDataLib>(); }

// ---- guild-war islands

const msg::GuildPVPData* GuildIsland::holder() const {
    return serverData.guildlist_size() > 0 ? &serverData.guildlist(0) : nullptr;
}

void GuildBattlePortOptData::processData(const google::protobuf::RepeatedPtrField<msg::IslandData>& list) {
    if (list.empty()) return;
    std::vector<GuildIsland> islands;
    islands.reserve(static_cast<std::size_t>(list.size()));
    for (int i = 1; i <= list.size(); ++i) {
        GuildIsland island;
        island.serverData = list.Get(i - 1);
        // The first holder seen is stored without a mark. If island 3 goes from guild 70 to 90 it
        // is marked once, and the next list naming 90 builds it unmarked. An update with no holder
        // leaves the memory alone, so 70, nobody, 70 marks nothing.
        if (const auto* h = island.holder(); h && i != kUnheldIsland) {
            const long long g = library::toint(h->guildid());
            auto it = guildList_.find(i);
            if (it == guildList_.end()) {
                guildList_.emplace(i, g);
            } else if (it->second != g) {
                island.isChange = true;
                it->second = g;
            }
        }
        island.baseData.id = i;
        // An island without a table row still takes its slot, since ids are list positions; it has
        // no neighbours, so no operation can start from it.
        if (auto row = GuildBattleMapDataLib::getDataById(i)) {
            island.hasRow = true;
            island.baseData.name = row->name;
            island.baseData.x = row->posX;
            island.baseData.y = row->posY;
            island.baseData.nearList = portIds(row->nearList);
        }
        islands.push_back(std::move(island));
    }
    // Replacing the whole vector ends the life of the old islands, so a pointer from island() must
    // not be kept across an update.
    portList_ = std::move(islands);
}

const GuildIsland* GuildBattlePortOptData::island(int id) const {
    if (id < 1 || id > static_cast<int>(portList_.size())) return nullptr;
    return &portList_[static_cast<std::size_t>(id - 1)];
}

std::optional<int> GuildBattlePortOptData::checkCanOpt(const GuildIsland& target, int currentId,
                                                       const std::string& ownGuild) const {
    // The neighbour list read here is the current island's, whereas the camp ports read the
    // target's; the two agree only where the table lists neighbours both ways.
    const GuildIsland* cur = island(currentId);
    if (cur == nullptr || !cur->baseData.isNear(target.id())) return std::nullopt;
    const auto* h = target.holder();
    if (h == nullptr || h->guildid() != ownGuild) return portwar::OPT_ATK;
    return portwar::OPT_MOV;
}

}  // namespace kh
