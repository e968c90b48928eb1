/*
 * Draws the player's parts as rows on two screens that share one row builder, and turns taps into
 * requests to the server. On both screens fill rebuilds the rows and the list of ids from
 * PartsOptData, so code that changes the choice or the ticks ends by calling it, and the part and
 * item events lead to a redraw as well. The parts screen works on one chosen id, and its reduction
 * takes two presses with a reply between them. The resolve screen keeps a set of ticked ids, which
 * fill trims to the parts still on offer before anything counts or draws them.
 */
#include "app/fleet/screens/PartsPanel.h"

#include <algorithm>
#include <functional>

#include "app/base/SceneKit.h"
#include "app/fleet/PartsSystem.h"
#include "app/fleet/screens/PartScreens.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/PartsOptData.h"
#include "app/ports/fleet/EVENT_REFRESH_PART_REFRESH.h"
#include "app/requests/SocketSender.h"
#include "app/tables/PaperPartTables.h"
#include "engine/Button.h"
#include "engine/Sprite.h"

namespace kh {

namespace {

PartsOptData::EntryPtr partEntry(const std::string& id) {
    return PartsOptData::instance().GetPartByServerId(id);
}

// The row of part `id` at place i of a parts list (the parts screen's and the resolve screen's):
// grade, name, level, the ship types it fits, its lock and the mark; a tap on it runs pick. False
// when the row cannot be drawn.
bool addPartRow(LayoutNode& list, std::size_t i, const std::string& id, bool marked, std::function<void()> pick) {
    // The model entry and the row layout are both needed, and both are tested before anything is
    // attached, so a failure leaves the list as it was. The table row may be missing: the part is
    // then drawn with grade 0 and no ship types.
    auto p = partEntry(id);
    auto r = fleetui::row(PartsPanel::kRow);
    if (!r || !p) return false;
    auto row = PartDataLib::getPartById(p->serverData.partsid());
    screen::label(r.get(), "txt_name", fleetui::partName(*p));
    fleetui::quality(r.get(), "txt_quality", row ? row->quality : 0);
    screen::label(r.get(), "txt_level",
                  fleetui::text("panel_marine_level", {static_cast<long long>(p->serverData.upgradelevel())}));
    screen::label(r.get(), "txt_equipfor", row ? PartsSystem::getEquipfor(row->equipfor).value_or("") : "");
    screen::label(r.get(), "txt_lock", p->serverData.islocked() ? fleetui::text("panel_parts_locked") : "");
    screen::label(r.get(), "txt_chosen", marked ? fleetui::text("panel_parts_chosen") : "");
    screen::onTap(r.get(), "btn_pick", std::move(pick));
    // The mark stands alone where the pick control's picture was: the control still takes the tap.
    if (auto* face = dynamic_cast<engine::Button*>(r->findPath("btn_pick").get()))
        if (auto* picture = face->getRenderer()) picture->setVisible(!marked);
    // Names count from 1 while places count from 0, and each row sits 58 units below the last: i =
    // 3 gives "part_4" at y = -174.
    r->setName("part_" + std::to_string(i + 1));
    r->setPosition(0, -static_cast<float>(i) * 58.0f);
    list.addChild(r);
    return true;
}

}  // namespace

std::shared_ptr<PartsPanel> PartsPanel::open() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    // The tap handlers hold a weak pointer because the panel owns the layout whose buttons they
    // are attached to; a shared one could keep the panel alive through its own buttons.
    std::weak_ptr<PartsPanel> weak = p;
    screen::label(root, "txt_title", fleetui::text("panel_parts_title"));
    screen::label(root, "btn_upgrade_txt", fleetui::text("panel_parts_upgrade"));
    screen::label(root, "btn_lock_txt", fleetui::text("panel_parts_lock"));
    screen::label(root, "btn_decompose_txt", fleetui::text("panel_parts_decompose"));
    screen::onTap(root, "btn_upgrade", [weak] {
        if (auto s = weak.lock()) s->upgrade();
    });
    screen::onTap(root, "btn_lock", [weak] {
        if (auto s = weak.lock()) s->lock();
    });
    screen::onTap(root, "btn_decompose", [weak] {
        if (auto s = weak.lock()) s->decompose();
    });
    screen::onTap(root, "btn_restore", [weak] {
        if (auto s = weak.lock()) s->restore();
    });
    screen::label(root, "btn_resolve_txt", fleetui::text("panel_parts_resolve"));
    screen::onTap(root, "btn_resolve", [] { PartsResolvePanel::open(); });
    screen::label(root, "btn_detail_txt", fleetui::text("panel_parts_detail"));
    screen::onTap(root, "btn_detail", [weak] {
        if (auto s = weak.lock()) s->detail();
    });
    listen<EventDefines::EVENT_REFRESH_PART_REFRESH>(*p, p->redraw());
    listen<EventDefines::EVENT_REFRESH_ITEM>(*p, p->redraw());
    p->fill();
    return p;
}

// The id arrives from the tap closure of a row that fill removes, so it is copied into chosen
// first and not read afterwards. Dropping previewed_ makes the next press of restore ask again
// instead of reducing the newly chosen part.
void PartsPanel::choose(const std::string& id) {
    chosen = id;
    previewed_.clear();
    fill();
}

void PartsPanel::restore() {
    // This test comes first because with nothing chosen and nothing previewed both ids are empty
    // and would compare equal on the next line.
    if (!partEntry(chosen)) return;
    if (previewed_ == chosen) return SocketSender::instance().sendDceReductionParts(chosen);
    // Noted before the request goes out, so that preRestoreParts can compare the id with whatever
    // is chosen when the reply comes.
    asked_ = chosen;
    SocketSender::instance().sendDceReductionPartsInfo(chosen);
}

void PartsPanel::upgrade() {
    if (!chosen.empty()) PartsSystem::instance().UpgradeParts(chosen, false);
}

// Asks for the opposite of the lock the model holds now. The entry is not changed here, so the row
// shows the new state only once the model has it and the screen redraws.
void PartsPanel::lock() {
    auto p = partEntry(chosen);
    if (p) SocketSender::instance().DcePartsLockOpt(chosen, !p->serverData.islocked());
}

void PartsPanel::decompose() {
    // A decomposition that cannot go says why.
    auto p = partEntry(chosen);
    if (!p) return scenekit::toast(screen::text("panel_parts_decompose_none"));
    if (p->serverData.islocked()) return scenekit::toast(screen::text("panel_parts_decompose_locked"));
    PartsSystem::instance().DecomposeParts({chosen});
}

void PartsPanel::detail() {
    if (partEntry(chosen)) PartsDetailPanel::open(chosen);
}

void PartsPanel::fill() {
    LayoutNode* list = layout->getNode("list");
    if (list == nullptr) return;
    list->removeAllChildren();
    listed.clear();
    for (const auto& e : PartsOptData::instance().getPartsList())
        if (e) listed.push_back(e->serverData.id());
    // Picks the first part only when nothing is chosen; an existing choice is kept, even when its
    // part lies beyond the drawn rows.
    if (chosen.empty() && !listed.empty()) chosen = listed.front();
    fleetui::show(layout.get(), "txt_empty", listed.empty());
    screen::label(layout.get(), "txt_empty", fleetui::text("panel_parts_empty"));
    std::weak_ptr<PartsPanel> weak = std::static_pointer_cast<PartsPanel>(shared_from_this());
    for (std::size_t i = 0; i < listed.size() && i < kRows; ++i) {
        // The closure needs its own copy of the id, since the next fill clears listed.
        const std::string id = listed[i];
        if (!addPartRow(*list, i, id, id == chosen, [weak, id] {
                if (auto s = weak.lock()) s->choose(id);
            }))
            return;
    }
    auto p = partEntry(chosen);
    // The one flag decides both the line and the button caption, so the confirm caption appears
    // together with the preview text. Without a preview the line names the chosen part, or is
    // blank when its entry is gone.
    const bool previewed = p && previewed_ == chosen;
    screen::label(layout.get(), "txt_selected",
                  previewed ? preview_ : p ? fleetui::text("panel_parts_chosen_line", {fleetui::partName(*p)}) : "");
    screen::label(layout.get(), "btn_restore_txt", fleetui::text(previewed ? "panel_parts_restore_confirm" : "panel_parts_restore"));
}

// Clearing chosen lets fill move on to the first remaining part. With "a", "b" and "c" listed and
// "a" chosen, a chunk holding "a" leaves "b" chosen. A preview of "a" no longer matches the
// choice, so it is not shown.
void PartsPanel::DecomposeParts(const std::vector<std::string>& ids) {
    auto p = panel();
    if (!p) return;
    for (const auto& id : ids)
        if (p->chosen == id) p->chosen.clear();
    p->fill();
}

// The code's text is shown even when the screen is closed. Whatever the result, the preview is
// dropped, so another reduction has to start with a new preview.
void PartsPanel::restoreParts(const msg::DseReductionParts& pkg) {
    screen::toastCode("panel_parts_restore_res_", pkg.sucess());
    if (auto p = panel()) {
        p->previewed_.clear();
        p->fill();
    }
}

void PartsPanel::preRestoreParts(const msg::DseReductionPartsInfo& pkg) {
    auto p = panel();
    // An earlier preview is withdrawn before the result is looked at, so a refusal returns the
    // button to its first step.
    if (p) p->previewed_.clear();
    if (!pkg.sucess()) {
        if (p) p->fill();
        // A refused preview borrows the text of reduction code 1, and shows it with the screen
        // closed too.
        return screen::toastCode("panel_parts_restore_res_", 1);
    }
    if (!p) return;
    // The preview stands for the part it was asked for while that part stays chosen.
    p->preview_ = fleetui::text("panel_parts_restore_preview", {std::string(pkg.gold()), static_cast<long long>(pkg.points())});
    if (p->asked_ == p->chosen) p->previewed_ = p->asked_;
    p->fill();
}

void PartsPanel::lock_Wind_Words(int sucess) { screen::toastCode("panel_parts_lock_res_", sucess); }

// ---- PartsResolvePanel

std::shared_ptr<PartsResolvePanel> PartsResolvePanel::open() {
    // Read before build, so it tells whether the screen was open ahead of this call. If it was,
    // captions, handlers and listeners are already in place and only the redraw is needed.
    const bool wasOpen = isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (!wasOpen) {
        auto* root = p->layout.get();
        std::weak_ptr<PartsResolvePanel> weak = p;
        screen::label(root, "txt_title", fleetui::text("panel_parts_resolve_title"));
        screen::label(root, "btn_all_txt", fleetui::text("panel_parts_resolve_all"));
        screen::label(root, "btn_resolve_txt", fleetui::text("panel_parts_decompose"));
        screen::onTap(root, "btn_all", [weak] {
            if (auto s = weak.lock()) s->tickAll();
        });
        screen::onTap(root, "btn_resolve", [weak] {
            if (auto s = weak.lock()) s->resolve();
        });
        listen<EventDefines::EVENT_REFRESH_PART_REFRESH>(*p, p->redraw());
        listen<EventDefines::EVENT_REFRESH_ITEM>(*p, p->redraw());
    }
    p->fill();
    return p;
}

// The flag belongs to the class, not to one panel, so closing and reopening the screen during a
// chunked decomposition still finds it set.
void PartsResolvePanel::setIsStepResolve(bool running) { stepping_ = running; }

void PartsResolvePanel::tick(const std::string& id) {
    // erase returns how many ids it removed: 1 means the part was ticked and now is not, 0 means
    // it was not and gets inserted.
    if (!ticked.erase(id)) ticked.insert(id);
    fill();
}

// "All" ticks every offered part, and unticks them when all are ticked already;
// with nothing offered it says why.
void PartsResolvePanel::tickAll() {
    if (listed.empty()) return scenekit::toast(screen::text("panel_parts_resolve_empty"));
    // Comparing sizes is enough because fill keeps ticked within listed. With 9 parts offered and
    // 4 ticked, one press ticks all 9, including the two beyond the seven drawn rows, and the next
    // press clears them.
    if (ticked.size() == listed.size())
        ticked.clear();
    else
        ticked.insert(listed.begin(), listed.end());
    fill();
}

void PartsResolvePanel::resolve() {
    // The chunks of the last decomposition are still going out.
    if (stepping_) return scenekit::toast(screen::text("panel_parts_resolve_running"));
    // Walking listed rather than the set sends the ids in list order.
    std::vector<std::string> ids;
    for (const auto& id : listed)
        if (ticked.count(id)) ids.push_back(id);
    if (ids.empty()) return scenekit::toast(screen::text("panel_parts_resolve_none"));
    // The ids are already copied out, so the ticks can go before the request; the redraw below
    // then shows a count of 0.
    ticked.clear();
    PartsSystem::instance().DecomposeParts(ids);
    fill();
}

void PartsResolvePanel::fill() {
    LayoutNode* list = layout->getNode("list");
    if (list == nullptr) return;
    list->removeAllChildren();
    listed.clear();
    for (const auto& e : PartsOptData::instance().getPartsList())
        // Locked parts and parts a ship carries cannot go (the server refuses the whole list).
        if (e && !e->serverData.islocked() && fleetui::partPosition(e->serverData.id()) == 0)
            listed.push_back(e->serverData.id());
    // A part that left the list (decomposed, locked or fitted since) is no longer ticked.
    std::erase_if(ticked, [this](const std::string& id) { return std::find(listed.begin(), listed.end(), id) == listed.end(); });
    fleetui::show(layout.get(), "txt_empty", listed.empty());
    screen::label(layout.get(), "txt_empty", fleetui::text("panel_parts_resolve_empty"));
    screen::label(layout.get(), "txt_count", fleetui::text("panel_parts_resolve_count", {static_cast<long long>(ticked.size())}));
    std::weak_ptr<PartsResolvePanel> weak = std::static_pointer_cast<PartsResolvePanel>(shared_from_this());
    for (std::size_t i = 0; i < listed.size() && i < kRows; ++i) {
        const std::string id = listed[i];
        if (!addPartRow(*list, i, id, ticked.count(id) != 0, [weak, id] {
                if (auto s = weak.lock()) s->tick(id);
            }))
            return;
    }
}

}  // namespace kh
