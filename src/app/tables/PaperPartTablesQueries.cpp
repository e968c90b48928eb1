// The queries of the blueprint, part and refit tables.
#include <cmath>

#include "app/shell/core/Config.h"
#include "app/tables/PaperPartTables.h"
#include "app/tables/TableText.h"
#include "app/models/PaperOptData.h"

namespace kh {

using library::toint;

// ---------------------------------------------------------------- blueprints

void PaperDataLib::readDerived(PaperDataLib& row, const library::Fields& f, const library::LoadContext&) {
    // The order must match the file: entry i is filled from column 12 + i, so radarhp comes from
    // 12 and radarattack from 17.
    double* radar[] = {&row.radarhp, &row.radardefence, &row.radarmiss, &row.radarspeed, &row.radarhit, &row.radarattack};
    // The cast comes before the division, so 12500 gives 1.25; dividing ints would give 1.
    for (int i = 0; i < 6; ++i) *radar[i] = static_cast<double>(toint(f[12 + i])) / 10000;
    // Read while the table loads, also by the table bench, which has no Config.
    const Config* config = Config::find();
    const std::string suffix = config ? config->RES_FORMAT : std::string(".png");
    // Type 3 without a Config gives "paperIconType_3.png".
    row.icon = "paperIconType_" + std::to_string(row.shipType) + suffix;
}

PaperDataLib::Ptr PaperDataLib::getDataByShipId(int shipId) {
    Ptr found;
    // The callback can't end the walk, so the test on found keeps the first match and ignores
    // later ones.
    forEachRow([&](const Ptr& row) {
        if (!found && row->shipId == shipId) found = row;
    });
    return found;
}

PaperChargeDataLib::Cheapest PaperChargeDataLib::getPaperChargeCount() {
    Cheapest out;
    forEachRow([&](const Ptr& row) {
        if (row->chargeType != 1 && row->chargeType != 2) return;
        const int pct = PaperOptData::instance().getPaperPirceById(row->id);
        const long long price = PaperOptData::purchaseCost(row->count, pct);
        // Binds to the optional itself, so the assignment below updates out. An empty slot takes
        // the first price, and testing it first avoids reading an empty optional.
        auto& slot = row->chargeType == 2 ? out.senior : out.junior;
        if (!slot || price < *slot) slot = price;
    });
    return out;
}

int PaperChargeCountDataLib::getPriceDataByCount(int count) {
    if (auto row = get(count + 1)) return row->price;
    // Bridges a single missing row: without row 4, a count of 3 uses row 5.
    if (auto row = get(count + 2)) return row->price;
    if (auto last = get(keyRun())) return last->price;
    return 100;  // no table: the base price
}

// ---------------------------------------------------------------- parts

void PartDataLib::afterLoad(const Map& rows, Derived& d) {
    // Ids 1201, 1202 and 1203 all count towards group 12, giving it size 3.
    for (const auto& [id, row] : rows) ++d.groupSize[id / 100];
}

// Counts rows and doesn't read a level, so the result is the top level only while a group has one
// row per level. The part itself need not exist: 1299 also gives the size of group 12.
int PartDataLib::getMaxLevelById(int partId) {
    const auto& sizes = derived().groupSize;
    auto it = sizes.find(partId / 100);
    return it == sizes.end() ? 0 : it->second;
}

int PartspiecesDataLib::getPiecesCount(int group) {
    int n = 0;
    forEachRow([&](const Ptr& row) {
        if (library::pieceOf(row->id, group)) ++n;
    });
    return n;
}

std::optional<std::string> PartsUpgradeDataLib::getUpCostByLevelAndQuiality(int level, int quality, int kind) {
    auto row = get(level);
    // Tested before quality, so a missing level gives "0" even for a quality that has no column.
    if (!row) return std::string("0");
    const library::List<std::string>* lists[] = {&row->upCost1, &row->upCost2, &row->upCost3,
                                               &row->upCost4, &row->upCost5, &row->upCost6};
    if (quality < 1 || quality > 6) return std::nullopt;
    const auto& list = *lists[quality - 1];
    // The lower bound is needed as well: a kind of 0 would pass the size test and then index far
    // outside the list.
    if (kind < 1 || static_cast<std::size_t>(kind) > list.size()) return std::nullopt;
    return list[static_cast<std::size_t>(kind - 1)];
}

}  // namespace kh
