/*
 * Shows one aircraft beside its next star with the cost of the step, and sends the star-up when no
 * check refuses it. The panel keeps the instance id in id_, while the tables and checks go by the
 * type id, so starup and draw first look up the record to get from one to the other. open and step
 * set id_ and then call draw, which reads the models afresh. The static refreshPlane and
 * showParticle reach the panel through ifOpen.
 */
#include "app/fleet/screens/PlaneStarupPanel.h"

#include "app/fleet/PlaneSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/CaptainPlaneTables.h"
#include "app/models/PlaneOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/fleet/screens/PlaneTexts.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"

namespace kh {

namespace {

const std::vector<PlaneOptData::EntryPtr>* hangar() {
    return &PlaneOptData::instance().getPlaneList();
}

long long held(int itemId) {
    const auto* e = WarehouseOptData::instance().getBagitemById(itemId);
    return e ? e->serverData.count() : 0;
}

}  // namespace

std::shared_ptr<PlaneStarupPanel> PlaneStarupPanel::open(const std::string& instanceId) {
    close();  // a second open builds afresh: its buttons are wired once
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->id_ = instanceId;
    // Set after the close above and a successful build, since closePanel clears this flag.
    PlaneSystem::instance().openStarupPanel = true;
    // The buttons belong to the panel's own layout, so a shared pointer in their handlers would
    // keep the panel alive; the weak one lets it go.
    std::weak_ptr<PlaneStarupPanel> weak = p;
    screen::onTap(p->layout.get(), "btn_starup", [weak] {
        if (auto s = weak.lock()) s->starup();
    });
    screen::onTap(p->layout.get(), "btn_prev", [weak] {
        if (auto s = weak.lock()) s->step(-1);
    });
    screen::onTap(p->layout.get(), "btn_next", [weak] {
        if (auto s = weak.lock()) s->step(1);
    });
    if (auto effect = p->layout->getChild("img_effect")) effect->setVisible(false);
    p->draw();
    return p;
}

void PlaneStarupPanel::closePanel() {
    PlaneSystem::instance().openStarupPanel = false;
    ReplyScreen::closePanel();
}

// The checks run in a fixed order and the first that holds gives the text: a type at its top star
// reports that even when gold is short too.
std::string PlaneStarupPanel::refusal(int planeTableId) {
    if (PlaneSystem::isMaxStar(planeTableId)) return "panel_plane_starup_max";
    if (PlaneSystem::lackGoldStarup(planeTableId)) return "panel_plane_starup_no_gold";
    if (PlaneSystem::lackMaterialStarup(planeTableId)) return "panel_plane_starup_no_material";
    return {};
}

void PlaneStarupPanel::starup() {
    auto e = PlaneOptData::instance().getDataByPlaneId(id_);
    if (!e) return;
    // The check takes the type id, the request below the instance id.
    const std::string why = refusal(e->serverData.planeid());
    if (!why.empty()) return reply::toast(why);
    PlaneSystem::requestStarup(id_);
}

void PlaneStarupPanel::step(int by) {
    const auto* list = hangar();
    if (!list || list->empty()) return;
    const int n = static_cast<int>(list->size());
    // An id no longer in the list counts as position 0, so a step still lands on an aircraft.
    int at = 0;
    for (int i = 0; i < n; ++i)
        if ((*list)[static_cast<std::size_t>(i)]->serverData.id() == id_) at = i;
    // Adding n before the second remainder wraps a step back from the front: with n = 5, at = 0
    // and by = -1, -1 % 5 is -1, plus 5 is 4, the last aircraft.
    id_ = (*list)[static_cast<std::size_t>(((at + by) % n + n) % n)]->serverData.id();
    draw();
}

void PlaneStarupPanel::draw() {
    const auto* list = hangar();
    auto e = PlaneOptData::instance().getDataByPlaneId(id_);
    if (!e && list && !list->empty()) e = list->front();  // the aircraft went (retired): show the first
    if (e) id_ = e->serverData.id();
    const int type = e ? e->serverData.planeid() : 0;
    auto row = type ? PlaneDataLib::getDataById(type) : nullptr;
    planetext::card(layout->getNode("item_1"), type);
    // A next type that is not above 0 is passed as 0, which hides the second card.
    planetext::card(layout->getNode("item_2"), row && row->remouldId > 0 ? row->remouldId : 0);
    // A missing row counts as the top too, so the cost texts below read row only when there is
    // one.
    const bool top = !row || row->remouldId == -1;
    screen::label(layout.get(), "txt_material",
                  top ? reply::text("panel_plane_starup_max")
                      : reply::text("panel_plane_starup_material",
                                    {held(PlaneSystem::kStarupMaterial), static_cast<long long>(row->remouldMaterial)}));
    screen::label(layout.get(), "txt_gold",
                  top ? "" : reply::text("panel_plane_starup_gold", {static_cast<long long>(row->remouldGold)}));
}

void PlaneStarupPanel::refreshPlane(bool) {
    ifOpen([](PlaneStarupPanel& p) { p.draw(); });
}

void PlaneStarupPanel::showParticle() {
    ifOpen([](PlaneStarupPanel& p) {
        auto effect = p.layout->getChild("img_effect");
        if (!effect) return;
        using namespace engine;
        // Without this, the Hide of an earlier run would cut a new one short: restarted after 0.4
        // s, the effect would vanish 0.2 s later.
        effect->stopAllActions();
        effect->runAction(Sequence::create({Show::create(), DelayTime::create(0.6f), Hide::create()}));
    });
}

}  // namespace kh
