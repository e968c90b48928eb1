/*
 * Fills the ship screens from the player's models and hands their button taps to ShipSystem or
 * SocketSender. An open function builds the panel, stores the ship id or the result values, wires
 * any fixed buttons and then calls fill. The training and skill panels keep only the ship's id and
 * look its record up again in each fill, so a redraw shows whatever the models hold by then.
 * Server replies come back through static functions such as Wind_Words, which show the text of the
 * result code and refresh the screen. Tap handlers that need their panel hold it weakly, so that a
 * button does not keep its own panel alive.
 */
#include "app/fleet/screens/ShipScreens.h"

#include <algorithm>

#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/ShipSystem.h"
#include "app/fleet/screens/FleetLines.h"
#include "app/kit/GlobalSystem.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/FormationOptData.h"
#include "app/models/JianZhangOptData.h"
#include "app/models/JinggongOptData.h"
#include "app/models/PartsOptData.h"
#include "app/ports/fleet/EVENT_MARINE_REFRESH.h"
#include "app/requests/SocketSender.h"
#include "app/tables/PaperPartTables.h"
#include "app/tables/ShipTables.h"
#include "engine/Sprite.h"

namespace kh {

namespace {

// Null both when the player has no such ship and when its serverData variant holds another type,
// so callers need a single check. The pointer looks into data this function does not own: callers
// fetch it afresh instead of storing it.
const msg::ShipData* record(const std::string& shipId) {
    auto ship = fleetui::ownedShip(shipId);
    return ship ? std::get_if<msg::ShipData>(&ship->serverData) : nullptr;
}

// "+n" for a gain, "-n" for a loss, "" for none.
std::string delta(int n) { return n > 0 ? "+" + std::to_string(n) : n < 0 ? std::to_string(n) : ""; }

// A missing row and a row without a name both fall back to a text that carries the id, so that
// such skills can still be told apart.
std::string skillName(int id) {
    auto row = SkillDataLib::getSkillDataById(id);
    return row && !row->name.empty() ? row->name : fleetui::text("panel_skill_unnamed", {static_cast<long long>(id)});
}

// The ship's name and level in the title line of a ship screen.
void shipTitle(LayoutNode* root, const std::string& shipId) {
    // A ship that is no longer owned clears the title; otherwise the label would keep the text of
    // the last fill.
    auto ship = fleetui::ownedShip(shipId);
    screen::label(root, "txt_ship",
                  ship ? fleetui::text("panel_ship_title_line", {fleetui::shipName(*ship), static_cast<long long>(ship->level())})
                       : "");
}

}  // namespace

// ---- training ----

std::shared_ptr<TrainPanel> TrainPanel::open(const std::string& shipId) {
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    p->shipId = shipId;
    auto* root = p->layout.get();
    std::weak_ptr<TrainPanel> weak = p;
    screen::label(root, "txt_title", fleetui::text("panel_train_title"));
    // The kind number drives the node name, the text key and the request alike: kind 2 uses
    // btn_train_2, panel_train_kind_2 and train(2).
    for (int type : {1, 2}) {
        const std::string btn = "btn_train_" + std::to_string(type);
        screen::label(root, btn + "_txt", fleetui::text("panel_train_kind_" + std::to_string(type)));
        screen::onTap(root, btn, [weak, type] {
            if (auto s = weak.lock()) s->train(type);
        });
    }
    screen::label(root, "btn_save_txt", fleetui::text("panel_train_save"));
    screen::label(root, "btn_cancel_txt", fleetui::text("panel_train_cancel"));
    // Save and cancel are one operation with a flag: true keeps the offer, false drops it.
    screen::onTap(root, "btn_save", [weak] {
        if (auto s = weak.lock()) s->save(true);
    });
    screen::onTap(root, "btn_cancel", [weak] {
        if (auto s = weak.lock()) s->save(false);
    });
    listen<EventDefines::EVENT_REFRESH_ITEM>(*p, p->redraw());
    p->fill();
    return p;
}

// An offer is recognised by its values, not by a flag: one non-zero value is enough. Losses count
// as well, so 0, 0, -2, 0 is an offer and four zeros are none. A ship that is not owned or has no
// training data has no offer.
bool TrainPanel::offerOf(const std::string& shipId) {
    const auto* r = record(shipId);
    if (!r || !r->has_traindata()) return false;
    const auto& t = r->traindata();
    return t.lasthp() != 0 || t.lastattack() != 0 || t.lastfiredef() != 0 || t.lastexpldef() != 0;
}

// The kind is stored in ShipSystem before the request is made, so it is already in place when
// TrainShipByid runs. A ship without a server record changes neither.
void TrainPanel::trainShip(const std::string& shipId, int type) {
    if (!record(shipId)) return;
    ShipSystem::instance().trainType = type;
    ShipSystem::instance().TrainShipByid(shipId, type);
}

void TrainPanel::keepOffer(const std::string& shipId, bool keep) {
    // Without an offer there is nothing to keep or drop.
    if (offerOf(shipId)) ShipSystem::instance().SaveTrainShipByid(shipId, keep);
}

// Built anew on each call, in the order of the ship list. The member heir is a position in this
// list and not a ship id, so code that uses it must index a list made here.
std::vector<std::string> TrainPanel::heirs() const {
    std::vector<std::string> out;
    for (const auto& e : ShipOptData::instance().getShipList())
        if (e && e->id() != shipId) out.push_back(e->id());
    return out;
}

// Looks at the values the ship holds, not at the waiting offer: a ship with nothing but an offer
// has no training to pass on.
bool TrainPanel::hasTraining() const {
    const auto* r = record(shipId);
    if (!r || !r->has_traindata()) return false;
    const auto& t = r->traindata();
    return t.hp() != 0 || t.attack() != 0 || t.firedef() != 0 || t.expldef() != 0;
}

// Steps round the list: with three other ships heir goes 0, 1, 2 and back to 0. The check for an
// empty list must come first, as the modulo would otherwise divide by zero.
void TrainPanel::nextHeir() {
    const auto list = heirs();
    if (list.empty()) return;
    heir = (heir + 1) % static_cast<int>(list.size());
    fill();
}

// Tests the same conditions under which fill draws the line, because the ship's data may have
// changed between the drawing and the tap.
void TrainPanel::passOn() {
    const auto list = heirs();
    if (!hasTraining() || list.empty()) return;
    // The server passes on what the ship holds and drops a waiting offer
    // with it: the offer is settled first.
    if (offerOf(shipId)) return reply::toast("panel_train_inherit_offer_first");
    // The modulo brings heir back into range when the list has become shorter since the last step:
    // heir 4 with three ships left picks index 1.
    SocketSender::instance().TrainInherit(shipId, list[static_cast<std::size_t>(heir) % list.size()], kInheritType);
}

// Joins only the values that would change, two spaces apart. With lasthp 5, lastfiredef -2 and
// zeros elsewhere, the line has the text of value 1 with "+5" and that of value 3 with "-2".
std::string TrainPanel::offerLine(const std::string& shipId) {
    if (!offerOf(shipId)) return "";
    // The record needs no null check here, since offerOf has just found it together with its
    // training data.
    const auto& t = record(shipId)->traindata();
    std::string line;
    // The order hp, attack, firedef, expldef ties the numbers to the text keys panel_train_value_1
    // to panel_train_value_4. The values array in fill keeps the same order, and the two must
    // change together.
    const int offer[] = {t.lasthp(), t.lastattack(), t.lastfiredef(), t.lastexpldef()};
    for (int i = 0; i < 4; ++i)
        if (offer[i] != 0) line += (line.empty() ? "" : "  ") + fleetui::text("panel_train_value_" + std::to_string(i + 1)) + " " + delta(offer[i]);
    return line;
}

void TrainPanel::fill() {
    auto* root = layout.get();
    shipTitle(root, shipId);
    const auto* r = record(shipId);
    // A ship without training data gets a default message, whose values are all 0, so the four
    // lines and the use count are drawn all the same.
    const msg::TrainData t = r && r->has_traindata() ? r->traindata() : msg::TrainData{};
    const std::pair<int, int> values[] = {{t.hp(), t.lasthp()}, {t.attack(), t.lastattack()},
                                          {t.firedef(), t.lastfiredef()}, {t.expldef(), t.lastexpldef()}};
    std::vector<fleetui::Line> lines;
    for (int i = 0; i < 4; ++i) {
        const auto [now, offer] = values[i];
        // A held value of 120 with an offer of -3 reads "120  -3"; without an offer the number
        // stands alone.
        lines.push_back({fleetui::text("panel_train_value_" + std::to_string(i + 1)),
                         std::to_string(now) + (offer != 0 ? "  " + delta(offer) : "")});
    }
    // The training passed on to another ship of the player's, chosen in turn.
    const auto others = heirs();
    if (hasTraining() && !others.empty()) {
        // The same index expression as in passOn, so that the ship named on the line is the one
        // the request would name.
        auto to = fleetui::ownedShip(others[static_cast<std::size_t>(heir) % others.size()]);
        // The line's handlers run long after this call has returned; they hold the panel weakly
        // and do nothing once it is gone.
        std::weak_ptr<TrainPanel> weak = std::static_pointer_cast<TrainPanel>(shared_from_this());
        lines.push_back({fleetui::text("panel_train_inherit_to"), to ? fleetui::shipName(*to) : "",
                         fleetui::text("panel_train_inherit_next"),
                         [weak] {
                             if (auto s = weak.lock()) s->nextHeir();
                         },
                         fleetui::text("panel_train_inherit"), [weak] {
                             if (auto s = weak.lock()) s->passOn();
                         }});
    }
    // The list's own size is passed along, so the line for passing on counts besides the four
    // values.
    fleetui::lines(root->getNode("list"), lines, "value_", lines.size(), kLineStep);
    const bool offer = hasOffer();
    // A button and its text are separate nodes, so both have to be switched, or a caption would be
    // left without its button.
    for (const char* n : {"btn_save", "btn_save_txt", "btn_cancel", "btn_cancel_txt"}) fleetui::show(root, n, offer);
    screen::label(root, "txt_offer", offer ? fleetui::text("panel_train_offer") : "");
    screen::label(root, "txt_uses", fleetui::text("panel_train_uses", {static_cast<long long>(t.usepropcount())}));
}

void TrainPanel::Wind_Words(int res, int type) {
    screen::toastCode("panel_train_res_", res);
    (void)type;  // both kinds share their texts
    refresh();
}

// ---- skills ----

std::shared_ptr<SkillPanel> SkillPanel::open(const std::string& shipId) {
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    p->shipId = shipId;
    screen::label(p->layout.get(), "txt_title", fleetui::text("panel_skill_title"));
    listen<EventDefines::EVENT_REFRESH_ITEM>(*p, p->redraw());
    listen<EventDefines::EVENT_MARINE_REFRESH>(*p, p->redraw());
    p->fill();
    return p;
}

// An unowned ship and an unknown slot both give 0, the value of an empty slot, so the callers
// below need one test for all three cases.
int SkillPanel::skillOf(int slot) const {
    const auto* r = record(shipId);
    if (!r) return 0;
    switch (slot) {
        case 1: return r->skillid();
        case 2: return r->activeskillid();
        case 3: return r->circleskillid();
        default: return 0;
    }
}

// The id is looked up at the tap and not when the line was drawn, so the request names the skill
// the slot holds now.
void SkillPanel::upgrade(int slot) {
    if (const int id = skillOf(slot); id != 0) ShipSystem::instance().SkillUpgrade(shipId, id);
}

// Unlike the manual upgrade, this one hands over the slot besides the skill's id.
void SkillPanel::upgradeAuto(int slot) {
    if (const int id = skillOf(slot); id != 0)
        ShipSystem::instance().SkillUpgradeAuTo(shipId, id, slot);
}

// Goes through the same call as the manual upgrade; the third argument, true, is what makes it a
// restore.
void SkillPanel::restore(int slot) {
    if (const int id = skillOf(slot); id != 0)
        ShipSystem::instance().SkillUpgrade(shipId, id, true);
}

void SkillPanel::fill() {
    auto* root = layout.get();
    shipTitle(root, shipId);
    const auto* r = record(shipId);
    const msg::SkillData d = r && r->has_skilldata() ? r->skilldata() : msg::SkillData{};
    // Indexed with slot - 1, so the order must match the cases of skillOf: skill, active skill,
    // circle skill.
    const int prof[] = {d.skillprof(), d.activeskillprof(), d.circleskillprof()};
    std::weak_ptr<SkillPanel> weak = std::static_pointer_cast<SkillPanel>(shared_from_this());
    std::vector<fleetui::Line> lines;
    for (int slot = 1; slot <= kSkills; ++slot) {
        const int id = skillOf(slot);
        const std::string kind = fleetui::text("panel_skill_kind_" + std::to_string(slot));
        // An empty slot still gets a line, though without buttons, so that the lines stay in slot
        // order.
        if (id == 0) {
            lines.push_back({kind, fleetui::text("panel_skill_none")});
            continue;
        }
        auto row = SkillDataLib::getSkillDataById(id);
        // A skill the table does not know has level 0 and ceiling 0 and so takes the open text
        // below. With level 3, 40 gathered and a ceiling of 100 the text receives 3, 40 and 100;
        // with a ceiling of 0 it receives 3 and 40.
        const long long level = row ? row->level : 0, max = row ? row->profMax : 0;
        // A skill without a proficiency ceiling shows what it has gathered alone.
        const long long have = prof[slot - 1];
        lines.push_back({kind + " " + skillName(id),
                         max > 0 ? fleetui::text("panel_skill_level", {level, have, max})
                                 : fleetui::text("panel_skill_level_open", {level, have}),
                         fleetui::text("panel_skill_upgrade"),
                         [weak, slot] {
                             if (auto s = weak.lock()) s->upgrade(slot);
                         },
                         fleetui::text("panel_skill_auto"),
                         [weak, slot] {
                             if (auto s = weak.lock()) s->upgradeAuto(slot);
                         }});
    }
    fleetui::lines(root->getNode("list"), lines, "skill_");
    // One restore per skill the ship has.
    for (int slot = 1; slot <= kSkills; ++slot) {
        const std::string btn = "btn_restore_" + std::to_string(slot);
        // These buttons lie on the panel itself and not in the list rebuilt above, so each fill
        // has to show or hide them again to follow the ship's skills.
        fleetui::show(root, btn, skillOf(slot) != 0);
        fleetui::show(root, btn + "_txt", skillOf(slot) != 0);
        screen::label(root, btn + "_txt",
                      fleetui::text("panel_skill_restore_kind", {fleetui::text("panel_skill_kind_" + std::to_string(slot))}));
        screen::onTap(root, btn, [weak, slot] {
            if (auto s = weak.lock()) s->restore(slot);
        });
    }
}

// Upgrades and restores report through this one function and differ in the key's prefix: code 2 of
// a restore shows panel_skill_restore_res_2.
void SkillPanel::Wind_Words(int res, bool restore) {
    screen::toastCode(restore ? "panel_skill_restore_res_" : "panel_skill_upgrade_res_", res);
    refresh();
}

// A non-zero code returns null before a dialog is built, so callers must expect null. The labels
// are all set here, from the reply, which is not kept; that is why the class has an empty fill.
std::shared_ptr<SkillUpResultPanel> SkillUpResultPanel::new_(const msg::DseUpgradeSkill& pkg) {
    if (pkg.res() != 0) {
        screen::toastCode("panel_skill_auto_res_", pkg.res());
        return nullptr;
    }
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* root = p->layout.get();
    screen::label(root, "txt_title", fleetui::text("panel_skill_auto_title"));
    shipTitle(root, pkg.shipid());
    // The kind is taken from ShipSystem's AutoSkillType rather than from the reply, and counts as
    // 1 when none is set there.
    const int kind = ShipSystem::instance().AutoSkillType.value_or(1);
    screen::label(root, "txt_skill", fleetui::text("panel_skill_kind_" + std::to_string(kind)) + " " + skillName(pkg.skillid()));
    // The items used, where the upgrade used any.
    screen::label(root, "txt_cost", fleetui::text("panel_skill_auto_cost", {static_cast<long long>(pkg.costprop())}));
    fleetui::show(root, "txt_cost", pkg.costprop() > 0);
    screen::label(root, "txt_prof", fleetui::text("panel_skill_auto_prof", {static_cast<long long>(pkg.getprof())}));
    screen::label(root, "btn_ok_txt", fleetui::text("panel_ok"));
    screen::onTap(root, "btn_ok", [] { close(); });
    // The skill screen may still be open with the figures from before the upgrade, so it is
    // redrawn as well.
    SkillPanel::refresh();
    return p;
}

// ---- fleet-wide upgrade results ----

std::shared_ptr<MarineAllUpgradeResultPanel> MarineAllUpgradeResultPanel::show(
    int kind, const google::protobuf::RepeatedPtrField<std::string>& ids, const google::protobuf::RepeatedField<int>& levels,
    const std::string& gold) {
    // Shared by the four new_ overloads. Ids are turned into names here, once, and only names and
    // levels are kept, so fill needs neither the reply nor the tables.
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->kind = kind;
    p->goldcost = gold;
    // Stays unset for ships, captains and parts; the precision-part overload sets it after this
    // function has returned.
    p->material.reset();
    p->upgraded.clear();
    // A reply with fewer levels than ids names only the ids it gives a level for.
    const int n = std::min(ids.size(), levels.size());
    for (int i = 0; i < n; ++i) {
        const std::string& id = ids.Get(i);
        // The id serves as the name until a lookup finds a better one, so an item that cannot be
        // resolved is still listed with its level.
        std::string name = id;
        if (kind == kShips) {
            if (auto ship = fleetui::ownedShip(id)) name = fleetui::shipName(*ship);
        } else if (kind == kCaptains) {
            // A captain's id is a number in the model and a string in the reply, so the two are
            // compared as text.
            for (const auto& c : JianZhangOptData::instance().getDataList())
                if (std::to_string(c.serverData.id()) == id && c.baseData) name = c.baseData->name;
        } else if (kind == kParts) {
            // Two steps are needed: the server id finds the player's own part, and that part's
            // partsid finds the table row with the name.
            auto part = PartsOptData::instance().GetPartByServerId(id);
            auto row = part ? PartDataLib::getPartById(part->serverData.partsid()) : nullptr;
            if (row && !row->name.empty()) name = row->name;
        } else if (kind == kSeiko) {
            auto seiko = JinggongOptData::instance().GetJingGongByServerId(id);
            if (seiko && seiko->baseData && !seiko->baseData->name.empty()) name = seiko->baseData->name;
        }
        p->upgraded.emplace_back(name, levels.Get(i));
    }
    auto* root = p->layout.get();
    screen::label(root, "btn_ok_txt", fleetui::text("panel_ok"));
    screen::onTap(root, "btn_ok", [] { close(); });
    p->fill();
    return p;
}

std::shared_ptr<MarineAllUpgradeResultPanel> MarineAllUpgradeResultPanel::new_(int kind, const msg::DseUpgradeShip& pkg) {
    return show(kind, pkg.sucids(), pkg.suclevels(), pkg.goldcost());
}

std::shared_ptr<MarineAllUpgradeResultPanel> MarineAllUpgradeResultPanel::new_(int kind, const msg::DseUpgradeCaptain& pkg) {
    return show(kind, pkg.sucids(), pkg.suclevels(), pkg.goldcost());
}

std::shared_ptr<MarineAllUpgradeResultPanel> MarineAllUpgradeResultPanel::new_(const msg::DseUpgradeParts& pkg) {
    return show(kParts, pkg.ids(), pkg.levels(), pkg.goldcost());
}

std::shared_ptr<MarineAllUpgradeResultPanel> MarineAllUpgradeResultPanel::new_(const msg::DseUpgradeSeiko& pkg) {
    auto p = show(kSeiko, pkg.sucids(), pkg.suclevels(), pkg.goldcost());
    // Precision parts rise on their material as well as on gold: the line says both.
    if (p) {
        // Having a material at all, even "0", makes fill choose the text with both costs. show has
        // already filled the panel without it, so a second fill is needed to replace the gold
        // line.
        p->material = pkg.costmaterial().empty() ? std::string("0") : pkg.costmaterial();
        p->fill();
    }
    return p;
}

void MarineAllUpgradeResultPanel::fill() {
    auto* root = layout.get();
    screen::label(root, "txt_title", fleetui::text("panel_all_upgrade_result_title_" + std::to_string(kind)));
    std::vector<fleetui::Line> lines;
    for (const auto& [name, level] : upgraded)
        lines.push_back({name, fleetui::text("panel_marine_level", {static_cast<long long>(level)})});
    fleetui::lines(root->getNode("list"), lines, "item_", kLines, 34.0f);
    fleetui::show(root, "txt_none", upgraded.empty());
    screen::label(root, "txt_none", fleetui::text("panel_all_upgrade_result_none"));
    // The costs arrive as text, and an empty one is shown as "0" so that the line does not lack
    // its number.
    const std::string gold = goldcost.empty() ? std::string("0") : goldcost;
    screen::label(root, "txt_gold", material ? fleetui::text("panel_all_upgrade_result_gold_material", {gold, *material})
                                             : fleetui::text("panel_all_upgrade_result_gold", {gold}));
}

// ---- formations ----

std::shared_ptr<FormationUpdatePanel> FormationUpdatePanel::open() {
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    screen::label(p->layout.get(), "txt_title", fleetui::text("panel_formation_update_title"));
    // fill does not touch this node, so it is hidden once, when the panel opens.
    fleetui::show(p->layout.get(), "txt_effect", false);
    p->fill();
    return p;
}

// Only sends the request. The level on the line changes when a later fill reads it from
// FormationOptData.
void FormationUpdatePanel::upgrade(int formationId) {
    SocketSender::instance().formationLevelUp(formationId);
}

void FormationUpdatePanel::fill() {
    auto* root = layout.get();
    std::vector<fleetui::Line> lines;
    std::weak_ptr<FormationUpdatePanel> weak = std::static_pointer_cast<FormationUpdatePanel>(shared_from_this());
    int star = 0;
    // While this is empty, comparing it with an id gives false, so no formation is marked as in
    // use and each line offers the use button.
    std::optional<int> selected;
    const auto& f = FormationOptData::instance();
    star = f.getStarLevel();
    selected = f.getSelectFormation();
    for (const auto& unit : f.getFormationList()) {
        // Copied out of the unit, so that the handlers below capture a number and not a reference
        // into the formation list.
        const int id = unit.id();
        std::string name = fleetui::text("panel_formation_name_" + std::to_string(id));
        if (selected == id) name += " " + fleetui::text("panel_formation_in_use");
        // A formation not in use is chosen from its line.
        lines.push_back({name, fleetui::text("panel_marine_level", {static_cast<long long>(unit.level())}),
                         fleetui::text("panel_formation_upgrade"),
                         [weak, id] {
                             if (auto s = weak.lock()) s->upgrade(id);
                         },
                         selected == id ? std::string() : fleetui::text("panel_formation_use"),
                         [id] { SocketSender::instance().formationUse(id); }});
    }
    fleetui::lines(root->getNode("list"), lines, "formation_");
    fleetui::show(root, "txt_empty", lines.empty());
    screen::label(root, "txt_empty", fleetui::text("panel_formation_none"));
    screen::label(root, "txt_star", fleetui::text("panel_formation_star", {static_cast<long long>(star)}));
}

// Does nothing while the screen is closed, so effectsPlayed counts only the calls that found it
// open.
void FormationUpdatePanel::showParticle() {
    auto p = panel();
    if (!p) return;
    ++p->effectsPlayed;
    fleetui::effect(p->layout.get(), "panel_formation_windWord3", "formation_upgrade");
}

std::shared_ptr<FormationUpgrade> FormationUpgrade::new_(int level) {
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    // fill uses the level for the text and for the number of stars, so it must be set before that
    // call.
    p->level = level;
    auto* root = p->layout.get();
    screen::label(root, "btn_ok_txt", fleetui::text("panel_ok"));
    screen::onTap(root, "btn_ok", [] { close(); });
    p->fill();
    return p;
}

void FormationUpgrade::fill() {
    auto* root = layout.get();
    screen::label(root, "txt_title", fleetui::text("panel_formation_star_up"));
    screen::label(root, "txt_level", fleetui::text("panel_formation_star", {static_cast<long long>(level)}));
    auto stars = root->getNode("stars");
    if (!stars) return;
    // Stars from an earlier fill go first, or a second fill would add another row on top of them.
    stars->removeAllChildren();
    // A row of stars centred on the node, one per level up to the row's room.
    const int n = std::clamp(level, 0, kMaxStars);
    constexpr float kGap = 40.0f;
    for (int i = 0; i < n; ++i) {
        auto s = engine::Sprite::createWithSpriteFrameName(GlobalSystem::translatePicResType("ui_common/QualityStar.png", true));
        // Without the picture the row ends here; the title and the level text are already set.
        if (!s) return;
        s->setName("star_" + std::to_string(i + 1));
        // Measured from the middle of the row: three stars stand at -40, 0 and 40, four at -60,
        // -20, 20 and 60.
        s->setPosition((static_cast<float>(i) - static_cast<float>(n - 1) / 2) * kGap, 0);
        stars->addChild(s);
    }
}

}  // namespace kh
