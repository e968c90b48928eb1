/*
 * Puts the cross-server contests behind one set of ids for the activity hub: which are listed, how
 * each entry looks, how it opens and whether it shows a red dot. The helpers ask each contest's
 * singleton afresh on every call; the only thing kept here is the entry table. Listing gates feed
 * getOpenList, attention tests feed getTip for one item and getActiveFlag for the button over all
 * of them, and the button applies stricter listing gates to some contests than the items do.
 */
#include "app/contests/KFActivitySystem.h"

#include "app/base/SceneKit.h"
#include <algorithm>
#include <functional>
#include <initializer_list>

#include "app/base/CanUseSystem.h"
#include "app/contests/AllServerZBSystem.h"
#include "app/contests/BiwuSystem.h"
#include "app/contests/ContestHubCards.h"
#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/contests/GlobalGuildBattleSystem.h"
#include "app/contests/GuildBattlePVPSystem.h"
#include "app/contests/GlobalAreanSystem.h"
#include "app/contests/RushHourSystem.h"
#include "app/contests/WorldBattleSystem.h"

namespace kh::kfactivity {

namespace {

// The items' red dots have these level gates; the button's only the peak challenge's.
constexpr int kGuildBattleTipLevel = 18;
constexpr int kBiwuTipLevel = 65;
// Used by both getTip and getActiveFlag, so a change moves the item's dot and the button's
// together.
constexpr int kPeakTipLevel = 75;
constexpr int kWorldBattleTipLevel = 80;

// Being usable is not enough for this contest; it must also be inside its time, which is asked
// only once the first gate passes.
bool globalArenaListed() {
    auto& a = GlobalAreanSystem::instance();
    return a.getGlobalAreanCanUse().first && a.isInBeginTime();
}

bool guildBattleListed() {
    auto& g = GlobalGuildBattleSystem::instance();
    return g.getGlobalGuildBattleCanUse().first;
}

bool biwuListed() {
    auto& b = BiwuSystem::instance();
    return b.getCanUse();
}

bool guildTournamentListed() {
    auto& g = GuildBattlePVPSystem::instance();
    return g.getGlobalGuildBattleCanUse().first;
}

bool peakListed() {
    auto& d = DianFengTiaoZhanSystem::instance();
    return d.getBattleCanUse().first;
}

bool championshipListed() {
    auto& z = AllServerZBSystem::instance();
    return z.getAllServerZBCanUse().first;
}

bool rushHourAttention() {
    auto& r = RushHourSystem::instance();
    return r.isShowFlag();
}

bool worldBattleListed() {
    auto& w = WorldBattleSystem::instance();
    return w.getCanUse();
}

bool globalArenaAttention() {
    auto& a = GlobalAreanSystem::instance();
    return a.isShowFlag();
}

// Each attention test is run, in order; with `gate`, a test counts only when
// the contest's listing gate is open too (asked only after a true test).
bool anyOf(std::initializer_list<bool> tests, const std::function<bool()>& gate = {}) {
    // The tests were already evaluated when the braced list was built, so this loop only combines
    // them. It doesn't stop at the first hit: with two true tests the gate is called twice. An
    // empty gate lets every true test count.
    bool any = false;
    for (bool test : tests)
        if (test && (!gate || gate())) any = true;
    return any;
}

// With paired true, as getActiveFlag asks, a test counts only while the contest is listed; getTip
// passes false and takes the tests alone. The same holds for the two functions below that take
// paired.
bool guildBattleAttention(bool paired) {
    auto& g = GlobalGuildBattleSystem::instance();
    const bool signUp = g.BaoMingCanUse();
    // The gate holds g by reference, which is fine because anyOf calls it only before returning.
    return anyOf({signUp, g.ZhuWeiCanUse(), g.MoBaiCanUse()},
                 paired ? std::function<bool()>([&g] { return g.getGlobalGuildBattleCanUse().first; }) : nullptr);
}

bool biwuAttention(bool paired) {
    auto& b = BiwuSystem::instance();
    return anyOf({b.BaoMingCanUse(), b.LastFightCountCanUse(), b.MoBaiCanUse()},
                 paired ? std::function<bool()>([&b] { return b.getCanUse(); }) : nullptr);
}

bool worldBattleAttention(bool paired) {
    auto& w = WorldBattleSystem::instance();
    return anyOf({w.BaoMingCanUse(), w.RedFlagCanUser(), w.MoBaiCanUse()},
                 paired ? std::function<bool()>([&w] { return w.getCanUse(); }) : nullptr);
}

// Worship is the only thing that raises this dot, and the listing gate isn't consulted here, so
// both callers get the same answer.
bool guildTournamentAttention() {
    auto& g = GuildBattlePVPSystem::instance();
    return g.getGlobalGuildBattleMoBaiCanUse();
}

// Reads flags the contest keeps instead of running checks; openActivity clears rewardtips, so that
// part of the dot goes out on entry.
bool peakAttention() {
    auto& d = DianFengTiaoZhanSystem::instance();
    return anyOf({d.teamtips, d.worshiptips, d.rewardtips});
}

bool championshipAttention() {
    auto& z = AllServerZBSystem::instance();
    return anyOf({z.ifPreGameRedPot(), z.ifEncourageRedPot(), z.ifPlayoffRedPot(), z.ifFinalRedPot()});
}

}  // namespace

// The order of these lines is the order of the result, and it needn't match the id order in which
// getActivityList's map iterates.
std::vector<int> getOpenList() {
    std::vector<int> out;
    if (guildBattleListed()) out.push_back(KFA_order_index_JTZB);
    if (globalArenaListed()) out.push_back(KFA_order_index_DXYZD);
    if (biwuListed()) out.push_back(KFA_order_index_WZZB);
    if (worldBattleListed()) out.push_back(KFA_order_index_QFZB);
    if (guildTournamentListed()) out.push_back(KFA_order_index_XJTZB);
    if (peakListed()) out.push_back(KFA_order_index_DFTZ);
    if (championshipListed()) out.push_back(KFA_order_index_ALLSERVER_ZB);
    return out;
}

const std::map<int, Entry>& getActivityList() {
    static std::map<int, Entry> list;
    // Filled on the first call and then kept, so the titles are looked up once; the text table has
    // to be ready by then, and a later change to it doesn't reach these entries.
    if (list.empty()) {
        auto add = [](int id, const char* key, const char* normal, const char* press) {
            list[id] = {id, scenekit::text(key), normal, press};
        };
        add(KFA_order_index_JTZB, "panel_globalGuildBattle_txt_65", "ui_main_btn_global_guild_battle.png",
            "ui_main_btn_global_guild_battle_pre.png");
        add(KFA_order_index_DXYZD, "panel_guard_global_arean_title", "main_global_areandaxiyang.png",
            "main_global_areandaxiyang_p.png");
        add(KFA_order_index_WZZB, "btn_biwu_text", "guard_biwu_icon_a.png", "guard_biwu_icon_b.png");
        add(KFA_order_index_QFZB, "panel_active_game_newadd_title_4", "shijie.png", "shijie_press.png");
        // Shares both icons with the guild battle above; only the title tells the two entries
        // apart.
        add(KFA_order_index_XJTZB, "panel_GuildBattlePVPPanel_main_title", "ui_main_btn_global_guild_battle.png",
            "ui_main_btn_global_guild_battle_pre.png");
        add(KFA_order_index_DFTZ, "panel_dftz_main_title", "dianf.png", "dianf_active.png");
        add(KFA_order_index_ALLSERVER_ZB, "panel_allserver_zb_title", "w_activity_icon_qun_fu.png",
            "w_activity_icon_qun_fu_active.png");
    }
    return list;
}

// An id that matches no branch does nothing.
void openActivity(int id) {
    if (id == KFA_order_index_JTZB) {
        auto& g = GlobalGuildBattleSystem::instance();
        g.setShowActiviPanel(false);
        g.openMainPanel();
    } else if (id == KFA_order_index_DXYZD) {
        // The contest comes back to its own screens, without the hub beneath.
        setGlobalAreanOverHub(false);
        GlobalAreanSystem::instance().openGlobalAreanPanel();
    } else if (id == KFA_order_index_WZZB) {
        BiwuSystem::instance().StarBiwuSystem();
    } else if (id == KFA_order_index_QFZB) {
        auto& w = WorldBattleSystem::instance();
        // Set before OpenPanel so that the panel opens with this type already in place.
        w.PanelType = 1;
        w.OpenPanel();
    } else if (id == KFA_order_index_XJTZB) {
        auto& g = GuildBattlePVPSystem::instance();
        // The flag starts out true, so it is cleared first and openMainPanel already runs with it
        // false.
        g.setShowActiviPanel(false);
        g.openMainPanel();
    } else if (id == KFA_order_index_DFTZ) {
        auto& d = DianFengTiaoZhanSystem::instance();
        d.setShowActiviPanel(false);
        // A refusal here leaves rewardtips as it was, so the dot stays, though the hub flag above
        // has already been cleared.
        if (!d.SpeTimeCheckFun()) return scenekit::toast(scenekit::text("panel_dftz_error_2"));
        d.SocketOpen();
        d.rewardtips = false;
    } else if (id == KFA_order_index_ALLSERVER_ZB) {
        // The championship's screens open with the state reply.
        AllServerZBSystem::instance().requestNormalData();
    }
}

// The level is tested first, so below it the contest's checks aren't run at all. At level 70 the
// WZZB item can show a dot, while DFTZ (75) and QFZB (80) can't. The global arena and the
// championship have no level gate here.
bool getTip(int id) {
    const int level = scenekit::playerLevel();
    switch (id) {
        case KFA_order_index_JTZB: return level >= kGuildBattleTipLevel && guildBattleAttention(false);
        case KFA_order_index_DXYZD: return globalArenaAttention();
        case KFA_order_index_WZZB: return level >= kBiwuTipLevel && biwuAttention(false);
        case KFA_order_index_QFZB: return level >= kWorldBattleTipLevel && worldBattleAttention(false);
        case KFA_order_index_XJTZB: return level >= kGuildBattleTipLevel && guildTournamentAttention();
        case KFA_order_index_DFTZ: return level >= kPeakTipLevel && peakAttention();
        case KFA_order_index_ALLSERVER_ZB: return championshipAttention();
        default: return false;
    }
}

// Building the array runs all nine terms before any is looked at; a plain chain of || would skip
// the later contests' checks after the first true one. Inside a term the short circuit still
// applies: peakAttention isn't run below level 75, nor rushHourAttention when getrushhourFlag is
// already true. Rush hour and getAtlanticebattleFlag light only the button, having no item in
// getOpenList.
bool getActiveFlag() {
    // May be null; its two flags then count as false, and rush hour rests on its own test.
    const auto* canUse = CanUseSystem::find();
    // Every term is run, in order.
    const bool terms[] = {
        guildBattleAttention(true),
        biwuAttention(true),
        worldBattleAttention(true),
        globalArenaAttention(),
        guildTournamentAttention(),
        scenekit::playerLevel() >= kPeakTipLevel && peakAttention(),
        (canUse && canUse->getrushhourFlag()) || rushHourAttention(),
        championshipAttention(),
        canUse && canUse->getAtlanticebattleFlag(),
    };
    return std::any_of(std::begin(terms), std::end(terms), [](bool t) { return t; });
}

}  // namespace kh::kfactivity
