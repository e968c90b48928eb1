/*
 * Shows the dialog that starts a one-key plunder and the dialog that reports how it went. The two
 * check boxes write straight into flags of PlunderSystem, so a choice counts as soon as it is
 * tapped and the cancel button does not undo it. The start button closes the dialog and then
 * starts the run; the reply message is drawn by PkgFresh(), which afterwards asks for two lists
 * again.
 */
#include "app/contests/screens/AutoPlunderScreens.h"

#include "app/base/SceneKit.h"
#include "app/base/ScreenPaths.h"
#include "app/contests/PlunderSystem.h"
#include "app/requests/SocketSender.h"
#include "app/models/WarehouseOptData.h"
#include "app/kit/BasePanel.h"
#include "app/kit/DropNames.h"
#include "engine/CheckBox.h"

namespace kh {

namespace {

using screenpath::label;
using screenpath::text;

PlunderSystem& autoPlunder() { return PlunderSystem::instance(); }

// A bag without an entry for the token counts as 0 tokens, so the dialog still has a number to
// show.
long long autoTokens() {
    const auto* e = WarehouseOptData::instance().getBagitemById(PlunderSystem::kTokenItem);
    return e ? e->serverData.count() : 0;
}

// A check box of the dialog that shows a flag and flips it when tapped.
void optionBox(const LayoutNode* root, const std::string& path, bool PlunderSystem::*flag) {
    // The cast gives null both for a missing path and for a node of another type; such a box is
    // left alone.
    auto* box = dynamic_cast<engine::CheckBox*>(root->findPath(path).get());
    auto& s = autoPlunder();
    if (!box) return;
    box->setSelected(s.*flag);
    // Listeners from an earlier binding go first, or one tap would run several of them.
    box->removeAllEventListeners();
    box->addEventListener([flag](engine::CheckBox&, engine::CheckBox::Event e) {
        autoPlunder().*flag = e == engine::CheckBox::Event::Selected;
    });
}

// A drop as the reward lists name it, by its kind and id.
std::string shownDrop(const msg::DropData& d) {
    // A drop without a name still gets a text, built from its id.
    if (std::string name = dropName(d.type(), d.id()); !name.empty()) return name;
    return text("panel_auto_plunder_drop_id", {static_cast<long long>(d.id())});
}

}  // namespace

// ---- the options ----

std::shared_ptr<AlertAutoPlunderPanel> AlertAutoPlunderPanel::open() {
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    label(root, "txt_title", text("panel_auto_plunder_title"));
    label(root, "txt_comment_1", text("panel_auto_plunder_option_1"));
    label(root, "txt_comment_2", text("panel_auto_plunder_option_2"));
    label(root, "txt_own", text("panel_auto_plunder_own", {autoTokens()}));
    label(root, "btn_red/txt_name", text("panel_auto_plunder_start"));
    label(root, "btn_blue/txt_name", text("alert_cancel"));
    optionBox(root, "ckb_1", &PlunderSystem::AutoFriend);
    optionBox(root, "ckb_2", &PlunderSystem::AutoXunBao);
    screenpath::onTap(root, "btn_blue/btn_blue", [] { close(); });
    screenpath::onTap(root, "btn_red/btn_red", [] {
        close();
        autoPlunder().OneKeyPlunder();
    });
    return p;
}

// ---- the report ----

std::string AlertAutoPlunderResultPanel::report(const msg::DseRobberyOneKey& pkg) {
    // The order must match the numbered texts: robtime() fills the one ending in 1 and getnum()
    // the one ending in 5. A new figure needs its own text and a higher loop bound.
    const long long figures[] = {pkg.robtime(), pkg.drawnum(), pkg.costitem1(), pkg.costitem2(), pkg.getnum()};
    std::string out;
    for (int i = 0; i < 5; ++i) {
        if (i) out += "\n";
        out += text("panel_auto_plunder_report_" + std::to_string(i + 1), {figures[i]});
    }
    return out;
}

std::string AlertAutoPlunderResultPanel::drops(const msg::DseRobberyOneKey& pkg) {
    std::string out;
    for (const auto& d : pkg.droplist().droplist()) {
        // The comma goes before each drop but the first, so two drops read "A x2, B x1".
        if (!out.empty()) out += ", ";
        out += shownDrop(d) + " x" + std::to_string(d.count());
    }
    return out.empty() ? text("panel_auto_plunder_nothing") : out;
}

void AlertAutoPlunderResultPanel::PkgFresh(const msg::DseRobberyOneKey& pkg) {
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return;
    // Kept by value, so shown() still works when the caller's message is gone.
    p->pkg_ = pkg;
    auto* root = p->layout.get();
    // Result 7 changes only the title; the figures and the drops are drawn the same way for every
    // code.
    label(root, "txt_title", text(pkg.res() == 7 ? "panel_auto_plunder_result_stopped" : "panel_auto_plunder_result_title"));
    label(root, "txt_report", report(pkg));
    label(root, "txt_drops", drops(pkg));
    label(root, "btn_red/txt_name", text("alert_ok"));
    screenpath::onTap(root, "btn_red/btn_red", [] { close(); });
    // The run won pieces and spent electricity: the piece lists redraw the plunder screen.
    scenekit::send([](SocketSender& s) { s.GetSoulPieceDataList(); });
    scenekit::send([](SocketSender& s) { s.GetPlunderList(); });
}

}  // namespace kh
