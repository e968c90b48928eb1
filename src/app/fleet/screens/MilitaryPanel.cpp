/*
 * Shows the player's military rank, the price of the next one, the rank's rights and its daily
 * reward, and sends the two requests belonging to them. Texts come from the player's data and the
 * rank tables, while the buttons also depend on the server record held by MilitarySystem. fill()
 * works out canReward and canUpgrade from both, and the tap handlers trust these flags until the
 * next fill(). After a reward or a promotion the record is asked for again, because it decides
 * whether the buttons act.
 */
#include "app/fleet/screens/MilitaryPanel.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/MilitarySystem.h"
#include "app/models/EVENT_MAIN_UI_FALG.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/PlayerOptData.h"
#include "app/models/tables/ModelTables.h"
#include "app/tables/ShipTables.h"

namespace kh {

namespace {

MilitarySystem& controller() { return MilitarySystem::instance(); }

// The rank row of the player's rank (a player not yet ranked holds the
// lowest, rank 10), and the one a promotion reaches.
MilitaryRankDataLib::Ptr currentRank() {
    return MilitaryRankDataLib::getDataByid(militaryRankId(PlayerOptData::instance().getMilitaryranktype()));
}

MilitaryRankDataLib::Ptr nextRank(const MilitaryRankDataLib::Ptr& current) {
    // Ranks are climbed by index, not by id: a rank with index 4 leads to the row with index 5.
    // Null means there is no such row, or no current rank to start from.
    return current ? MilitaryRankDataLib::getDataByindex(current->index + 1) : nullptr;
}

std::string rankName(const MilitaryRankDataLib::Ptr& r) {
    if (!r) return fleetui::text("panel_military_none");
    return r->name.empty() ? fleetui::text("panel_military_rank_n", {static_cast<long long>(r->index)}) : r->name;
}

std::string rightText(const std::string& id) {
    // The id comes as text; text that doesn't start with a number becomes 0. An id without a table
    // row gives an empty line.
    const int n = std::atoi(id.c_str());
    auto row = MilitaryRightsDataLib::getDataByid(n);
    if (!row) return "";
    const std::string name = row->rightname.empty() ? fleetui::text("panel_military_right_n", {static_cast<long long>(n)})
                                                     : row->rightname;
    // numtype 1 adds num per mille of the stage's amount (shown in per cent), 2 adds num itself.
    if (row->numtype != 1) return name + " +" + std::to_string(row->num);
    // Worked in whole numbers to avoid rounding: 25 per mille gives 2 and a remainder of 5, shown
    // as 2.5%, while 30 gives 3%, without a decimal.
    std::string percent = std::to_string(row->num / 10);
    if (row->num % 10 != 0) percent += "." + std::to_string(row->num % 10);
    return name + " +" + percent + "%";
}

}  // namespace

std::shared_ptr<MilitaryPanel> MilitaryPanel::open() {
    // An open screen is handed back as it is, with no redraw and no new request.
    if (auto q = panel()) return q;
    auto p = build(kLayout);
    if (!p) return nullptr;
    std::weak_ptr<MilitaryPanel> weak = p;
    auto* root = p->layout.get();
    screen::label(root, "txt_title", fleetui::text("panel_military_title"));
    screen::label(root, "btn_reward_txt", fleetui::text("panel_military_btn_reward"));
    screen::label(root, "btn_upgrade_txt", fleetui::text("panel_military_btn_upgrade"));
    screen::onTap(root, "btn_reward", [weak] {
        if (auto s = weak.lock()) s->takeReward();
    });
    screen::onTap(root, "btn_upgrade", [weak] {
        if (auto s = weak.lock()) s->upgrade();
    });
    // The player's honour, gold and rank come with the player pushes.
    listen<EventDefines::EVENT_REFRESH_ITEM>(*p, p->redraw());
    listen<EventDefines::EVENT_MAIN_UI_FALG>(*p, p->redraw());
    // Drawn from the data already held, so the screen isn't blank while the request below is under
    // way.
    p->fill();
    controller().requestInfo();
    return p;
}

void MilitaryPanel::fill() {
    auto* root = layout.get();
    const auto current = currentRank();
    const auto next = nextRank(current);
    const long long honour = PlayerOptData::instance().getMilitaryrankhon();
    const long long gold = static_cast<long long>(PlayerOptData::instance().getGold());
    screen::label(root, "txt_rank", rankName(current));
    screen::label(root, "txt_next", next ? fleetui::text("panel_military_next", {rankName(next)}) : fleetui::text("panel_military_top"));
    screen::label(root, "txt_honour", next ? fleetui::text("panel_military_honour", {honour, static_cast<long long>(next->honour)}) : "");
    screen::label(root, "txt_gold", next ? fleetui::text("panel_military_gold", {gold, static_cast<long long>(next->gold)}) : "");
    // Without a rank row the reward counts as 0, which also keeps canReward false further down.
    const int diamond = current ? current->diamond : 0;
    screen::label(root, "txt_reward", diamond > 0 ? fleetui::text("panel_military_reward", {static_cast<long long>(diamond)})
                                                  : fleetui::text("panel_military_no_reward"));
    // Runs over all the label rows, not just the rights held, so that rows left over from a former
    // rank are emptied. Labels count from 1 and the list from 0: txt_right_1 shows privilege[0].
    for (int i = 1; i <= kRights; ++i) {
        std::string line;
        if (current && static_cast<std::size_t>(i) <= current->privilege.size()) line = rightText(current->privilege[i - 1]);
        screen::label(root, "txt_right_" + std::to_string(i), line);
    }
    // The buttons follow the server's last record; before it comes neither acts.
    const auto& m = controller();
    const auto& info = m.getpkgdata();
    // All three must hold: a record has arrived, today's reward isn't taken, and the rank gives
    // diamonds.
    canReward = info && !info->hasreward() && diamond > 0;
    // The server's consent alone isn't enough: at the top rank there is no next row, and the
    // button stays without effect.
    canUpgrade = info && info->canupgrad() && next != nullptr;
    fleetui::show(root, "reward_dot", canReward);
    fleetui::show(root, "upgrade_dot", canUpgrade);
    screen::label(root, "txt_reward_state",
                  info && info->hasreward() ? fleetui::text("panel_military_reward_taken") : "");
}

void MilitaryPanel::takeReward() {
    // Uses the flag of the last fill(), so the tap agrees with the dot the player sees.
    if (!canReward) return reply::toast("panel_military_reward_not_now");
    controller().GetDailyReward();
}

void MilitaryPanel::upgrade() {
    if (canUpgrade) return controller().DceMilitaryRankUpgrad();
    // Refused here: the player is told what stands in the way.
    const auto next = nextRank(currentRank());
    const long long honour = PlayerOptData::instance().getMilitaryrankhon();
    const long long gold = static_cast<long long>(PlayerOptData::instance().getGold());
    // The order matters: the top rank has to be ruled out before next is read. Then honour is
    // named before gold, so a player short of both reads about honour first. With 500 honour
    // against 800 needed, the message shows both numbers.
    if (!next) return reply::toast("panel_military_upgrade_top");
    if (honour < next->honour) return reply::toast("panel_military_upgrade_need_honour", {honour, static_cast<long long>(next->honour)});
    if (gold < next->gold) return reply::toast("panel_military_upgrade_need_gold", {gold, static_cast<long long>(next->gold)});
    // Honour and gold suffice, but the record is absent or doesn't allow the promotion.
    reply::toast("panel_military_upgrade_not_now");
}

void MilitaryPanel::DailyRewardWind(const msg::DseMilitaryRankGetDailyReward& pkg) {
    if (!pkg.issucess()) return reply::toast("panel_military_reward_fail");
    reply::toast("panel_military_reward_got", {static_cast<long long>(pkg.num())});
    // The result is told even with the screen closed; only an open one needs the new record, which
    // marks the reward as taken.
    if (isOpen())
        controller().requestInfo();
}

void MilitaryPanel::updatePanel() {
    if (!isOpen()) return;
    reply::toast("panel_military_upgrade_suc");
    // Redraws at once from the data held; the buttons follow the record requested next.
    refresh();
    controller().requestInfo();
}

void MilitaryPanel::UpgradeWind(const msg::DseMilitaryRankUpgrad& pkg) {
    const long long honour = PlayerOptData::instance().getMilitaryrankhon();
    // Compares the price in the answer with the honour held now: a cost of 800 against 500 names
    // the 800, while 800 against 800 falls through to the general failure text.
    if (pkg.cost_honour() > honour)
        return reply::toast("panel_military_upgrade_no_honour", {static_cast<long long>(pkg.cost_honour())});
    reply::toast("panel_military_upgrade_fail");
}

}  // namespace kh
