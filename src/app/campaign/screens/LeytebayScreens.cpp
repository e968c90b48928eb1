/*
 * Builds the chapter, stage, reward and ranking panels from layouts and fills them with what
 * LeytebaySystem or a server reply holds. A tap on a stage asks the server for that stage's data,
 * and a tap on a mission the player may fight sends the battle request. Ids nest in decimal:
 * chapter * 10 + stage names a stage, and that * 100 + mission names a mission. Panel callbacks
 * hold weak pointers and lock them on use, and lists read the panel's fields through them, so
 * fields must be set before a list is reset.
 */
#include "app/campaign/screens/LeytebayScreens.h"
#include "app/base/SceneKit.h"

#include "app/campaign/LeytebaySystem.h"
#include "app/campaign/PveCommon.h"
#include "app/requests/SocketSender.h"
#include "app/tables/CruiseTaskTables.h"
#include "app/models/PlayerOptData.h"
#include "app/campaign/screens/PveScreenKit.h"

namespace kh {

using pvescreen::ll;

namespace {

LeytebaySystem& planes() { return LeytebaySystem::instance(); }


// Fills one row for the mission, reward and ranking lists alike. An empty button text hides the
// button, which is how the rows without an action are made.
void bindRow(LayoutNode& row, const std::string& name, const std::string& text, const std::string& button) {
    pvescreen::label(&row, "txt_name", name);
    pvescreen::label(&row, "txt_desc", text);
    pvescreen::show(&row, "btn_red", !button.empty());
    pvescreen::label(&row, "btn_red/txt_name", button);
}

}  // namespace

// ---- chapters ----

std::shared_ptr<LeytebayMainPanel> LeytebayMainPanel::open() {
    // A screen already open is reused, so its handlers are not attached twice and the chapter the
    // player paged to is kept.
    if (auto open = redrawOpen()) return open;
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->chapter = planes().getCurrMapIndex();
    // The handlers live in the panel's own layout; a shared pointer in them would make the panel
    // keep itself alive.
    std::weak_ptr<LeytebayMainPanel> weak = p;
    for (int stage = 1; stage <= LeytebaySystem::getStageCount(); ++stage)
        pvescreen::onTap(p->layout.get(), "stage_" + std::to_string(stage) + "/btn", [weak, stage] {
            auto self = weak.lock();
            auto& s = planes();
            if (!self) return;
            // Chapter 3, stage 2 gives 32. The stage must stay a single digit, since the stage
            // panel's title splits the id again with / 10 and % 10.
            const int chapterStage = self->chapter * 10 + stage;
            // Raised before the request is sent, so it already stands whenever the answer is
            // handled.
            s.openStagePanelFlag = true;
            s.requestChapterInfo(chapterStage);
        });
    pvescreen::onTap(p->layout.get(), "btn_prev/btn_red", [weak] {
        if (auto self = weak.lock(); self && self->chapter > 1) {
            --self->chapter;
            self->redraw();
        }
    });
    pvescreen::onTap(p->layout.get(), "btn_next/btn_red", [weak] {
        // The bound is the number of chapters, not the player's progress: chapters still ahead can
        // be looked at, and redraw() shows their stages locked.
        if (auto self = weak.lock(); self && self->chapter < LeytebaySystem::getChapterCount()) {
            ++self->chapter;
            self->redraw();
        }
    });
    pvescreen::onTap(p->layout.get(), "btn_award/btn_red", [] {
        if (planes().canGetReward) planes().requestGetAward();
    });
    pvescreen::onTap(p->layout.get(), "btn_reset/btn_red", [] {
        planes().requestReset();
    });
    // The plane stages' ranking (type 19): its reply opens the ranking screen.
    pvescreen::onTap(p->layout.get(), "btn_rank/btn_red", [] { scenekit::send([](SocketSender& ss) { ss.GetRankList(19); }); });
    p->redraw();
    return p;
}

// Reads all values afresh from the system and only sets texts and visibility, so it can run any
// number of times on the same layout.
void LeytebayMainPanel::redraw() {
    auto& s = planes();
    auto* root = layout.get();
    pvescreen::label(root, "txt_title", pvescreen::text("Leytebay_txt_chapter", {ll(chapter)}));
    pvescreen::label(root, "txt_stars", pvescreen::text("Leytebay_txt_stars", {ll(s.getChapterStarCount(chapter))}));
    pvescreen::label(root, "txt_attack", pvescreen::text("Leytebay_txt_attacks", {ll(s.attackcnt)}));
    pvescreen::label(root, "txt_reset", pvescreen::text("Leytebay_txt_resets", {ll(s.freeResetsLeft())}));
    const int open = s.getCurrStageIndex(chapter);
    for (int stage = 1; stage <= LeytebaySystem::getStageCount(); ++stage) {
        const std::string g = "stage_" + std::to_string(stage);
        pvescreen::label(root, g + "/txt_name", pvescreen::text("Leytebay_txt_stage", {ll(chapter), ll(stage)}));
        // The 30 is fixed text, equal to ten missions of 3 stars; it does not follow
        // getMissionCount().
        pvescreen::label(root, g + "/txt_star", std::to_string(s.getStageStarCount(chapter, stage)) + "/30");
        // With current chapter 3 and open stage 2, chapter 2 has no locks, chapter 3 locks stages
        // 3 and up, and chapter 4 is locked whole.
        pvescreen::show(root, g + "/lock", chapter > s.getCurrMapIndex() || (chapter == s.getCurrMapIndex() && stage > open));
    }
    pvescreen::show(root, "btn_award/flag", s.canGetReward && s.maxStage > 0);
    // The node name doubles as the end of the text key: btn_prev takes Leytebay_btn_prev. Renaming
    // a node in the layout therefore means renaming its text too.
    for (const char* b : {"btn_prev", "btn_next", "btn_award", "btn_reset", "btn_rank"})
        pvescreen::label(root, std::string(b) + "/txt_name", pvescreen::text(std::string("Leytebay_") + b));
}

void LeytebayMainPanel::refresh() {
    ifOpen([](LeytebayMainPanel& p) { p.redraw(); });
}

// The open flag is kept in the system, not in the panel, so it has to be lowered here before the
// base class does the closing.
void LeytebayMainPanel::closePanel() {
    planes().OpenChapterPanel = false;
    ReplyScreen::closePanel();
}

// ---- missions ----

std::shared_ptr<LeytebayStagePanel> LeytebayStagePanel::open(int chapterStageId, int) {
    // An open panel is pointed at the new stage before it is redrawn; its list callbacks read
    // chapterStageId from the panel and need no rebuilding.
    if (auto open = panel()) {
        open->chapterStageId = chapterStageId;
        open->redraw();
        return open;
    }
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->chapterStageId = chapterStageId;
    std::weak_ptr<LeytebayStagePanel> weak = p;
    screen::onTap(p->layout.get(), "btn_ok/btn_red", [] { close(); });
    p->list_ = pvescreen::rowList(
        p->layout.get(), "list", kRow, 880, 90, [] { return LeytebaySystem::getMissionCount(); },
        [weak](LayoutNode& row, int m) {
            auto self = weak.lock();
            auto& s = planes();
            if (!self) return;
            // Rows count from 1: stage id 32 and row 5 give mission 3205.
            const int id = self->chapterStageId * 100 + m;
            auto table = leyteBayStageDataLib::get(id);
            std::string stars = "-";
            auto it = s.stageInfo.find(self->chapterStageId);
            // The stars stay "-" when the stage is not in the map, has fewer entries than this
            // row, or holds no server data for it. The vector counts from 0, hence m - 1.
            if (it != s.stageInfo.end() && m <= static_cast<int>(it->second.size()))
                if (const auto& d = it->second[static_cast<std::size_t>(m - 1)].serverData)
                    stars = std::to_string(d->winStar + d->roundStar + d->deadShipStar) + "/3";
            // Nested ids sort by chapter, stage, then mission, so one comparison covers them all:
            // a limit of 3205 allows 3104 and 3205 but not 3206.
            const bool canFight = id <= s.getCanFightMaxMissionId();
            bindRow(row, table && !table->name.empty() ? table->name : pvescreen::text("Leytebay_txt_mission", {ll(m)}),
                    pvescreen::text("Leytebay_txt_mission_stars", {stars}),
                    canFight ? pvescreen::text("Leytebay_txt_fight") : std::string{});
        });
    if (p->list_)
        p->list_->setOnTapFunc([weak](ListRow&, int index, float, float) {
            auto self = weak.lock();
            auto& s = planes();
            if (!self) return;
            const int id = self->chapterStageId * 100 + index;
            // The tap belongs to the whole row, also where the fight button is hidden, so the
            // limit is tested again, with its value at the time of the tap.
            if (id <= s.getCanFightMaxMissionId())
                scenekit::send([id](SocketSender& sender) { sender.enterLeytebayBattle(std::to_string(id)); });
        });
    p->redraw();
    return p;
}

void LeytebayStagePanel::redraw() {
    pvescreen::label(layout.get(), "txt_title",
                     pvescreen::text("Leytebay_txt_stage", {ll(chapterStageId / 10), ll(chapterStageId % 10)}));
    pvescreen::label(layout.get(), "btn_ok/txt_name", pvescreen::text("alert_content"));
    // A changed stage id or new server data reaches the rows only when they are bound again.
    if (list_) list_->reset();
}

void LeytebayStagePanel::refresh() {
    ifOpen([](LeytebayStagePanel& p) { p.redraw(); });
}

void LeytebayStagePanel::closePanel() {
    planes().OpenStagePanel = false;
    ReplyScreen::closePanel();
}

// ---- rewards ----

std::shared_ptr<LeytebaySweepAwardPanel> LeytebaySweepAwardPanel::open(const std::vector<msg::ChapterReward>& rewards) {
    // The panel and its list are built once; a later call while it is open only swaps the rewards
    // and resets the list.
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        screen::onTap(p->layout.get(), "btn_ok/btn_red", [] { close(); });
        std::weak_ptr<LeytebaySweepAwardPanel> weak = p;
        p->list_ = pvescreen::rowList(
            p->layout.get(), "list", kRow, 880, 90,
            [weak] { auto s = weak.lock(); return s ? static_cast<int>(s->rewards.size()) : 0; },
            [weak](LayoutNode& row, int i) {
                auto self = weak.lock();
                // Rows count from 1 and the vector from 0; an index outside the current rewards
                // leaves the row as it is.
                if (!self || i < 1 || i > static_cast<int>(self->rewards.size())) return;
                bindRow(row, pvescreen::text("Leytebay_txt_reward", {ll(i)}),
                        pvescreen::dropsText(self->rewards[static_cast<std::size_t>(i - 1)].droplist().droplist()), "");
            });
    }
    // Must come before the reset below, because the list takes its row count and contents from
    // this member.
    p->rewards = rewards;
    pvescreen::label(p->layout.get(), "txt_title", pvescreen::text("Leytebay_txt_rewards"));
    pvescreen::label(p->layout.get(), "btn_ok/txt_name", pvescreen::text("alert_content"));
    if (p->list_) p->list_->reset();
    return p;
}

std::shared_ptr<LeyteBayRankPanel> LeyteBayRankPanel::open(const msg::DseRankList& pkg) {
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        screen::onTap(p->layout.get(), "btn_ok/btn_red", [] { close(); });
        std::weak_ptr<LeyteBayRankPanel> weak = p;
        p->list_ = pvescreen::rowList(
            p->layout.get(), "list", kRow, 880, 90,
            [weak] { auto s = weak.lock(); return s ? static_cast<int>(s->players.size()) : 0; },
            [weak](LayoutNode& row, int i) {
                auto self = weak.lock();
                if (!self || i < 1 || i > static_cast<int>(self->players.size())) return;
                const auto& e = self->players[static_cast<std::size_t>(i - 1)];
                bindRow(row, std::to_string(e.rank()) + ". " + e.name(), pvescreen::text("Leytebay_txt_stars", {ll(e.score())}), "");
            });
    }
    // Copies the players out of the reply, replacing the earlier ranking, so the rows do not
    // depend on pkg after this call returns.
    p->players.assign(pkg.data().list().begin(), pkg.data().list().end());
    pvescreen::label(p->layout.get(), "txt_title", pvescreen::text("Leytebay_txt_rank"));
    pvescreen::label(p->layout.get(), "btn_ok/txt_name", pvescreen::text("alert_content"));
    if (p->list_) p->list_->reset();
    return p;
}

}  // namespace kh
