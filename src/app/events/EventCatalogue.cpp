/*
 * Builds the activity-bar entries of the events by joining a fixed table, which holds names,
 * images, offer rules and level gates by event id, with the opener each event passes in. A call to
 * add() finds the row of the id, fills an activity entry from it, wraps the opener in the row's
 * level gate and hands the result to the ports layer. The rules that depend on the player or the
 * server are stored as functions and run later on the state they are given, so registration itself
 * needs no player data.
 */
#include "app/events/EventCatalogue.h"

#include <string>
#include <vector>

#include "app/events/EventModules.h"
#include "app/shell/managers/ModelManager.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "platform/Log.h"
#include "app/ports/ActivityEntries.h"
#include "app/ports/ActivityEntryFace.h"

namespace kh {

namespace eventcatalogue {

namespace {

using State = ports::ActivityEntryState;

// The level an entry opens from: a fixed one, or value `para` of its switch.
struct Gate {
    long long level = 0;
    // Zero keeps the fixed `level`. Another value makes gated() read the level from the switch at
    // each tap and ignore `level`.
    int para = 0;
    // This also turns the gate on: with a null key, gated() hands the opener back unchanged,
    // whatever `level` and `para` hold.
    const char* key = nullptr;  // the toast below it, with the level as its value
};

// One event's line in the table. Only `id` has to be given, because the other fields have defaults
// that add() understands. The table uses designated initializers, which must follow the
// declaration order of these fields, so moving a field here means reordering the rows that set it.
struct Row {
    // Both the key add() searches for and the id of the switch record that gated() may read.
    int id = 0;
    const char* name = nullptr;  // text key; nullptr: the event names it
    const char* normal = nullptr;
    const char* press = nullptr;
    int lead = 0;
    // Left empty when the table sets no condition; add() passes it on as it stands.
    std::function<bool(const State&)> offered{};
    // When set, this wins over a face supplied by the event itself.
    std::function<std::optional<ports::ActivityEntryFace>(const State&)> face{};
    Gate gate{};
};

// Builds a rule that compares the player's level with value n of the entry's own switch. Only n is
// captured, by value, so the rule outlives this call and takes the threshold from whichever state
// it is given. With fromValue(2) and a second value of 30, level 29 fails and level 30 passes.
std::function<bool(const State&)> fromValue(int n) {
    return [n](const State& s) { return s.level >= s.value(n); };
}

// The super supply waits for the server's first 15 days; then it is offered
// while its hours last, or while a reply with items waits to be taken.
bool superSupplyOffered(const State& s) {
    // Without a switch there are no times or parameters to judge, so this check comes before they
    // are used.
    if (!s.hasSwitch) return false;
    // 1296000 seconds are 15 days of 86400. The comparison includes equality, so the exact second
    // of that midnight is still too early.
    if (s.serverTime <= s.midnight(s.playerServerStart + 1296000)) return false;
    // The flag picks which deadline counts. With it set, the end time is used; otherwise the start
    // time plus the hours in value 1. A value of 48 gives 48 * 3600 = 172800 seconds after the
    // start. Line breaks are removed before the value is parsed.
    const long long left = s.flag ? s.endTime - s.serverTime
                                  : s.startTime + ports::switchPara(ports::withoutLineBreaks(s.para), 1) * 3600 - s.serverTime;
    // At the deadline itself nothing is left, so the offer ends on that second.
    return left > 0;
}

// The festival gift is named by its switch: the single gift, or the packs.
std::optional<ports::ActivityEntryFace> festivalGiftFace(const State& s) {
    // Both conditions are needed: a parameter of "1" is the single gift, while "1|5" also starts
    // with 1 but its separator marks it as the packs.
    const bool single = s.value(1) == 1 && s.para.find('|') == std::string::npos;
    const char* key = single ? "panel_activity_festival_gift_1" : "panel_activity_festival_gift";
    // Only the name is decided here. The images of row 81 reach the entry separately, through its
    // `normal` and `press` fields.
    return ports::ActivityEntryFace{Config_LocaleText::instance().lang(key), "", ""};
}

// The rows are built once, on the first call, and stay unchanged until the program ends, so the
// pointers rowOf() gives out remain valid. A row with nothing but an id, such as 10 or 18, leaves
// the name and images to the event. A new event needs its row here before add() will accept it.
const std::vector<Row>& table() {
    static const std::vector<Row> rows = {
    {.id = 10},
    {.id = 11, .name = "panel_yy_activite_title_4", .normal = "Pirate-treasure_03.png", .press = "Pirate-treasure-prees_03.png"},
    {.id = 13, .name = "panel_yy_activite_title_5", .normal = "Limited-time-warships---icon_03.png", .press = "Limited-time-warships-icon-prees_03.png"},
    {.id = 14, .name = "panel_yy_activite_title_6", .normal = "Lucky-guy_03.png", .press = "Lucky-guy-prees_03.png"},
    {.id = 15, .name = "panel_yy_activite_title_7", .normal = "charge_so_happy.png", .press = "charge_so_happy_press.png"},
    {.id = 16, .name = "panel_yy_activite_title_8", .normal = "The-lucky-goddess_03.png", .press = "The-lucky-goddess-prees_03.png"},
    {.id = 18},
    {.id = 19},
    {.id = 20, .name = "panel_yy_activite_title_11", .normal = "Plutus-cat_03.png", .press = "Plutus-cat-prees_03.png"},
    {.id = 26, .name = "panel_yy_activite_title_14", .normal = "Login-to-turn-over-card_03.png", .press = "Login-to-turn-over-card-prees_03.png"},
    {.id = 27, .name = "panel_yy_activite_title_13", .normal = "The-treasure-chest-big-change-deep_03.png", .press = "The-treasure-chest-big-change-prees_03.png"},
    {.id = 31, .name = "panel_yy_activite_title_15", .normal = "Slot-machinesanniu_03.png", .press = "Slot-machines-prees_03.png"},
    {.id = 32, .name = "panel_limit_captain_txt_8", .normal = "limit_captain_enter.png", .press = "limit_captain_enter_press.png"},
    {.id = 33, .name = "panel_limit_captain_txt_8", .normal = "limit_captain_enter.png", .press = "limit_captain_enter_press.png"},
    {.id = 39, .name = "btn_jinpailingxiu", .normal = "jinjian.png", .press = "jinjian_active.png"},
    {.id = 40, .normal = "reward_double.png", .press = "reward_double_active.png"},
    {.id = 43, .name = "panel_activity_tuangou_title", .normal = "main_tuangou_icon.png", .press = "main_tuangou_icon_p.png"},
    {.id = 46, .name = "panel_guard_zongheng_comment_1", .normal = "main_activity_zh_icon.png", .press = "main_activity_zh_icon_p.png"},
    {.id = 48, .name = "btn_CZFL_base", .normal = "ac_czfhl.png", .press = "ac_czfhl_light.png", .lead = 2},
    {.id = 49, .name = "btn_jinpailingxiu", .normal = "jinjian.png", .press = "jinjian_active.png"},
    {.id = 56, .name = "panel_fudai_ac_title", .normal = "shop_jing.png", .press = "shop_jing_active.png"},
    {.id = 59, .name = "panel_activity_recharge_gift", .normal = "duihuan.png", .press = "duihuan_active.png", .lead = 1},
    {.id = 61, .name = "panel_ac_ttxf_title", .normal = "daily_cost.png", .press = "daily_cost_active.png", .offered = [](const State& s) { return s.daysOpen >= s.value(3); }},
    {.id = 64, .name = "panel_oceanic_treasure_title", .normal = "oceanic_treasure_icon.png", .press = "oceanic_treasure_active_icon.png"},
    {.id = 65, .name = "panel_oceanic_treasure_title", .normal = "oceanic_treasure_icon.png", .press = "oceanic_treasure_active_icon.png"},
    {.id = 69, .name = "panel_activity_power_contest_title", .normal = "zhanli.png", .press = "zhanli_active.png"},
    {.id = 74, .name = "panel_activity_monopoly_title", .normal = "wealth.png", .press = "wealth_active.png", .offered = [](const State& s) { return s.level >= (s.para.find('|') == std::string::npos ? s.value(1) : 0); }},
    {.id = 75, .name = "CJBJ_ac_panel_title", .normal = "buji.png", .press = "buji_active.png", .offered = superSupplyOffered},
    {.id = 77},
    {.id = 78, .name = "panel_activity_march_gacha", .normal = "w_activity_icon_xingjun.png", .press = "w_activity_icon_xingjun_active.png"},
    {.id = 80, .name = "panel_activity_nxws_title", .normal = "w_activity_icon_nxws.png", .press = "w_activity_icon_nxws_active.png"},
    {.id = 81, .normal = "JRLB_rukou.png", .press = "JRLB_rukou01.png", .face = festivalGiftFace},
    {.id = 82, .name = "panel_activity_centennial_navy_name", .normal = "bainian.png", .press = "bainian_active.png"},
    {.id = 83, .name = "ActivityCQZJ_main_title", .normal = "legendary_warships.png", .press = "legendary_warships_active.png", .offered = ports::offeredFromLevel(60)},
    {.id = 84, .name = "ActivityCQJZ_main_title", .normal = "legendary_captain.png", .press = "legendary_captain_active.png", .offered = ports::offeredFromLevel(60)},
    {.id = 85, .name = "panel_activity_global_black_market_name", .normal = "global_market.png", .press = "global_market_active.png"},
    {.id = 88, .name = "panel_hjmy_title", .normal = "hjmy_activity.png", .press = "hjmy_activity_press.png"},
    {.id = 89, .name = "panel_zzcc_title", .normal = "zhongzhi.png", .press = "zhongzhi_active.png"},
    {.id = 90},
    {.id = 91, .name = "panel_jtlb_title", .normal = "legion_packs.png", .press = "legion_packs_active.png"},
    {.id = 92, .name = "panel_activity_riraru_title", .normal = "legion_packs.png", .press = "legion_packs_active.png"},
    {.id = 93, .name = "olympic_title1", .normal = "junaohui.png", .press = "junaohui_active.png", .offered = ports::offeredFromLevel(70), .gate = {70, 0, "panel_offshore_exercise_level_not_enough"}},
    {.id = 94, .name = "panel_activity_annual_double_title", .normal = "year_oil.png", .press = "year_oil_active.png"},
    {.id = 95, .name = "panel_activity_annual_recharge_title", .normal = "w_activity_icon_year_three.png", .press = "w_activity_icon_year_three_active.png"},
    {.id = 96},
    {.id = 97, .name = "panel_ActivityHAFB_title", .normal = "ac_hafb.png", .press = "ac_hafb_light.png"},
    {.id = 98, .name = "panel_activity_riraru_jzzb_title", .normal = "legion_packs.png", .press = "legion_packs_active.png"},
    {.id = 101},
    {.id = 102, .name = "activity_limit_discount_shop_1", .normal = "double_1.png", .press = "double_1_active.png"},
    {.id = 104, .name = "panel_ActivityZDYZ_title", .normal = "w_activity_icon_zhandi.png", .press = "w_activity_icon_zhandi_active.png"},
    {.id = 106, .name = "panel_activity_spup_1", .normal = "w_activity_icon_zhandi.png", .press = "w_activity_icon_zhandi_active.png"},
    {.id = 107, .name = "panel_ActivityJDGZ_title", .normal = "w_activity_icon_zhandi.png", .press = "w_activity_icon_zhandi_active.png"},
    {.id = 108, .name = "panel_ActivityXMasGift_title", .normal = "navy_tebieli.png", .press = "navy_tebieli_active.png"},
    {.id = 109, .name = "panel_ActivityXYFP_title", .normal = "lucy_fan.png", .press = "lucy_fan_active.png", .offered = [](const State& s) { return s.level >= ports::switchPara(ports::withoutLineBreaks(s.para), 6); }},
    {.id = 110, .name = "panel_activity_lucky_robbery", .normal = "lucy_duobao.png", .press = "lucy_duobao_active.png"},
    {.id = 112, .name = "panel_ActivityGHSY_title", .normal = "glory_time.png", .press = "glory_time_active.png", .offered = fromValue(1)},
    {.id = 113, .name = "panel_ActivityTXZZ_title", .normal = "sweet.png", .press = "sweet_active.png", .offered = fromValue(1)},
    {.id = 114, .name = "panel_ActivityHJTG_title", .normal = "navy_special.png", .press = "navy_special_active.png"},
    {.id = 115, .name = "panel_alloy_smelt_title", .normal = "hejin_yelian.png", .press = "hejin_yelian_active.png", .offered = fromValue(1)},
    {.id = 117, .name = "panel_activity_csyx_title", .normal = "w_activity_icon_csyx.png", .press = "w_activity_icon_csyx_active.png"},
    {.id = 118, .name = "panel_Activity_lyzz_title", .normal = "activity_lyzz.png", .press = "activity_lyzz_active.png", .offered = ports::offeredFromLevel(140)},
    {.id = 119, .name = "ActivityJXTZPanel_name", .normal = "w_activity_icon_jxtz.png", .press = "w_activity_icon_jxtz_a.png", .lead = 4, .offered = ports::offeredByFlag},
    {.id = 121, .name = "panel_Activity_qxgj_title", .normal = "w_activity_icon_qxgj.png", .press = "w_activity_icon_qxgj_active.png", .offered = fromValue(2)},
    {.id = 122, .name = "panel_Activity_fdjjh_title", .normal = "w_activity_icon_fdjjh.png", .press = "w_activity_icon_fdjjh_active.png", .offered = fromValue(2)},
    {.id = 123, .name = "panel_ActivityLZDS_title", .normal = "w_activity_icon_lzds.png", .press = "w_activity_icon_lzds_1.png"},
    {.id = 126, .name = "panel_ActivitrSJB_title", .normal = "w_activity_icon_sjb.png", .press = "w_activity_icon_sjb_1.png"},
    {.id = 127, .name = "Activity_LTHZ_title", .normal = "w_activity_lthz.png", .press = "w_activity_lthz_active.png", .offered = ports::offeredFromLevel(1)},
    };
    return rows;
}

// Searches in table order and returns the first match, so a second row with the same id would
// never be reached. The result is null for an unknown id, and callers must test it.
const Row* rowOf(int id) {
    for (const auto& r : table())
        if (r.id == id) return &r;
    return nullptr;
}

// The opener behind the row's level gate.
std::function<void()> gated(const Row& row, std::function<void()> open) {
    if (!row.gate.key) return open;
    // The gate and the id are copied and the opener is moved in, so the closure holds no reference
    // to this call's arguments. The level is checked at each tap, not at registration, and a
    // player who has since levelled up gets through.
    return [gate = row.gate, id = row.id, open = std::move(open)] {
        long long needed = gate.level;
        if (gate.para != 0) {
            const auto rec = ModelManager::instance().getModelDataByID(id);
            // If the switch record is absent, the required level falls back to 0.
            needed = rec ? ports::switchPara(rec->para, gate.para) : 0;
        }
        // Passing the gate's key lets the level check tell the player what is needed. For row 93
        // the required level is the fixed 70, and a player below it never reaches the opener.
        if (ports::belowLevel(needed, gate.key)) return;
        // An empty std::function throws when called, so an event registered without an opener just
        // does nothing here.
        if (open) open();
    };
}

}  // namespace

// Takes the entry by value so that its functions can be moved into the stored closures. What those
// closures capture must live as long as the registered entry, since they run long after this call
// returns.
void add(int id, Entry entry) {
    const Row* row = rowOf(id);
    if (!row) {
        // The unknown id is reported and the function returns before anything is registered, so
        // one missing row does not stop the other events from being added.
        platform::logWarning("no activity bar face for event entry " + std::to_string(id));
        return;
    }
    ports::ActivityEntry e;
    e.key = id;
    e.lead = row->lead;
    // A null pointer must not be turned into a std::string, so unset texts become empty strings
    // here and in the two lines below.
    e.nameKey = row->name ? row->name : "";
    e.normal = row->normal ? row->normal : "";
    e.press = row->press ? row->press : "";
    e.offered = row->offered;
    // The table's face has priority, then the event's own. With neither, `face` stays empty and
    // the name key and images above are all the entry carries. The event's function takes no
    // state, so a small wrapper adapts it to the signature the entry expects.
    if (row->face)
        e.face = row->face;
    else if (entry.face)
        e.face = [face = std::move(entry.face)](const State&) { return face(); };
    // The opener is moved out separately from the face, so both moves from `entry` are
    // independent.
    e.open = gated(*row, std::move(entry.open));
    ports::addActivityEntry(std::move(e));
}

}  // namespace eventcatalogue

// Adds nothing to the module set; the parameter is there for the shared adder signature, and the
// work is in the two registrations.
void addEventCatalogueModules(ModuleSet&) {
    addEventTickRows();
    addEventListeners();
}

}  // namespace kh
