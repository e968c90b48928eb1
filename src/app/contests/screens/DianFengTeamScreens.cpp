#include "app/contests/screens/DianFengTeamScreens.h"

#include <algorithm>
#include <cstdio>

#include "app/base/ScreenPaths.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/requests/SocketSender.h"
#include "app/kit/BasePanel.h"

namespace kh {

namespace {

DianFengTiaoZhanSystem* dfDetailSys() { return DianFengTiaoZhanSystem::find(); }

constexpr int kReplayType = 1;  // the record request's kind for one record's duels

}  // namespace

// ---- the record detail ----

std::shared_ptr<DianFengTiaozhanBattleInfoDescPanel> DianFengTiaozhanBattleInfoDescPanel::open(int index) {
    auto p = panel();
    if (!p) {
        p = build(kLayout, PANELTYPE_LVL_3);
        if (!p) return nullptr;
        p->wire();
    }
    p->index_ = index;
    p->draw();
    return p;
}

const msg::TeamBattleRecord* DianFengTiaozhanBattleInfoDescPanel::getShowData() {
    auto p = panel();
    auto* s = dfDetailSys();
    if (!p || !s || p->index_ < 1 || p->index_ > static_cast<int>(s->BattleDataForRecord.size())) return nullptr;
    return &s->BattleDataForRecord[static_cast<std::size_t>(p->index_ - 1)];
}

std::string DianFengTiaozhanBattleInfoDescPanel::duelLines(const msg::TeamBattleRecord& r) {
    std::string out;
    for (int i = 0; i < r.units_size(); ++i) {
        if (!out.empty()) out += "\n";
        out += screenpath::text(r.units(i).iswin() ? "panel_dftz_desc_duel_won" : "panel_dftz_desc_duel_lost",
                                {static_cast<long long>(i + 1)});
    }
    return out;
}

void DianFengTiaozhanBattleInfoDescPanel::wire() {
    screen::onTap(layout.get(), "btn_replay/btn_blue", [] {
        const auto* r = getShowData();
        if (!r) return;
        if (auto* sender = SocketSender::find()) sender->DceTeamBattleRecord(kReplayType, r->rds_battle_id());
    });
}

void DianFengTiaozhanBattleInfoDescPanel::draw() {
    auto* root = layout.get();
    screen::label(root, "txt_title", screenpath::text("panel_dftz_desc_title"));
    screen::label(root, "btn_replay/txt_name", screenpath::text("panel_dftz_desc_replay"));
    const auto* r = getShowData();
    if (!r) {
        for (const char* n : {"txt_result", "txt_left", "txt_right", "txt_values", "txt_duels"}) screen::label(root, n, "");
        return;
    }
    // The first five members are the left team, the others the right.
    std::string left, right;
    for (int k = 0; k < r->memlist_size(); ++k) {
        const auto& m = r->memlist(k);
        std::string& side = k < 5 ? left : right;
        if (!side.empty()) side += "\n";
        side += m.name() + (m.isleader() ? " *" : "") + "  " + std::to_string(m.power());
    }
    screen::label(root, "txt_result", screenpath::text(dftz::recordWon(*r) ? "panel_dftz_record_won" : "panel_dftz_record_lost"));
    screen::label(root, "txt_left", left);
    screen::label(root, "txt_right", right);
    screen::label(root, "txt_values",
                  screenpath::text("panel_dftz_desc_values", {static_cast<long long>(r->battlescore()),
                                                              static_cast<long long>(r->battleachive()), static_cast<long long>(r->glod())}));
    screen::label(root, "txt_duels", duelLines(*r));
}

// ---- the matching notice ----

std::string DianFengTiaozhanZuDuiPiPeiPanel::clock(int seconds) {
    if (seconds < 0) seconds = 0;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", seconds / 60 % 100, seconds % 60);
    return buf;
}

void DianFengTiaozhanZuDuiPiPeiPanel::follow() {
    auto* s = dfDetailSys();
    const bool matching = s && s->DianFengTiaoZhanSystem_pkgData.has() && s->DianFengTiaoZhanSystem_pkgData->ismatch();
    if (!matching) return close();
    if (isOpen()) return;
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return;
    p->seconds_ = std::max(0, s->DianFengTiaoZhanSystem_pkgData->match_time());
    p->wire();
    p->draw();
}

void DianFengTiaozhanZuDuiPiPeiPanel::tick() {
    ifOpen([](DianFengTiaozhanZuDuiPiPeiPanel& p) {
        // A match that ended while the main screen was closed takes the notice down too.
        auto* s = dfDetailSys();
        if (!s || !s->DianFengTiaoZhanSystem_pkgData.has() || !s->DianFengTiaoZhanSystem_pkgData->ismatch()) return close();
        ++p.seconds_;
        p.draw();
    });
}

void DianFengTiaozhanZuDuiPiPeiPanel::wire() {
    screen::onTap(layout.get(), "btn_red/btn_red", [] {
        if (auto* s = dfDetailSys()) s->Cancel();
    });
}

void DianFengTiaozhanZuDuiPiPeiPanel::draw() {
    auto* root = layout.get();
    screen::label(root, "txt_name", screenpath::text("panel_dftz_pipei_title"));
    screen::label(root, "item_panel/txt_name", screenpath::text("panel_dftz_pipei_state"));
    screen::label(root, "item_panel/txt_count", clock(seconds_));
    screen::label(root, "txt_comment", screenpath::text("panel_dftz_pipei_note"));
    screen::label(root, "btn_red/txt_name", screenpath::text("panel_dftz_pipei_cancel"));
}

}  // namespace kh
