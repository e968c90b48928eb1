// The camp war's answers to replies of other features: the camp change of
// the role-change reply and the war shop's purchase result.
#include "app/base/replies/ReplyConventions.h"
#include "app/shell/core/Alerts.h"
#include "app/tables/ShopTables.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/kit/DropNames.h"
#include "app/kit/GlobalSystem.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/screens/CampChangePanels.h"
#include "login.pb.h"

namespace kh {

// Moves the reference to 23:59:59 of its own day and counts begun days from there. With limit 30
// and a reference of 10:00:00, the rest of that day gives 30; midnight is 1 second on, and (1 +
// 86,399) / 86,400 = 1 gives 29.
int CampBattleSystem::campChangeDaysLeft(long long reference, long long now, int limit) {
    long long endOfDay = reference;
    WallClock w = ServerClock::instance().wallClockOf(reference);
    endOfDay = reference + (23 - w.hour) * 3600LL + (59 - w.minute) * 60LL + (59 - w.second);
    long long elapsed = now - endOfDay;
    // A time before that day's end counts as no days, so the result never exceeds limit.
    if (elapsed < 0) elapsed = 0;
    return limit - static_cast<int>((elapsed + 86'399) / 86'400);
}

void CampBattleSystem::DealChangeCamp(const msg::DseChangeRole& pkg) {
    const int type = pkg.type(), res = pkg.res();
    if (type != 2 && type != 3) return;
    if (res == 0) {
        if (type == 2) {
            reply::toast("panel_change_camp_success");
            ChangeCampPanel::ShowPart();
        } else {
            reply::toast("panel_change_camp_choose_head_suc");
            // Kind 3 ends the change, so both panels close, while kind 2 keeps the screen going
            // through ShowPart.
            ChangeCampHeadPanel::close();
            ChangeCampPanel::close();
        }
        return;
    }
    if (res == 1 || res == 2) {
        const auto& player = PlayerOptData::instance();
        long long ref = res == 1 ? player.getserverstarttime() : player.getLastChangeCampTime();
        long long now = ServerClock::instance().getOldServerTime();
        int days = campChangeDaysLeft(ref, now, res == 1 ? 90 : 30);
        // With no days left, codes 1 and 2 fall through to the same numbered texts that codes 3 to
        // 8 reach directly.
        if (days > 0) {
            reply::toast(res == 1 ? "panel_change_camp_days_left" : "panel_change_camp_last_days_left", {static_cast<long long>(days)});
            return;
        }
    }
    if (res >= 1 && res <= 8) reply::toastCode("panel_change_camp_days_res_", res);
}

void CampBattleSystem::Wind_Words(int res, int id, int) {
    // Declared ahead of the switch so that it lives until whichever return is taken, the silent
    // default included.
    reply::WaitCloser wait(reply::Wait::Framed);
    switch (res) {
        case 0: {
            auto row = ShopDataLib::getShopDataById(id);
            // An id without a shop row leaves the name empty, and the notice then shows its prefix
            // alone.
            const std::string name = row ? dropShownName(row->itemType, row->itemId) : std::string();
            Alerts::instance().Wind_Words(reply::text("panel_shop_txt_windword_0") + name);
            return;
        }
        case 1: case 2: case 3: case 4: case 5: return reply::toastCode("panel_shop_txt_windword_", res);
        case 6: return reply::toast("ui_campBattle_BuyError");
        case 7: return reply::toast("panel_guild_noInGuild");
        case 8: return reply::toast("panel_guild_levelNoEnough");
        default: return;
    }
}

}  // namespace kh
