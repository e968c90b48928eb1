/*
 * Installs a handler that turns the camp shop's purchase result into a message for the player.
 */
#include "app/services/BagShopPorts.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/game/core/Alerts.h"
#include "app/services/screens/ShopPanel.h"

namespace kh {

BagShopPorts::BagShopPorts() { CampBattleSystem.Wind_Words.standIn(campShopWindWords); }

void campShopWindWords(int res, int id, int) {
    switch (res) {
        case 0:
            if (Alerts::exists()) Alerts::instance().Wind_Words(ShopPanel::boughtText(id));
            return;
        // Codes 1 to 5 share a text prefix and pass the code on; 6 to 8 have texts of their own,
        // and unknown codes show nothing.
        case 1: case 2: case 3: case 4: case 5: return reply::toastCode("panel_shop_txt_windword_", res);
        case 6: return reply::toast("ui_campBattle_BuyError");
        case 7: return reply::toast("panel_guild_noInGuild");
        case 8: return reply::toast("panel_guild_levelNoEnough");
        default: return;
    }
}

}  // namespace kh
