/*
 * Shows one medal and leads on to the screens that act on it. The labels are filled once in
 * open(), and the buttons work later from the panel's own copy of the record. The opener's
 * callback is kept in DecorationInfoSystem, so it has to be set there before open() runs.
 */
#include "app/fleet/screens/DecorationInfoPanel.h"

#include "app/fleet/DecorationShipInfoSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/screens/DecorationRestoreScreens.h"
#include "app/fleet/screens/DecorationScreenKit.h"

namespace kh {

std::shared_ptr<DecorationInfoPanel> DecorationInfoPanel::open(const DecorationDataSystem::Record& record,
                                                               const std::string& buttonName) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->record_ = record;
    LayoutNode* root = p->layout.get();
    screen::label(root, "txt_name", record.name.empty() ? medalui::kindName(record.soulid) : record.name);
    screen::label(root, "txt_level", medalui::levelText(record));
    screen::label(root, "txt_quality", reply::text("panel_dec_quality", {static_cast<long long>(record.quality)}));
    screen::label(root, "txt_exp", reply::text("panel_dec_exp", {record.exp}));
    screen::label(root, "txt_prop", medalui::propertyText(record));
    screen::label(root, "txt_ship", reply::text(record.equipedshipid.empty() ? "panel_dec_free" : "panel_dec_fitted"));
    // With no callback set, the button is hidden and its caption left blank, whatever buttonName
    // says.
    const bool action = DecorationInfoSystem::instance().action() != nullptr;
    if (auto b = root->getChild("btn_action")) b->setVisible(action);
    screen::label(root, "txt_action", action ? reply::text(buttonName) : std::string());
    std::weak_ptr<DecorationInfoPanel> weak = p;
    screen::onTap(root, "btn_action", [weak] {
        auto s = weak.lock();
        if (!s) return;
        // The record and the callback are both taken before closing, so the call below needs
        // nothing from the closed panel.
        const auto shown = s->record_;
        auto action = DecorationInfoSystem::instance().action();
        s->closePanel();  // the action's screen takes its place (closing forgets the callback)
        if (action) action(shown);
    });
    const bool fitted = !record.equipedshipid.empty();
    if (auto b = root->getChild("btn_ship")) b->setVisible(fitted);
    screen::label(root, "txt_ship_btn", fitted ? reply::text("panel_dec_btn_ship") : std::string());
    screen::onTap(root, "btn_ship", [weak] {
        auto s = weak.lock();
        // The ship's medals are gathered at the tap, so they come from the medal list as it is
        // then, not as it was on opening.
        if (s) DecorationShipInfoSystem::instance().openPanel(s->shipMedals());
    });
    screen::label(root, "txt_quality_btn", reply::text("panel_dec_btn_quality"));
    screen::onTap(root, "btn_quality", [weak] {
        // Unlike the action button, this one and the promotion button do not close the panel
        // first.
        if (auto s = weak.lock()) DecorationUpQualityPanel::open(s->record_);
    });
    screen::label(root, "txt_transform_btn", reply::text("panel_dec_btn_promote"));
    screen::onTap(root, "btn_transform", [weak] {
        if (auto s = weak.lock()) DecorationTransformPanel::open(s->record_);
    });
    return p;
}

std::vector<msg::SoulData> DecorationInfoPanel::shipMedals() const {
    std::vector<msg::SoulData> out;
    // Without this test an unfitted medal's empty ship id would match the other medals whose ship
    // id is empty, and they would be listed as one ship's.
    if (record_.equipedshipid.empty()) return out;
    for (const auto& m : DecorationDataSystem::instance().getDecList())
        if (m.equipedshipid() == record_.equipedshipid) out.push_back(m);
    return out;
}

void DecorationInfoPanel::closePanel() {
    DecorationInfoSystem::instance().onClosePanel();
    ReplyScreen::closePanel();
}

}  // namespace kh
