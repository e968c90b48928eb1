/*
 * Fills the draw events' screens with figures, ranking lines and prizes, and ties their buttons to
 * the event systems. A tap runs a system's method through drawCall; results come back through the
 * panels' static methods, which mostly store values on an open panel and redraw it. Several panels
 * are seeded from their system on opening, so values that came earlier still show. The layouts
 * have a fixed number of text slots, so longer lists are cut or merged, and unused slots are
 * blanked in the lists filled here.
 */
#include "app/events/screens/EventDrawScreens.h"

#include <algorithm>

#include "app/base/ScreenPaths.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/EventDrawSupport.h"
#include "app/events/LegendaryDrawSystems.h"
#include "app/events/LuckGirlSystem.h"
#include "app/events/TokenDrawSystems.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/kit/DropNames.h"
#include "app/tables/LotteryTables.h"
#include "app/tables/PaperPartTables.h"
#include "app/tables/TableEngine.h"
#include "engine/Button.h"
#include "engine/Label.h"

namespace kh {

namespace drawscreen {

// A drop the tables cannot name falls back to a text with its id, so the line never starts blank
// for want of a table row.
std::string dropLine(const msg::DropData& d) {
    std::string name;
    name = library::DataTables::instance().displayItem(d.type(), d.id(), d.count()).name;
    if (name.empty()) name = reply::text("panel_event_draw_item", {static_cast<long long>(d.id())});
    return name + " x" + std::to_string(d.count());
}

// A list that fits is shown drop by drop, in order, with repeats left apart. Only a longer one is
// merged by type and id, and if it is still too long its last line tells how many prizes are not
// listed.
std::vector<std::string> dropLines(const msg::DropList& drops) {
    std::vector<std::string> lines;
    if (drops.droplist_size() <= kResultLines) {
        for (const auto& d : drops.droplist()) lines.push_back(dropLine(d));
        return lines;
    }
    std::vector<msg::DropData> prizes;
    for (const auto& d : drops.droplist()) {
        // Type and id together make the same prize, since an id alone may recur under another
        // type. Counts add up at the first place the prize appeared: x3 and later x5 become one
        // x8.
        auto same = std::find_if(prizes.begin(), prizes.end(),
                                 [&d](const msg::DropData& p) { return p.type() == d.type() && p.id() == d.id(); });
        if (same == prizes.end()) prizes.push_back(d);
        else same->set_count(same->count() + d.count());
    }
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        // The last slot is given up for the remainder only when the merged list still overflows.
        // If kResultLines were 10, 12 prizes would give nine lines and then "3 more" (12 - 9),
        // while exactly 10 would all be listed.
        if (prizes.size() > static_cast<std::size_t>(kResultLines) && i + 1 == static_cast<std::size_t>(kResultLines)) {
            lines.push_back(reply::text("panel_event_draw_more", {static_cast<long long>(prizes.size() - i)}));
            break;
        }
        lines.push_back(dropLine(prizes[i]));
    }
    return lines;
}

// The name is that of a button group: its caption sits at txt_name and its touch area at btn_red.
// The layout must keep both children, and SetTenBtnTouch and SetOnceBtnTouch rely on the same
// btn_red path.
void setButton(LayoutNode* root, const std::string& name, const std::string& caption, std::function<void()> fn) {
    screenpath::show(root, name, true);
    screenpath::label(root, name + "/txt_name", caption);
    screenpath::rebind(root, name + "/btn_red", std::move(fn));
}

}  // namespace drawscreen

namespace {

long long drawNum(int v) { return static_cast<long long>(v); }

// Places are counted from the order of the list, starting at 1, and not read from the rows, so the
// list must already be sorted by rank.
template <class Row>
std::vector<std::string> drawRankLines(const std::vector<Row>& rows) {
    std::vector<std::string> out;
    int i = 0;
    for (const auto& r : rows) {
        ++i;
        out.push_back(reply::text("panel_event_draw_rank_row", {drawNum(i), r.name(), drawNum(r.score())}));
    }
    return out;
}

template <class Sys>
Sys* drawSys() {
    return &Sys::instance();
}

// A tap that runs an operation of the controller, when it is there.
template <class Sys, class... Args>
std::function<void()> drawCall(void (Sys::*fn)(Args...), Args... args) {
    // The arguments are copied into the tap, while the system is looked up when the tap runs. Args
    // is deduced from both the method and the values, so the types must agree exactly: a long
    // passed for an int parameter does not compile.
    return [fn, args...] {
        if (auto* s = drawSys<Sys>()) (s->*fn)(args...);
    };
}

}  // namespace

// ---- legendary captain and legendary warship draws ----

namespace {
// Ties each legendary panel to its system and title, so both share one template. The general form
// has no body, so a further panel without its own specialization fails to compile.
template <class Self>
struct LegendaryDrawFace;
template <>
struct LegendaryDrawFace<ActivityCQJZPanel> {
    using System = ActivityCQJZSystem;
    static constexpr const char* kTitle = "ActivityCQJZ_main_title";
};
template <>
struct LegendaryDrawFace<ActivityCQZJPanel> {
    using System = ActivityCQZJSystem;
    static constexpr const char* kTitle = "ActivityCQZJ_main_title";
};
}  // namespace

// Self picks the system at compile time. All three buttons call the same draw() and differ only in
// the kind they pass.
template <class Self, class Reply>
std::shared_ptr<Self> LegendaryDrawPanel<Self, Reply>::open() {
    using System = typename LegendaryDrawFace<Self>::System;
    return Self::openDraw(LegendaryDrawFace<Self>::kTitle,
                          {
                              {"btn_one", "panel_event_draw_one", drawCall(&System::draw, int{System::kOne})},
                              {"btn_ten", "panel_event_draw_ten", drawCall(&System::draw, int{System::kTen})},
                              {"btn_free", "panel_event_draw_free", drawCall(&System::draw, int{System::kFree})},
                          });
}

template <class Self, class Reply>
void LegendaryDrawPanel<Self, Reply>::update() {
    // The draw's reply refreshes the screen; the frame its draw raised goes with it.
    reply::endWait(reply::Wait::NoImage);
    if (auto p = Self::panel()) p->redraw();
}

// With the screen closed nothing is counted and no prizes are shown.
template <class Self, class Reply>
void LegendaryDrawPanel<Self, Reply>::ShowTeXiao(const msg::DropList& drops) {
    auto p = Self::panel();
    if (!p) return;
    ++p->effects;
    LegendaryDrawEffect::showDrops("panel_event_draw_result", drops);
}

template <class Self, class Reply>
void LegendaryDrawPanel<Self, Reply>::redraw() {
    using Face = LegendaryDrawFace<Self>;
    const auto* sys = drawSys<typename Face::System>();
    const Reply* pkg = sys ? sys->pkg() : nullptr;
    // Before the first reply there is nothing to draw, and the lines keep their present text.
    if (!pkg) return;
    this->line(1, reply::text("panel_event_draw_score", {drawNum(pkg->score())}));
    this->line(2, reply::text("panel_event_draw_free_left", {drawNum(pkg->free_explore_count())}));
    this->line(3, reply::text("panel_event_draw_my_rank", {drawNum(pkg->rank())}));
    std::vector<std::string> rows;
    int i = 0;
    for (const auto& r : pkg->rank_list())
        rows.push_back(reply::text("panel_event_draw_rank_row", {drawNum(++i), r.name(), drawNum(r.score())}));
    this->rankRows(rows);
}

// The template's bodies are in this source file, so other files can link to them only through
// these two instantiations. A new panel of this kind needs its own line here.
template class LegendaryDrawPanel<ActivityCQJZPanel, msg::DseLegendaryCaptainOp>;
template class LegendaryDrawPanel<ActivityCQZJPanel, msg::DseLegendaryShipOp>;

// ---- the lucky goddess ----

namespace {
// A winner whose entry carries no drop gets a text with the name alone, so the list keeps one line
// per entry.
std::vector<std::string> luckGirlWinnerLines(const std::vector<msg::LuckyGoddnessData>& list) {
    std::vector<std::string> out;
    for (const auto& w : list)
        out.push_back(w.has_drop() ? reply::text("panel_luckgirl_winner", {w.name(), drawscreen::dropLine(w.drop())})
                                   : reply::text("panel_luckgirl_txt_comment_29", {w.name()}));
    return out;
}
}  // namespace

std::shared_ptr<LuckGirlPanel> LuckGirlPanel::open() {
    return openDraw("panel_yy_activite_title_8",
                    {
                                {"btn_one", "panel_luckgirl_draw_one", drawCall(&LuckGirlSystem::CostTen, 1)},
                                {"btn_ten", "panel_luckgirl_draw_ten", drawCall(&LuckGirlSystem::CostTen, 10)},
                                {"btn_free", "panel_luckgirl_free_token", drawCall(&LuckGirlSystem::freeButton)},
                                {"btn_fifty", "panel_luckgirl_buy_one", drawCall(&LuckGirlSystem::buyLuckGirlItem, 1)},
                                {"btn_extra", "panel_luckgirl_points", drawCall(&LuckGirlSystem::requestRewardData)},
                    },
                    [](LuckGirlPanel& p) {
                        // Without a stored reply the panel keeps its initial pool and winners;
                        // RefreshCash() and addToList() fill them in later.
                        const auto* s = drawSys<LuckGirlSystem>();
                        if (!s || !s->getPkgData()) return;
                        p.pool = s->getPkgData()->poolnum();
                        p.winners = luckGirlWinnerLines({s->getPkgData()->data().begin(), s->getPkgData()->data().end()});
                    });
}

// The pool and the winners come from the panel's own fields, the tokens, prices and last draw from
// the system. A change in the system therefore needs only a redraw, while a new pool or winner
// list must first be stored on the panel.
void LuckGirlPanel::redraw() {
    line(1, reply::text("panel_luckgirl_pool", {drawNum(pool)}));
    line(2, reply::text("panel_luckgirl_tokens", {drawNum(LuckGirlSystem::getNvShenLingCount())}));
    const auto* s = drawSys<LuckGirlSystem>();
    // An empty string is written when there is no draw yet, which clears the line. After a draw of
    // ten only the first prize shows here.
    line(3, s && s->reallist.droplist_size() > 0
                ? reply::text("panel_luckgirl_last_draw", {drawscreen::dropLine(s->reallist.droplist(0))})
                : std::string());
    line(4, reply::text("panel_luckgirl_price", {LuckGirlSystem::getOneGem(), LuckGirlSystem::getTenGem()}));
    screenpath::label(layout.get(), "btn_free/txt_name",
                      reply::text(s && s->freeDrawReady() ? "panel_luckgirl_free_draw" : "panel_luckgirl_free_token"));
    screenpath::label(layout.get(), "txt_rank_title", reply::text("panel_luckgirl_winners"));
    // Runs over all the slots and not just the winners, so a shorter list blanks the names left
    // from a longer one. Slots count from 1 and the vector from 0.
    for (int i = 1; i <= drawscreen::kRankRows; ++i)
        screenpath::label(layout.get(), "txt_rank_" + std::to_string(i),
                          i <= static_cast<int>(winners.size()) ? winners[static_cast<std::size_t>(i - 1)] : "");
}

void LuckGirlPanel::RefreshCash(int pool) {
    ifOpen([pool](LuckGirlPanel& p) {
        p.pool = pool;
        p.redraw();
    });
}

void LuckGirlPanel::addToList(const std::vector<msg::LuckyGoddnessData>& list) {
    ifOpen([&list](LuckGirlPanel& p) {
        p.winners = luckGirlWinnerLines(list);
        p.redraw();
    });
}

void LuckGirlPanel::notEnoughCount(int times) {
    reply::toast("panel_luckgirl_not_enough", {static_cast<long long>(times)});
}

// The flag is kept even if the node is missing or is no button; the cast then gives null and only
// the enabling is skipped.
void LuckGirlPanel::SetTenBtnTouch(bool on) {
    ifOpen([on](LuckGirlPanel& p) {
        p.tenTouch = on;
        if (auto b = std::dynamic_pointer_cast<engine::Button>(p.layout->findPath("btn_ten/btn_red"))) b->setEnabled(on);
    });
}

void LuckGirlPanel::SetOnceBtnTouch(bool on) {
    ifOpen([on](LuckGirlPanel& p) {
        p.onceTouch = on;
        if (auto b = std::dynamic_pointer_cast<engine::Button>(p.layout->findPath("btn_one/btn_red"))) b->setEnabled(on);
    });
}

namespace {
// The wheel's end: the buttons come back and the drawn prizes show.
void luckGirlWheelEnd(bool ten) {
    // Both buttons come back whichever draw ended, since either wheel may have locked the two. The
    // result screen reads the system's reallist, so that list must hold the finished draw by now.
    // The redraw comes last, after CashFresh(), to show the figures as they stand at the end.
    LuckGirlPanel::SetTenBtnTouch(true);
    LuckGirlPanel::SetOnceBtnTouch(true);
    LuckGirlPanel::ifOpen([](LuckGirlPanel& p) { p.isCanFresh = true; });
    if (auto* s = drawSys<LuckGirlSystem>()) {
        LuckGirlResultPanel::showDrops(ten ? "panel_luckgirl_result_ten" : "panel_luckgirl_result_one", s->reallist);
        s->CashFresh();
    }
    LuckGirlPanel::updateCount();
}
}  // namespace

// If the panel was closed while the wheel turned, the whole ending is skipped, the result screen
// included.
void LuckGirlPanel::MoveToStart() {
    if (isOpen()) luckGirlWheelEnd(false);
}
void LuckGirlPanel::OpenTenStart() {
    if (isOpen()) luckGirlWheelEnd(true);
}

void LuckGirlPanel::updateCount() {
    ifOpen([](LuckGirlPanel& p) { p.redraw(); });
}
void LuckGirlPanel::freshOne() { updateCount(); }

void LuckGirlPanel::Wind_Words(int code, int count, const std::string& value) {
    reply::toast(reply::codeKey("panel_luckgirl_wind_", code), {static_cast<long long>(count), value});
}

void LuckGirlPanel::SecondFresh() { updateCount(); }

namespace {
// The point rewards in the order of the table (their ids are the claims' indices).
std::vector<LadyLuckDataLib::Ptr> goddessRewards() {
    // Rows without data are dropped here, so the callers can use each pointer without a test.
    std::vector<LadyLuckDataLib::Ptr> out;
    for (const auto& [id, row] : LadyLuckDataLib::getList())
        if (row) out.push_back(row);
    return out;
}

// A linear search through the claimed ids; a reward counts as claimed once its table id is in
// rewardlist.
bool goddessClaimed(const LuckGirlSystem& s, int id) {
    return std::find(s.rewardlist.begin(), s.rewardlist.end(), id) != s.rewardlist.end();
}
}  // namespace

std::shared_ptr<LuckgirlRewardPanel> LuckgirlRewardPanel::open() {
    return openDraw("panel_luckgirl_points", {{"btn_one", "panel_luckgirl_claim", [] {
                                                   auto* s = drawSys<LuckGirlSystem>();
                                                   if (!s) return;
                                                   // One tap claims one reward, the first in table
                                                   // order that is unclaimed and within reach. With
                                                   // needs of 10, 30 and 60, 40 points and the first
                                                   // claimed, it asks for the 30 one. The flag tells
                                                   // the two endings apart: if 30 is claimed as well,
                                                   // 60 sets it and the toast speaks of missing points.
                                                   bool waiting = false;
                                                   for (const auto& r : goddessRewards()) {
                                                       if (goddessClaimed(*s, r->id)) continue;
                                                       if (s->points >= r->lotterycount) return s->requestReward(r->id);
                                                       waiting = true;
                                                   }
                                                   // None is ready: some still want points, or every one is claimed.
                                                   reply::toast(waiting ? "panel_luckgirl_reward_res_1" : "panel_luckgirl_wind_1005");
                                               }}});
}

void LuckgirlRewardPanel::update() {
    ifOpen([](LuckgirlRewardPanel& p) { p.redraw(); });
}

void LuckgirlRewardPanel::redraw() {
    const auto* s = drawSys<LuckGirlSystem>();
    if (!s) return;
    line(1, reply::text("panel_luckgirl_my_points", {drawNum(s->points)}));
    int at = 2;
    for (const auto& r : goddessRewards()) {
        if (at > drawscreen::kLines) break;
        const std::string prize = dropLine(r->type, r->item, r->count);
        const long long need = r->lotterycount;
        if (goddessClaimed(*s, r->id)) line(at, reply::text("panel_luckgirl_reward_taken", {need, prize}));
        else if (s->points >= need) line(at, reply::text("panel_luckgirl_reward_open", {need, prize}));
        else line(at, reply::text("panel_luckgirl_reward_locked", {need, prize, need - s->points}));
        ++at;
    }
}

// The toast is shown for success as well as failure. Only a success asks for the reward data
// again, since this reply does not itself change the claimed list.
void LuckgirlRewardPanel::wind(int res) {
    reply::toastCode("panel_luckgirl_reward_res_", res);
    if (res == 0) LuckGirlSystem::instance().requestRewardData();
}

// ---- the ghost-ship treasure ----

std::shared_ptr<TanbaoPanel> TanbaoPanel::open() {
    return openDraw("panel_yy_activite_title_4",
                    {
                                {"btn_one", "panel_tanbao_one", drawCall(&TanbaoSystem::OnceTanbao)},
                                {"btn_ten", "panel_tanbao_ten", drawCall(&TanbaoSystem::TenTanbao)},
                                {"btn_fifty", "panel_tanbao_fifty", drawCall(&TanbaoSystem::FiftyTanbao)},
                                {"btn_free", "panel_tanbao_free", drawCall(&TanbaoSystem::GetFreeTanbao)},
                    },
                    [](TanbaoPanel& p) {
                        // Takes over what setValue() left in the system while the screen was
                        // closed.
                        if (const auto* s = drawSys<TanbaoSystem>()) {
                            p.canfree = s->canfree;
                            p.tokens = s->tokens;
                        }
                    });
}

// The free button is hidden, not just disabled, once the free draw is used. The tokens and the
// free state come from the panel, the ranking straight from the system.
void TanbaoPanel::redraw() {
    line(1, reply::text("panel_tanbao_tokens", {drawNum(tokens)}));
    line(2, reply::text(canfree ? "panel_tanbao_free_ready" : "panel_tanbao_free_used"));
    screenpath::show(layout.get(), "btn_free", canfree);
    if (const auto* s = drawSys<TanbaoSystem>()) rankRows(drawRankLines(s->getRankData()));
}

void TanbaoPanel::setValue(bool canfree, int totalcount) {
    ifOpen([&](TanbaoPanel& p) {
        p.canfree = canfree;
        p.tokens = totalcount;
        p.redraw();
    });
    // The values also wait for a screen the rank list has yet to open.
    if (auto* s = drawSys<TanbaoSystem>()) {
        // Written whether or not the panel is open, so open() and getTanbaoLingCount() find the
        // latest values.
        s->canfree = canfree;
        s->tokens = totalcount;
    }
}

// An open panel's count wins, because draws and purchases adjust it at once; the system's count
// serves while the screen is closed.
int TanbaoPanel::getTanbaoLingCount() {
    auto p = panel();
    if (p) return p->tokens;
    const auto* s = drawSys<TanbaoSystem>();
    return s ? s->tokens : 0;
}

void TanbaoPanel::RefreshRankList() {
    ifOpen([](TanbaoPanel& p) { p.redraw(); });
}

void TanbaoPanel::wind_word(const msg::DseGhostShip& pkg) {
    if (pkg.res() != 0) return reply::toastCode("panel_tanbao_res_", pkg.res());
    // The number of drops stands for the tokens spent: ten drops take ten tokens off, and the
    // count stops at 0. It also picks the box: one drop opens the single box, any other number the
    // box for ten, so a draw of fifty uses that one too.
    const int n = pkg.droplist().droplist_size();
    ifOpen([n](TanbaoPanel& p) {
        p.tokens = std::max(0, p.tokens - n);
        p.redraw();
    });
    if (auto* s = drawSys<TanbaoSystem>()) {
        if (n == 1)
            s->OpenOneBox(pkg.droplist());
        else
            s->OpenTenBox(pkg.droplist());
    }
}

// A free draw spends no token, so it only ends the free state and opens the single box.
void TanbaoPanel::wind_word_for_get(const msg::DseGhostShip& pkg) {
    if (pkg.res() != 0) return reply::toastCode("panel_tanbao_res_", pkg.res());
    ifOpen([](TanbaoPanel& p) {
        p.canfree = false;
        p.redraw();
    });
    if (auto* s = drawSys<TanbaoSystem>()) s->OpenOneBox(pkg.droplist());
}

void TanbaoPanel::wind_word_for_buy(const msg::DseBuyGhostShip& pkg) {
    if (pkg.res() != 0) return reply::toastCode("panel_tanbao_buy_res_", pkg.res());
    // Maps the purchase type to the tokens bought: 1 gives 1, 2 gives 10 and 4 gives 50. Another
    // type adds none, so a new pack size must be entered here to show up.
    const int n = pkg.type() == 1 ? 1 : pkg.type() == 2 ? 10 : pkg.type() == 4 ? 50 : 0;
    ifOpen([n](TanbaoPanel& p) {
        p.tokens += n;
        p.redraw();
    });
}

// ---- the gold leader ----

std::shared_ptr<JinPaiLingXiuPanel> JinPaiLingXiuPanel::open() {
    return openDraw("btn_jinpailingxiu",
                    {
                                {"btn_one", "panel_jinpailingxiu_one", drawCall(&JinPaiLingXiuSystem::OnceTanbao)},
                                {"btn_ten", "panel_jinpailingxiu_ten", drawCall(&JinPaiLingXiuSystem::TenTanbao)},
                                {"btn_fifty", "panel_jinpailingxiu_fifty", drawCall(&JinPaiLingXiuSystem::FiftyTanbao)},
                                {"btn_free", "panel_jinpailingxiu_free", drawCall(&JinPaiLingXiuSystem::GetFreeTanbao)},
                    },
                    [](JinPaiLingXiuPanel& p) {
                        // The reply may not have come yet; the panel then keeps its initial time
                        // and points.
                        if (const auto* s = drawSys<JinPaiLingXiuSystem>(); s && s->PkgData()) {
                            p.lasttime = s->PkgData()->lasttime();
                            p.point = s->PkgData()->point();
                        }
                    });
}

// The model lives in the system, so it can be set before the panel opens and stays when it closes.
// getTanbaoLingCount() depends on it.
void JinPaiLingXiuPanel::setModel(int id) {
    if (auto* s = drawSys<JinPaiLingXiuSystem>()) s->model = id;
}
int JinPaiLingXiuPanel::getModel() {
    const auto* s = drawSys<JinPaiLingXiuSystem>();
    return s ? s->model : JinPaiLingXiuSystem::kEntry;
}

// Stores without drawing; the new figures show at the next Refresh().
void JinPaiLingXiuPanel::setValue(int lasttime, int point) {
    ifOpen([=](JinPaiLingXiuPanel& p) {
        p.lasttime = lasttime;
        p.point = point;
    });
}

// The item counted is named by the first parameter of the current model's entry, so the same panel
// counts another item when the model changes.
int JinPaiLingXiuPanel::getTanbaoLingCount() {
    return drawevent::bagCount(static_cast<int>(drawevent::para(getModel(), 1)));
}

void JinPaiLingXiuPanel::Refresh() {
    ifOpen([](JinPaiLingXiuPanel& p) { p.redraw(); });
}

void JinPaiLingXiuPanel::redraw() {
    line(1, reply::text("panel_jinpailingxiu_points", {drawNum(point)}));
    line(2, reply::text("panel_jinpailingxiu_orders", {drawNum(getTanbaoLingCount())}));
    line(3, reply::text(lasttime == 0 ? "panel_jinpailingxiu_free_used" : "panel_jinpailingxiu_free_ready"));
    if (const auto* s = drawSys<JinPaiLingXiuSystem>()) rankRows(drawRankLines(s->getRankData()));
}

// The prizes open through the ghost-ship treasure's system, so a change to its boxes changes this
// event's as well.
void JinPaiLingXiuPanel::OpenOne(const msg::DseGoldLeaderExplore& pkg) {
    if (auto* s = drawSys<TanbaoSystem>()) s->OpenOneBox(pkg.items());
}
void JinPaiLingXiuPanel::OpenTen(const msg::DseGoldLeaderExplore& pkg) {
    if (auto* s = drawSys<TanbaoSystem>()) s->OpenTenBox(pkg.items());
}

// ---- the limited warship ----

std::shared_ptr<XianshizhanjianPanel> XianshizhanjianPanel::open() {
    return openDraw("panel_yy_activite_title_5",
                    {
                                {"btn_one", "panel_xianshi_blue", drawCall(&XianshizhanjianSystem::blueClicked)},
                                {"btn_ten", "panel_xianshi_red", drawCall(&XianshizhanjianSystem::redClicked)},
                                {"btn_free", "panel_xianshi_auto", drawCall(&XianshizhanjianSystem::AutoChouJiang)},
                    },
                    [](XianshizhanjianPanel& p) {
                        // Copies the four values setValue() would bring, so the first figures do
                        // not wait for another reply.
                        if (const auto* s = drawSys<XianshizhanjianSystem>()) {
                            p.rank = s->rank;
                            p.totalscore = s->totalscore;
                            p.freetimes = s->freetimes;
                            p.lastfreetime = s->lastfreetime;
                        }
                    });
}

void XianshizhanjianPanel::setValue(int rank, int totalscore, int freetimes, int lastfreetime) {
    ifOpen([=](XianshizhanjianPanel& p) {
        p.rank = rank;
        p.totalscore = totalscore;
        p.freetimes = freetimes;
        p.lastfreetime = lastfreetime;
        p.redraw();
    });
}

void XianshizhanjianPanel::RefreshRankList() {
    ifOpen([](XianshizhanjianPanel& p) { p.redraw(); });
}

void XianshizhanjianPanel::redraw() {
    line(1, reply::text("panel_event_draw_score", {drawNum(totalscore)}));
    line(2, reply::text("panel_event_draw_my_rank", {drawNum(rank)}));
    const auto* s = drawSys<XianshizhanjianSystem>();
    // The system works out the free draws afresh at each redraw, which lets secondFresh() show one
    // that has just come due. The panel's stored freetimes stands in only without a system.
    line(3, reply::text("panel_event_draw_free_left", {drawNum(s ? s->freeDraws() : freetimes)}));
    if (s) rankRows(drawRankLines(s->getRankData()));
}

// Success is silent here; only a refusal is told.
void XianshizhanjianPanel::wind_word(const msg::DseLimitShip& pkg) {
    if (pkg.res() != 0) reply::toastCode("panel_xianshi_res_", pkg.res());
}

void XianshizhanjianPanel::secondFresh() {
    ifOpen([](XianshizhanjianPanel& p) { p.redraw(); });
}

namespace {
// A drawn blueprint as the blueprint table names it.
std::string xianshiPaperName(int id) {
    // A blueprint missing from the table, or listed without a name, gets a general text, so a
    // result line is not left blank.
    const auto row = PaperDataLib::getDataByPaperId(id);
    return row && !row->name.empty() ? row->name : reply::text("panel_xianshi_paper_unnamed");
}

std::vector<std::string> xianshiPaperLines(const msg::DseLimitShip& pkg) {
    std::vector<std::string> out;
    for (int i = 0; i < pkg.paperlist_size(); ++i) out.push_back(xianshiPaperName(pkg.paperlist(i)));
    return out;
}
}  // namespace

std::shared_ptr<XianshizhanjianShipGet> XianshizhanjianShipGet::open(const msg::DseLimitShip& pkg) {
    // The blueprint drawn and the score the draw brought, as update() redraws them.
    auto lines = xianshiPaperLines(pkg);
    // Keeps exactly one blueprint line. With several drawn the rest are dropped, and with none an
    // empty line is added, so the score is always the second line, where update() writes it.
    lines.resize(1);
    lines.push_back(reply::text("panel_event_draw_score", {drawNum(pkg.score())}));
    return show("panel_event_draw_result", lines);
}

// Writes from the panel's stored fields, so setValue() and SetPaperId() must come first.
void XianshizhanjianShipGet::update() {
    ifOpen([](XianshizhanjianShipGet& p) {
        screenpath::label(p.layout.get(), "txt_item_1", xianshiPaperName(p.paperId));
        screenpath::label(p.layout.get(), "txt_item_2", reply::text("panel_event_draw_score", {drawNum(p.score)}));
    });
}

// Only the score is kept of the three values, and nothing is redrawn until update().
void XianshizhanjianShipGet::setValue(int score_, int, int) { score = score_; }
void XianshizhanjianShipGet::SetPaperId(int paper, int piece) {
    paperId = paper;
    pieceId = piece;
}

std::shared_ptr<ShopSpyHavTenForXianshiPanel> ShopSpyHavTenForXianshiPanel::open(const msg::DseLimitShip& pkg) {
    return show("panel_event_draw_result", xianshiPaperLines(pkg));
}

// Goes through all the result slots, so those beyond the ids are blanked and no name from an
// earlier draw remains.
void ShopSpyHavTenForXianshiPanel::RefreshPanel() {
    ifOpen([](ShopSpyHavTenForXianshiPanel& p) {
        for (int i = 1; i <= drawscreen::kResultLines; ++i)
            screenpath::label(p.layout.get(), "txt_item_" + std::to_string(i),
                              i <= static_cast<int>(p.ids.size())
                                  ? xianshiPaperName(p.ids[static_cast<std::size_t>(i - 1)])
                                  : "");
    });
}

void ShopSpyHavTenForXianshiPanel::RefreshItemCount() { RefreshPanel(); }

// Every result is told, 0 included, so the texts need an entry for success too.
void XianshiSpyPanel::LimitShipWind(const msg::DseLimitShipBuyItem& pkg) {
    reply::toastCode("panel_xianshi_buy_res_", pkg.res());
}

}  // namespace kh
