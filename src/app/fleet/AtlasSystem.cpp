/*
 * Opens the atlas, sends the operations on collection sets and applies their replies. Opening
 * spans two calls: OpenTuJianSocket notes the kind and raises a flag, and openAtlasPanel accepts
 * an owned-paper reply only while that flag stands. Set operations go out through the Request
 * methods and come back in setListPkg, which branches on the operation number. There only
 * operation 0 rewrites the stored levels, while an upgrade result relies on the id that
 * RequestUpgradeCollection remembered.
 */
#include "app/fleet/AtlasSystem.h"

#include "app/base/CanUseSystem.h"
#include "app/base/BagTenOpenPanel.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/FleetKit.h"
#include "app/fleet/screens/AtlasMainPanel.h"
#include "app/fleet/screens/AtlasScreens.h"
#include "app/models/EVENT_MAIN_UI_FALG.h"
#include "app/shell/managers/EventManager.h"
#include "app/tables/DiscountShopTables.h"
#include "app/tables/ItemDataLib.h"

namespace kh {

void AtlasSystem::OpenTuJianSocket(int kind) {
    // Raised before the request, as openAtlasPanel ignores a reply that finds it down.
    Atlas_panel_open_flag = true;
    openType = kind;
    // The aircraft atlas asks as the ship atlas does and opens on the reply.
    if (auto* s = fleet::sender()) s->OwnedPaper(kind == 4 ? 1 : kind);
    if (kind != 4) AtlasMainPanel::open(nullptr, kind);
}

void AtlasSystem::openAtlasPanel(const msg::DseOwnedPaper& reply) {
    if (!Atlas_panel_open_flag) return;
    // Lowered at once, so one opening consumes one reply and later ones do not open or refill the
    // atlas.
    Atlas_panel_open_flag = false;
    // The kind has to come from openType: kind 4 was requested as 1, so the request sent does not
    // distinguish aircraft from ships.
    if (openType == 4) AtlasMainPanel::open(&reply, 4);
    else AtlasMainPanel::Fresh(reply);
}

void AtlasSystem::RequestOpenCollect() {
    auto* s = fleet::sender();
    if (s == nullptr) return;
    s->DceCaptainData();
    s->RequestAtlasCollectOpt(0, 0);
}

void AtlasSystem::RequestActiveCollection(int id) {
    ifUpdateList = true;
    if (auto* s = fleet::sender()) s->RequestAtlasCollectOpt(1, id);
}

void AtlasSystem::RequestUpgradeCollection(int id) {
    ifUpdateList = true;
    // Kept for the reply, because upgradeResult receives only a result code and needs the set's
    // row to name the missing cost.
    upgradeId = id;
    if (auto* s = fleet::sender()) s->RequestAtlasCollectOpt(2, id);
}

void AtlasSystem::RequestReset(int type) {
    ifResetList = true;
    // A reset goes by type, so no set id is sent.
    if (auto* s = fleet::sender()) s->RequestAtlasCollectOpt(4, std::nullopt, type);
}

bool AtlasSystem::checkIfActive(int id) const { return atlasCollectData && atlasCollectData->count(id) > 0; }

// Gives 0 both for an inactive set and before any list has arrived; checkIfActive is likewise
// false in both cases.
int AtlasSystem::getLevelById(int id) const {
    if (!atlasCollectData) return 0;
    auto it = atlasCollectData->find(id);
    return it == atlasCollectData->end() ? 0 : it->second;
}

void AtlasSystem::upgradeResult(int res) {
    switch (res) {
        case 0:
            reply::toast("panel_atlas_collection_upgrade_suc");
            AtlasCollectUpgrade::showParticle();
            return;
        case 1: return reply::toast("panel_atlas_collection_active_lv_not_enough");
        case 2: return reply::toast("panel_atlas_collection_upgrade_not_find_id");
        case 3: return reply::toast("panel_atlas_collection_upgrade_max_level");
        case 4: {
            // Picks the text by the set's cost currency: types 9 and 12 have their own, and any
            // other type, a missing row or no remembered id falls back to the general money text.
            auto row = upgradeId ? CollectionSuitDataLib::getDataById(*upgradeId) : nullptr;
            const int money = row ? row->cost_money_type : 0;
            if (money == 9) return reply::toast("panel_atlas_collection_upgrade_senior_paper_not_enough");
            if (money == 12) return reply::toast("panel_atlas_collection_upgrade_senior_jianghun_not_enough");
            return reply::toast("panel_atlas_collection_upgrade_money_not_enough");
        }
        case 5: {
            auto row = upgradeId ? CollectionSuitDataLib::getDataById(*upgradeId) : nullptr;
            if (row && row->cost_prop_id > 0) {
                auto item = ItemDataLib::getItemById(row->cost_prop_id);
                // Names the missing item, or shows its id as a number when the item table has no
                // such row.
                return reply::toast("panel_atlas_collection_upgrade_item_name_not_enough",
                                    {item ? item->name : std::to_string(row->cost_prop_id)});
            }
            return reply::toast("panel_atlas_collection_upgrade_money_not_enough");
        }
        case 6: return reply::toast("panel_atlas_collection_upgrade_cost_money_fail");
        case 7: return reply::toast("panel_atlas_collection_upgrade_cost_item_fail");
        default: return;
    }
}

void AtlasSystem::setListPkg(const msg::DseCollectionSuitOp& pkg) {
    const int res = pkg.res();
    switch (pkg.op_type()) {
        case 0: {
            // Starts from an empty map, so sets absent from the reply count as inactive. From then
            // on the map exists even if the reply lists no sets.
            atlasCollectData.emplace();
            ifActiveAny = ifActiveAnyCap = ifHaveCanReset = ifHaveCanResetCap = false;
            for (const auto& s : pkg.suits().ship_suits()) {
                (*atlasCollectData)[s.id()] = s.level();
                ifActiveAny = true;
                // A set at level 1 is active but has nothing to reset. Levels 1 and 3 raise both
                // flags; level 1 alone raises only ifActiveAny.
                if (s.level() > 1) ifHaveCanReset = true;
            }
            // Captain sets go into the same map as ship sets, so lookups by id depend on the two
            // never sharing an id.
            for (const auto& s : pkg.suits().captain_suits()) {
                (*atlasCollectData)[s.id()] = s.level();
                ifActiveAnyCap = true;
                if (s.level() > 1) ifHaveCanResetCap = true;
            }
            AtlasMainPanel::refreshCollect();
            return;
        }
        case 1: {
            static const char* kActive[] = {
                "panel_atlas_collection_active_suc",          "panel_atlas_collection_active_fail",
                "panel_atlas_collection_active_lv_not_enough", "panel_atlas_collection_active_already",
                "panel_atlas_collection_active_not_collect",  "panel_atlas_collection_active_not_pre"};
            // The result code indexes the table, so the range check must match its six entries;
            // other codes show nothing.
            if (res >= 0 && res <= 5) reply::toast(kActive[res]);
            return;
        }
        case 2:
            upgradeResult(res);
            // Cleared only after upgradeResult has read it, and on failure too, so that a later
            // result cannot use an old id.
            upgradeId.reset();
            return;
        case 3: {
            auto& c = CanUseSystem::instance();
            // A failed probe turns both red dots off, whatever the reply's other fields say.
            c.setTuJianFlag(res == 0 && pkg.can_act_ship());
            c.setCapCollectFlag(res == 0 && pkg.can_act_cap());
            // Sent after both flags are set, so that listeners reading them see the new values.
            dispatchGameEvent(EventDefines::EVENT_MAIN_UI_FALG{});
            return;
        }
        case 4:
            if (res == 0) {
                reply::toast("panel_atlas_collection_4_0");
                BagTenOpenPanel::new_(pkg.drop_list(), 19);
                AtlasMainPanel::refreshCollect();
            } else {
                reply::toastCode("panel_atlas_collection_4_", res);
            }
            return;
        default:
            return;
    }
}

}  // namespace kh
