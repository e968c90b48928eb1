/*
 * Shows the battle reports of one kind and starts a replay from a row's button. The reports stay
 * in ZhanBaoSystem: the panel stores just the kind, and the count, the row filler and replay()
 * each look the list up again. Opening while the panel exists reuses it and its list with the new
 * kind.
 */
#include "app/services/screens/ZhanBaoInfoPanel.h"

#include "app/requests/SocketSender.h"
#include "app/services/EmailSystem.h"
#include "app/services/ZhanBaoSystem.h"
#include "app/services/screens/MailScreenKit.h"
#include "engine/Button.h"

namespace kh {

namespace ms = mailscreen;

namespace {
// Null both when the system has no entry for the kind and when the entry holds another message
// type; callers treat either as an empty list.
const msg::DseBattleRecordNotifyList* reportsOf(int kind) {
    const auto* f = ZhanBaoSystem::instance().getOpenFlagByindex(kind);
    return f ? std::get_if<msg::DseBattleRecordNotifyList>(f) : nullptr;
}
}  // namespace

int ZhanBaoInfoPanel::count() const {
    const auto* r = reportsOf(kind);
    return r ? r->recordlist_size() : 0;
}

std::shared_ptr<ZhanBaoInfoPanel> ZhanBaoInfoPanel::open(int kind, int index) {
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        std::weak_ptr<ZhanBaoInfoPanel> weak = p;
        // Asks the panel instead of capturing a number, so the same list follows a change of kind.
        auto count = [weak] {
            auto self = weak.lock();
            return self ? self->count() : 0;
        };
        p->list_ = layoutRowList(p->layout.get(), "list", kRow, 1051, 152, count, [weak](LayoutNode& row, int i) {
            auto self = weak.lock();
            const auto* r = self ? reportsOf(self->kind) : nullptr;
            if (!r || i < 1 || i > r->recordlist_size()) return;
            const MailDisplay m = EmailSystem::addMail(r->recordlist(i - 1));
            ms::label(&row, "txt_title", m.title);
            ms::label(&row, "comment_1", "");
            ms::show(&row, "readed", false);
            ms::show(&row, "btn_refuse", false);
            ms::show(&row, "btn_reply", false);
            ms::label(&row, "btn_red/txt_name", ms::text("panel_mail_btn_replay"));
            auto btn = std::dynamic_pointer_cast<engine::Button>(row.findPath("btn_red/btn_red"));
            if (!btn) return;
            // A row can be filled more than once. Without this, a click would also run the
            // listeners of earlier fills, with their old positions.
            btn->removeAllEventListeners();
            btn->addEventListener([weak, i](engine::Button&, engine::Button::Event e) {
                if (auto s = weak.lock(); s && e == engine::Button::Event::Click) s->replay(i);
            });
        });
    }
    // Set before the labels and the reset below, which both read the reports through it.
    p->kind = kind;
    ms::label(p->layout.get(), "txt_title", ms::text("panel_zhanbao_title_" + std::to_string(kind)));
    ms::label(p->layout.get(), "txt_empty", p->count() == 0 ? ms::text("panel_mail_empty") : std::string());
    if (p->list_) {
        p->list_->reset();
        (void)index;
    }
    return p;
}

void ZhanBaoInfoPanel::replay(int index) {
    const auto* r = reportsOf(kind);
    // Checked again at the click, since the reports may have changed after the row was drawn.
    if (!r || index < 1 || index > r->recordlist_size()) return;
    auto& z = ZhanBaoSystem::instance();
    z.battleFlag = true;
    // The system gets the 1-based position and the message list the 0-based one: index 3 is stored
    // as 3 and reads recordlist(2). Both fields are set before the request goes out.
    z.setCurIndex(index);
    SocketSender::instance().DceBattleReview(r->recordlist(index - 1).id());
}

}  // namespace kh
