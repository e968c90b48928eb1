/*
 * Turns the state that the event systems hold into a GuildEventView (title, info lines, rows,
 * action buttons) for each guild and festival event screen. Every view() builds its view afresh
 * from the system's singleton, and what must outlast one redraw, such as an award text or the
 * chosen field, sits in the panel's own fields. render puts the title, lines and action buttons on
 * the layout and resets the list, which then fetches its rows through the callback given to
 * rowList. Taps mostly call the system's request methods; static methods such as showAward or
 * showResult store a result in the open panel and redraw it.
 */
#include "app/events/screens/GuildEventScreens.h"

#include <algorithm>

#include "app/base/ScreenPaths.h"
#include "app/base/ScreenRows.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/ActivityGHSYSystem.h"
#include "app/events/ActivityJTLBSystem.h"
#include "app/events/ActivityJXTZSystem.h"
#include "app/events/ActivityJZDHSystem.h"
#include "app/events/ActivityLYZZSystem.h"
#include "app/events/ActivitySJBSystem.h"
#include "app/events/ActivityTXZZSystem.h"
#include "app/events/ActivityZDYZSystem.h"
#include "app/events/ActivityZZCCSystem.h"
#include "app/events/RechargeEventKit.h"
#include "app/kit/DropNames.h"
#include "app/tables/CaptainTables.h"
#include "app/tables/ContestShopTables.h"
#include "app/tables/FestivalTables.h"
#include "app/tables/LotteryTables.h"
#include "app/tables/TableEngine.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "fleet.pb.h"

namespace kh {

namespace {

using reply::text;

std::string guildNum(long long n) { return std::to_string(n); }

// The action buttons' spacing along their row (the layout's).
constexpr float kActionSpacing = 220;

// A button node ("btn_act1", "btn") with its text, hidden when the row has no action.
void guildButton(const LayoutNode* root, const std::string& node, const GuildEventRow* row) {
    // A null row and a row with an empty action are treated alike: the button is hidden and its
    // tap unbound. The views rely on this, since many rows carry a tap even while their action is
    // empty, as a claimed guild pack does.
    const bool shown = row && !row->action.empty();
    screenpath::show(root, node, shown);
    screenpath::rebind(root, node + "/btn_red", shown ? row->tap : nullptr);
    if (shown) screenpath::label(root, node + "/txt_name", row->action);
}

// Takes two text keys, not finished texts; the chosen one is looked up here.
std::string guildYesNo(bool v, const char* yes, const char* no) { return text(v ? yes : no); }

// What a gift package holds, as the player reads it ("Gems x40, Speed-up (8 h) x1").
std::string guildGiftLine(int gift) { return dropsLine(rechargekit::giftDrops(gift).droplist()); }

}  // namespace

namespace guildscreen {


// The list keeps the callback, not a view, so rows follow whatever view the callback returns at
// that moment. A null view counts as an empty list. The returned pointer has to stay valid while
// one row is filled.
std::shared_ptr<List> rowList(LayoutNode* root, std::function<const GuildEventView*()> view) {
    return screen::rowList(
        root, "list", kRow, 640, 64,
        [view] {
            const auto* v = view();
            return v ? static_cast<int>(v->rows.size()) : 0;
        },
        [view](LayoutNode& row, int i) {
            // The view is fetched again for each row and may by now be null or shorter than when
            // the rows were counted, hence the check. Row indices run from 1, so row 1 reads
            // rows[0].
            const auto* v = view();
            if (!v || i < 1 || i > static_cast<int>(v->rows.size())) return;
            const auto& r = v->rows[static_cast<std::size_t>(i - 1)];
            screenpath::label(&row, "txt_name", r.name);
            screenpath::label(&row, "txt_state", r.state);
            // Called for rows without an action too, so a node that showed a button before has it
            // hidden and unbound.
            guildButton(&row, "btn", &r);
        });
}

// The rows are not written here: the list's reset makes it ask the rowList callback again, so the
// new view must already be what that callback returns. list may be null, and then just the labels
// and buttons are drawn.
void render(LayoutNode* root, const GuildEventView& view, List* list) {
    screenpath::label(root, "txt_title", view.title);
    std::string lines;
    // The line break goes before a line, and only once some text has been gathered. Empty lines at
    // the start therefore vanish, while a later one leaves a blank line: {"", "B"} gives "B",
    // {"A", "", "B"} gives "A", a blank line and "B".
    for (const auto& l : view.lines) lines += (lines.empty() ? "" : "\n") + l;
    screenpath::label(root, "txt_info", lines);
    // Up to three buttons stand where the layout puts them; four share the
    // row at the same spacing, centred.
    const int shown = std::min(kActions, static_cast<int>(view.actions.size()));
    // With four buttons the first stands at -220 * 3 / 2 = -330, followed by -110, 110 and 330.
    // With three or fewer the places are -220, 0 and 220, so a single button stands at the left,
    // not in the middle.
    const float first = shown > 3 ? -kActionSpacing * static_cast<float>(shown - 1) / 2 : -kActionSpacing;
    for (int n = 1; n <= kActions; ++n) {
        const std::string node = "btn_act" + std::to_string(n);
        // Set on every render, because a screen can go from four buttons back to fewer and the
        // nodes would otherwise keep the places of the wider row.
        if (auto b = root->findPath(node)) b->setPositionX(first + kActionSpacing * static_cast<float>(n - 1));
        // Buttons past the view's last action get a null row, which hides what an earlier view
        // left there. Actions beyond kActions are not drawn.
        guildButton(root, node, n <= shown ? &view.actions[static_cast<std::size_t>(n - 1)] : nullptr);
    }
    if (list) list->reset();
}

// Counts from 1, in the order of the view's actions. The pointer is borrowed from the layout and
// must not be kept beyond it. There is no check here whether render has hidden the button; a null
// root or a path that is not found gives nullptr.
engine::Node* actionButton(const LayoutNode* root, int n) {
    return root ? root->findPath("btn_act" + std::to_string(n) + "/btn_red").get() : nullptr;
}

}  // namespace guildscreen

// ---- flower giving

void ActivityGHSYPanel::showAward(int flower, bool ten) {
    // Reads the drops from the system, so its dropList has to hold the new award before this is
    // called. For flower 3 given ten times, the text is the award label followed by "3 x10: " and
    // the drops.
    ifOpen([&](ActivityGHSYPanel& p) {
        const auto& c = ActivityGHSYSystem::instance();
        p.award = text("panel_ActivityGHSY_award") + " " + guildNum(flower) + (ten ? " x10: " : ": ") +
                  kh::dropsLine(c.dropList.droplist());
        p.redraw();
    });
}

// The award line stays in the panel, so it survives later redraws until the next showAward
// replaces it.
GuildEventView ActivityGHSYPanel::view() const {
    GuildEventView v;
    v.title = text("panel_ActivityGHSY_title");
    auto& c = ActivityGHSYSystem::instance();
    v.lines = {text("panel_ActivityGHSY_free") + " " + guildNum(c.freeTimes),
               text("panel_ActivityGHSY_score") + " " + guildNum(c.score) + "   " + text("panel_ActivityGHSY_rank") +
                   " " + guildNum(c.rank),
               award};
    // A player without a name is listed by uid. The ranking rows have no action and thus show no
    // button.
    for (const auto& r : c.rankList)
        v.rows.push_back({r.name().empty() ? r.uid() : r.name(), guildNum(r.score()), "", nullptr});
    // Both buttons send the same first argument; the flag alone tells one flower from ten. The
    // costs shown are those at the time the view was built and are not part of the request.
    v.actions = {{"", "", text("panel_ActivityGHSY_give_one") + " (" + guildNum(c.CostOneTime()) + ")",
                  [] { ActivityGHSYSystem::instance().sendFlower(1, false); }},
                 {"", "", text("panel_ActivityGHSY_give_ten") + " (" + guildNum(c.CostTenTimes()) + ")",
                  [] { ActivityGHSYSystem::instance().sendFlower(1, true); }}};
    return v;
}

// ---- captain exchange

namespace {
// A captain of the exchange by the captain table's name (its number where the table has no row).
std::string exchangeCaptain(int id) {
    if (std::string name = captainName(id); !name.empty()) return name;
    return text("panel_ActivityJZDH_captain") + " " + guildNum(id);
}
}  // namespace

// The variant for a result without a captain to name; showResult below adds the captain from the
// reply. Both overwrite the same result line.
void ActivityJZDHPanel::showMMZMResult() {
    ifOpen([](ActivityJZDHPanel& p) {
        p.result = text("panel_ActivityJZDH_done");
        p.redraw();
    });
}

void ActivityJZDHPanel::CleanJGTab() {
    // Clears the picks without a redraw, so the screen itself changes with the next one.
    ifOpen([](ActivityJZDHPanel& p) { p.picked.clear(); });
}

void ActivityJZDHPanel::showResult(const msg::DseCaptainExchange& pkg) {
    ifOpen([&](ActivityJZDHPanel& p) {
        p.result = text("panel_ActivityJZDH_done") + " " + exchangeCaptain(pkg.rightid());
        p.redraw();
    });
}

// The rows follow the order of the system's CaptainList, and the result line is empty until an
// exchange has reported something.
GuildEventView ActivityJZDHPanel::view() const {
    GuildEventView v;
    v.title = text("panel_shipyard_shipbuild_txt_new_name_12");
    auto& c = ActivityJZDHSystem::instance();
    v.lines = {text("panel_ActivityJZDH_free") + " " + guildNum(c.free_reset) + "   " +
                   text("panel_ActivityJZDH_discount") + " " + guildNum(c.discount_count),
               result};
    // Each captain on offer with the pieces it is made of, which the exchange takes.
    for (int id : c.CaptainList) {
        const auto captain = CaptainDataLib::getDataBtId(id);
        // The price stays empty when the table has no such captain or names no piece for it; the
        // row and its exchange button are shown all the same.
        const std::string price = captain && captain->pieceId != 0 ? dropLine(12, captain->pieceId, captain->pieceNum) : "";
        // The id is captured by value, since the tap runs long after this loop has ended.
        v.rows.push_back({exchangeCaptain(id), price, text("panel_ActivityJZDH_exchange"),
                          [id] { ActivityJZDHSystem::instance().MMZMSocket(ActivityJZDHSystem::kExchange, id); }});
    }
    v.actions = {{"", "", text("panel_ActivityJZDH_refresh"), [] { ActivityJZDHSystem::instance().updateMMZM(); }},
                 {"", "", text("panel_ActivityJZDH_pieces"), [] { ActivityJZDHSystem::instance().MMJGSocket({}, true); }}};
    return v;
}

// ---- guild pack

GuildEventView ActivityJTLBPanel::view() const {
    GuildEventView v;
    v.title = text("panel_jtlb_title");
    auto& c = ActivityJTLBSystem::instance();
    // Until the data reply is there, the screen has its title and nothing else; reading the lists
    // below needs the reply.
    if (!c.pkgData.has()) return v;
    // Joins the two lists so that a pack both bought and rewarded gets a single row. Buy list {3,
    // 1} and reward list {1, 2} give {3, 1, 2}, which the sort below turns into {1, 2, 3}.
    std::vector<int> ids(c.pkgData->buy_list().begin(), c.pkgData->buy_list().end());
    for (int id : c.pkgData->reward_list())
        if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    std::ranges::sort(ids);
    // Above the rows, what each pack holds (its gift of the guild packs' table), which its claim gives.
    for (int id : ids)
        if (const auto row = legionPackDataLib::getItemById(id))
            v.lines.push_back(text("panel_jtlb_pack") + " " + guildNum(id) + ": " + guildGiftLine(row->giftID));
    // The general description stands in when there are no packs, or when none of them has a row in
    // the table.
    if (v.lines.empty()) v.lines = {text("panel_jtlb_desc")};
    for (int id : ids) {
        // Whether a pack is claimed is asked of the system, not worked out from the list its id
        // came from. A claimed pack gets an empty action, which hides its button although the tap
        // is set.
        const bool claimed = c.isLingQu(id);
        v.rows.push_back({text("panel_jtlb_pack") + " " + guildNum(id),
                          claimed ? text("panel_jtlb_claimed") : text("panel_jtlb_bought"),
                          claimed ? "" : text("panel_jtlb_claim"), [id] { ActivityJTLBSystem::instance().GetGift(id); }});
    }
    return v;
}

// ---- limit challenge

namespace {

// A row of the day: its table's description (the kind of row when no table
// row describes it) after the day, and what follows it (its progress, its price).
std::string jxtzName(int day, const std::string& described, const char* kind, const std::string& more = "") {
    // described is finished text from a table, whereas kind is a text key that is looked up when
    // described is empty. more is added after a space, so an empty one leaves no trailing blank.
    const std::string name = text("ActivityJXTZPanel_day_row", {guildNum(day), described.empty() ? text(kind) : described});
    return more.empty() ? name : name + " " + more;
}

// How far the player stands towards a target, at most the target.
std::string jxtzProgress(int at, int target) {
    // Progress 12 towards target 10 is passed as 10 and 10, so the row never reads as more than
    // full.
    return text("ActivityJXTZPanel_progress", {guildNum(std::min(at, target)), guildNum(target)});
}

// The line below a row's name: what it brings, and what follows (Taken once
// taken, the offers left).
std::string jxtzState(const std::string& gift, const std::string& after) {
    // The two spaces appear only between two parts that both have text; with one part empty the
    // other stands alone.
    return gift.empty() || after.empty() ? gift + after : gift + "  " + after;
}

}  // namespace

// Per day: its login reward (claim 2), the finished tasks (claim 3 with the
// task), the special offers (claim 4 with the item) and the daily recharge
// rewards (claim 5 with the reward). Each row reads what its table row
// describes and, for a task or a recharge, how far the player stands towards
// its target, for an offer its price; the line below what it brings. A claim
// is offered once the target is met.
GuildEventView ActivityJXTZPanel::view() const {
    GuildEventView v;
    v.title = text("ActivityJXTZPanel_name");
    auto& c = ActivityJXTZSystem::instance();
    // Makes the tap for every kind of row below. The three numbers are copied into the returned
    // function because it runs after view() has returned.
    const auto claim = [](int opcode, int day, int id) { return [opcode, day, id] { ActivityJXTZSystem::instance().getAward(opcode, day, id); }; };
    const std::string taken = text("ActivityJXTZPanel_claimed");
    for (const auto& d : c.pkgData) {
        const int day = d.daynum();
        if (d.has_login()) {
            JiXianTiaoZhanDLDataLib::Ptr login;
            // This table is searched by its day field, as the reply gives a day and no row id. The
            // loop does not stop at a match, so with several rows for one day the last one counts.
            for (const auto& [id, row] : JiXianTiaoZhanDLDataLib::getDataList())
                if (row && row->day == day) login = row;
            const bool got = d.hasbeengetloginreward();
            // The login claim is identified by its day alone, so its id is 0.
            v.rows.push_back({jxtzName(day, login ? login->discribe : "", "ActivityJXTZPanel_login"),
                              jxtzState(login ? guildGiftLine(login->giftid) : "", got ? taken : ""),
                              got ? "" : text("ActivityJXTZPanel_claim"), claim(2, day, 0)});
        }
        // A task or a recharge reward: its target met and not taken, it is claimed.
        const auto towards = [&](const auto& row, const char* kind, int at, bool got, int opcode, int id) {
            // The target comes from the table and the progress from the reply. With target 5,
            // progress 3 shows no button; 5 or 7 shows the claim, and a reward already taken shows
            // none whatever the progress.
            const int target = row ? row->value : 0;
            v.rows.push_back({jxtzName(day, row ? row->discribe : "", kind, jxtzProgress(at, target)),
                              jxtzState(row ? guildGiftLine(row->giftid) : "", got ? taken : ""),
                              got || at < target ? "" : text("ActivityJXTZPanel_claim"), claim(opcode, day, id)});
        };
        // Progress belongs to the group, not to the single task: a group at 5 with targets 3, 5
        // and 10 offers the first two claims and shows 5 of 10 on the third.
        for (const auto& group : d.day_taskdata())
            for (const auto& t : group.taskdata())
                towards(JiXianTiaoZhanTZDataLib::getDataById(t.id()), "ActivityJXTZPanel_task", group.progress(), t.hasbeenget(), 3,
                        t.id());
        for (const auto& o : d.specialofferdata()) {
            // An offer with no times left keeps its row but loses its button. While some are left,
            // the button names the new price, or just says buy when the table has no row to take a
            // price from.
            const auto row = JiXianTiaoZhanXGDataLib::getDataById(o.itemid());
            // The price the offer takes is on its button, the price it replaces after its name.
            v.rows.push_back({jxtzName(day, row ? row->discribe : "", "ActivityJXTZPanel_offer",
                                       row ? text("ActivityJXTZPanel_was", {guildNum(row->oldPrice)}) : ""),
                              jxtzState(row ? guildGiftLine(row->giftid) : "", text("ActivityJXTZPanel_left", {guildNum(o.times())})),
                              o.times() <= 0 ? ""
                              : row          ? text("ActivityJXTZPanel_buy_for", {guildNum(row->newPrice)})
                                             : text("ActivityJXTZPanel_buy"),
                              claim(4, day, o.itemid())});
        }
        // All recharge rewards of a day are measured against the same recharge_num, so one
        // recharge can open several claims at once.
        for (const auto& r : d.daily_recharge_data())
            towards(JiXianTiaoZhanCZDataLib::getDataById(r.reward_id()), "ActivityJXTZPanel_daily", d.recharge_num(), r.hasbeenget(),
                    5, r.reward_id());
    }
    return v;
}

// ---- plane fly

GuildEventView ActivityLYZZPanel::view() const {
    GuildEventView v;
    v.title = text("panel_Activity_lyzz_title");
    auto& c = ActivityLYZZSystem::instance();
    v.lines = {text("panel_Activity_lyzz_need") + " " + guildNum(c.getGem()),
               text("panel_Activity_lyzz_plane") + " " + guildNum(c.getPlaneId()),
               guildYesNo(c.isRecharged, "panel_Activity_lyzz_recharged", "panel_Activity_lyzz_not_recharged")};
    // Three states: received adds a closing line and has no button, recharged but not received has
    // the receive button, and not recharged has neither. Received is tested first because a player
    // who has received may still count as recharged.
    if (c.isReceived)
        v.lines.push_back(text("panel_Activity_lyzz_received"));
    else if (c.isRecharged)
        v.actions = {{"", "", text("panel_Activity_lyzz_receive"), [] { ActivityLYZZSystem::instance().requestReceive(); }}};
    return v;
}

// ---- battlefield aid

void ZhanDiYuanZhuPanel::select(int f) {
    ifOpen([f](ZhanDiYuanZhuPanel& p) {
        // The field counts from 0 here, so the clamp ends at kFields - 1. The ranking panel below
        // counts its field from 1.
        p.field = std::clamp(f, 0, ActivityZDYZSystem::kFields - 1);
        p.redraw();
    });
}

void ZhanDiYuanZhuPanel::playYuanZhuEffect(int kind) {
    ifOpen([kind](ZhanDiYuanZhuPanel& p) {
        p.effect = kind;
        p.redraw();
    });
}

GuildEventView ZhanDiYuanZhuPanel::view() const {
    GuildEventView v;
    v.title = text("panel_ActivityZDYZ_title");
    auto& c = ActivityZDYZSystem::instance();
    // A local copy lets the taps capture the field by value instead of the panel, so a tap acts on
    // the field that was shown when its view was built and does not depend on the panel's
    // lifetime.
    const int shown = field;
    v.lines = {text("panel_ActivityZDYZ_free") + " " + guildNum(c.freeTimes1) + " / " + guildNum(c.freeTimes10) +
                   " / " + guildNum(c.freeTimes50),
               text("panel_ActivityZDYZ_field") + " " + guildNum(shown + 1) + ": " + ActivityZDYZSystem::getFieldTypeName(shown + 1)};
    // A field's row claims what its score allows, or else switches to it.
    for (int f = 1; f <= ActivityZDYZSystem::kFields; ++f) {
        // Two ways of counting meet in this loop: names, progress, ranks and getAwardTimes take f
        // from 1, while requestAward and selectField take it from 0. The third field is f = 3 for
        // its score and 2 in its requests.
        const int times = c.getAwardTimes(f);
        // A negative progress is shown as 0.
        GuildEventRow row{ActivityZDYZSystem::getFieldTypeName(f),
                          text("panel_ActivityZDYZ_score") + " " + guildNum(std::max(c.yuanzhuProgress[f], 0)) + "  " +
                              text("panel_ActivityZDYZ_rank") + " " + guildNum(c.rank[f]),
                          "", nullptr};
        // Claiming comes before switching: while a field has awards waiting, its row offers the
        // claim and cannot be used to select it. The field already shown, with nothing to claim,
        // has no button.
        if (times > 0) {
            row.action = text("panel_ActivityZDYZ_claim") + " x" + guildNum(times);
            row.tap = [f] { ActivityZDYZSystem::instance().requestAward(f - 1); };
        } else if (f - 1 != shown) {
            row.action = text("panel_ActivityZDYZ_select");
            row.tap = [f] { ActivityZDYZSystem::instance().selectField(f - 1); };
        }
        v.rows.push_back(std::move(row));
    }
    // An extra row after the fields, for the ranking of the shown field. Its request counts the
    // field from 0, unlike the name beside it.
    v.rows.push_back({text("panel_ActivityZDYZ_ranklist"), ActivityZDYZSystem::getFieldTypeName(shown + 1),
                      text("panel_ActivityZDYZ_ranklist"), [shown] { ActivityZDYZSystem::instance().requestRankList(shown); }});
    // The three aids differ in the second argument, 0 to 2; the first is the shown field, counted
    // from 0.
    v.actions = {{"", "", text("panel_ActivityZDYZ_aid_1"), [shown] { ActivityZDYZSystem::instance().sendAid(shown, 0); }},
                 {"", "", text("panel_ActivityZDYZ_aid_2"), [shown] { ActivityZDYZSystem::instance().sendAid(shown, 1); }},
                 {"", "", text("panel_ActivityZDYZ_aid_3"), [shown] { ActivityZDYZSystem::instance().sendAid(shown, 2); }}};
    return v;
}

std::shared_ptr<ZhanDiYuanZhuRankPanel> ZhanDiYuanZhuRankPanel::open(int f) {
    auto p = new_();
    if (p) {
        // view() uses the field as an index into rank and rankList without a check of its own, so
        // it is brought into 1 to kFields here, before the redraw.
        p->field = std::clamp(f, 1, ActivityZDYZSystem::kFields);
        p->redraw();
    }
    return p;
}

GuildEventView ZhanDiYuanZhuRankPanel::view() const {
    GuildEventView v;
    v.title = text("panel_ActivityZDYZ_ranklist") + " " + ActivityZDYZSystem::getFieldTypeName(field);
    auto& c = ActivityZDYZSystem::instance();
    v.lines = {text("panel_ActivityZDYZ_rank") + " " + guildNum(c.rank[static_cast<std::size_t>(field)])};
    // Places are counted from the order of the list, so it must arrive sorted; players with equal
    // scores get different places.
    int place = 0;
    for (const auto& r : c.rankList[static_cast<std::size_t>(field)])
        v.rows.push_back({guildNum(++place) + ". " + r.name(), guildNum(r.score()), "", nullptr});
    return v;
}

// ---- lantern teams

GuildEventView ActivityTXZZPanel::view() const {
    GuildEventView v;
    v.title = text("panel_ActivityTXZZ_title");
    auto& c = ActivityTXZZSystem::instance();
    v.lines = {text("panel_ActivityTXZZ_sweet") + " " + guildNum(c.scoreSweet) + "   " +
                   text("panel_ActivityTXZZ_salty") + " " + guildNum(c.scoreSalty),
               c.team == 0 ? text("panel_ActivityTXZZ_choose")
                            : text(c.team == 1 ? "panel_ActivityTXZZ_sweet" : "panel_ActivityTXZZ_salty")};
    // The two team buttons are there while no team is chosen (0). Team 1 is sweet, and any other
    // value is shown as salty.
    if (c.team == 0)
        v.actions = {{"", "", text("panel_ActivityTXZZ_sweet"), [] { ActivityTXZZSystem::instance().select(1); }},
                     {"", "", text("panel_ActivityTXZZ_salty"), [] { ActivityTXZZSystem::instance().select(2); }}};
    // Comes after the assignment above, which would replace it. The tasks button is thus the third
    // action before a team is chosen and the first afterwards, which matters to whoever looks it
    // up by number.
    v.actions.push_back({"", "", text("panel_ActivityTXZZ_tasks"), [] { ActivityTXZZSystem::instance().getTaskInfo(); }});
    return v;
}

void ActivityTXZZTaskPanel::showAwards() {
    ifOpen([](ActivityTXZZTaskPanel& p) {
        // The system's dropList must be filled before this call; the text is then kept in the
        // panel across redraws.
        const auto& c = ActivityTXZZSystem::instance();
        p.award = kh::dropsLine(c.dropList.droplist());
        p.redraw();
    });
}

GuildEventView ActivityTXZZTaskPanel::view() const {
    GuildEventView v;
    v.title = text("panel_ActivityTXZZ_tasks");
    auto& c = ActivityTXZZSystem::instance();
    v.lines = {text("panel_ActivityTXZZ_score") + " " + guildNum(c.score), award};
    // A task without a table row is listed by its id, with 0 as its maximum. Task rows show
    // progress and have no button.
    for (const auto& [id, t] : c.scoreList) {
        const auto row = lanternfestivalDataLib::getItemById(id);
        v.rows.push_back({row ? row->desc : guildNum(id),
                          guildNum(t.score) + " / " + guildNum(row ? row->scoremax : 0), "", nullptr});
    }
    for (const auto& [id, a] : c.awardList) {
        const auto row = lanternfestivalawardDataLib::getItemById(id);
        const int need = row ? row->score : 0;
        // Reaching the needed score exactly is enough: with need 50, a score of 49 shows no button
        // and 50 shows the claim. A received award shows its claimed text instead.
        const bool ready = !a.received && c.score >= need;
        v.rows.push_back({text("panel_ActivityTXZZ_award") + " " + guildNum(need),
                          a.received ? text("panel_ActivityTXZZ_claimed") : "", ready ? text("panel_ActivityTXZZ_claim") : "",
                          [id = id] { ActivityTXZZSystem::instance().getAward(id); }});
    }
    return v;
}

// ---- guild donation reward

void ActivityZZCCPanel::ShowItem() {
    // Fills the second info line, which is empty until then.
    ifOpen([](ActivityZZCCPanel& p) {
        p.shownItem = text("panel_zzcc_taken");
        p.redraw();
    });
}

GuildEventView ActivityZZCCPanel::view() const {
    GuildEventView v;
    v.title = text("panel_zzcc_title");
    auto& c = ActivityZZCCSystem::instance();
    if (!c.pkgData.has()) return v;
    const auto& d = *c.pkgData;
    v.lines = {text("panel_zzcc_today") + " " + guildNum(d.today_donate()), shownItem};
    // The claim is offered while rewarded is 0; any other value replaces the button with the taken
    // line.
    if (d.rewarded() == 0)
        v.actions = {{"", "", text("panel_zzcc_claim"), [] { ActivityZZCCSystem::instance().GetGift(); }}};
    else
        v.lines.push_back(text("panel_zzcc_taken"));
    return v;
}

// ---- world cup

namespace {

// The name of side 1 (home) or 2 (visitors) of a match.
std::string worldCupSide(const msg::GuessingData& m, int side) { return side == 2 ? m.visiting_team() : m.home_team(); }

// Searches by match id, which need not equal the position in matchData, and skips empty entries.
// The pointer leads into the system's data, so use it at once and do not keep it across a new
// reply.
const msg::GuessingData* worldCupMatch(int match) {
    for (const auto& m : ActivitySJBSystem::instance().matchData)
        if (m && m->match_id() == match) return &*m;
    return nullptr;
}

}  // namespace

// Per match: the score and the side the player cheers for; a match not yet
// decided and not cheered offers a cheer, which asks for the side (the screen's
// buttons then name the two teams); a match won by the side the player cheered
// for offers the cheer's reward until it is taken.
GuildEventView WorldCupPanel::view() const {
    GuildEventView v;
    v.title = text("panel_ActivitrSJB_title");
    auto& c = ActivitySJBSystem::instance();
    if (c.all_data.has())
        v.lines = {text("panel_ActivitrSJB_score") + " " + guildNum(c.all_data->world_cup_data().score())};
    // Entries are read from index 1. The index serves the lookup alone; requests carry the match's
    // own id.
    for (int i = 1; i <= ActivitySJBSystem::kMatches; ++i) {
        const auto& m = c.matchData[static_cast<std::size_t>(i)];
        if (!m) continue;
        const int match = m->match_id();
        std::string state = guildNum(m->home_team_score()) + " : " + guildNum(m->visiting_team_score());
        // A cheered match keeps naming the cheered side even when it is decided, so the "over"
        // text appears just for matches the player did not cheer for. Side 0 means none and must
        // be excluded before worldCupSide, which would return the home team for it.
        if (m->cheer_team() != 0) state += "   " + text("panel_ActivitrSJB_cheering", {worldCupSide(*m, m->cheer_team())});
        else if (m->win_team() != 0) state += "   " + text("panel_ActivitrSJB_over");
        if (m->cheer_reward_hasbeenget()) state += "   " + text("panel_ActivitrSJB_taken");
        GuildEventRow row{m->home_team() + " - " + m->visiting_team(), state, "", nullptr};
        if (m->cheer_team() == 0 && m->win_team() == 0) {
            row.action = text("panel_ActivitrSJB_cheer");
            row.tap = [match] {
                // Sends nothing yet: it notes the match in the system and redraws, and the code
                // after the loop then adds the two team buttons.
                ActivitySJBSystem::instance().choosing = match;
                refresh();
            };
        } else if (m->cheer_team() != 0 && m->cheer_team() == m->win_team() && !m->cheer_reward_hasbeenget()) {
            row.action = text("panel_ActivitrSJB_take");
            row.tap = [match] {
                auto& sjb = ActivitySJBSystem::instance();
                // Keeps the score from before the request, so that cheerSuccess can tell from the
                // answer how many points the reward brought.
                sjb.takeSent = std::make_pair(match, sjb.all_data->world_cup_data().score());
                sjb.send(3, match);
            };
        }
        v.rows.push_back(std::move(row));
    }
    const auto* picked = c.choosing != 0 ? worldCupMatch(c.choosing) : nullptr;
    // The match is looked up again on each build; if it is gone or has been cheered for meanwhile,
    // the team buttons are left out even though choosing is still set.
    if (picked && picked->cheer_team() == 0) {
        v.lines.push_back(text("panel_ActivitrSJB_pick", {picked->home_team(), picked->visiting_team()}));
        for (int side = 1; side <= 2; ++side)
            v.actions.push_back({"", "", worldCupSide(*picked, side), [match = picked->match_id(), side] {
                                     auto& sjb = ActivitySJBSystem::instance();
                                     // Ends the choice before the request goes out, so the next
                                     // redraw drops the team buttons. The match and side are noted
                                     // for cheerSuccess to compare with the answer.
                                     sjb.choosing = 0;
                                     sjb.cheerSent = std::make_pair(match, side);
                                     sjb.send(1, match, side);
                                 }});
    }
    // Added last, so it is the first action normally and the third while a side is being picked.
    v.actions.push_back({"", "", text("panel_ActivitrSJB_reward"), [] { WorldCuP_RewardPanel::new_(); }});
    return v;
}

// Despite its name it also reports refusals: it compares what was sent with the data now held, so
// the system must have stored the answer first. The exchange empties each note, so a request is
// judged once and a call with nothing pending just refreshes. If side 2 of match 7 was sent, a
// cheer_team of 2 there gives the success message and 0 the refusal.
void WorldCupPanel::cheerSuccess() {
    auto& c = ActivitySJBSystem::instance();
    if (const auto sent = std::exchange(c.cheerSent, std::nullopt)) {
        const auto* m = worldCupMatch(sent->first);
        if (m && m->cheer_team() == sent->second)
            reply::toast("panel_ActivitrSJB_cheered", {worldCupSide(*m, sent->second), m->home_team(), m->visiting_team()});
        else
            reply::toast("panel_ActivitrSJB_cheer_refused");
    }
    // A reward is given when the answer shows it taken and the points it brought.
    if (const auto sent = std::exchange(c.takeSent, std::nullopt)) {
        const auto* m = worldCupMatch(sent->first);
        // With 120 points noted at the tap and 150 now, 30 were gained. Without a gain the reward
        // is reported as refused, even if the match is marked as taken.
        const int gained = c.all_data->world_cup_data().score() - sent->second;
        if (m && m->cheer_reward_hasbeenget() && gained > 0)
            reply::toast("panel_ActivitrSJB_took", {guildNum(gained)});
        else
            reply::toast("panel_ActivitrSJB_take_refused");
    }
    // Runs whatever the outcome, so the rows show the new data after a refusal as well.
    refresh();
}

// Lists the items of the world cup data by id with how often each was bought. The rows have no
// buttons, and before the data has come there is just the title.
GuildEventView WorldCuP_RewardPanel::view() const {
    GuildEventView v;
    v.title = text("panel_ActivitrSJB_reward");
    auto& c = ActivitySJBSystem::instance();
    if (!c.all_data.has()) return v;
    for (const auto& it : c.all_data->world_cup_data().item_data())
        v.rows.push_back({guildNum(it.id()), guildNum(it.buy_times()), "", nullptr});
    return v;
}

}  // namespace kh
