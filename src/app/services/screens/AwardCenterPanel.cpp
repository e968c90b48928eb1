/*
 * Shows the pending awards and the contents of a claim, and leaves the claiming itself to
 * AwardCenterSystem. The list screen is wired once and reads its own copy of the awards, which
 * each open() replaces before redrawing. A claim button only passes on the award's id; the row
 * stays until a new list is given. Both closePanel() overrides report the closing to
 * AwardCenterSystem, which is how the screens' follow-up steps are started.
 */
#include "app/services/screens/AwardCenterPanel.h"

#include "app/kit/DropNames.h"
#include "app/tables/ItemTables.h"
#include "app/kit/GlobalSystem.h"
#include "app/services/AwardCenterSystem.h"
#include "app/services/screens/MailScreenKit.h"
#include "engine/Button.h"

namespace kh {

namespace ms = mailscreen;

std::string awardDropsText(const msg::DropList& drops) {
    return dropsLine(drops.droplist());
}

std::shared_ptr<AwardCenterPanel> AwardCenterPanel::open(const std::vector<msg::AwardData>& list) {
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        std::weak_ptr<AwardCenterPanel> weak = p;
        // Counts the panel's current awards, so replacing them needs no new wiring.
        auto count = [weak] {
            auto self = weak.lock();
            return self ? static_cast<int>(self->awards.size()) : 0;
        };
        p->list_ = layoutRowList(p->layout.get(), "list", kRow, 1051, 152, count, [weak](LayoutNode& row, int i) {
            auto self = weak.lock();
            if (!self || i < 1 || i > static_cast<int>(self->awards.size())) return;
            const auto& a = self->awards[static_cast<std::size_t>(i - 1)];
            // The fallback title, built from the award's number. An awardid of 7 with no table
            // record, or with a record whose name is empty, keeps this text.
            std::string name = ms::text("panel_award_center_award", {static_cast<long long>(a.awardid())});
            if (auto r = AwardDataLib::getAwardDataById(a.awardid()); r && !r->name.empty()) name = r->name;
            ms::label(&row, "txt_title", name);
            ms::label(&row, "txt_items", awardDropsText(a.droplist()));
            ms::label(&row, "btn_get/txt_name", ms::text("panel_award_center_get"));
            auto btn = std::dynamic_pointer_cast<engine::Button>(row.findPath("btn_get/btn_red"));
            if (!btn) return;
            btn->removeAllEventListeners();
            // The string is copied because the record it comes from goes away when awards is
            // replaced. The claim goes by id(), while awardid() only finds the name in the table.
            const std::string id = a.id();
            btn->addEventListener([id](engine::Button&, engine::Button::Event e) {
                if (e == engine::Button::Event::Click) AwardCenterSystem::instance().acceptAward(id);
            });
        });
        ms::onTap(p->layout.get(), "btn_all/btn_red", [] {
            AwardCenterSystem::instance().acceptAllAward();
        });
        ms::label(p->layout.get(), "txt_title", ms::text("BaseUI_AwardCenter_BTN"));
        ms::label(p->layout.get(), "btn_all/txt_name", ms::text("panel_award_center_get_all"));
    }
    // Must come before redraw(), which reads the awards for the empty text, the claim-all button
    // and the rows.
    p->awards = list;
    p->redraw();
    return p;
}

// Both states are set each time, so a screen that was empty loses its message and regains the
// claim-all button when awards arrive.
void AwardCenterPanel::redraw() {
    ms::label(layout.get(), "txt_empty", awards.empty() ? ms::text("panel_award_center_empty") : std::string());
    ms::show(layout.get(), "btn_all", !awards.empty());
    if (list_) list_->reset();
}

// Static, so it can be called when no list is open; it then requests nothing.
void AwardCenterPanel::onAwardAcceptPanelClose() {
    // The claimed awards leave the list with the next one; ask for it.
    if (isOpen()) AwardCenterSystem::instance().awardCenterRequest();
}

void AwardCenterPanel::closePanel() {
    // Read before the base class closes the screen, since afterwards the answer would describe the
    // closed state. A call on a screen that is not on the stack reports nothing.
    const bool wasOpen = isOnStack();
    ReplyScreen::closePanel();
    if (wasOpen) AwardCenterSystem::instance().onClosePanel();
}

// Unlike the list screen, this one sets its texts on every call, so they match the latest claim.
std::shared_ptr<AwardAcceptPanel> AwardAcceptPanel::open(const msg::DseGetAward& pkg) {
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    p->pkg = pkg;
    ms::onTap(p->layout.get(), "btn_ok/btn_red", [] { close(); });
    ms::label(p->layout.get(), "txt_title", ms::text("panel_award_accept_title"));
    ms::label(p->layout.get(), "txt_items", awardDropsText(pkg.droplist()));
    ms::label(p->layout.get(), "btn_ok/txt_name", ms::text("panel_award_accept_ok"));
    return p;
}

void AwardAcceptPanel::closePanel() {
    // The same order as in the list screen: the state is taken first, and the closing is reported
    // last.
    const bool wasOpen = isOnStack();
    ReplyScreen::closePanel();
    if (wasOpen) AwardCenterSystem::instance().onAwardAcceptPanelClose();
}

}  // namespace kh
