/*
 * Builds the weekly tournament's screens from what BiwuSystem holds and turns their taps into
 * SocketSender requests. The tournament screen is one layout with one list: the current tab
 * decides which stored list is counted, drawn and fought from, so a tab switch sets the tab and
 * then resets the list. The static refreshers touch the screen only while it is open and redraw it
 * from the stored data. The fight result is drawn once from its arguments, while the worship
 * dialog reads the same main data as the tournament header, so both have to be redrawn when that
 * data changes.
 */
#include "app/contests/screens/GuardBiwuScreens.h"

#include "app/base/SceneKit.h"
#include "app/base/ScreenPaths.h"
#include "app/base/ScreenRows.h"
#include "app/base/replies/GiftPackages.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/contests/BiwuSystem.h"
#include "app/contests/screens/ContestExchangeScreens.h"
#include "app/shell/core/Alerts.h"
#include "app/connection/IODefines.h"
#include "app/kit/DropNames.h"
#include "app/models/PlayerOptData.h"
#include "app/requests/SocketSender.h"
#include "app/tables/ArenaTables.h"
#include "engine/Button.h"
#include "app/ports/home/GiftRow.h"

namespace kh {

namespace {

using screenpath::label;
using screenpath::onTap;
using screenpath::show;
using screenpath::text;

constexpr float kBiwuRowWidth = 880, kBiwuRowHeight = 148;

BiwuSystem& biwu() { return BiwuSystem::instance(); }
// Gives numbers one type before they enter a text's argument list, where strings and numbers can
// stand side by side, as in the result panel's name and level.
long long biwuLl(long long v) { return v; }

}  // namespace

// Titles and taps are wired once, when the screen is first built. A call on an open screen skips
// that and goes straight to showTab.
std::shared_ptr<GuardBiwuPanel> GuardBiwuPanel::open(int tab) {
    // Asked before build: after it the screen is open in either case, and a new layout could no
    // longer be told from one that is already wired.
    const bool fresh = !isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (fresh) {
        auto* root = p->layout.get();
        label(root, "txt_title", text("panel_guard_biwu_title"));
        // The layout keeps these callbacks and the panel keeps the layout, so they hold the panel
        // weakly. A shared pointer here would make a cycle and the panel would outlive its
        // closing.
        std::weak_ptr<GuardBiwuPanel> weak = p;
        // The tabs' order on screen is not the order of the constants: the second tab is kRevenge
        // (2) and the third kRanking (1). The pairs carry the mapping, so the loop index must not
        // be used as the tab.
        const std::pair<const char*, int> tabs[] = {{"tab_1", kChallenge}, {"tab_2", kRevenge}, {"tab_3", kRanking}};
        const char* names[] = {"panel_guard_biwu_btn_name_1", "panel_guard_biwu_tab_revenge", "panel_guard_biwu_tab_rank"};
        for (int i = 0; i < 3; ++i) {
            const int t = tabs[i].second;
            label(root, std::string(tabs[i].first) + "/txt_name", text(names[i]));
            onTap(root, std::string(tabs[i].first) + "/btn", [weak, t] {
                if (auto s = weak.lock()) s->showTab(t);
            });
        }
        label(root, "btn_sign/txt_name", text("panel_guard_biwu_sign"));
        onTap(root, "btn_sign/btn", [] { scenekit::send([](SocketSender& s) { s.getChallengeSignUp(); }); });
        label(root, "btn_refresh/txt_name", text("panel_guard_biwu_refresh"));
        onTap(root, "btn_refresh/btn", [] { scenekit::send([](SocketSender& s) { s.getChallengeRefresh(); }); });
        label(root, "btn_refresh_charge/txt_name", text("panel_guard_biwu_refresh_charge"));
        onTap(root, "btn_refresh_charge/btn", [] {
            scenekit::send([](SocketSender& s) { s.getChallengeRefreshCharge(); });
        });
        label(root, "btn_buy/txt_name", text("panel_guard_biwu_buy"));
        onTap(root, "btn_buy/btn", [] { GuardBiwuBuyTimesPanel::open(); });
        label(root, "btn_worship/txt_name", text("panel_guard_biwu_worship"));
        onTap(root, "btn_worship/btn", [] { GuardBiwuMobaiPanel::open(); });
        label(root, "btn_honour/txt_name", text("panel_guard_biwu_honour"));
        onTap(root, "btn_honour/btn", [] {
            // The honour request needs a grade; until the main data is there, grade 1 is asked
            // for. The hall itself is shown by ShowRongYaoDT, not by this tap.
            const int grade = biwu().getBiwuMainData() ? biwu().getBiwuMainData()->grade() : 1;
            scenekit::send([grade](SocketSender& s) { s.getChallengeChampion(grade); });
        });
        label(root, "btn_exchange/txt_name", text("panel_guard_biwu_dh_title"));
        onTap(root, "btn_exchange/btn", [] { GuardBiwuDHPanel::open(); });
        // The list asks for its length through this, so one list serves all tabs; it reads 0 once
        // the panel is gone.
        auto count = [weak] {
            auto s = weak.lock();
            return s ? s->rowCount() : 0;
        };
        p->list_ = screen::rowList(root, "huadong", "guard_biwu_choudi_item", kBiwuRowWidth, kBiwuRowHeight, count,
                                   [weak](LayoutNode& row, int i) {
                                       if (auto s = weak.lock()) s->drawRow(row, i);
                                   });
    }
    // Comes after the wiring, since showTab resets list_, which a fresh screen gets just above.
    p->showTab(tab);
    return p;
}

// Redraws what stands around the rows. Without main data the score, rank, fights and state all
// read as 0, the sign-up is disabled and the worship button hidden.
void GuardBiwuPanel::drawHeader() {
    auto* root = layout.get();
    const auto* m = biwu().getBiwuMainData();
    label(root, "txt_score", text("panel_guard_biwu_score", {biwuLl(m ? m->score() : 0)}));
    label(root, "txt_rank", text("panel_guard_biwu_rank", {biwuLl(m ? m->rank() : 0)}));
    label(root, "txt_times", text("panel_guard_biwu_times", {biwuLl(m ? m->challengetime() : 0)}));
    label(root, "txt_state", text("panel_guard_biwu_state_" + std::to_string(m ? m->state() : 0)));
    // Signing up is possible in state 0 and only for a player not yet signed up.
    screenpath::enable(root, "btn_sign/btn", m && m->state() == 0 && !m->sign());
    // The worship button needs both a worship left and a champion to receive it.
    show(root, "btn_worship", m && m->worship() && m->champion().list_size() > 0);
}

// The tab is stored first because rowCount and drawRow choose their data by it; the list is reset
// last, so that it counts and draws the new tab's rows.
void GuardBiwuPanel::showTab(int tab) {
    tab_ = tab;
    drawHeader();
    // An empty revenge or ranking list is taken as not loaded and asked for. The tab is still
    // drawn at once, with the "none" text, and initCDPanel or initPHPanel redraws it later.
    if (tab == kRevenge && biwu().getEnemyData().empty())
        scenekit::send([](SocketSender& s) { s.getChallengeEnemyData(); });
    if (tab == kRanking && biwu().getRankData().empty())
        scenekit::send([](SocketSender& s) { s.getChallengeRank(); });
    label(layout.get(), "txt_none", rowCount() == 0 ? text("panel_guard_biwu_none") : std::string());
    if (list_) list_->reset();
}

// Must pick the same list as drawRow for every tab, as drawRow checks its row number against this
// count. The default covers the challenge tab.
int GuardBiwuPanel::rowCount() const {
    auto& b = biwu();
    switch (tab_) {
        case kRevenge: return static_cast<int>(b.getEnemyData().size());
        case kRanking: return static_cast<int>(b.getRankData().size());
        case kHonour: return static_cast<int>(b.getRYDTData().size());
        default: return static_cast<int>(b.getBWPlayerData().size());
    }
}

// Rows are reused across tabs, so each part is written or hidden for every tab rather than left as
// the last drawing had it.
void GuardBiwuPanel::drawRow(LayoutNode& row, int i) {
    auto& b = biwu();
    if (i < 1 || i > rowCount()) return;
    // The list numbers its rows from 1 and the data from 0: row 1 shows entry 0, and row 5 of a
    // ranking shows entry 4 under the caption "5. name".
    const auto at = static_cast<std::size_t>(i - 1);
    std::string name, line;
    int level = 0;
    // The revenge entries are handled apart from the other three lists, which share one shape; a
    // revenge row shows a level but no score, so its line stays empty.
    if (tab_ == kRevenge) {
        const auto& e = b.getEnemyData()[at];
        name = e.name();
        level = e.level();
    } else {
        const auto& list = tab_ == kRanking ? b.getRankData() : tab_ == kHonour ? b.getRYDTData() : b.getBWPlayerData();
        name = list[at].name();
        level = list[at].level();
        line = text("panel_guard_biwu_score", {biwuLl(list[at].score())});
    }
    label(&row, "name_panel/name", tab_ == kRanking ? std::to_string(i) + ". " + name : name);
    label(&row, "name_panel/level", text("banshuduiying_dengji") + ":" + std::to_string(level) + "  " + line);
    // The points a win adds are the server's to tell, in the fight's result:
    // the row names none.
    label(&row, "txt_rongyu", "");
    for (int s = 1; s <= 3; ++s) show(&row, "ship_panel_" + std::to_string(s), false);
    const bool fights = tab_ == kChallenge || tab_ == kRevenge;
    show(&row, "btn_fight", fights);
    label(&row, "btn_fight/txt_name", text(tab_ == kRevenge ? "panel_guard_biwu_revenge" : "panel_guard_biwu_btn_name_1"));
    std::weak_ptr<GuardBiwuPanel> weak = std::static_pointer_cast<GuardBiwuPanel>(shared_from_this());
    // The button keeps the entry's index, not the entry, so nothing dangles if the stored list is
    // replaced; fightRow checks the index against the list of that moment.
    onTap(&row, "btn_fight/btn_red", [weak, at] {
        if (auto s = weak.lock()) s->fightRow(at);
    });
}

// Sends the fight for a row of the current tab. An index past the end, or a tab without fights
// (ranking, honour), sends nothing. The uid is copied out of the stored entry before the request
// is made.
void GuardBiwuPanel::fightRow(std::size_t index) {
    auto& b = biwu();
    if (tab_ == kRevenge && index < b.getEnemyData().size()) {
        const std::string uid = b.getEnemyData()[index].uid();
        // A revenge names both sides, the opponent and the player's own uid from the login; a
        // plain challenge names the opponent alone.
        const std::string own = IODefines::instance().uid;
        scenekit::send([uid, own](SocketSender& s) { s.getChallengeRevenge(uid, own); });
    } else if (tab_ == kChallenge && index < b.getBWPlayerData().size()) {
        const std::string uid = b.getBWPlayerData()[index].uid();
        scenekit::send([uid](SocketSender& s) { s.getChallengeAction(uid); });
    }
}

// Switches to the challenge tab from whichever tab is shown; the flag makes no difference.
void GuardBiwuPanel::initTZPanel(bool) {
    ifOpen([](GuardBiwuPanel& s) { s.showTab(kChallenge); });
}
// Redraws only if the revenge tab is the one shown, so late data does not pull the player off
// another tab. initPHPanel does the same for the ranking.
void GuardBiwuPanel::initCDPanel() {
    ifOpen([](GuardBiwuPanel& s) {
        if (s.tab_ == kRevenge) s.showTab(kRevenge);
    });
}
void GuardBiwuPanel::initPHPanel() {
    ifOpen([](GuardBiwuPanel& s) {
        if (s.tab_ == kRanking) s.showTab(kRanking);
    });
}
// None of the three tab buttons leads to the honour list; this call switches to it.
void GuardBiwuPanel::ShowRongYaoDT() {
    ifOpen([](GuardBiwuPanel& s) { s.showTab(kHonour); });
}
// Sets the button directly, without touching the stored data; the next drawHeader decides it again
// from the state and the sign-up flag.
void GuardBiwuPanel::setSignBtnEnable(bool on) {
    ifOpen([on](GuardBiwuPanel& s) { screenpath::enable(s.layout.get(), "btn_sign/btn", on); });
}
// Writes the given number to the line alone. The next drawHeader takes it from the main data
// again, so that has to hold the same number by then.
void GuardBiwuPanel::refreshChallengeTiems(int n) {
    ifOpen([n](GuardBiwuPanel& s) { label(s.layout.get(), "txt_times", text("panel_guard_biwu_times", {biwuLl(n)})); });
}
// The toast is shown even while the screen is closed; the line on the screen needs it open.
void GuardBiwuPanel::showWords(int result) {
    // A result without a text of its own reads as the sign-up's general text.
    const std::string words = reply::codeText("panel_guard_biwu_sign_result_", result);
    Alerts::instance().Wind_Words(words);
    ifOpen([&words](GuardBiwuPanel& s) { label(s.layout.get(), "txt_words", words); });
}
// The header is enough here: the rows do not depend on the worship, and leaving the list alone
// avoids a reset.
void GuardBiwuPanel::havMobaiRefresh() {
    ifOpen([](GuardBiwuPanel& s) { s.drawHeader(); });
}
void GuardBiwuPanel::refresBomontText() {
    ifOpen([](GuardBiwuPanel& s) { s.drawHeader(); });
}

// The two sides are read while the panel is drawn and not kept, so the messages behind the
// pointers need to live only until this returns. A result of 0 is a win, any other value a loss.
std::shared_ptr<GuradBiwuOverPanel> GuradBiwuOverPanel::open(int result, int score, int addScore, BiwuFightSides sides) {
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    label(root, "main_panel/over_text", text(result == 0 ? "panel_guard_biwu_over_win" : "panel_guard_biwu_over_lose"));
    // The player's side: its name and level, then the score and what the
    // fight added; the opponent's: its name and level, then its power.
    const auto& player = PlayerOptData::instance();
    // Name and level fall back to the player model one by one: a side with a name but level 0
    // shows its own name with the model's level.
    const std::string ownName = sides.own && !sides.own->name().empty() ? sides.own->name() : player.getName();
    const int ownLevel = sides.own && sides.own->level() > 0 ? sides.own->level() : player.getLevel();
    label(root, "main_panel/mine_info_1", text("panel_guard_biwu_over_side", {ownName, biwuLl(ownLevel)}));
    label(root, "main_panel/mine_info_2", text("panel_guard_biwu_over_score", {biwuLl(score), biwuLl(addScore)}));
    label(root, "main_panel/emeny_info_1",
          sides.enemy ? text("panel_guard_biwu_over_side", {sides.enemy->name(), biwuLl(sides.enemy->level())}) : "");
    label(root, "main_panel/emeny_info_2", sides.enemy ? text("panel_guard_biwu_over_power", {biwuLl(sides.enemy->power())}) : "");
    label(root, "main_panel/btn_2/txt_name", text("panel_guard_biwu_over_ok"));
    onTap(root, "main_panel/btn_2/btn_red", [] { close(); });
    onTap(root, "main_panel/close", [] { close(); });
    show(root, "main_panel/btn_3", false);
    show(root, "main_panel/damage_count", false);
    return p;
}

// There is no layout behind this: it is a question with the main data's buytime in it (0 without
// data), and the purchase is sent from the confirmation's callback.
void GuardBiwuBuyTimesPanel::open() {
    const auto* m = biwu().getBiwuMainData();
    Alerts::instance().alertNormal(text("panel_guard_biwu_buy_ask", {biwuLl(m ? m->buytime() : 0)}), [] {
        scenekit::send([](SocketSender& s) { s.getChallengeBuy(); });
    });
}

void GuardBiwuBuyTimesPanel::refresh() { GuardBiwuPanel::refresBomontText(); }

namespace {

// The two worship tiers of the worship table, each under its box: the price
// on its button and the first two drops of its gift on the box's two lines
// (icon, name, count), as the server takes and grants them.
void drawWorshipTiers(LayoutNode* root) {
    struct Box {
        const char* button;
        const char* lines[2][3];  // icon, caption, value
    };
    // Order matters: entry 0 is tier 1 and entry 1 is tier 2. The line nodes are numbered across
    // the boxes, so the first box owns img_1 and img_3, the second img_2 and img_4.
    const Box boxes[] = {{"100Bt", {{"img_1", "contribute2", "contributeV2"}, {"img_3", "point2", "pointV2"}}},
                         {"1000Bt", {{"img_2", "contribute3", "contributeV3"}, {"img_4", "point3", "pointV3"}}}};
    for (int tier = 1; tier <= 2; ++tier) {
        const auto& box = boxes[tier - 1];
        // A tier missing from the table hides its button and clears the price.
        const auto row = ChallengeWorshipDataLib::getDataById(tier);
        // The price in gems beside the button's gem mark.
        label(root, std::string(box.button) + "/txt_name", row ? std::to_string(row->cost) : std::string());
        show(root, box.button, row != nullptr);
        const auto drops = giftPackageRows(row ? row->giftId : 0);
        for (std::size_t i = 0; i < 2; ++i) {
            // A gift with fewer than two drops clears the lines left over; a drop with count 50
            // reads "+50".
            const auto* d = i < drops.size() ? &drops[i] : nullptr;
            screenpath::icon(root, box.lines[i][0], d ? dropIcon(d->type, d->item) : std::string());
            label(root, box.lines[i][1], d ? dropShownName(d->type, d->item) : std::string());
            label(root, box.lines[i][2], d ? "+" + std::to_string(d->count) : std::string());
        }
    }
}

}  // namespace

std::shared_ptr<GuardBiwuMobaiPanel> GuardBiwuMobaiPanel::open() {
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    drawWorshipTiers(root);
    // The number sent is the tier drawn on that box, so these two lines and the box order in
    // drawWorshipTiers must change together.
    onTap(root, "1000Bt/btn_red", [] { scenekit::send([](SocketSender& s) { s.getChallengeWorship(2); }); });
    onTap(root, "100Bt/btn_red", [] { scenekit::send([](SocketSender& s) { s.getChallengeWorship(1); }); });
    onTap(root, "returnBt", [] { close(); });
    refreshBtn();
    return p;
}

// The champion is the first of the main data's list. Without one the name reads as the "none" text
// and the level is empty. The worships left can only read 1 or 0, as the data holds a flag and not
// a count.
void GuardBiwuMobaiPanel::drawChampion() {
    auto* root = layout.get();
    const auto* m = biwu().getBiwuMainData();
    const auto* champion = m && m->champion().list_size() > 0 ? &m->champion().list(0) : nullptr;
    const bool can = m && m->worship();
    label(root, "comment_1", text("panel_guard_biwu_mobai_comment_1"));
    label(root, "comment_2", text(can ? "panel_guard_biwu_mobai_comment_2" : "panel_guard_biwu_mobai_show_text_1"));
    label(root, "name_2", champion ? champion->name() : text("panel_guard_biwu_none"));
    label(root, "lv_2", champion ? std::to_string(champion->level()) : "");
    label(root, "num_2", std::to_string(can ? 1 : 0));
}

// Redraws the open dialog after a worship as well as at its opening: both tiers draw on the same
// flag, so they are enabled and disabled together.
void GuardBiwuMobaiPanel::refreshBtn() {
    ifOpen([](GuardBiwuMobaiPanel& s) {
        s.drawChampion();
        const auto* m = biwu().getBiwuMainData();
        const bool can = m && m->worship();
        screenpath::enable(s.layout.get(), "1000Bt/btn_red", can);
        screenpath::enable(s.layout.get(), "100Bt/btn_red", can);
    });
}

}  // namespace kh
