/*
 * Thin helpers that the event controllers call for switch settings, time, sending and gift
 * contents. They keep no state of their own: each call reads the tables, clock or sender afresh.
 */
#include "app/events/RechargeEventKit.h"

#include <algorithm>

#include "app/events/GiftEventKit.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/models/ServerClock.h"
#include "app/shell/utils/IntMath.h"
#include "app/kit/LayoutLoader.h"
#include "engine/Button.h"
#include "engine/Label.h"

namespace kh::rechargekit {

std::optional<SwitchRecord> record(int id) { return giftkit::switchRecord(id); }

bool online(int id) { return giftkit::switchOnline(id); }

bool enabled(int id) {
    const auto r = record(id);
    return r && r->enabled;
}

std::vector<std::string> params(int id) { return giftkit::params(id); }

int param(int id, int pos) {
    // For a list of "5|20", position 2 gives 20 and position 3 gives 0. Text that does not start
    // with a number also gives 0, so callers cannot tell it from a real zero.
    const auto p = params(id);
    if (pos < 1 || pos > static_cast<int>(p.size())) return 0;
    return std::atoi(p[static_cast<std::size_t>(pos - 1)].c_str());
}

long long now() { return serverNow(); }

long long localDay(long long t) {
    const ServerClock* clock = ServerClock::find();
    const long long offset = clock != nullptr ? clock->deviceOffset(t) : 0;
    // The offset is added before dividing: 86399 with an offset of 3600 is day 1, with none day 0.
    // Without a clock the offset is 0.
    return floorDiv(t + offset, 86400);
}

SocketSender* sender() { return SocketSender::find(); }

void noImageFrame(int flag) {
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(flag);
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
}

msg::DropList giftDrops(int giftId, std::size_t most) {
    msg::DropList out;
    for (const auto& row : GiftDataLib::getListByGiftId(giftId)) {
        // Checked before adding, so a limit of 0 gives an empty list.
        if (static_cast<std::size_t>(out.droplist_size()) >= most) break;
        auto* d = out.add_droplist();
        d->set_type(row->type);
        d->set_id(row->item);
        d->set_count(row->count);
    }
    return out;
}


}  // namespace kh::rechargekit
