/*
 * Lists one gift's table rows as GiftRow values in index order, copying index, type, item and
 * count from each.
 */
#include "app/base/replies/ReplyPorts.h"

#include <algorithm>

#include "app/requests/SocketSender.h"
#include "app/tables/GiftTables.h"
#include "app/models/ServerClock.h"
#include "app/ports/Home.h"

namespace kh {

std::vector<ports::GiftRow> giftPackageRows(int giftId) {
    std::vector<ports::GiftRow> rows;
    for (const auto& r : kh::GiftDataLib::getListByGiftId(giftId)) rows.push_back({r->index, r->type, r->item, r->count});
    // Rows with equal indexes stay in the order the table gave them.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.index < b.index; });
    return rows;
}

ReplyPorts::ReplyPorts() {
}

}  // namespace kh
