#include "app/login/screens/SharePanel.h"

#include "app/login/FenXiangSystem.h"
#include "app/ports/ActivityEntries.h"
#include "platform/KeyValueStore.h"

namespace kh {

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
    platform::KeyValueStore::instance().setStringForKey(s.dayKey(), "yes");
    return p;
}

void SharePanel::share() {
    const int shared = type;
    close();
    FenXiangSystem::instance().Share(shared);
}

void bindShareEntry() {
    ports::activityEntries().add({.key = SharePanel::kActivityId,
                                  .nameKey = "panel_share_title",
                                  .normal = "activity_share.png",
                                  .press = "activity_share_press.png",
                                  .offered = [](const ports::ActivityEntryState&) { return SharePanel::waitingType() != 0; },
                                  .open = [] { SharePanel::open(); }});
}

}  // namespace kh
