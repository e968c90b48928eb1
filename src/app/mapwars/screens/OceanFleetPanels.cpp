/*
 * Draws the three order panels as text lines with buttons and sends their finished orders to the
 * ocean battle system. OceanOrderPanel::open fixes the port or fleet in arg, lets the panel's
 * start set its choices and then redraws; redraw asks the panel's orderLines for fresh lines from
 * the room's data and those choices. A press reaches the open panel, changes a choice and redraws,
 * so no request leaves until gather, confirm or save runs. Port and fleet data are looked up again
 * on every draw and press, because they can change while a panel stays open.
 */
#include "app/mapwars/screens/OceanFleetPanels.h"

#include <algorithm>

#include "app/base/SceneKit.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/OceanBattleTables.h"
#include "app/mapwars/AtlanticeBattleSystem.h"

namespace kh {

namespace {

AtlanticeBattleSystem& ordersSys() { return AtlanticeBattleSystem::instance(); }

std::string ordersText(const std::string& key, std::initializer_list<LangArg> args = {}) { return scenekit::text(key, args); }

// A port without a table row shows its number, so a line can still be told apart from the others.
std::string ordersPortName(int id) {
    auto row = oceanBattleMapDataLib::getDataById(id);
    return row ? scenekit::text(row->name) : std::to_string(id);
}

std::string ordersOnOff(bool on) { return ordersText(on ? "panel_AtlanticeAutoFightPanel_on" : "panel_AtlanticeAutoFightPanel_off"); }

// The pointer leads into the battle system's own data. Callers use it within one call and look the
// fleet up again the next time; null means the player has no fleet of that id.
const msg::NOceanBattlePlayerFleet* ordersFleet(int fleetId) {
    auto& s = ordersSys();
    for (const auto& f : s.data().fleets())
        if (f.fleetid() == fleetId) return &f;
    return nullptr;
}

// A port that is not known counts as an empty garrison, which leaves the soldiers already aboard
// as the limit in stepSoldiers.
int ordersGarrison(int port) {
    auto& s = ordersSys();
    const auto* p = s.getPortData(port);
    return p ? p->soldiernum() : 0;
}

// A line of one order panel that presses through the open panel, so the
// press sees the panel's choices as they are then.
template <class Panel>
std::function<void()> ordersOn(void (*fn)(Panel&)) {
    // fn is a plain function pointer, so the lambdas given to ordersOn cannot capture. Buttons
    // that need a port, ship or field with them write out their own ifOpen call instead.
    return [fn] { Panel::ifOpen([fn](Panel& p) { fn(p); }); };
}

}  // namespace

// The limit counts the soldiers aboard as well as the garrison, since those are already on the
// ship. With 20 aboard and a garrison of 15 the most is 35: a draft of 30 stepped by 10 gives 35,
// and a draft of 5 stepped by -10 gives 0. Negative counts are taken as 0, so the upper bound
// never falls below the lower one, which std::clamp requires.
int fleetorders::stepSoldiers(int draft, int delta, int aboard, int garrison) {
    const int most = std::max(0, aboard) + std::max(0, garrison);
    return std::clamp(draft + delta, 0, most);
}

// Speeds wrap around at both ends: 3 stepped by 1 gives 1, and 1 stepped by -1 gives 3. A speed
// outside the range is first brought into it, so 0 stepped by 1 gives 2.
int fleetorders::stepSpeed(int speed, int delta) {
    const int next = std::clamp(speed, 1, kMaxSpeed) + delta;
    if (next > kMaxSpeed) return 1;
    if (next < 1) return kMaxSpeed;
    return next;
}

template <class Self>
std::shared_ptr<Self> OceanOrderPanel<Self>::open(int arg) {
    auto p = Base::build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    // A panel that has no list yet is new, and another arg means another port or fleet; both start
    // the choices afresh. Opening again for the same arg keeps what the player has chosen. arg is
    // stored before start because the automatic fight's start reads its fleet through it, and the
    // list is made before redraw so that the first redraw already fills it.
    const bool fresh = p->arg != arg || !p->list_;
    p->arg = arg;
    if (fresh) p->start();
    if (!p->list_) p->list_ = oceanscreens::lineListOf(p);
    p->redraw();
    return p;
}

template <class Self>
void OceanOrderPanel<Self>::redraw() {
    auto& self = static_cast<Self&>(*this);
    // The lines are replaced before the list is reset, because the list takes its rows from them.
    lines = self.orderLines();
    screen::label(this->layout.get(), "txt_title", self.title());
    // Each order panel returns at least one line, so the layout's text for an empty list stays
    // blank.
    screen::label(this->layout.get(), "txt_empty", "");
    if (list_) list_->reset();
}

// The bodies of open and redraw stand in this source file, so each order panel must be
// instantiated here; a new one without its line would fail to link.
template class OceanOrderPanel<AtlanticeJiJiePanel>;
template class OceanOrderPanel<AtlanticeTiaoZhengPanel>;
template class OceanOrderPanel<AtlanticeAutoFightPanel>;

// ---- the gathering ----

std::string AtlanticeJiJiePanel::title() const { return ordersText("panel_AtlanticeJiJiePanel_title", {ordersPortName(arg)}); }

// Emptied ports and ports without a route are left out, as is the target itself. The result
// follows the present room data, so it is worked out again on every draw and press.
std::vector<int> AtlanticeJiJiePanel::offered() const {
    std::vector<int> out;
    auto& s = ordersSys();
    for (const auto* p : s.getSelfPortData())
        if (p->portid() != arg && p->soldiernum() > 0 && s.A_StartFunc(p->portid(), arg, true) != sea::kUnreachable)
            out.push_back(p->portid());
    return out;
}

// Besides building the lines this prunes picked, so after any redraw the picks are a subset of the
// offered ports. Own ports that cannot send still get a line with the reason but no button. With
// ports of 40 and 25 soldiers picked and one of 10 not picked, the last line shows 2 ports and 65
// soldiers.
std::vector<OceanLine> AtlanticeJiJiePanel::orderLines() {
    std::vector<OceanLine> out;
    auto& s = ordersSys();
    const auto offer = offered();
    // A port lost or emptied since it was picked drops out of the gathering.
    std::erase_if(picked, [&offer](int id) { return std::find(offer.begin(), offer.end(), id) == offer.end(); });
    int total = 0;
    for (const auto* p : s.getSelfPortData()) {
        const int id = p->portid();
        if (id == arg) continue;
        if (std::find(offer.begin(), offer.end(), id) == offer.end()) {
            // The port is not the target and was not offered, so if it has soldiers the route must
            // be what is lacking.
            out.push_back({ordersText(p->soldiernum() > 0 ? "panel_AtlanticeJiJiePanel_cut_off" : "panel_AtlanticeJiJiePanel_no_soldiers",
                                      {ordersPortName(id)}),
                           {}});
            continue;
        }
        const bool in = picked.count(id) > 0;
        if (in) total += p->soldiernum();
        const int hops = s.A_StartFunc(id, arg, true);
        out.push_back({ordersText(in ? "panel_AtlanticeJiJiePanel_picked" : "panel_AtlanticeJiJiePanel_port",
                                  {ordersPortName(id), p->soldiernum(), AtlanticeBattleSystem::YunShuTimeFunc(hops)}),
                       {{in ? "panel_AtlanticeJiJiePanel_btn_drop" : "panel_AtlanticeJiJiePanel_btn_pick", [id] {
                             AtlanticeJiJiePanel::ifOpen([id](AtlanticeJiJiePanel& panel) {
                                 // erase returns how many ids it removed, so 0 means the port was
                                 // not picked and it is added; one button thus serves to pick and
                                 // to drop.
                                 if (!panel.picked.erase(id)) panel.picked.insert(id);
                                 panel.redraw();
                             });
                         }}}});
    }
    out.push_back({ordersText("panel_AtlanticeJiJiePanel_total", {static_cast<int>(picked.size()), total}),
                   {{"panel_AtlanticeJiJiePanel_btn_all", ordersOn<AtlanticeJiJiePanel>([](AtlanticeJiJiePanel& panel) {
                         // Adds to the picks already made; picked is a set, so a port chosen
                         // before is not entered twice.
                         for (int id : panel.offered()) panel.picked.insert(id);
                         panel.redraw();
                     })},
                    {"panel_AtlanticeJiJiePanel_btn_gather",
                     ordersOn<AtlanticeJiJiePanel>([](AtlanticeJiJiePanel& panel) { panel.gather(); })}}});
    return out;
}

void AtlanticeJiJiePanel::gather() {
    redraw();  // drops what can no longer sail
    if (picked.empty()) {
        reply::toast("panel_AtlanticeJiJiePanel_wind_none");
        return;
    }
    // The set hands the ports over in ascending order of id, each once.
    ordersSys().JiJie(14, arg, std::vector<int>(picked.begin(), picked.end()));
}

// ---- the adjustment ----

std::string AtlanticeTiaoZhengPanel::title() const { return ordersText("panel_AtlanticeTiaoZhengPanel_title", {arg}); }

std::vector<OceanLine> AtlanticeTiaoZhengPanel::orderLines() {
    std::vector<OceanLine> out;
    const auto* f = ordersFleet(arg);
    // A fleet that is gone or has port 0 has no garrison to trade soldiers with, so the panel
    // shows one line without buttons.
    if (!f || f->portid() == 0) {
        out.push_back({ordersText("panel_AtlanticeTiaoZhengPanel_away"), {}});
        return out;
    }
    const int garrison = ordersGarrison(f->portid());
    out.push_back({ordersText("panel_AtlanticeTiaoZhengPanel_garrison", {ordersPortName(f->portid()), garrison}), {}});
    int index = 0;
    std::string chosenName;
    for (const auto& sh : f->ships()) {
        ++index;
        const std::string id = sh.id();
        const bool chosen = id == ship;
        const std::string name = ordersText("panel_AtlanticeTiaoZhengPanel_ship_name", {index, sh.shiplevel()});
        if (chosen) chosenName = name;
        out.push_back({ordersText(chosen ? "panel_AtlanticeTiaoZhengPanel_ship_set" : "panel_AtlanticeTiaoZhengPanel_ship",
                                  {name, sh.soldiernum(), soldiers}),
                       {{"panel_AtlanticeTiaoZhengPanel_btn_less", [id] { AtlanticeTiaoZhengPanel::ifOpen([id](AtlanticeTiaoZhengPanel& p) { p.step(id, -fleetorders::kSoldierStep); }); }},
                        {"panel_AtlanticeTiaoZhengPanel_btn_more", [id] { AtlanticeTiaoZhengPanel::ifOpen([id](AtlanticeTiaoZhengPanel& p) { p.step(id, fleetorders::kSoldierStep); }); }}}});
    }
    // The name stays empty before the first step and also when the chosen ship has left the fleet,
    // so the confirm button appears only for a ship that is still listed.
    if (chosenName.empty()) {
        out.push_back({ordersText("panel_AtlanticeTiaoZhengPanel_pick"), {}});
    } else {
        out.push_back({ordersText("panel_AtlanticeTiaoZhengPanel_confirm_line", {chosenName, soldiers}),
                       {{"panel_AtlanticeTiaoZhengPanel_btn_confirm",
                         ordersOn<AtlanticeTiaoZhengPanel>([](AtlanticeTiaoZhengPanel& p) { p.confirm(); })},
                        {"panel_AtlanticeTiaoZhengPanel_btn_reset", ordersOn<AtlanticeTiaoZhengPanel>([](AtlanticeTiaoZhengPanel& p) {
                             p.start();
                             p.redraw();
                         })}}});
    }
    return out;
}

// The first step on a ship sets the draft to its present load and then applies the delta: a ship
// carrying 20 goes to 30 if the garrison can spare 10. Further steps on the same ship continue
// from the draft, and a step on another ship discards it, so only one ship is being set at a time.
void AtlanticeTiaoZhengPanel::step(const std::string& shipId, int delta) {
    const auto* f = ordersFleet(arg);
    if (!f) return;
    for (const auto& sh : f->ships()) {
        if (sh.id() != shipId) continue;
        // A step on another ship starts from what that ship carries.
        if (ship != shipId) {
            ship = shipId;
            soldiers = sh.soldiernum();
        }
        soldiers = fleetorders::stepSoldiers(soldiers, delta, sh.soldiernum(), ordersGarrison(f->portid()));
    }
    redraw();
}

// Sends nothing without a chosen ship, without the fleet or away from a port. The draft goes
// through stepSoldiers once more with a delta of 0: a draft of 50 with 20 aboard and a garrison
// shrunk to 10 is sent as 30.
void AtlanticeTiaoZhengPanel::confirm() {
    const auto* f = ordersFleet(arg);
    if (!f || f->portid() == 0 || ship.empty()) return;
    for (const auto& sh : f->ships())
        if (sh.id() == ship) {
            // The room may have changed since the step: never more than the port can give.
            const int n = fleetorders::stepSoldiers(soldiers, 0, sh.soldiernum(), ordersGarrison(f->portid()));
            ordersSys().AddSoloderToFleets(8, f->portid(), n, arg, ship);
            return;
        }
}

// ---- the automatic fight ----

std::string AtlanticeAutoFightPanel::title() const { return ordersText("panel_AtlanticeAutoFightPanel_title", {arg}); }

// The choices begin as the fleet's saved settings. Without the fleet the switches are off and the
// speed is 1, and a saved speed outside 1 to 3 is brought into that range so that it can be shown
// and stepped.
void AtlanticeAutoFightPanel::start() {
    const auto* f = ordersFleet(arg);
    fight = f && f->autofight();
    fuel = f && f->autofuel();
    soldiers = f && f->autosolider();
    speed = std::clamp(f ? f->autoattackspeed() : 1, 1, fleetorders::kMaxSpeed);
}

std::vector<OceanLine> AtlanticeAutoFightPanel::orderLines() {
    std::vector<OceanLine> out;
    if (!ordersFleet(arg)) {
        out.push_back({ordersText("panel_AtlanticeTiaoZhengPanel_away"), {}});
        return out;
    }
    // One helper serves the three switches: the member pointer names which flag of the open panel
    // to flip, so no copy of the flag is kept in the button.
    auto toggle = [](bool AtlanticeAutoFightPanel::*field) {
        return [field] {
            AtlanticeAutoFightPanel::ifOpen([field](AtlanticeAutoFightPanel& p) {
                p.*field = !(p.*field);
                p.redraw();
            });
        };
    };
    auto speedBy = [](int delta) {
        return [delta] {
            AtlanticeAutoFightPanel::ifOpen([delta](AtlanticeAutoFightPanel& p) {
                p.speed = fleetorders::stepSpeed(p.speed, delta);
                p.redraw();
            });
        };
    };
    out.push_back({ordersText("panel_AtlanticeAutoFightPanel_fight", {ordersOnOff(fight)}),
                   {{"panel_AtlanticeAutoFightPanel_btn_switch", toggle(&AtlanticeAutoFightPanel::fight)}}});
    out.push_back({ordersText("panel_AtlanticeAutoFightPanel_fuel", {ordersOnOff(fuel)}),
                   {{"panel_AtlanticeAutoFightPanel_btn_switch", toggle(&AtlanticeAutoFightPanel::fuel)}}});
    out.push_back({ordersText("panel_AtlanticeAutoFightPanel_soldiers", {ordersOnOff(soldiers)}),
                   {{"panel_AtlanticeAutoFightPanel_btn_switch", toggle(&AtlanticeAutoFightPanel::soldiers)}}});
    out.push_back({ordersText("panel_AtlanticeAutoFightPanel_speed", {speed}), {{"panel_AtlanticeAutoFightPanel_btn_slower", speedBy(-1)}, {"panel_AtlanticeAutoFightPanel_btn_faster", speedBy(1)}}});
    out.push_back({ordersText("panel_AtlanticeAutoFightPanel_save_line"),
                   {{"panel_AtlanticeAutoFightPanel_btn_save",
                     ordersOn<AtlanticeAutoFightPanel>([](AtlanticeAutoFightPanel& p) { p.save(); })}}});
    return out;
}

// Sends all four settings together, changed or not. In the call the speed stands before the
// soldier switch, unlike the order of the lines on the panel.
void AtlanticeAutoFightPanel::save() {
    if (!ordersFleet(arg)) return;
    ordersSys().autofightfunc(40, arg, fight, fuel, speed, soldiers);
}

}  // namespace kh
