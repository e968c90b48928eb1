/*
 * Requests the supply packs, claims their days and routes the replies to the screen. The entry
 * arms isOpen, and the next successful info reply uses it up to open the screen; an info reply
 * that was not asked for this way only redraws a screen already open. Claim replies replace the
 * stored packs for results 0 and 6 only, and the lookups read whatever was stored last.
 */
#include "app/events/CJBJSystem.h"
#include "app/base/SceneKit.h"

#include <algorithm>

#include "app/events/GiftEventKit.h"
#include "app/events/screens/SuperSupplyScreens.h"

namespace kh {

void CJBJSystem::open() {
    isOpen.set();
    OpenPanelSocket();
}

void CJBJSystem::OpenPanelSocket() {
    scenekit::loadingFrameNoImage(3);
    if (auto* s = giftkit::sender()) s->DceSuperSupplyOp(0);
}

// The pointer leads into the kept reply, so do not hold it across a later setPkg.
const msg::SuperSupplyItemData* CJBJSystem::pack(int type) const {
    if (!pkgData_.has()) return nullptr;
    const int n = std::min(2, pkgData_->items_size());
    for (int i = 0; i < n; ++i)
        if (pkgData_->items(i).type() == type) return &pkgData_->items(i);
    return nullptr;
}

// Without a stored pack the answer is false, the same as for an unclaimed day.
bool CJBJSystem::IsHaveReceive(int type, int day) const {
    const auto* p = pack(type == 0 ? 0 : 1);
    if (!p) return false;
    return std::find(p->got_ids().begin(), p->got_ids().end(), day) != p->got_ids().end();
}

void CJBJSystem::claim(int type, int day, bool isMend, std::optional<int> choice) {
    scenekit::loadingFrameNoImage(3);
    if (auto* s = giftkit::sender()) s->DceSuperSupplyOp(1, type, day, isMend, choice);
}

void CJBJSystem::onReply(const msg::DseSuperSupplyOp& pkg) {
    const int res = pkg.res();
    // Stores and shows the packs: the open screen redraws, else it opens.
    auto show = [this, &pkg] {
        setPkg(pkg);
        if (ActivityCJBJPanel::isOpen()) {
            ActivityCJBJPanel::Fresh();
            return true;
        }
        ActivityCJBJPanel::open();
        return false;
    };
    if (pkg.op_type() == 0) {
        // A failed info reply leaves the screen asked for: the next good one opens it.
        if (res != 0) {
            reply::toast("CJBJ_ac_wind_suc");
            return;
        }
        // Taken before the check for an open screen, so a mere redraw uses up the request too and
        // cannot cause a second opening later.
        const bool asked = isOpen.take();
        setPkg(pkg);
        if (ActivityCJBJPanel::isOpen())
            ActivityCJBJPanel::Fresh();
        else if (asked)
            ActivityCJBJPanel::open();
        return;
    }
    switch (res) {
        case 0:
            // show() answers true only for a redraw, so a claim reply that has to open the screen
            // gives no success toast.
            if (show()) reply::toast("ui_world_battle_get_suc");
            return;
        case 1: case 2: case 3: case 4: case 5: reply::toastCode("CJBJ_ac_wind_", res); return;
        case 6:
            show();
            reply::toast("CJBJ_ac_wind_6");
            return;
        case 7: reply::toast("CJBJ_ac_wind_7"); return;
        default: reply::toast("CJBJ_ac_wind_suc"); return;
    }
}

}  // namespace kh
