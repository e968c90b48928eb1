/*
 * Holds one flag per battle-report kind and derives the home icon from it. Announcements and
 * received lists both write the flag and raise BattleReportsChanged, so listeners can read hasIcon
 * again. Tapping an icon requests the list, and showXQPanel remembers its kind for openXQ to
 * reopen later.
 */
#include "app/services/ZhanBaoSystem.h"

#include "app/requests/SocketSender.h"
#include "app/ports/services/BattleReportsChanged.h"
#include "app/shell/managers/EventManager.h"
#include "app/services/screens/ZhanBaoInfoPanel.h"

namespace kh {

namespace {
// The kind is used directly as an index into the six flags, so 0 and anything above 5 must be
// stopped here.
bool zhanBaoKind(int kind) { return kind >= 1 && kind <= 5; }
}  // namespace

void ZhanBaoSystem::setOpenFlagByindex(int kind, bool value) {
    if (!zhanBaoKind(kind)) return;
    auto& f = flags_[static_cast<std::size_t>(kind)];
    // An announcement keeps what the kind has; anything else replaces it.
    if (value) {
        // A list already received is not overwritten by true, since that would lose its reports.
        if (std::holds_alternative<std::monostate>(f)) f = true;
    } else {
        f = std::monostate{};
    }
    dispatchGameEvent(ports::BattleReportsChanged{});
}

void ZhanBaoSystem::setOpenFlagByindex(int kind, const msg::DseBattleRecordNotifyList& list) {
    if (!zhanBaoKind(kind)) return;
    flags_[static_cast<std::size_t>(kind)] = list;
    dispatchGameEvent(ports::BattleReportsChanged{});
}

const ZhanBaoSystem::Flag* ZhanBaoSystem::getOpenFlagByindex(int kind) const {
    return zhanBaoKind(kind) ? &flags_[static_cast<std::size_t>(kind)] : nullptr;
}

bool ZhanBaoSystem::hasIcon(int kind) const {
    const auto* f = getOpenFlagByindex(kind);
    if (!f) return false;
    // Only true is ever stored as a bool; clearing stores the empty state instead.
    if (const bool* b = std::get_if<bool>(f)) return *b;
    return std::holds_alternative<msg::DseBattleRecordNotifyList>(*f);
}

void ZhanBaoSystem::openReports(int kind) {
    if (hasIcon(kind)) SocketSender::instance().BattleRecordNotifyList(kind);
}

void ZhanBaoSystem::showXQPanel(const msg::DseBattleRecordNotifyList& pkg) {
    curKind = pkg.type();
    curIndex = 1;
    ZhanBaoInfoPanel::open(pkg.type(), 1);
}

void ZhanBaoSystem::openXQ() {
    // Does nothing until a kind is known; the index is the one last set, or 1 after a new list.
    if (curKind) ZhanBaoInfoPanel::open(*curKind, curIndex);
}

}  // namespace kh
