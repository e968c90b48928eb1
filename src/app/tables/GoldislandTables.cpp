/*
 * Binds the gold island, its map layout and the king fight's areas to row fields, and keeps data
 * derived from them beside the rows. Layout cells are indexed by sea area, page and position on
 * first use, and occupation records from the server are stored by island so that a cell can look
 * up its own. The king fight's level bands come from a second table and are cached after the first
 * request. When mutableDerived() gives null, these functions do nothing or return an empty answer.
 */
#include "app/tables/GoldislandTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

#include "world.pb.h"

namespace kh {

using library::Fields;
using library::LoadContext;
using library::Schema;

const Schema<GoldislandDataLib>& GoldislandDataLib::schema() {
    using T = GoldislandDataLib;
    static const auto s = Schema<T>("GoldislandDataLib", "goldisland.txt")
                              .col(1, &T::id)
                              .col(2, &T::island)
                              .col(3, &T::reward)
                              .col(4, &T::oil)
                              .col(5, &T::price)
                              .col(6, &T::time)
                              .col(7, &T::limit)
                              .col(8, &T::ass_reward)
                              .reads(16)
                              .then([](T& row, const Fields& f, const LoadContext&) {
                                  // Column 8 + n goes into npc[n - 1]: column 9 fills npc[0] and
                                  // column 16 fills npc[7]. The 16 given to reads above matches
                                  // the last column used here, so change them together.
                                  for (int n = 1; n <= 8; ++n)
                                      row.npc[static_cast<std::size_t>(n - 1)] =
                                          static_cast<int>(library::toint(f[8 + n]));
                              })
                              .localised(17, &T::island_name)
                              .col(18, &T::k)
                              .col(19, &T::a)
                              .col(20, &T::b)
                              .ref(&T::reward, "GiftDataLib", "reward");
    return s;
}

// Several rows may share an island; the one with the lowest key is returned, or null when none
// matches.
GoldislandDataLib::Ptr GoldislandDataLib::getDataByIslandId(int islandId) {
    Ptr found;
    walkFromOne([&](const Ptr& row) {
        if (!found && row->island == islandId) found = row;
    });
    return found;
}

const Schema<GoldislandLayoutDataLib>& GoldislandLayoutDataLib::schema() {
    using T = GoldislandLayoutDataLib;
    static const auto s = Schema<T>("GoldislandLayoutDataLib", "goldislandLayout.txt")
                              .col(1, &T::id)
                              .col(2, &T::island_id)
                              .col(3, &T::type)
                              .col(4, &T::size);
    return s;
}

// Cell id 120305 splits into area 12, page 3 and position 5. Since the tens digit is ignored,
// 120315 lands in the same place, and whichever of the two is visited later stays.
void GoldislandLayoutDataLib::processAllData() {
    auto* d = mutableDerived();
    if (d == nullptr) return;
    // Clearing lets the grid be rebuilt without leftovers, but it invalidates Page pointers handed
    // out earlier. The occupation records are left alone.
    d->grid.clear();
    forEachRow([&](const Ptr& row) {
        const int area = row->id / 10000;
        const int page = (row->id % 10000) / 100;
        const int position = row->id % 10;
        d->grid[area][page][position] = row;
    });
    d->built = true;
}

// The pointer refers into the grid itself and holds until processAllData runs again, so callers
// should not keep it. Using find rather than operator[] keeps a query for an unknown area or page
// from adding an empty one.
const GoldislandLayoutDataLib::Page* GoldislandLayoutDataLib::getDataByHyData(int hyIndex, int pageIndex) {
    auto* d = mutableDerived();
    if (d == nullptr) return nullptr;
    if (!d->built) processAllData();
    auto area = d->grid.find(hyIndex);
    if (area == d->grid.end()) return nullptr;
    auto page = area->second.find(pageIndex);
    return page == area->second.end() ? nullptr : &page->second;
}

// A newer record replaces the one for the same island, while records of islands not named in this
// message stay, so pages opened one after another add up.
void GoldislandLayoutDataLib::initSeverData(const msg::DseGoldIslandOpen& pkg) {
    auto* d = mutableDerived();
    if (d == nullptr) return;
    if (!d->built) processAllData();
    // The message object is shared and overwritten by the next arrival, so
    // the records are copied out.
    for (const auto& info : pkg.occupyinfo())
        d->severData[info.islandid()] = std::make_shared<const msg::OccupyIslandUserInfo>(info);
}

// island_id is a double and the records are keyed by int, hence the cast. The shared pointer keeps
// a record alive for its holder even after initSeverData has replaced it in the map.
std::shared_ptr<const msg::OccupyIslandUserInfo> GoldislandLayoutDataLib::severData() const {
    const auto& records = derived().severData;
    auto it = records.find(static_cast<int>(island_id));
    return it == records.end() ? nullptr : it->second;
}

const Schema<KingfightDataLib>& KingfightDataLib::schema() {
    using T = KingfightDataLib;
    static const auto s = Schema<T>("KingfightDataLib", "kingfight.txt")
                              .col(1, &T::id)
                              .col(2, &T::area1)
                              .col(3, &T::area2)
                              .col(4, &T::area3)
                              .col(5, &T::area4)
                              .col(6, &T::area5)
                              .col(7, &T::area6)
                              .col(8, &T::area7);
    return s;
}

namespace {
// The king-fight level bands ("kingFightLevel.txt": id, startL, endL). Read
// here through a private schema of the two columns the bands need.
class KingFightBandRows : public library::TableClass<KingFightBandRows> {
public:
    int startL = 0;
    int endL = 0;
    static const Schema<KingFightBandRows>& schema() {
        using T = KingFightBandRows;
        static const auto s = Schema<T>("KingFightBandRows", "kingFightLevel.txt").col(2, &T::startL).col(3, &T::endL);
        return s;
    }
};
}  // namespace

// The optional tells "not built yet" from "built but empty", so a band table without rows is not
// walked again on each call.
const std::vector<std::pair<int, int>>& KingfightDataLib::getItemData() {
    // Gives the function a lasting object to refer to when there is no derived data to cache in.
    static const std::vector<std::pair<int, int>> none;
    auto* d = mutableDerived();
    if (d == nullptr) return none;
    if (!d->bands) {
        std::vector<std::pair<int, int>> bands;
        KingFightBandRows::walkFromOne(
            [&](const KingFightBandRows::Ptr& row) { bands.emplace_back(row->startL, row->endL); });
        // Stored after the walk has finished, so a half-filled list is never cached.
        d->bands = std::move(bands);
    }
    return *d->bands;
}

// KingFightBandRows is not registered; it is private to this file and reached through getItemData.
void library::addGoldislandTables(library::TableRegistry& r) {
    r.add<GoldislandDataLib>();
    r.add<GoldislandLayoutDataLib>();
    r.add<KingfightDataLib>();
}

}  // namespace kh
