/*
 * Reads the gift table's rows of one gift, puts them in index order, and builds the one-line text
 * of its drops from that same order.
 */
#include "app/base/replies/GiftPackages.h"

#include <algorithm>

#include "app/kit/DropNames.h"
#include "app/ports/home/GiftRow.h"
#include "app/tables/GiftTables.h"

namespace kh {

std::vector<ports::GiftRow> giftPackageRows(int giftId) {
    std::vector<ports::GiftRow> rows;
    for (const auto& r : kh::GiftDataLib::getListByGiftId(giftId)) rows.push_back({r->index, r->type, r->item, r->count});
    // Stable, so rows that share an index keep the table's order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    return rows;
}

std::string giftPackageLine(int giftId) {
    std::string line;
    for (const auto& r : giftPackageRows(giftId)) line += (line.empty() ? "" : ", ") + dropLine(r.type, r.item, r.count);
    return line;
}

}  // namespace kh
