/*
 * Draws the arena's two lists through a single row list and sends the fights and sweeps tapped
 * there. topTen_ picks which of ArenaSystem's lists rows() returns, and counting, drawing,
 * scrolling and tapping all go through rows(), so a change of tab must set it before the list is
 * reset. drawStanding() sets ownRank_, which decides the buttons of the rows, so it runs before
 * they are drawn. The scroll row, the exchange flag and the player's score are static and can
 * outlive a panel. Fights and sweeps switch touch off before sending, and building the panel
 * switches it on again.
 */
#include "app/contests/screens/ArenaPanel.h"

#include <cmath>
#include <cstdlib>
#include <map>

#include "app/base/SCENE_SWITCH.h"
#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/base/ScreenPaths.h"
#include "app/base/ScreenRows.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/connection/IODefines.h"
#include "app/contests/screens/ArenaExchangePanel.h"
#include "app/kit/AudioManager.h"
#include "app/kit/GlobalSystem.h"
#include "app/models/PlayerOptData.h"
#include "platform/Places.h"
#include "app/ports/campaign/OilAttemptsOffer.h"
#include "app/ports/contests/ArenaLeft.h"
#include "app/ports/contests/ArenaShown.h"
#include "app/ports/fleet/LineUp.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/EventManager.h"
#include "app/tables/ArenaTables.h"
#include "app/tables/ShipTables.h"
#include "app/tables/VipTables.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"

namespace kh {

namespace {

using screenpath::label;
using screenpath::onTap;
using screenpath::show;
using screenpath::text;

constexpr int kArenaFight = 3;            // the battle controller's arena fights
constexpr int kSweepLevel = 90;           // the sweep without its VIP right
constexpr int kScoutableUidLength = 7;    // longer uids are players, shorter ones arena NPCs
// Added to the row height when the list is built, so rows stand 155 apart: 150 + 5.
constexpr float kRowGap = 5;

std::string arenaOwnUid() { return IODefines::instance().uid; }
int arenaVipLevel() { return PlayerOptData::instance().getViplevel(); }

// The name a row shows: the arena NPC's own name when the uid is one.
std::string arenaRowName(const msg::RankPlayer& p) {
    // The uid counts as an NPC id only if strtoll consumed all of it: "1001" is looked up, "10a1"
    // is not. The check for an empty uid is needed because an empty string also ends at '\0' and
    // would be looked up as 0.
    char* end = nullptr;
    const long long id = std::strtoll(p.uid().c_str(), &end, 10);
    if (end && *end == '\0' && !p.uid().empty())
        if (auto npc = ArenaNPCDataLib::getDataById(static_cast<int>(id)); npc && !npc->name.empty()) return text(npc->name);
    return p.name();
}

// A rank without a band counts as 0 honour and a VIP level without a row as 0 percent, so a gap in
// either table still gives a number.
int arenaRankHonour(int rank) {
    auto band = ArenaScoreDataLib::getDataById(rank);
    auto vip = ViplDataLib::getDataBylevel(arenaVipLevel());
    return ArenaPanel::honourOf(band ? band->honor : 0, vip ? vip->honour : 0);
}

// The ship table is asked first and the NPC table only when it has no such id, so a ship wins if
// both know the number. An id found in neither gives an empty name.
std::string arenaShipName(const std::string& id) {
    const int n = std::atoi(id.c_str());
    if (auto s = ShipDataLib::getShipDataById(n)) return text(s->name);
    if (auto s = NpcDataLib::getDataById(n)) return text(s->name);
    return std::string();
}

}  // namespace

// A smaller rank number is the better place. With the player at rank 50, a top-ten entry at rank 3
// can only be scouted, an entry at rank 40 of another type can be fought, and one at rank 60 can
// be fought and swept.
ArenaPanel::RowActions ArenaPanel::actionsOf(const ArenaSystem::Entry& e, int ownRank, const std::string& ownUid) {
    RowActions a;
    const auto& p = e.serverData;
    if (e.type == ArenaSystem::kTopTen && p.rank() < ownRank) {
        a.scout = true;  // a top-ten player above the player: scouting only
    } else {
        a.fight = true;
        a.fightCaption = e.type == ArenaSystem::kEnemy ? "panel_arena_fight_1" : "panel_arena_fight";
    }
    if (p.uid() == ownUid) {
        // The player's own row drops whatever was chosen above. Its fight button stays but gets
        // another caption, and drawRow() makes it open the line-up instead of a battle.
        a = RowActions{};
        a.fight = a.own = true;
        a.fightCaption = "ui_mainWorld_change";
    }
    a.sweep = !a.own && p.rank() > ownRank;
    return a;
}

int ArenaPanel::honourOf(int h, int p) {
    if (p == 0) return h;
    // The division is done in double so that ceil sees the fraction: 101 honour at 10 percent
    // gives 10.1, rounded up to 11, so 112 in all.
    return h + static_cast<int>(std::ceil(static_cast<double>(h) * p / 100.0));
}

std::shared_ptr<ArenaPanel> ArenaPanel::open() {
    // An open panel is returned as it is, without a new layout or new taps. On the top-ten tab
    // even the list is left alone.
    if (auto p = panel()) {
        // Open to open: the fight tab's rows again, scrolled; the tabs stay.
        if (!p->topTen_ && p->list_) {
            p->list_->reset();
            p->scrollToRow();
        }
        return p;
    }
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    onTap(root, "clise", [] {
        AudioManager::playBaseMusic();
        closePanelOnClick();
    });
    label(root, "top/title", text("panel_arena_txt_title"));
    label(root, "comment_til", text("panel_arena_txt_comment_til"));
    label(root, "top/btn_1/btn_name", text("panel_arena_fight"));
    label(root, "top/btn_3/btn_name", text("panel_arena_charge"));
    label(root, "top/btn_2/btn_name", text("panel_arena_btn_topten"));
    // The three tabs take the gold tab image when disabled: the disabled tab is the one shown.
    const std::string gold = GlobalSystem::translatePicResType("#tab_bar_btn_gold.png", true);
    for (const char* path : {"top/btn_1/btn", "top/btn_2/btn", "top/btn_3/btn"})
        if (auto b = std::dynamic_pointer_cast<engine::Button>(root->findPath(path)))
            b->loadTextures(b->normalImage(), b->pressedImage(), gold);
    // The callbacks live in the layout and the list, which the panel holds. A weak pointer avoids
    // a cycle that would keep the panel alive, and a late tap finds nothing to act on.
    std::weak_ptr<ArenaPanel> weak = p;
    onTap(root, "top/btn_1/btn", [weak] {
        if (auto s = weak.lock()) s->showTab(false);
    });
    onTap(root, "top/btn_2/btn", [weak] {
        if (auto s = weak.lock()) s->showTab(true);
    });
    onTap(root, "top/btn_3/btn", [] {
        if (isOpen()) ArenaDuiHuanPanel::open();
    });
    auto& arena = ArenaSystem::instance();
    // The standing comes before the list because drawRow() compares ranks with the ownRank_ set
    // here.
    p->drawStanding(arena.getRankData());
    auto count = [weak] {
        auto s = weak.lock();
        return s ? static_cast<int>(s->rows().size()) : 0;
    };
    p->list_ = screen::rowList(root, "huadong", kRow, kRowWidth, kRowHeight + kRowGap, count,
                               [weak](LayoutNode& row, int i) {
                                   if (auto s = weak.lock()) s->drawRow(row, i);
                               });
    // Must follow the creation of list_: without a list, showTab() only switches the tab buttons
    // and no row is built.
    p->showTab(false);
    // The flag is static, so it can be set before the panel exists. closePanel() clears it, so the
    // exchange opens on top once per request.
    if (openExchange_) ArenaDuiHuanPanel::open();
    // Undoes the touch lock that fight() and sweep() set before they send their request.
    SceneSystem::instance().setAllTouchEnable(true);
    // The curtain of a return from battle opens once the screen stands; the
    // list stands still by then.
    if (auto* e = engine::Engine::currentOrNull())
        e->scheduler().scheduleOnce(
            [](float) {
                dispatchGameEvent(EventDefines::SCENE_SWITCH{});
                if (isOpen()) dispatchGameEvent(ports::ArenaShown{});
            },
            0.5f);
    return p;
}

// This refers to the controller's own list, not a copy, so an entry that must outlast a change of
// that list has to be copied first.
const std::vector<ArenaSystem::Entry>& ArenaPanel::rows() const {
    static const std::vector<ArenaSystem::Entry> none;
    auto& arena = ArenaSystem::instance();
    return topTen_ ? arena.getTop10List() : arena.getItemList();
}

void ArenaPanel::showTab(bool topTen) {
    // Set before the reset below, since the count and row callbacks read it through rows().
    topTen_ = topTen;
    auto* root = layout.get();
    // The disabled tab is the one shown.
    for (auto [path, on] : {std::pair{"top/btn_1/btn", !topTen}, std::pair{"top/btn_2/btn", topTen}})
        if (auto b = std::dynamic_pointer_cast<engine::Button>(root->findPath(path))) b->setEnabled(!on);
    if (!list_) return;
    list_->reset();
    if (!topTen) scrollToRow();
}

void ArenaPanel::scrollToRow() {
    // Scroll rows 1 and 2 are already at the top of the list, so there is nothing to roll.
    if (!list_ || scrollRow_ <= 2) return;
    const int n = static_cast<int>(rows().size());
    if (n == 0) return;
    // The row before the scroll row comes to the top.
    list_->rollListByindexForHead(std::min(scrollRow_ - 2, n - 1));
}

void ArenaPanel::drawStanding(const msg::DseArenaData* data) {
    // Kept beyond the label: the rows choose their buttons by it, and fight() and sweep() send it
    // as the player's rank. Without data it is 0, like the other two figures.
    ownRank_ = data ? data->rank() : 0;
    auto* root = layout.get();
    label(root, "bottom/comment_1", text("panel_arena_txt_comment_1") + std::to_string(ownRank_));
    label(root, "bottom/comment_2", text("panel_arena_txt_comment_2") + " " + std::to_string(data ? data->score() : 0));
    label(root, "bottom/comment_3", text("panel_arena_txt_comment_3") + " " + std::to_string(data ? data->remaincount() : 0));
}

void ArenaPanel::drawRow(LayoutNode& row, int i) {
    const auto& all = rows();
    // The list numbers its rows from 1. The check also covers a list that has become shorter since
    // the rows were counted.
    if (i < 1 || i > static_cast<int>(all.size())) return;
    const auto& e = all[static_cast<std::size_t>(i - 1)];
    const auto& p = e.serverData;
    label(&row, "name_panel/level", text("banshuduiying_dengji") + ":" + std::to_string(p.level()));
    label(&row, "name_panel/name", arenaRowName(p));
    label(&row, "tet_rank", std::to_string(p.rank()));
    label(&row, "txt_score", text("panel_arena_score", {static_cast<long long>(p.score())}));
    label(&row, "txt_rongyu", text("panel_arena_rongyu", {static_cast<long long>(arenaRankHonour(p.rank()))}));
    for (int j = 0; j < 3; ++j) {
        const std::string slot = "ship_panel_" + std::to_string(j + 1);
        // A missing model is treated like the id "0": the slot is hidden and its name emptied. A
        // player with two ships therefore shows slots 1 and 2 only.
        const std::string id = j < p.modelid_size() ? p.modelid(j) : "0";
        show(&row, slot, id != "0");
        label(&row, slot + "/ship_name", id == "0" ? std::string() : arenaShipName(id));
        const bool bench = j < p.isreserveship_size() && p.isreserveship(j);
        label(&row, slot + "/bench", bench ? text("panel_marine_bench2") : std::string());
    }
    show(&row, "double", false);
    const auto rowIndex = static_cast<std::size_t>(i - 1);
    std::weak_ptr<ArenaPanel> weak = std::static_pointer_cast<ArenaPanel>(shared_from_this());
    // Builds the tap of a button from the method to run. It keeps the row's place rather than the
    // entry, so a tap acts on what the controller holds there at that moment, and does nothing if
    // the place no longer exists.
    auto act = [weak, rowIndex](void (ArenaPanel::*fn)(const ArenaSystem::Entry&)) {
        return [weak, rowIndex, fn] {
            auto s = weak.lock();
            if (!s || rowIndex >= s->rows().size()) return;
            // Copied because the method called may lead to a change of the controller's list,
            // which would leave a reference dangling.
            const ArenaSystem::Entry e = s->rows()[rowIndex];
            ((*s).*fn)(e);
        };
    };
    // On the fight tab the player's own row stands out in full colour among darkened ones. The
    // top-ten rows are set back to full colour further down.
    if (auto bg = row.findPath("bg")) bg->setColor(topTen_ || p.uid() != arenaOwnUid() ? engine::Color3B{128, 128, 128}
                                                                                        : engine::Color3B{255, 255, 255});
    // The top-ten tab offers scouting alone, so actionsOf() is not asked and the other two buttons
    // are hidden explicitly.
    if (topTen_) {
        show(&row, "btn_fight", false);
        show(&row, "btn_sweep", false);
        show(&row, "btn_look", true);
        label(&row, "btn_look/txt_name", text("panel_arena_txt_comment_4"));
        onTap(&row, "btn_look/btn_blue", act(&ArenaPanel::scout));
        if (auto bg = row.findPath("bg")) bg->setColor({255, 255, 255});
        return;
    }
    const auto a = actionsOf(e, ownRank_, arenaOwnUid());
    // The score for fight() is taken from the player's own row as it is drawn on the fight tab;
    // drawStanding() does not set it.
    if (a.own) ownScore_ = p.score();
    show(&row, "btn_fight", a.fight);
    show(&row, "btn_look", a.scout);
    show(&row, "btn_sweep", a.sweep);
    label(&row, "btn_fight/txt_name", a.fightCaption.empty() ? std::string() : text(a.fightCaption));
    label(&row, "btn_look/txt_name", text("panel_arena_txt_comment_4"));
    label(&row, "btn_sweep/txt_name", text("panel_arena_txt_comment_15", {5LL}));
    // The fight button moves down when the sweep button is shown too. Both positions are written,
    // so a redrawn row does not keep the earlier one.
    if (auto f = row.findPath("btn_fight")) f->setPositionY(a.sweep ? -30.0f : 2.0f);
    onTap(&row, "btn_look/btn_blue", act(&ArenaPanel::scout));
    onTap(&row, "btn_sweep/btn_blue", act(&ArenaPanel::sweep));
    if (a.own)
        onTap(&row, "btn_fight/btn_red", [] { places::open(ports::LineUp{.formation = true}); });
    else
        onTap(&row, "btn_fight/btn_red", act(&ArenaPanel::fight));
}

void ArenaPanel::fight(const ArenaSystem::Entry& e) {
    auto& arena = ArenaSystem::instance();
    // Checked before touch is switched off: with no fights left the player gets the offer and must
    // be able to tap it.
    if (arena.remaincount() <= 0) return places::open(ports::OilAttemptsOffer{.kind = 2});
    SceneSystem::instance().setAllTouchEnable(false);
    const auto& p = e.serverData;
    // Both sides' figures are stored before the request goes out, under the name the row showed,
    // so an NPC opponent keeps its table name.
    arena.setArena_value({arenaRowName(p), p.power(), p.camp(), p.rank(), ownRank_, p.score(), ownScore_, p.uid()});
    const int own = ownRank_;
    // The lambda holds its own copies of the opponent and the rank, so it does not depend on the
    // entry or the panel still being there.
    scenekit::send([p, own](SocketSender& s) { s.enterBattle(kArenaFight, p.uid(), p.rank(), own); });
}

void ArenaPanel::scout(const ArenaSystem::Entry& e) {
    const auto& p = e.serverData;
    // On the fight tab a uid of 7 characters or fewer gets a toast and one of 8 goes on to the
    // guard check. The top-ten tab skips the length test.
    if (!topTen_ && static_cast<int>(p.uid().size()) <= kScoutableUidLength)
        return reply::toast("panel_arena_txt_comment_5");
    GlobalSystem::checkPlayerGuard({p.uid(), p.level()});
}

void ArenaPanel::sweep(const ArenaSystem::Entry& e) {
    auto& arena = ArenaSystem::instance();
    auto vip = ViplDataLib::getDataBylevel(arenaVipLevel());
    const int level = scenekit::playerLevel();
    // Either condition is enough: a VIP row with the right, or level 90. A VIP level without a row
    // counts as not having the right.
    if (!(vip && vip->ArenaContinuousChallenge == 1) && level < kSweepLevel) {
        // Finds the lowest VIP level with the right, for the toast. 0 stands for none found yet,
        // so the table's order does not matter: rights at 8 and 5 give 5 either way.
        long long first = 0;
        for (const auto& [id, row] : ViplDataLib::getDataList())
            if (row->ArenaContinuousChallenge == 1 && id >= 1 && (first == 0 || id < first)) first = id;
        return reply::toast("panel_jjc_sweep_wind_1", {static_cast<long long>(kSweepLevel), first});
    }
    if (arena.remaincount() <= 0) return places::open(ports::OilAttemptsOffer{.kind = 2});
    SceneSystem::instance().setAllTouchEnable(false);
    const auto& p = e.serverData;
    // The target and the player's rank are left in the controller before the request is sent, the
    // sweep's counterpart to the arena value that fight() stores.
    arena.sweep_uid = p.uid();
    arena.sweep_rank = p.rank();
    arena.sweep_curRank = ownRank_;
    const int own = ownRank_;
    scenekit::send(
                   [p, own](SocketSender& s) { s.enterarenaSweepBattle(kArenaFight, p.uid(), p.rank(), own); });
}

void ArenaPanel::refres(const msg::DseArenaData& pkg) {
    ifOpen([&pkg](ArenaPanel& s) {
        // The standing goes first, because the rows redrawn next decide between fight, scout and
        // sweep by the new ownRank_. Nothing happens when the panel is closed.
        s.drawStanding(&pkg);
        if (s.list_) s.list_->updateCurrentItemsData();
    });
}

void ArenaPanel::Wind_Words(int res) {
    static const std::map<int, const char*> keys = {
        {0, "panel_arena_txt_comment_window_1"}, {1, "panel_arena_txt_comment_9"},
        {2, "panel_arena_txt_comment_10"},       {3, "panel_arena_txt_comment_11"},
        {4, "panel_PaperPanel_txt_windword_1"},  {5, "panel_arena_txt_comment_window_5"},
        {7, "panel_arena_txt_show_wind_7"},
    };
    if (auto it = keys.find(res); it != keys.end()) reply::toast(it->second);
}

engine::Node* ArenaPanel::getGuidestep() {
    auto p = panel();
    if (!p || !p->list_ || p->topTen_) return nullptr;
    const int n = static_cast<int>(p->rows().size());
    // With 10 rows this is 9 when the scroll row is the tenth, and 8 for any other scroll row.
    const int at = scrollRow_ == n ? n - 1 : n - 2;
    auto row = p->list_->getItemAt(at);
    if (!row) return nullptr;
    auto* node = dynamic_cast<LayoutRow*>(row.get());
    if (!node) return nullptr;
    auto fight = node->node().findPath("btn_fight");
    // The pointer does not own the button, so it must not be kept beyond the life of the row.
    return fight ? fight.get() : nullptr;
}

std::shared_ptr<engine::Sprite> ArenaPanel::getImgByQuality(int quality) {
    static const char* frames[] = {"panel_arena/The-small-white-box_03.png", "panel_arena/Small-green-box_03.png",
                                   "panel_arena/little-blue-box_03.png", "panel_arena/little-purple-box_03.png",
                                   "panel_arena/Small-orange-box_03.png"};
    // Keeps the index within the five frames: quality 1 takes the first and 5 the last, anything
    // else gets no image.
    if (quality < 1 || quality > 5) return nullptr;
    return scenekit::image(scenekit::uiPath() + frames[quality - 1]);
}

void ArenaPanel::closePanel() {
    list_.reset();
    // Cleared so that the next open() shows the arena alone unless the flag is set again. The
    // scroll row is not reset and still applies then.
    openExchange_ = false;
    ownRank_ = 0;
    ReplyScreen::closePanel();
    // Sent last, after the base class has done its own closing.
    dispatchGameEvent(ports::ArenaLeft{});
}

}  // namespace kh
