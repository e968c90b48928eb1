#pragma once
// What the recharge, daily-pick, armament and exchange events share: their
// switch record and its parameter list, the server day, the request sender,
// the loading frame without image, and the reward window of a claim.

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/base/ScreenPaths.h"
#include "app/tables/GiftTables.h"
#include "app/shell/managers/ModelManager.h"
#include "bag.pb.h"

namespace kh {
class SocketSender;
}

namespace kh::rechargekit {

// The switch record of an event; none when the lists hold no row for it.
std::optional<SwitchRecord> record(int id);
// Whether the event's switch is on.
bool online(int id);
// Whether the switch record exists and is enabled.
bool enabled(int id);
// The switch's parameter list: `para` without line breaks, split on "|".
std::vector<std::string> params(int id);
// Position `pos` (from 1) of the parameter list as a whole number; 0 when missing.
int param(int id, int pos);
// The server time now (0 before the first clock).
long long now();
// The calendar day number of a time point on the device's local calendar.
long long localDay(long long t);
// The request sender, or nullptr before the connection.
SocketSender* sender();
// The modal loading frame without image, with its callback flag.
void noImageFrame(int flag);
// A gift's rows as drop records, at most `most` of them.
msg::DropList giftDrops(int giftId, std::size_t most = std::numeric_limits<std::size_t>::max());
// The label at `path` below `root` shows `text`; nothing when there is none.
using screenpath::label;
using screenpath::show;
// The button at `path` runs fn on a click, its earlier listeners removed (rows are reused).
inline void tap(const LayoutNode* root, const std::string& path, std::function<void()> fn) {
    screenpath::rebind(root, path, std::move(fn));
}

}  // namespace kh::rechargekit
