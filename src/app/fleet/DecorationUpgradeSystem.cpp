/*
 * Opens the medal upgrade screen, sends the medals to be fed and passes the replies on. The screen
 * gets its list from DecorationDataSystem's cache at each refresh, and feeding tells whether an
 * upgrade is still awaiting its reply.
 */
#include "app/fleet/DecorationUpgradeSystem.h"

#include "app/shell/core/LoadingFrame.h"
#include "app/models/ServerClock.h"
#include "app/requests/SocketSender.h"

namespace kh {

namespace {

// Returns a copy, empty when no list has arrived yet.
msg::SoulList cachedList() {
    const auto* pkg = DecorationDataSystem::instance().getPkgData();
    return pkg ? pkg->soul() : msg::SoulList{};
}

}  // namespace

void DecorationUpgradeSystem::openPanel(const Record& record, int openArg, int screenType) {
    open = true;
    if (screen.open) screen.open(record, cachedList(), openArg, screenType);
}

void DecorationUpgradeSystem::upgrade(const std::string& id, const std::vector<std::string>& fed) {
    // Nothing is sent without a target or medals to feed, and the feeding mark stays as it was.
    if (id.empty() || fed.empty()) return;
    std::vector<NumText> ids(fed.begin(), fed.end());
    SocketSender::instance().DecUpgrade(id, ids);
    feeding_ = true;
    feedingSince_ = serverNow();
}

// The mark lapses after the loading frame's default timeout, so a lost reply can't hold it
// forever.
bool DecorationUpgradeSystem::feeding() const {
    return feeding_ && serverNow() - feedingSince_ < LoadingFrame::kDefaultTimeout;
}

void DecorationUpgradeSystem::onUpgrade(const msg::DseSoulEat& pkg) {
    feeding_ = false;
    if (!open) return;
    if (screen.onUpgrade) screen.onUpgrade(pkg);
    if (screen.refresh) screen.refresh(cachedList());
}

void DecorationUpgradeSystem::onListResponse() {
    if (open && screen.refresh) screen.refresh(cachedList());
}

void DecorationUpgradeSystem::onClosePanel() {
    open = false;
    feeding_ = false;  // a reply that comes after the close is no longer this screen's
}

}  // namespace kh
