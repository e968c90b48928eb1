/*
 * Offers the share that is waiting and starts it. The activity bar's entry asks shareOffered
 * whether to list itself and opens the panel on a tap; open() fixes the share type through
 * waitingType, and share() passes that type to FenXiangSystem, which holds the share state.
 */
#include "app/login/screens/SharePanel.h"

#include "app/base/CanUseSystem.h"
#include "app/login/FenXiangSystem.h"
#include "app/requests/SocketSender.h"
#include "app/ports/ActivityEntries.h"
#include "platform/KeyValueStore.h"

namespace kh {

// When both shares wait, the first share wins; the daily one is offered once the first no longer
// waits.
int SharePanel::waitingType() {
    auto& s = FenXiangSystem::instance();
    if (s.FirstShareIsTrue()) return FenXiangSystem::SHARE_TYPE_FIRST;
    if (s.EveryDayShareIsTrue()) return FenXiangSystem::SHARE_TYPE_EVERYDAY;
    return 0;
}

std::shared_ptr<SharePanel> SharePanel::open() {
    if (auto shown = panel()) return shown;
    const int type = waitingType();
    if (type == 0) return nullptr;
    auto p = build(kLayout);
    if (!p) return nullptr;
    // Fixed at opening, so the share that is sent matches the texts shown even if the waiting
    // share changes meanwhile.
    p->type = type;
    auto& s = FenXiangSystem::instance();
    auto* root = p->layout.get();
    screen::label(root, "txt_title", screen::text("panel_share_title"));
    screen::label(root, "txt_desc", s.GetDesc(type));
    screen::label(root, "txt_card", s.GetStrText(type));
    screen::label(root, "txt_share", screen::text("panel_share_btn_share"));
    std::weak_ptr<SharePanel> weak = p;
    screen::onTap(root, "btn_share", [weak] {
        if (auto panel = weak.lock()) panel->share();
    });
    // Reached after a successful build, so an opening that yields no panel leaves the day
    // unmarked.
    platform::KeyValueStore::instance().setStringForKey(s.dayKey(), "yes");
    return p;
}

void SharePanel::share() {
    // Read before close(), which may release the panel.
    const int shared = type;
    close();
    FenXiangSystem::instance().Share(shared);
}

namespace {

// Which shares are made comes with the activity data; while the client has
// none, the share entry asks for it once (quietly), and the bar lists the
// entry on its next listing.
bool shareOffered() {
    auto& s = FenXiangSystem::instance();
    const bool open = s.IsOpen(FenXiangSystem::SHARE_TYPE_FIRST) || s.IsOpen(FenXiangSystem::SHARE_TYPE_EVERYDAY);
    if (open && CanUseSystem::instance().getActivityData() == nullptr) {
        // Expired at first, so the first listing asks; it then follows aliveMark(), and a new
        // request can go out only after that mark has expired.
        static std::weak_ptr<int> asked;
        if (asked.expired()) {
            if (SocketSender* sender = SocketSender::find()) sender->ActivityDataForSCHL();
            asked = s.aliveMark();
        }
        return false;
    }
    return SharePanel::waitingType() != 0;
}

}  // namespace

void bindShareEntry() {
    ports::addActivityEntry({.key = SharePanel::kActivityId,
                                  .nameKey = "panel_share_title",
                                  .normal = "activity_share.png",
                                  .press = "activity_share_press.png",
                                  .offered = [](const ports::ActivityEntryState&) { return shareOffered(); },
                                  .open = [] { SharePanel::open(); }});
}

}  // namespace kh
