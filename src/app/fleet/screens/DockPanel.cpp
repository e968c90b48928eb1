/*
 * Shows the ship list a page at a time as cards and keeps one ship chosen by id. The panel's own
 * buttons act on the chosen ship, the buttons on a card on that card's ship. Choosing, turning the
 * page and the refresh events lead to fill, which rebuilds the cards from the current list;
 * changes to ships go out through ShipSystem, SocketSender or other panels. A tab asked for while
 * the dock is closed waits in the shared fleet screen state until open takes it.
 */
#include "app/fleet/screens/DockPanel.h"

#include "app/base/QualitySystem.h"
#include "app/base/SceneKit.h"
#include "app/fleet/ShipSystem.h"
#include "app/fleet/screens/FleetScreenState.h"
#include "app/fleet/screens/FuWenPanel.h"
#include "app/fleet/screens/RenamePanel.h"
#include "app/fleet/screens/ShipScreens.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/ShipOptData.h"
#include "app/ports/fleet/EVENT_MARINE_REFRESH.h"
#include "app/requests/SocketSender.h"
#include "app/shell/core/Alerts.h"

namespace kh {

namespace {


// Returns a reference, not a copy, so each call sees the list's current order and size.
const std::vector<ShipOptData::EntryPtr>& ships() {
    return ShipOptData::instance().getShipList();
}

}  // namespace

std::shared_ptr<DockPanel> DockPanel::open(bool trainFlag) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->trainFlag = trainFlag;
    // 0 means no tab is waiting. The value is used once: with 2 stored, this opening takes tab 2
    // and resets it, and the next opening keeps the default.
    if (auto& s = fleetScreenState(); s.dockTab != 0) {
        p->tab = s.dockTab;
        s.dockTab = 0;
    }
    auto* root = p->layout.get();
    std::weak_ptr<DockPanel> weak = p;
    screen::label(root, "txt_title", fleetui::text("panel_dock_title"));
    auto on = [&](const char* button, void (DockPanel::*fn)()) {
        screen::onTap(root, button, [weak, fn] {
            if (auto s = weak.lock()) ((*s).*fn)();
        });
    };
    on("btn_rename", &DockPanel::rename);
    on("btn_retire", &DockPanel::retire);
    // Reads chosen at the tap, not at wiring, so it follows later choices.
    screen::onTap(root, "btn_upgrade", [weak] {
        if (auto s = weak.lock()) s->upgrade(s->chosen);
    });
    screen::onTap(root, "btn_remould", [weak] {
        if (auto s = weak.lock()) s->remould(s->chosen);
    });
    screen::onTap(root, "btn_train", [weak] {
        if (auto s = weak.lock(); s && !s->chosen.empty()) TrainPanel::open(s->chosen);
    });
    screen::onTap(root, "btn_skill", [weak] {
        if (auto s = weak.lock(); s && !s->chosen.empty()) SkillPanel::open(s->chosen);
    });
    screen::onTap(root, "btn_prev", [weak] {
        if (auto s = weak.lock()) s->turn(-1);
    });
    screen::onTap(root, "btn_next", [weak] {
        if (auto s = weak.lock()) s->turn(1);
    });
    for (auto [name, key] : {std::pair{"btn_upgrade_txt", "panel_dock_upgrade"}, {"btn_remould_txt", "panel_dock_remould"},
                             {"btn_rename_txt", "panel_dock_rename"}, {"btn_retire_txt", "panel_dock_retire"},
                             {"btn_train_txt", "panel_dock_train"}, {"btn_skill_txt", "panel_dock_skill"}})
        screen::label(root, name, fleetui::text(key));
    // Chosen before fill, which draws the larger card and the chosen ship's text from it; with no
    // ships it stays empty, and training and skills do not open.
    if (!ships().empty()) p->chosen = ships().front()->id();
    listen<EventDefines::EVENT_REFRESH_ITEM>(*p, p->redraw());
    listen<EventDefines::EVENT_MARINE_REFRESH>(*p, p->redraw());
    p->fill();
    // Opened for training: the chosen ship's training comes up over the dock.
    if (trainFlag && !p->chosen.empty()) TrainPanel::open(p->chosen);
    return p;
}

void DockPanel::closePanel() {
    ShipSystem::instance().SetDock_Open();
    FleetScreen<DockPanel>::closePanel();
}

void DockPanel::choose(const std::string& id) {
    // Copied before fill removes the cards, whose tap handlers hold the id.
    chosen = id;
    fill();
}

void DockPanel::turn(int by) {
    // Rounds up: if a page held 4, 9 ships would give (9 + 3) / 4 = 3 pages. The minimum of 1
    // keeps the clamp below valid for an empty list, as its upper bound would otherwise be -1.
    const int pages = std::max<int>(1, (static_cast<int>(ships().size()) + kPerPage - 1) / kPerPage);
    page = std::clamp(page + by, 0, pages - 1);
    fill();
}

void DockPanel::upgrade(const std::string& id) {
    fleetui::upgradeShip(id);
}

void DockPanel::remould(const std::string& id) {
    if (!id.empty()) ShipSystem::instance().RemouldShipByid(id);
}

void DockPanel::lock(const std::string& id) {
    auto ship = fleetui::ownedShip(id);
    if (!ship) return;
    // Null when serverData holds something else; the ship then counts as unlocked, so the request
    // asks to lock it. For a locked ship the request carries false.
    const auto* rec = std::get_if<msg::ShipData>(&ship->serverData);
    SocketSender::instance().DceShipLock(!(rec && rec->islock()), id);
}

void DockPanel::rename() {
    if (chosen.empty()) return;
    if (auto r = RenamePanel::open()) r->shipId = chosen;
}

void DockPanel::retire() {
    if (chosen.empty()) return;
    // Fixes the ship at the time of asking, so a different choice made while the dialog is up
    // cannot change which ship is retired.
    const std::string id = chosen;
    Alerts::instance().openDialog(AlertRequest::buttons(
        fleetui::text("panel_dock_retire_confirm"), fleetui::text("panel_dock_retire"), fleetui::text("panel_rank_txt_comment_1"),
        [id] {
            ShipSystem::instance().RetiredShipByid(id, 1);
        }));
}

void DockPanel::fill() {
    LayoutNode* cards = layout->getNode("cards");
    if (cards == nullptr) return;
    cards->removeAllChildren();
    const auto& list = ships();
    const int pages = std::max<int>(1, (static_cast<int>(list.size()) + kPerPage - 1) / kPerPage);
    // Clamped again because the list may have shrunk since the last draw: index 2 of three pages
    // becomes index 1 when two pages are left.
    page = std::clamp(page, 0, pages - 1);
    // Needs the panel to be owned by a shared pointer already, so fill cannot run from a
    // constructor.
    std::weak_ptr<DockPanel> weak = std::static_pointer_cast<DockPanel>(shared_from_this());
    for (int i = 0; i < kPerPage; ++i) {
        const std::size_t at = static_cast<std::size_t>(page * kPerPage + i);
        if (at >= list.size()) break;
        const auto& ship = list[at];
        auto card = fleetui::row(kCard);
        if (!card || !ship) return;
        const std::string id = ship->id();
        const auto* rec = std::get_if<msg::ShipData>(&ship->serverData);
        if (auto anchor = card->getChild("ship_name")) {
            anchor->removeAllChildren();
            // Left-aligned text starts at the anchor and runs into the card.
            auto name = scenekit::label(fleetui::shipName(*ship), 20, engine::Color3B::white(), {200, 30},
                                        engine::TextHAlign::Left);
            name->setAnchorPoint({0, 0.5f});
            anchor->addChild(name);
        }
        screen::label(card.get(), "ship_lvl", fleetui::text("panel_marine_level", {static_cast<long long>(ship->level())}));
        screen::label(card->getNode("ship_qua"), "comment_1", QualitySystem::getStrByQuality(ship->baseData ? ship->baseData->quality : 0));
        fleetui::show(card.get(), "til_title", false);
        fleetui::show(card.get(), "shangzhen", ShipOptData::instance().getSoliderDataByShipServerId(id) != nullptr);
        // Without a server record the four values keep what the layout holds.
        if (auto* attr = card->getNode("attribute"); attr && rec) {
            screen::label(attr, "value_4", std::to_string(rec->maxhp()));
            screen::label(attr, "value_1", std::to_string(rec->attack()));
            screen::label(attr, "value_2", std::to_string(rec->firedefence()));
            screen::label(attr, "value_3", std::to_string(rec->explosiondefence()));
        }
        screen::label(card->getNode("btn_blue"), "txt_name", fleetui::text("panel_dock_upgrade"));
        screen::label(card->getNode("btn_red"), "txt_name", fleetui::text("panel_dock_remould"));
        fleetui::show(card->getNode("btn_blue"), "flag", false);
        screen::onTap(card->getNode("btn_blue"), "btn_blue", [weak, id] {
            if (auto s = weak.lock()) s->upgrade(id);
        });
        screen::onTap(card->getNode("btn_red"), "btn_red", [weak, id] {
            if (auto s = weak.lock()) s->remould(id);
        });
        screen::onTap(card->getNode("btn_lock"), "btn", [weak, id] {
            if (auto s = weak.lock()) s->lock(id);
        });
        // The rune mark opens the ship's runes.
        screen::onTap(card->getNode("fuwen"), "btn", [id] {
            FuWenPanel::open(id);
        });
        scenekit::onTap(*card, [weak, id](engine::Vec2, engine::Vec2) {
            if (auto s = weak.lock()) s->choose(id);
        });
        // The chosen card stands out a little.
        card->setScale(id == chosen ? 0.86f : 0.82f);
        // Named by place on the page, not in the list: the first card of any page is card_1.
        card->setName("card_" + std::to_string(i + 1));
        card->setPosition(static_cast<float>(i) * 260.0f, 0);
        cards->addChild(card);
    }
    // The index counts from 0, the label from 1.
    screen::label(layout.get(), "txt_page", std::to_string(page + 1) + "/" + std::to_string(pages));
    // The chosen id may name a ship no longer owned, for example one just retired; the text is
    // then blank.
    auto ship = fleetui::ownedShip(chosen);
    screen::label(layout.get(), "txt_selected",
                  ship ? fleetui::text("panel_dock_chosen", {fleetui::shipName(*ship), static_cast<long long>(ship->level())}) : "");
}

void DockPanel::Wind_Words(int /*type*/, int res) {
    screen::toastCode("panel_dock_retire_res_", res);
    // Runs whatever the result; only the toast tells success from failure.
    refresh();
}

void DockPanel::lock_Wind_Words(int sucess) { screen::toastCode("panel_dock_lock_res_", sucess); }

void DockPanel::setChageTag(int tag) {
    if (auto p = panel()) {
        // An open dock takes the tag at once and nothing is stored, so the next opening is not
        // affected.
        p->tab = tag;
        p->fill();
    } else {
        fleetScreenState().dockTab = tag;  // the dock opens on it
    }
}

}  // namespace kh
