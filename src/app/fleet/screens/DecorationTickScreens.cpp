/*
 * Runs the two tick lists and the dialogs they lead to. A list screen's fill re-reads the offered
 * medals, drops stale ticks, then draws the page and the count, so a change to the ticks is
 * followed by a fill. The action button copies the ticked ids into a confirmation, which looks up
 * its figures in the medal cache and keeps the ids until confirm sends them. The reply handlers
 * are static and act on the list screen only if it is open. The grade shortcut ticks by quality on
 * the open decomposition screen and then opens the same confirmation.
 */
#include "app/fleet/screens/DecorationTickScreens.h"

#include <algorithm>
#include <map>

#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/MedalSeikoTables.h"
#include "app/fleet/screens/DecorationScreenKit.h"
#include "engine/CheckBox.h"

namespace kh {

namespace medalui {

// Has to run after a cache change before the ticks are used, since ticked and both ways of adding
// a tick go by offered_. With ticks {a, b} and offered medals {b, c}, only b stays ticked.
void TickList::take() {
    // Qualified with the namespace because the member offered() would hide the free function of
    // that name.
    offered_ = medalui::offered(use_, cachedStore());
    std::set<std::string> still;
    for (const auto& id : offered_)
        if (ticked_.count(id)) still.insert(id);
    ticked_.swap(still);
}

void TickList::toggle(const std::string& id) {
    if (ticked_.erase(id)) return;
    if (std::find(offered_.begin(), offered_.end(), id) != offered_.end()) ticked_.insert(id);
}

// Adds to the ticks already set instead of replacing them; ids not offered are passed over and a
// repeated id has no effect.
void TickList::tick(const std::vector<std::string>& ids) {
    for (const auto& id : ids)
        if (std::find(offered_.begin(), offered_.end(), id) != offered_.end()) ticked_.insert(id);
}

// Walks offered_ rather than the set, whose own order is by id text; the conversion dialog counts
// its first 400 in this order.
std::vector<std::string> TickList::ticked() const {
    std::vector<std::string> out;
    for (const auto& id : offered_)
        if (ticked_.count(id)) out.push_back(id);
    return out;
}

void TickList::drawCount(LayoutNode* root, std::size_t ticked) {
    screen::label(root, "txt_ticked", reply::text("panel_dec_ticked", {static_cast<long long>(ticked)}));
}

void TickList::toastNone() { reply::toast("panel_dec_tick_none"); }

void TickList::draw(LayoutNode* root, const std::function<void(const std::string&)>& onToggle) {
    std::size_t first = 0, last = 0;
    LayoutNode* list = pages_.begin(root, offered_.size(), first, last);
    screen::label(root, "txt_empty", offered_.empty() ? reply::text("panel_dec_store_none") : std::string());
    if (list == nullptr) return;
    const auto& data = DecorationDataSystem::instance();
    for (std::size_t i = first; i < last; ++i) {
        auto r = fleetui::row(kRow);
        if (!r) return;
        // Copied because the box's listener keeps it: a toggle leads to take, which replaces
        // offered_.
        const std::string id = offered_[i];
        auto m = data.getDecDataBySid(id);
        alloyui::anchorLabel(r.get(), "parts_name", m ? (m->name.empty() ? kindName(m->soulid) : m->name) : id);
        screen::label(r.get(), "parts_type", reply::text("panel_dec_type"));
        screen::label(r.get(), "parts_lvl_comment", reply::text("panel_dec_level_caption"));
        screen::label(r.get(), "parts_lvl", m ? std::to_string(m->lvl) : "");
        screen::label(r.get(), "quality_comment", reply::text("panel_dec_quality_caption"));
        screen::label(r.get(), "quality", m ? std::to_string(m->quality) : "");
        fleetui::show(r.get(), "til_title", false);
        if (auto* cell = r->getNode("ckb"))
            if (auto box = cell->getChildAs<engine::CheckBox>("ckb")) {
                // Selected before the listener is added, so setting the starting state cannot come
                // back as a toggle.
                box->setSelected(ticked_.count(id) > 0);
                box->addEventListener([onToggle, id](engine::CheckBox&, engine::CheckBox::Event) { onToggle(id); });
            }
        // Places go by position on the page, not in the whole list: two columns, so the fourth row
        // has k = 3 and lands at x 250, y -145, named medal_4.
        const std::size_t k = i - first;
        r->setName("medal_" + std::to_string(k + 1));
        r->setScale(0.9f);
        r->setPosition(k % 2 == 0 ? -250.0f : 250.0f, -static_cast<float>(k / 2) * 145.0f);
        list->addChild(r);
    }
}

}  // namespace medalui

namespace {

long long count(const std::vector<std::string>& ids) { return static_cast<long long>(ids.size()); }

}  // namespace

// ---- decomposition ----

std::shared_ptr<DecorationResolvePanel> DecorationResolvePanel::open() {
    auto p = openTicks("btn_resolve", "panel_dec_btn_resolve", &DecorationResolvePanel::resolve);
    if (!p) return nullptr;
    screen::onTap(p->layout.get(), "btn_shortcut", [] { DecorationShortcutPanel::open(); });
    screen::label(p->layout.get(), "btn_shortcut_txt", reply::text("panel_dec_btn_shortcut"));
    return p;
}

void DecorationResolvePanel::resolve() {
    if (auto ids = tickedOrToast(); !ids.empty()) DecorationiRetiredPanel::open(std::move(ids));
}

void DecorationResolvePanel::Wind_Words(const msg::DseSoulDecompose& pkg) {
    reply::toastCode("panel_dec_resolve_wind_", pkg.result());
    // Any other result leaves the ticks alone, so the player can try again without ticking anew.
    // On success the clearing comes first because fill draws the boxes and the count from the
    // ticks.
    if (pkg.result() == 0)
        ifOpen([](DecorationResolvePanel& p) {
            p.ticks_.clear();
            p.fill();
        });
}

// ---- conversion ----

std::shared_ptr<DecorationZhuanhuaPanel> DecorationZhuanhuaPanel::open() {
    return openTicks("btn_convert", "panel_dec_btn_convert", &DecorationZhuanhuaPanel::convert);
}

void DecorationZhuanhuaPanel::convert() {
    if (auto ids = tickedOrToast(); !ids.empty()) DecorationZhuanHuaDescPanel::open(std::move(ids));
}

void DecorationZhuanhuaPanel::CleanTab() {
    ifOpen([](DecorationZhuanhuaPanel& p) {
        p.ticks_.clear();
        p.fill();
    });
}

// ---- grade shortcut ----

std::shared_ptr<DecorationShortcutPanel> DecorationShortcutPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    // The listeners hold weak pointers because the panel owns the layout whose boxes keep them; a
    // shared pointer there would keep the panel alive for good.
    std::weak_ptr<DecorationShortcutPanel> weak = p;
    LayoutNode* root = p->layout.get();
    // The grade boxes: d 1, c 2, b 3; a takes them all.
    const std::pair<const char*, int> boxes[] = {{"mid/quality_d", 1}, {"mid/quality_c", 2}, {"mid/quality_b", 3},
                                                 {"mid/quality_a", kAll}};
    for (const auto& [path, grade] : boxes)
        if (auto* cell = dynamic_cast<LayoutNode*>(root->findPath(path).get()))
            if (auto box = cell->getChildAs<engine::CheckBox>("ckb")) {
                const int g = grade;
                box->addEventListener([weak, g](engine::CheckBox&, engine::CheckBox::Event) {
                    if (auto s = weak.lock()) s->toggleGrade(g);
                });
            }
    if (auto* ok = root->getNode("btn_confirm")) {
        screen::onTap(ok, "btn_red", [weak] {
            if (auto s = weak.lock()) s->confirm();
        });
        screen::label(ok, "txt_name", reply::text("panel_dec_btn_resolve"));
    }
    if (auto* cancel = root->getNode("btn_cancel")) {
        screen::onTap(cancel, "btn_blue", [] { close(); });
        screen::label(cancel, "txt_name", reply::text("panel_dec_btn_cancel"));
    }
    screen::label(root, "txt_introduce", reply::text("panel_dec_shortcut_title"));
    if (auto* all = dynamic_cast<LayoutNode*>(root->findPath("mid/quality_a").get()))
        screen::label(all, "txt_type", reply::text("panel_dec_shortcut_all"));
    p->draw();
    return p;
}

// The box for all is no grade of its own: it is on exactly when the set holds 1, 2 and 3. From {1,
// 2} a tap on it gives {1, 2, 3} and a second tap gives none; taking grade 2 out of the full set
// leaves {1, 3} and turns that box off.
void DecorationShortcutPanel::toggleGrade(int grade) {
    if (grade == kAll) {
        const bool all = grades_.size() == 3;
        grades_.clear();
        if (!all) grades_ = {1, 2, 3};
    } else if (!grades_.erase(grade)) {
        grades_.insert(grade);
    }
    draw();
}

std::vector<int> DecorationShortcutPanel::grades() const { return {grades_.begin(), grades_.end()}; }

void DecorationShortcutPanel::draw() {
    LayoutNode* root = layout.get();
    const std::pair<const char*, bool> boxes[] = {{"mid/quality_d", grades_.count(1) > 0},
                                                  {"mid/quality_c", grades_.count(2) > 0},
                                                  {"mid/quality_b", grades_.count(3) > 0},
                                                  {"mid/quality_a", grades_.size() == 3}};
    for (const auto& [path, on] : boxes)
        if (auto* cell = dynamic_cast<LayoutNode*>(root->findPath(path).get()))
            if (auto box = cell->getChildAs<engine::CheckBox>("ckb")) box->setSelected(on);
}

void DecorationShortcutPanel::confirm() {
    if (grades_.empty()) return reply::toast("panel_dec_shortcut_none");
    // Reads the store afresh instead of using the list screen's offered ids, so the medals are
    // worked out without that screen.
    auto ids = medalui::ofQualities(medalui::Use::Resolve, medalui::cachedStore(), grades());
    if (ids.empty()) return reply::toast("panel_dec_shortcut_empty");
    // Shows the choice on the list behind the dialog. It must come before the move below, which
    // gives ids away. Earlier ticks remain on the list but are not part of ids, so the
    // confirmation covers only the chosen grades.
    DecorationResolvePanel::ifOpen([&ids](DecorationResolvePanel& p) {
        p.ticks().tick(ids);
        p.fill();
    });
    DecorationiRetiredPanel::open(std::move(ids));
}

// ---- confirmations ----

std::shared_ptr<DecorationiRetiredPanel> DecorationiRetiredPanel::open(std::vector<std::string> ids) {
    auto p = buildWithConfirm(kLayout);
    if (!p) return nullptr;
    p->ids_ = std::move(ids);
    LayoutNode* root = p->layout.get();
    medalui::wireConfirmation(root, [] { close(); }, "panel_dec_retired_title", "panel_dec_btn_resolve");
    // Counts p->ids_ because ids was moved from. Every id is counted here, even one the cache does
    // not know, while the kinds below cover only known medals.
    screen::label(root, "txt_desc", reply::text("panel_dec_retired_desc", {count(p->ids_)}));
    // The kinds going, most first, with how many of each.
    std::map<int, long long> kinds;
    std::map<int, int> levels;
    const auto& data = DecorationDataSystem::instance();
    for (const auto& id : p->ids_)
        if (auto m = data.getDecDataBySid(id)) {
            ++kinds[m->soulid];
            levels[m->soulid] = std::max(levels[m->soulid], m->lvl);
        }
    std::vector<std::pair<int, long long>> order(kinds.begin(), kinds.end());
    // The map hands the kinds over by ascending id and the stable sort keeps that order among
    // equal counts: counts 2, 4 and 2 for kinds 5, 7 and 9 give 7, 5, 9.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    LayoutNode* list = root->getNode("list");
    if (list == nullptr) return p;
    list->removeAllChildren();
    for (std::size_t i = 0; i < order.size() && i < static_cast<std::size_t>(kKinds); ++i) {
        auto r = fleetui::row(kRow);
        if (!r) break;
        const auto [kind, n] = order[i];
        screen::label(r.get(), "txt_name", medalui::kindName(kind));
        screen::label(r.get(), "txt_count_comment", reply::text("panel_dec_count_caption"));
        screen::label(r.get(), "txt_count", std::to_string(n));
        screen::label(r.get(), "item_lvl", reply::text("panel_dec_top_level", {static_cast<long long>(levels[kind])}));
        auto row = MedalDecDataLib::getDataById(kind);
        screen::label(r.get(), "item_quality", reply::text("panel_dec_quality", {static_cast<long long>(row ? row->quality : 0)}));
        r->setName("kind_" + std::to_string(i + 1));
        r->setScale(0.9f);
        r->setPosition(i % 2 == 0 ? -235.0f : 235.0f, -static_cast<float>(i / 2) * 150.0f);
        list->addChild(r);
    }
    // Kinds beyond the four rows are only counted: six kinds give 2 more, while four or fewer give
    // zero or a negative number and a blank label.
    const long long more = static_cast<long long>(order.size()) - kKinds;
    screen::label(root, "txt_more", more > 0 ? reply::text("panel_dec_result_more", {more}) : std::string());
    return p;
}

void DecorationiRetiredPanel::confirm() {
    if (ids_.empty()) return;
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
    SocketSender::instance().DceSoulDecompose(ids_);
}

std::shared_ptr<DecorationZhuanHuaDescPanel> DecorationZhuanHuaDescPanel::open(std::vector<std::string> ids) {
    auto p = buildWithConfirm(kLayout);
    if (!p) return nullptr;
    p->ids_ = std::move(ids);
    LayoutNode* root = p->layout.get();
    medalui::wireConfirmation(root, [] { close(); }, "panel_dec_convert_title", "panel_dec_btn_convert");
    // Sums only what one request takes: with 450 ids the first 400 are added up, txt_desc says 400
    // and the cap text appears. Ids unknown to the cache still count in the number sent but add no
    // experience.
    long long exp = 0;
    const auto& data = DecorationDataSystem::instance();
    for (std::size_t i = 0; i < p->ids_.size() && i < kMaxSent; ++i)
        if (auto m = data.getDecDataBySid(p->ids_[i])) exp += m->exp;
    const long long sent = static_cast<long long>(std::min(p->ids_.size(), kMaxSent));
    screen::label(root, "txt_desc", reply::text("panel_dec_convert_desc", {sent}));
    screen::label(root, "txt_exp", reply::text("panel_dec_convert_exp", {exp}));
    // The request carries the first 400; the rest stay ticked for the next one.
    screen::label(root, "txt_cap", p->ids_.size() > kMaxSent
                                       ? reply::text("panel_dec_convert_cap", {static_cast<long long>(kMaxSent)})
                                       : std::string());
    return p;
}

void DecorationZhuanHuaDescPanel::confirm() {
    if (ids_.empty()) return;
    LoadingFrame::instance().LoadingFrame_Show();
    SocketSender::instance().DceSoulZhuanHua(ids_);
}

}  // namespace kh
