/*
 * Keeps one medal's record, the last medal list and the player's picks, and draws from these. Each
 * new list goes through take, which rebuilds the candidates, prunes the picks and renews the
 * record, and only then is the panel drawn. Feeding and levelling up send requests and change
 * nothing here; the results come back through the static handlers.
 */
#include "app/fleet/screens/DecorationUpgradeNewPanel.h"

#include <algorithm>
#include <vector>

#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/screens/DecorationScreenKit.h"

namespace kh {

std::shared_ptr<DecorationUpgradeNewPanel> DecorationUpgradeNewPanel::open(const DecorationDataSystem::Record& record,
                                                                           const msg::SoulList& list) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    // Set before take, which needs the sid to leave this medal out of its own candidates.
    p->record_ = record;
    std::weak_ptr<DecorationUpgradeNewPanel> weak = p;
    LayoutNode* root = p->layout.get();
    // The tap handler copies weak and fn, because this helper's own variables are gone when a tap
    // comes.
    auto on = [&](const std::string& name, std::function<void(DecorationUpgradeNewPanel&)> fn) {
        screen::onTap(root, name, [weak, fn] {
            if (auto s = weak.lock()) fn(*s);
        });
    };
    on("btn_feed", [](DecorationUpgradeNewPanel& s) { s.feed(); });
    on("btn_levelup", [](DecorationUpgradeNewPanel& s) { s.levelUp(); });
    p->rows_.wire(root, [weak] {
        if (auto s = weak.lock()) s->draw();
    });
    for (int i = 1; i <= kRows; ++i)
        if (LayoutNode* row = root->getNode("row_" + std::to_string(i)))
            screen::onTap(row, "btn_pick", [weak, i] {
                if (auto s = weak.lock()) s->pick(i);
            });
    screen::label(root, "txt_feed", reply::text("panel_dec_btn_feed"));
    screen::label(root, "txt_levelup", reply::text("panel_dec_btn_levelup"));
    p->take(list);
    p->draw();
    return p;
}

void DecorationUpgradeNewPanel::take(const msg::SoulList& list) {
    list_ = list;
    candidates_.clear();
    for (const auto& m : list_.list())
        if (m.id() != record_.sid && m.equipedshipid().empty() && !m.islocked()) candidates_.push_back(m.id());
    // Picks of medals that are gone (fed, fitted or locked since) are dropped.
    std::erase_if(picked_, [this](const std::string& id) {
        return std::find(candidates_.begin(), candidates_.end(), id) == candidates_.end();
    });
    // A medal missing from the cache keeps its previous record, so draw still has something to
    // show.
    if (auto now = DecorationDataSystem::instance().getDecDataBySid(record_.sid)) record_ = *now;
}

void DecorationUpgradeNewPanel::draw() {
    LayoutNode* root = layout.get();
    const auto& r = record_;
    screen::label(root, "txt_name", r.name.empty() ? medalui::kindName(r.soulid) : r.name);
    screen::label(root, "txt_level", medalui::levelText(r));
    screen::label(root, "txt_exp", reply::text("panel_dec_exp", {r.exp}));
    screen::label(root, "txt_prop_now", medalui::propertyText(r));
    screen::label(root, "txt_prop_next", "+" + DecorationDataSystem::getPropValue(r, r.lvl + 1));
    screen::label(root, "txt_picked", reply::text("panel_dec_picked", {static_cast<long long>(picked_.size())}));
    const auto& data = DecorationDataSystem::instance();
    std::vector<GearRow> rows;
    // One row for each candidate in the same order, unknown medals included: pick turns a row
    // number straight into an index of candidates_.
    for (const auto& id : candidates_) {
        auto m = data.getDecDataBySid(id);
        rows.push_back({m && !m->name.empty() ? m->name : medalui::kindName(m ? m->soulid : 0),
                        "Lv." + std::to_string(m ? m->lvl : 0),
                        reply::text(picked_.count(id) ? "panel_dec_picked_yes" : "panel_dec_pick")});
    }
    rows_.show(root, rows, reply::text("panel_dec_count", {static_cast<long long>(list_.list_size()),
                                                           static_cast<long long>(DecorationDataSystem::getMaxCount())}));
}

void DecorationUpgradeNewPanel::pick(int row) {
    // Pages count from 0 and rows from 1: with eight rows, row 3 of page 1 is candidate 8 + 3 - 1
    // = 10. A row out of range or past the last candidate is refused before the index is used.
    const std::size_t at = static_cast<std::size_t>(rows_.page() * kRows + row - 1);
    if (row < 1 || row > kRows || at >= candidates_.size()) return;
    const std::string& id = candidates_[at];
    if (!picked_.erase(id)) picked_.insert(id);
    draw();
}

void DecorationUpgradeNewPanel::feed() {
    if (picked_.empty()) return reply::toast("panel_dec_pick_none");
    // The picks stay set until a successful reply, so a refused feeding can be repeated.
    DecorationUpgradeSystem::instance().upgrade(record_.sid, picked());
}

void DecorationUpgradeNewPanel::levelUp() {
    // Checked before the loading frame, so a medal at its cap shows a toast and sends nothing.
    if (record_.lvl >= DecorationDataSystem::getDecMaxLVL(record_.soulid)) return reply::toast("panel_dec_max_level");
    LoadingFrame::instance().LoadingFrame_Show();
    SocketSender::instance().DceSoulUpGrade(record_.sid, kOneLevel);
}

void DecorationUpgradeNewPanel::showPage(int page) {
    rows_.setPage(page);
    draw();
}

void DecorationUpgradeNewPanel::Wind_Words(const msg::DseSoulEat& pkg) {
    reply::toastCode("panel_dec_upgrade_wind_", pkg.res());
}

void DecorationUpgradeNewPanel::onUpgrade(const msg::DseSoulEat& pkg) {
    reply::toastCode("panel_dec_feed_wind_", pkg.res());
    // Clears without drawing; the marks and the count change on screen with the next draw.
    if (pkg.res() == 0) ifOpen([](DecorationUpgradeNewPanel& p) { p.picked_.clear(); });
}

void DecorationUpgradeNewPanel::refresh(const msg::SoulList& list) {
    ifOpen([&list](DecorationUpgradeNewPanel& p) {
        p.take(list);
        p.draw();
    });
}

void DecorationUpgradeNewPanel::closePanel() {
    // The system is told first; the base call after it is qualified, since a plain closePanel
    // would call this override again.
    DecorationUpgradeSystem::instance().onClosePanel();
    ReplyScreen::closePanel();
}

}  // namespace kh
