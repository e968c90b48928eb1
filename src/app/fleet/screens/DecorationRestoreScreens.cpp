/*
 * Lets the player restore medals, decompose free ones and promote a medal's quality or promotion
 * level. The restore list keeps only medal ids and looks each record up again when drawing, so a
 * refresh event is enough to bring it up to date. Choosing restore passes the id to a confirmation
 * screen, which sends the request. The two promotion screens instead keep a copy of one record and
 * send from it. Replies come back through static handlers that show a toast, and the medals
 * themselves are not edited here.
 */
#include "app/fleet/screens/DecorationRestoreScreens.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/screens/DecorationScreenKit.h"
#include "app/fleet/screens/DecorationTickScreens.h"
#include "app/ports/fleet/EVENT_DECORATION_REFRESH.h"
#include "app/requests/SocketSender.h"
#include "app/shell/core/LoadingFrame.h"

namespace kh {

namespace {

std::optional<DecorationDataSystem::Record> recordOf(const std::string& sid) {
    return DecorationDataSystem::instance().getDecDataBySid(sid);
}

// Falls back to the name of the medal's kind when the record carries none.
std::string nameOf(const DecorationDataSystem::Record& r) { return r.name.empty() ? medalui::kindName(r.soulid) : r.name; }

}  // namespace

// ---- restore ----

std::shared_ptr<DecorationHuanyuanPanel> DecorationHuanyuanPanel::open() {
    // An open panel is returned as it is, without being built, wired or filled a second time.
    if (auto p = panel()) return p;
    auto p = build(kLayout);
    if (!p) return nullptr;
    std::weak_ptr<DecorationHuanyuanPanel> weak = p;
    // Turning a page runs a full fill(), so offered_ is worked out anew on each page change.
    p->pages_.wire(p->layout.get(), [weak] {
        if (auto s = weak.lock()) s->fill();
    });
    screen::label(p->layout.get(), "txt_title", reply::text("panel_dec_restore_title"));
    listen<EventDefines::EVENT_DECORATION_REFRESH>(*p, p->redraw());
    p->fill();
    return p;
}

// Turns a row of the current page into a medal id, or an empty string when the row has no medal.
// With three rows a page, row 2 of page 1 is 1 * 3 + 2 - 1 = 4, the fifth offered id.
std::string DecorationHuanyuanPanel::at(int row) const {
    const std::size_t i = static_cast<std::size_t>(pages_.page() * kRows + row - 1);
    return row >= 1 && row <= kRows && i < offered_.size() ? offered_[i] : std::string();
}

void DecorationHuanyuanPanel::restore(int row) {
    const auto sid = at(row);
    if (!sid.empty()) DecorationHYPanel::open(sid);
}

void DecorationHuanyuanPanel::resolve(int row) {
    const auto sid = at(row);
    if (sid.empty()) return;
    // The rule is checked against the store as it is at the tap, because the medal may have been
    // fitted or locked since the row was drawn. An id no longer in the store does nothing.
    const auto store = medalui::cachedStore();
    for (const auto& m : store.list())
        if (m.id() == sid) {
            if (!medalui::offers(medalui::Use::Resolve, m)) return reply::toast("panel_dec_resolve_refused");
            DecorationiRetiredPanel::open({sid});
            return;
        }
}

void DecorationHuanyuanPanel::fill() {
    LayoutNode* root = layout.get();
    const auto store = medalui::cachedStore();
    // Replaced before the rows are built, since at() resolves later taps through this same vector.
    offered_ = medalui::offered(medalui::Use::Restore, store);
    std::size_t first = 0, last = 0;
    LayoutNode* list = pages_.begin(root, offered_.size(), first, last);
    // The label is written on both paths, so an earlier "none" message is cleared once medals are
    // offered again.
    screen::label(root, "txt_empty", offered_.empty() ? reply::text("panel_dec_restore_none") : std::string());
    if (list == nullptr) return;
    std::weak_ptr<DecorationHuanyuanPanel> weak = std::static_pointer_cast<DecorationHuanyuanPanel>(shared_from_this());
    for (std::size_t i = first; i < last; ++i) {
        auto r = fleetui::row(kRow);
        if (!r) return;
        auto m = recordOf(offered_[i]);
        // A medal without a record leaves its place blank. Later rows keep their numbers, which
        // must go on matching the positions at() computes.
        if (!m) continue;
        const int row = static_cast<int>(i - first) + 1;
        alloyui::anchorLabel(r.get(), "dec_name", nameOf(*m));
        screen::label(r.get(), "dec", reply::text("panel_dec_type"));
        screen::label(r.get(), "item_lvl", reply::text("panel_dec_level_of", {static_cast<long long>(m->lvl),
                                                                            static_cast<long long>(DecorationDataSystem::getDecMaxLVL(m->soulid))}));
        screen::label(r.get(), "item_quality", reply::text("panel_dec_quality", {static_cast<long long>(m->quality)}));
        alloyui::anchorLabel(r.get(), "item_prop", medalui::propertyText(*m), 18);
        alloyui::anchorLabel(r.get(), "item_gaizao", reply::text("panel_dec_exp", {m->exp}), 18);
        alloyui::anchorLabel(r.get(), "txt_equip_desc",
                             reply::text(m->equipedshipid.empty() ? "panel_dec_free" : "panel_dec_fitted"));
        // The restore's price is the server's to say: no price is shown.
        fleetui::show(r.get(), "gem", false);
        fleetui::show(r.get(), "txt_gem", false);
        fleetui::show(r.get(), "txt_more_tips", false);
        // A fitted medal keeps its restore button but loses the decomposition one.
        const bool free = m->equipedshipid.empty();
        if (auto* b = r->getNode("btn_upgrade")) {
            screen::label(b, "txt_name", reply::text("panel_dec_btn_restore"));
            screen::onTap(b, "btn_red", [weak, row] {
                if (auto s = weak.lock()) s->restore(row);
            });
        }
        if (auto* b = r->getNode("btn_fenjie")) {
            b->setVisible(free);
            screen::label(b, "txt_name", reply::text("panel_dec_btn_resolve"));
            screen::onTap(b, "btn_red", [weak, row] {
                if (auto s = weak.lock()) s->resolve(row);
            });
        }
        r->setName("medal_" + std::to_string(row));
        r->setScale(0.95f);
        // Rows hang downwards from the list node, 150 units apart: row 1 at 0, row 2 at -150, row
        // 3 at -300.
        r->setPosition(0.0f, -static_cast<float>(row - 1) * 150.0f);
        list->addChild(r);
    }
}

void DecorationHuanyuanPanel::Wind_Words(const msg::DseSoulRestore& pkg) {
    // Result 0 is success, and the toast reports the experience and exploit returned. The list is
    // not redrawn here; that is left to the refresh event.
    if (pkg.result() == 0)
        return reply::toast("panel_dec_restore_done",
                            {static_cast<long long>(pkg.exp()), static_cast<long long>(pkg.exploit())});
    reply::toastCode("panel_dec_restore_wind_", pkg.result());
}

std::shared_ptr<DecorationHYPanel> DecorationHYPanel::open(const std::string& sid) {
    auto p = buildWithConfirm(kLayout);
    if (!p) return nullptr;
    p->sid_ = sid;
    LayoutNode* root = p->layout.get();
    // This sets the captions and the cancel button; it does not wire confirm().
    medalui::wireConfirmation(root, [] { close(); }, "panel_dec_restore_title", "panel_dec_btn_restore");
    auto m = recordOf(sid);
    // Without a record the id itself stands in for the name and the description stays blank.
    screen::label(root, "txt_name", m ? nameOf(*m) : sid);
    screen::label(root, "txt_desc", m ? reply::text("panel_dec_restore_desc", {static_cast<long long>(m->lvl), m->exp})
                                      : std::string());
    return p;
}

void DecorationHYPanel::confirm() {
    // Without an id nothing is sent and no loading frame appears.
    if (sid_.empty()) return;
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
    SocketSender::instance().DceSoulRestore(sid_);
}

// ---- quality promotion ----

std::shared_ptr<DecorationUpQualityPanel> DecorationUpQualityPanel::open(const DecorationDataSystem::Record& record) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->record_ = record;
    std::weak_ptr<DecorationUpQualityPanel> weak = p;
    screen::onTap(p->layout.get(), "btn_ok", [weak] {
        if (auto s = weak.lock()) s->promote();
    });
    listen<EventDefines::EVENT_DECORATION_REFRESH>(*p, p->redraw());
    p->fill();
    return p;
}

void DecorationUpQualityPanel::fill() {
    // Takes the store's current record when there is one, so a refresh shows the new quality; a
    // medal no longer in the store keeps its last known copy.
    if (auto now = recordOf(record_.sid)) record_ = *now;
    LayoutNode* root = layout.get();
    // An empty refusal means the promotion is allowed; otherwise it is a text key. A medal of
    // quality 3 thus shows either 4 as its next quality or the reason it cannot rise.
    const auto refusal = medalui::promotionRefusal(record_);
    screen::label(root, "txt_title", reply::text("panel_dec_quality_title"));
    screen::label(root, "txt_name", nameOf(record_));
    screen::label(root, "txt_level", medalui::levelText(record_));
    screen::label(root, "txt_quality_now", reply::text("panel_dec_quality", {static_cast<long long>(record_.quality)}));
    screen::label(root, "txt_quality_next",
                  refusal.empty() ? reply::text("panel_dec_quality", {static_cast<long long>(record_.quality + 1)})
                                  : reply::text(refusal));
    screen::label(root, "btn_ok_txt", reply::text("panel_dec_btn_quality"));
}

void DecorationUpQualityPanel::promote() {
    // The same test as in fill() runs before sending, so a refused medal gets a toast and neither
    // a loading frame nor a request.
    if (const auto refusal = medalui::promotionRefusal(record_); !refusal.empty()) return reply::toast(refusal);
    LoadingFrame::instance().LoadingFrame_Show();
    SocketSender::instance().DceSoulUpGrade(record_.sid, kPromote, kOpPromote);
}

// ---- promotion level ----

std::shared_ptr<DecorationTransformPanel> DecorationTransformPanel::open(const DecorationDataSystem::Record& record) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->record_ = record;
    std::weak_ptr<DecorationTransformPanel> weak = p;
    screen::onTap(p->layout.get(), "btn_ok", [weak] {
        if (auto s = weak.lock()) s->promote();
    });
    listen<EventDefines::EVENT_DECORATION_REFRESH>(*p, p->redraw());
    p->fill();
    return p;
}

void DecorationTransformPanel::fill() {
    LayoutNode* root = layout.get();
    screen::label(root, "txt_title", reply::text("panel_dec_promote_title"));
    screen::label(root, "txt_name", nameOf(record_));
    screen::label(root, "txt_level", medalui::levelText(record_));
    // The layout is shared with the quality screen, so its quality nodes carry promotion levels
    // here: level 2 shows 2 and, as the next one, 3.
    screen::label(root, "txt_quality_now", reply::text("panel_dec_promote_level", {static_cast<long long>(record_.promotelvl)}));
    screen::label(root, "txt_quality_next", reply::text("panel_dec_promote_level", {static_cast<long long>(record_.promotelvl + 1)}));
    screen::label(root, "btn_ok_txt", reply::text("panel_dec_btn_promote"));
}

void DecorationTransformPanel::promote() {
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
    SocketSender::instance().DceMedalPromote(record_.sid);
}

void DecorationTransformPanel::Wind_Words(const msg::DseMedalPromote& pkg) {
    // Success and failure both show a toast keyed by the result; only success goes on to update
    // the panel.
    reply::toastCode("panel_dec_promote_wind_", pkg.result());
    if (pkg.result() != 0) return;
    ifOpen([&pkg](DecorationTransformPanel& p) {
        // The open panel may be showing another medal than the one the reply is about, so ids are
        // compared first. The level is taken from the reply, not counted up locally.
        if (pkg.strid() == p.record_.sid) p.record_.promotelvl = pkg.lvl();
        p.fill();
    });
}

void DecorationUpQualityPanel::Wind_Words_Revolve(int res) { reply::toastCode("panel_dec_quality_wind_", res); }

}  // namespace kh
