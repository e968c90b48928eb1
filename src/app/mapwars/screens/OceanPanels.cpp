/*
 * Turns the ocean battle's room data into lines of text with up to two buttons each and shows them
 * on one shared list layout, whatever the kind of panel. open and redraw call oceanLines for the
 * panel's kind and arg, lineList draws the result, and a click comes back by its position through
 * pressLine to the line's own function, which sends a request or opens another panel. tick
 * rebuilds the lines and changes only the labels as long as the buttons stay the same. The data
 * lives in AtlanticeBattleSystem, which also carries the port chosen for a target mode from one
 * panel to the next.
 */
#include "app/mapwars/screens/OceanPanels.h"

#include <algorithm>
#include <optional>

#include "app/base/SceneKit.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/OceanBattleTables.h"
#include "app/models/ServerClock.h"
#include "app/kit/AlertFrame.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/LayoutRowList.h"
#include "app/mapwars/AtlanticeBattleSystem.h"
#include "app/mapwars/screens/AtlanticeBattleScene.h"
#include "app/mapwars/screens/AtlanticeBattleUI.h"
#include "app/mapwars/screens/OceanFleetPanels.h"
#include "app/protocol/ServerValues.h"
#include "engine/Button.h"
#include "engine/Label.h"

namespace kh {

namespace {

AtlanticeBattleSystem& oceanSys() { return AtlanticeBattleSystem::instance(); }

std::string oceanText(const std::string& key, std::initializer_list<LangArg> args = {}) { return scenekit::text(key, args); }

std::string oceanPortName(int id) { return AtlanticeBattleSystem::portName(id); }

long long oceanNow() { return ServerClock::instance().getOldServerTime(); }

int oceanFleetSoldiers(const msg::NOceanBattlePlayerFleet& f) {
    int n = 0;
    for (const auto& s : f.ships()) n = servervalue::addUpTo(n, s.soldiernum());
    return n;
}

// Enters a target mode for the fleets of `port`; an empty list leaves the map as it was.
void oceanEnterMode(int port, bool attack) {
    // The port is stored before the target lists are updated, since neither update takes it as an
    // argument. The transport panel later reads the same field as its destination, so it has to
    // hold until the player has tapped the sending port.
    auto& s = oceanSys();
    s.JianDuiPanelPortId = port;
    if (attack) AtlanticeBattleScene::updateCanFightPortList();
    else AtlanticeBattleScene::updateCanTransPortList();
    const bool empty = attack ? AtlanticeBattleScene::getCanFightportList().empty()
                              : AtlanticeBattleScene::getCanTransportList().empty();
    if (empty) {
        scenekit::toast(oceanText(attack ? "panel_AtlanticeJianDuiPanel_no_target" : "panel_AtlanticeJianDuiPanel_no_transport"));
        return;
    }
    // The fleet panels close only once there is a target to tap; with an empty list the player
    // gets the toast and keeps the panel he pressed in.
    AtlanticeJianDuiPanel::close();
    AtlanticeJianDuiAllPanel::close();
    AtlanticeBattleUI::refresh();
}

// A port of 0 takes the fleets of all ports. With modes, each fleet gives two lines, because a row
// has room for only two buttons, and a single port adds two lines of its own: three fleets at one
// port give 3 * 2 + 2 = 8 lines, the same three in the list of all fleets give 6.
std::vector<OceanLine> oceanFleetLines(int port, bool withModes) {
    std::vector<OceanLine> out;
    auto& s = oceanSys();
    for (const auto& f : s.data().fleets()) {
        if (port != 0 && f.portid() != port) continue;
        // The ids are copied out for the buttons, whose functions are pressed long after this loop
        // and must not refer to f.
        const int fleet = f.fleetid(), at = f.portid();
        OceanLine line{oceanText("panel_AtlanticeJianDuiPanel_fleet", {fleet, oceanPortName(at), f.ships_size(), oceanFleetSoldiers(f)}), {}};
        if (withModes) {
            line.buttons.push_back({"panel_AtlanticeJianDuiPanel_btn_attack", [at] { oceanEnterMode(at, true); }});
            line.buttons.push_back({"panel_AtlanticeJianDuiPanel_btn_fill", [at, fleet] {
                                        oceanSys().OneKeyAddSolider(9, at, fleet);
                                    }});
        }
        out.push_back(std::move(line));
        if (withModes)
            out.push_back({oceanText("panel_AtlanticeJianDuiPanel_orders",
                                     {fleet, oceanText(f.autofight() ? "panel_AtlanticeAutoFightPanel_on" : "panel_AtlanticeAutoFightPanel_off")}),
                           {{"panel_AtlanticeJianDuiPanel_btn_adjust", [fleet] { AtlanticeTiaoZhengPanel::open(fleet); }},
                            {"panel_AtlanticeJianDuiPanel_btn_auto", [fleet] { AtlanticeAutoFightPanel::open(fleet); }}}});
    }
    // Transport, unloading and gathering act on one port, so the list of all fleets leaves them
    // out. They do not depend on the loop above: a port without fleets still offers them.
    if (withModes && port != 0)
        out.push_back({oceanText("panel_AtlanticeJianDuiPanel_transport_line"),
                       {{"panel_AtlanticeJianDuiPanel_btn_transport", [port] { oceanEnterMode(port, false); }},
                        {"panel_AtlanticeJianDuiPanel_btn_unload", [port] {
                             oceanSys().OneKeySubSolider(10, port);
                         }}}});
    if (withModes && port != 0)
        out.push_back({oceanText("panel_AtlanticeJianDuiPanel_gather_line"),
                       {{"panel_AtlanticeJianDuiPanel_btn_gather", [port] { AtlanticeJiJiePanel::open(port); }}}});
    return out;
}

// The port information of `port`: holder, garrison, fleets, buildings, the
// running upgrade's time left and, on an own port, the automatic upgrade.
std::vector<OceanLine> oceanPortInfoLines(int port) {
    std::vector<OceanLine> out;
    auto& s = oceanSys();
    const auto* p = s.getPortData(port);
    const auto* holder = s.getPortMasterData(port).second;
    out.push_back({holder ? oceanText("panel_AtlanticePortInFoPanel_holder", {holder->name()})
                                 : oceanText("panel_AtlanticePortInFoPanel_unowned"),
                   {}});
    // Without data for the port only the holder line can be given; everything below reads p.
    if (!p) return out;
    auto base = oceanBattleBaseDataLib::getDataById(1);
    out.push_back({oceanText("panel_AtlanticePortInFoPanel_garrison", {p->soldiernum(), base ? base->chuanYuan : 0}), {}});
    out.push_back({oceanText("panel_AtlanticePortInFoPanel_fleets", {p->fleetsnum(), p->fleetssoldiernum()}), {}});
    for (const auto& b : p->builds())
        out.push_back({oceanText("panel_AtlanticePortInFoPanel_build", {b.buildtype(), b.level(), b.productrate()}), {}});
    // The start is widened before the duration is added, so the sum is made in 64 bits. A start of
    // 1000 and a duration of 600 give an end of 1600, which is then set against the server's time.
    const long long left = sea::secondsLeft(static_cast<long long>(p->buildupgradestarttime()) + p->buildupgradeduration(), oceanNow());
    out.push_back({left > 0 ? oceanText("panel_AtlanticePortInFoPanel_upgrading", {p->buildtype(), sea::clockText(left)})
                            : oceanText("panel_AtlanticePortInFoPanel_no_upgrade"),
                   {}});
    if (p->owner() == AtlanticeBattleSystem::selfUid()) {
        // The button sends the opposite of the state that was drawn: 0 when the automatic upgrade
        // is on, 1 when it is off. Its caption changes with the state, so a tick after the change
        // sees another shape and redraws the panel.
        const bool on = p->autoupgradebuild() != 0;
        out.push_back({oceanText(on ? "panel_AtlanticePortInFoPanel_auto_on" : "panel_AtlanticePortInFoPanel_auto_off"),
                       {{on ? "panel_AtlanticePortInFoPanel_btn_auto_off" : "panel_AtlanticePortInFoPanel_btn_auto_on", [port, on] {
                             oceanSys().AutoUpgrade(35, port, on ? 0 : 1);
                         }}}});
    }
    return out;
}

// One line per row of a reward table, in key order: the kind's caption with
// the row's key and name, and a collect button (the kind's opcode with the
// key) unless the key stands in the kind's claim list.
template <class Table, class Key>
void oceanRewardLines(std::vector<OceanLine>& out, int opcode, const google::protobuf::RepeatedField<int32_t>& claimed, Key key) {
    // The rows are copied into pairs so that they can be sorted without touching the table; pairs
    // compare by key first and by name where keys are equal. Keys compare as numbers, so 10, 2 and
    // 5 come out as 2, 5, 10.
    std::vector<std::pair<int, std::string>> rows;
    for (const auto& [id, row] : Table::getDataList())
        if (row) rows.emplace_back(key(*row), row->name);
    std::sort(rows.begin(), rows.end());
    for (const auto& row : rows) {
        const int level = row.first;
        // The opcode is part of the caption's key, so opcode 102 uses
        // panel_AtlanticeAwardPanel_kind_102. A further reward kind needs its own text under that
        // pattern.
        OceanLine line{oceanText("panel_AtlanticeAwardPanel_kind_" + std::to_string(opcode), {static_cast<long long>(level), row.second}), {}};
        if (std::find(claimed.begin(), claimed.end(), level) != claimed.end())
            line.text += "  " + oceanText("panel_AtlanticeAwardPanel_collected");
        else
            line.buttons.push_back({"panel_AtlanticeAwardPanel_btn_get", [opcode, level] {
                                        oceanSys().GetJiangLi(opcode, level);
                                    }});
        out.push_back(std::move(line));
    }
}

}  // namespace

// The enum's value is the index into the table, so the names must stand in the order in which
// OceanPanel declares its kinds, and a new kind needs its name at the matching place. The name
// also forms the key of the panel's title, so a shifted entry would give a panel the wrong title
// too.
std::string oceanPanelName(OceanPanel kind) {
    static const char* names[] = {"AtlanticePanel",          "AtlanticeOverPanel",     "AtlanticeJianDuiPanel",
                                  "AtlanticeJianDuiAllPanel", "AtlanticeChuZhengPanel", "AtlanticeYunShuPanel",
                                  "AtlanticePortPanel",       "AtlanticeZhanBaoPanel",  "AtlanticeJiCePanel",
                                  "AtlanticeWaiJiaoPanel",    "AtlanticeZhenChaPanel",  "AtlanticeRiZhiPanel",
                                  "AtlanticeRankPanel",       "AtlanticePersonInfoPanel", "AtlanticeActionPanel",
                                  "AtlanticeChatPanel",       "AtlanticeAwardPanel",    "AtlanticeJunGangPanel",
                                  "AtlanticePortInFoPanel"};
    return names[static_cast<int>(kind)];
}

// The kinds listed here are about one port, and their title text takes its name from arg. The
// others have a title without arguments: Rank simply uses panel_AtlanticeRankPanel_title.
std::string oceanPanelTitle(OceanPanel kind, int arg) {
    const std::string key = "panel_" + oceanPanelName(kind) + "_title";
    if (kind == OceanPanel::JianDui || kind == OceanPanel::ChuZheng || kind == OceanPanel::YunShu || kind == OceanPanel::Port ||
        kind == OceanPanel::PortInFo)
        return oceanText(key, {oceanPortName(arg)});
    return oceanText(key);
}

// Uses a stratagem of the room: the fleets' speed goes to the player's
// first running action, the others need no target.
static void oceanUseStratagem(int kind) {
    auto& c = oceanSys();
    std::optional<int> action;
    if (kind == 4) {
        const auto& running = AtlanticeBattleScene::getSelfActionPortList();
        // With no action running, kind 4 has nothing to speed up: the player is told so, and
        // neither the stored kind is changed nor a request sent.
        if (running.empty()) return scenekit::toast(oceanText("panel_AtlanticeJiCePanel_noAction"));
        action = running.front().data.actionid();
    }
    c.UserJiceType = kind;
    c.UserJiCe(26, std::nullopt, kind, action);
}

// Builds the lines from the present room data without touching any panel, which lets tick call it
// just to compare. arg is the port for JianDui, Port and PortInFo, the target port for ChuZheng
// and the sending port for YunShu; the other kinds ignore it. Buttons capture ids and strings by
// value, because they are pressed after this call has returned and the room data may have changed
// by then.
std::vector<OceanLine> oceanLines(OceanPanel kind, int arg) {
    auto& s = oceanSys();
    std::vector<OceanLine> out;
    const auto& d = s.data();
    switch (kind) {
        case OceanPanel::Season: {
            out.push_back({oceanText("panel_AtlanticePanel_season", {d.seasonid(), d.battlelevel(), d.exp()}), {}});
            // The step reported by the system ends the text key, so every step it can report needs
            // a text of its own.
            out.push_back({oceanText("panel_AtlanticePanel_phase_" + s.getAltanticeBattleStep()), {}});
            out.push_back({oceanText("panel_AtlanticePanel_room"),
                           {{"panel_AtlanticePanel_btn_enter", [] {
                                 oceanSys().EnterRoom();
                             }}}});
            out.push_back({oceanText("panel_AtlanticePanel_more"),
                           {{"panel_AtlanticePanel_btn_rank", [] {
                                 oceanSys().rank(31);
                             }},
                            {"panel_AtlanticePanel_btn_award", [] {
                                 auto& c = oceanSys();
                                 // The flag is raised before the request goes out, so it is
                                 // already set when the answer arrives.
                                 c.IsOpenAwardPanel = true;
                                 c.JiangLi(105);
                             }}}});
            out.push_back({oceanText("panel_AtlanticePanel_log"), {{"panel_AtlanticePanel_btn_log", [] {
                                                                       oceanSys().RiZhi(22);
                                                                   }}}});
            // Between seasons the champions of the last one take the players' respects, once a day.
            for (const auto& m : d.mobaidatas()) {
                OceanLine line{oceanText("panel_AtlanticePanel_worship", {m.name()}), {}};
                // One flag covers all the champions: after one worship none of the lines has a
                // button, though the names stay listed.
                if (!d.ismobai()) {
                    const std::string id = m.uid();
                    line.buttons.push_back({"panel_AtlanticePanel_btn_worship", [id] {
                                                oceanSys().getmobai(39, id);
                                            }});
                }
                out.push_back(std::move(line));
            }
            break;
        }
        case OceanPanel::Over:
            out.push_back({oceanText("panel_AtlanticeOverPanel_line", {d.roomendemssage().name(), d.roomendemssage().exp()}), {}});
            break;
        case OceanPanel::JianDui: return oceanFleetLines(arg, true);
        case OceanPanel::JianDuiAll: return oceanFleetLines(0, true);
        case OceanPanel::ChuZheng: {
            // The fleets that can reach the target, each with its sortie time.
            for (const auto& f : d.fleets()) {
                // The false asks for a fleet's route; transports and gatherings pass true. The
                // hops found here also give the sortie time. If no fleet can reach the target
                // there are no lines, and redraw shows the text for an empty list.
                const int hops = s.A_StartFunc(f.portid(), arg, false);
                if (hops == sea::kUnreachable) continue;
                const int fleet = f.fleetid(), from = f.portid(), target = arg;
                out.push_back({oceanText("panel_AtlanticeChuZhengPanel_fleet",
                                 {fleet, oceanPortName(from), oceanFleetSoldiers(f), AtlanticeBattleSystem::ChuZhengTimeFunc(hops)}),
                               {{"panel_AtlanticeChuZhengPanel_btn_go", [from, target, fleet] {
                                     oceanSys().Fight(from, target, fleet);
                                 }}}});
            }
            break;
        }
        case OceanPanel::YunShu: {
            // The soldiers go from the port in arg to the one stored when transport mode was
            // entered by oceanEnterMode. Opening this panel by another way therefore needs
            // JianDuiPanelPortId set first.
            const int to = s.JianDuiPanelPortId, from = arg;
            const auto* src = s.getPortData(from);
            const int soldiers = src ? src->soldiernum() : 0;
            const int hops = s.A_StartFunc(from, to, true);
            out.push_back({oceanText("panel_AtlanticeYunShuPanel_line", {oceanPortName(from), oceanPortName(to), soldiers,
                                                                  AtlanticeBattleSystem::YunShuTimeFunc(hops)}),
                           {{"panel_AtlanticeYunShuPanel_btn_half", [from, to, soldiers] {
                                 oceanSys().SoliderTransform(6, from, to, soldiers / 2);
                             }},
                            {"panel_AtlanticeYunShuPanel_btn_all", [from, to, soldiers] {
                                 oceanSys().SoliderTransform(6, from, to, soldiers);
                             }}}});
            break;
        }
        case OceanPanel::Port: {
            // Without data for the port the first line shows zeros and no building is listed, but
            // the button to the port information remains.
            const auto* p = s.getPortData(arg);
            const int info = arg;
            out.push_back({oceanText("panel_AtlanticePortPanel_garrison", {p ? p->soldiernum() : 0, p ? p->fleetsnum() : 0}),
                           {{"panel_AtlanticePortPanel_btn_info", [info] { AtlanticePortInFoPanel::open(info); }}}});
            if (p)
                for (const auto& b : p->builds()) {
                    const int port = arg, type = b.buildtype();
                    out.push_back({oceanText("panel_AtlanticePortPanel_build", {type, b.level()}),
                                   {{"panel_AtlanticePortPanel_btn_upgrade", [port, type] {
                                         oceanSys().UpgrandeBuild(19, port, type);
                                     }}}});
                }
            break;
        }
        case OceanPanel::ZhanBao:
            for (const auto& r : d.battleinfosummary()) {
                // The report's id is copied as a string for the replay button, which can be
                // pressed after the list of reports has been replaced.
                const std::string id = r.battleinfoid();
                const int port = r.portid();
                out.push_back({oceanText(r.win() ? "panel_AtlanticeZhanBaoPanel_win" : "panel_AtlanticeZhanBaoPanel_lose",
                                 {oceanPortName(port), r.name(), r.theirdeadsoldiernum(), r.minedeadsoldiernum()}),
                               {{"panel_AtlanticeZhanBaoPanel_btn_replay", [id, port] {
                                     auto& c = oceanSys();
                                     // The port and the panel type are stored before the replay is
                                     // asked for, so they are in place whenever its answer comes.
                                     c.BattleFightPortID = port;
                                     c.FightPortIDForPos = port;
                                     c.BattlePanelType = 1;
                                     c.watchPortBattle(id);
                                 }}}});
            }
            break;
        case OceanPanel::JiCe: {
            // The research cooldown counts down to the stored end; while it runs
            // research waits and the paid clear is offered.
            const long long cd = sea::secondsLeft(d.plancdtime(), oceanNow());
            if (cd > 0)
                out.push_back({oceanText("panel_AtlanticeJiCePanel_cd", {sea::clockText(cd)}),
                               {{"panel_AtlanticeJiCePanel_btn_clean", [] {
                                     oceanSys().CleanCD(25);
                                 }}}});
            else
                out.push_back({oceanText("panel_AtlanticeJiCePanel_cd_ready"), {}});
            for (const auto& p : d.plans()) {
                auto row = oceanBattleJiCeDataLib::getDataById(p.plantype());
                const int type = p.plantype();
                // A kind without a table row shows its number in place of a name.
                OceanLine line{oceanText("panel_AtlanticeJiCePanel_line", {row ? oceanText(row->name) : std::to_string(type), p.num()}), {}};
                // The place of a button depends on the state. For kind 5 with 2 held, button 1 is
                // research and button 2 is use once the cooldown is over, while during the
                // cooldown use is button 1. Code that presses by number has to allow for this.
                if (cd <= 0)
                    line.buttons.push_back({"panel_AtlanticeJiCePanel_btn_research", [type] {
                                                oceanSys().YanJiu(24, type);
                                            }});
                // The room's stratagems (kinds 1 and 2 are the map's resource buttons).
                if (type >= 3 && type <= 6 && p.num() > 0)
                    line.buttons.push_back({"panel_AtlanticeJiCePanel_btn_use", [type] { oceanUseStratagem(type); }});
                out.push_back(std::move(line));
            }
            // A stratagem box opened by the server, which knows how many the player holds.
            out.push_back({oceanText("panel_AtlanticeJiCePanel_box"), {{"panel_AtlanticeJiCePanel_btn_box", [] {
                                                                          oceanSys().JiCeBox(34, 1);
                                                                      }}}});
            break;
        }
        case OceanPanel::WaiJiao:
            // Four groups follow one another: the allies, the entries that can be cancelled, the
            // requests that can be agreed to, and the remaining players who can be asked.
            for (const auto& a : d.playersally()) out.push_back({a.name(), {}});
            for (const auto& r : d.responselist()) {
                // An entry already cancelled stays in the room's list but gets no line, so it
                // cannot be cancelled twice from here.
                if (r.cancel()) continue;
                const int serial = r.serialid();
                out.push_back({oceanText("panel_AtlanticeWaiJiaoPanel_alliance", {r.uid()}),
                               {{"panel_AtlanticeWaiJiaoPanel_btn_cancel", [serial] {
                                     // Cancelling goes through a question first; the request is
                                     // sent only from its confirmation, and the serial is copied
                                     // on into that second function.
                                     GlobalSystem::alertNormal(oceanText("panel_AtlanticeWaiJiaoPanel_cancelAsk"), [serial] {
                                         oceanSys().CancelTongMeng(17, serial);
                                     });
                                 }}}});
            }
            for (const auto& r : d.requestlist()) {
                const int serial = r.serialid();
                out.push_back({oceanText("panel_AtlanticeWaiJiaoPanel_request", {r.uid()}),
                               {{"panel_AtlanticeWaiJiaoPanel_btn_agree", [serial] {
                                     oceanSys().TongYiTongMeng(16, serial);
                                 }}}});
            }
            // The player himself and his allies are passed over, so the offer to ask goes only to
            // those with whom an alliance is still possible.
            for (const auto& p : d.players())
                if (p.uid() != AtlanticeBattleSystem::selfUid() && !p.ally()) {
                    const std::string uid = p.uid();
                    out.push_back({p.name(), {{"panel_AtlanticeWaiJiaoPanel_btn_ask", [uid] {
                                                   oceanSys().ShenQingTongMeng(15, uid);
                                               }}}});
                }
            break;
        case OceanPanel::ZhenCha: {
            // What was seen: the port viewed, its holder when the report
            // names a player, the garrison the scouting counted (a look at
            // an ally's port, which needs none, the garrison held now), then
            // the fleets lying there.
            const int port = s.ACtionPortId;
            // A uid of nine characters or fewer is not taken for a player's: the lookup is skipped
            // and the port is shown as unowned.
            const auto* holder = d.scoutdata().uid().size() > 9 ? s.getMasterData(d.scoutdata().uid()) : nullptr;
            // The count is settled in two steps, the later one winning. If the port's data says 40
            // and a scouting of that port counted 55, the line shows 55; without a scouting it
            // stays at 40, and without either it is 0. Of several scoutings of the same port, the
            // last in the list counts.
            long long garrison = 0;
            if (const auto* p = s.getPortData(port)) garrison = p->soldiernum();
            for (const auto& sc : d.scouts())
                if (sc.portid() == port) garrison = sc.soldiernum();
            out.push_back({holder ? oceanText("panel_AtlanticeZhenChaPanel_port", {oceanPortName(port), holder->name(), garrison})
                                  : oceanText("panel_AtlanticeZhenChaPanel_port_unowned", {oceanPortName(port), garrison}),
                           {}});
            for (const auto& f : d.scoutdata().fleets())
                out.push_back({oceanText("panel_AtlanticeJianDuiPanel_fleet", {f.fleetid(), oceanPortName(f.portid()), f.ships_size(),
                                                                       oceanFleetSoldiers(f)}),
                               {}});
            break;
        }
        case OceanPanel::RiZhi:
            for (const auto& l : d.battlelogs()) out.push_back({oceanText("panel_AtlanticeRiZhiPanel_line", {l.name(), l.exp()}), {}});
            break;
        case OceanPanel::Rank:
            for (const auto& r : d.ranks()) out.push_back({oceanText("panel_AtlanticeRankPanel_line", {r.rank(), r.name(), r.score()}), {}});
            break;
        case OceanPanel::PersonInfo:
            // The player's own standing uses the same text as a line of the ranking, so a change
            // to that text shows in both panels.
            out.push_back({oceanText("panel_AtlanticeRankPanel_line", {d.mydata().rank(), d.mydata().name(), d.mydata().score()}), {}});
            // Giving up the room ends it for the player: he is asked first.
            out.push_back({oceanText("panel_AtlanticePersonInfoPanel_surrender"),
                           {{"panel_AtlanticePersonInfoPanel_btn_surrender", [] {
                                 GlobalSystem::alertNormal(oceanText("panel_AtlanticePersonInfoPanel_surrenderAsk"), [] {
                                     oceanSys().touxiang(30);
                                 });
                             }}}});
            break;
        case OceanPanel::Action:
            // The time left is the start plus the duration minus the server's time, worked out
            // anew on each tick. These lines have no buttons, so the rows are redrawn only when
            // the number of actions changes.
            for (const auto& a : AtlanticeBattleScene::getSelfActionPortList())
                out.push_back({oceanPortName(a.protid) + "  " + sea::clockText(a.data.starttime() + a.data.duration() - oceanNow()), {}});
            break;
        case OceanPanel::Chat:
            out.push_back({oceanText("panel_AtlanticeChatPanel_write"), {{"panel_AtlanticeChatPanel_btn_write", [] {
                                                                              AlertFrame::open(oceanText("panel_AtlanticeChatPanel_write"), "alert_ok", "alert_cancel", [] {
                                                                                  // The text is read when the player confirms, not
                                                                                  // when the box opens. Nothing is sent if there is no
                                                                                  // content or it is empty.
                                                                                  const auto said = AlertFrame::getEditContent();
                                                                                  if (said && !said->empty())
                                                                                      oceanSys().chat(29, *said);
                                                                              }, nullptr, "", 0, oceanText("panel_AtlanticeChatPanel_hint"), 60);
                                                                          }}}});
            // Newest first; a broadcast shows whole after its mark.
            for (const auto& e : s.getworldChatList())
                out.push_back({e.ChatType == 2 ? e.name + "\xEF\xBC\x9A" + e.message
                                               : oceanText("panel_newchat_comment_1") + " " + AtlanticeBattleSystem::broadcastText(e),
                               {}});
            break;
        case OceanPanel::Award:
            // The login, task, level and season rewards: every row of their
            // table, collected when its key stands in the kind's claim list.
            oceanRewardLines<oceanBattleEveryDayRewardDataLib>(out, 100, d.loginhasbeengetrewarddata(), [](const auto& r) { return r.level; });
            oceanRewardLines<oceanBattleWeekDayRewardDataLib>(out, 101, d.activehasbeengetrewarddata(), [](const auto& r) { return r.id; });
            oceanRewardLines<oceanBattleLevelRewardDataLib>(out, 102, d.lvlhasbeengetrewarddata(), [](const auto& r) { return r.level; });
            oceanRewardLines<oceanBattleSeasonRewardDataLib>(out, 104, d.seasonhasbeengetrewarddata(), [](const auto& r) { return r.level; });
            // Stage rewards come from the room's data instead of a table, each with its own
            // collected flag, so they need no claim list. A collected stage keeps its line and
            // only loses the button.
            for (const auto& st : d.stagerewarddata()) {
                const int level = st.lvl();
                OceanLine line{oceanText("panel_AtlanticeAwardPanel_stage", {st.nstage(), level}), {}};
                if (!st.hasbeenget())
                    line.buttons.push_back({"panel_AtlanticeAwardPanel_btn_get", [level] {
                                                oceanSys().GetJiangLi(103, level);
                                            }});
                out.push_back(std::move(line));
            }
            break;
        case OceanPanel::JunGang:
            for (const auto& p : s.getSelfPortData())
                out.push_back({oceanText("panel_AtlanticePortPanel_garrison", {p->soldiernum(), p->fleetsnum()}), {}});
            break;
        case OceanPanel::PortInFo: return oceanPortInfoLines(arg);
    }
    return out;
}

// The list holds no lines itself. It asks the lines function each time it counts or fills its
// rows, so the owner can replace its vector and then reset the list. press receives the line and
// the button, both counted from 1, as pressLine expects them.
std::shared_ptr<List> oceanscreens::lineList(LayoutNode* layout, std::function<const std::vector<OceanLine>*()> lines,
                                             std::function<void(std::size_t, std::size_t)> press) {
    return layoutRowList(
        layout, "list", "atlantice_line_item", 900, 64,
        [lines] {
            // A null from the lines function stands for no lines, so the list is simply empty.
            const auto* all = lines();
            return all ? static_cast<int>(all->size()) : 0;
        },
        [lines, press](LayoutNode& row, int i) {
            const auto* all = lines();
            // The lines may have been replaced by a shorter vector since the rows were counted, so
            // the index is checked again before it is used. Rows count from 1 and the vector from
            // 0.
            if (!all || i < 1 || i > static_cast<int>(all->size())) return;
            const auto& line = (*all)[static_cast<std::size_t>(i - 1)];
            screen::label(&row, "txt_line", line.text);
            // A row of this layout has two button groups, btn_1 and btn_2, so a third button of a
            // line would not be drawn. A group without a button is hidden explicitly, because the
            // same row may have shown one before.
            for (std::size_t b = 0; b < 2; ++b) {
                const std::string name = "btn_" + std::to_string(b + 1);
                auto group = row.findPath(name);
                if (group) group->setVisible(b < line.buttons.size());
                if (b >= line.buttons.size()) continue;
                screen::label(&row, name + "/txt_name", screen::text(line.buttons[b].first));
                auto btn = std::dynamic_pointer_cast<engine::Button>(row.findPath(name + "/btn"));
                if (!btn) continue;
                // A row can be filled more than once. Without removing the earlier listeners, one
                // click would press the button once for every time the row had been filled.
                btn->removeAllEventListeners();
                btn->addEventListener([press, i, b](engine::Button&, engine::Button::Event e) {
                    if (e == engine::Button::Event::Click) press(static_cast<std::size_t>(i), b + 1);
                });
            }
        });
}

// Two lists have the same shape when they have as many lines, and each line has the same button
// captions in the same order. The line texts are left out on purpose: a countdown going from one
// second to the next keeps the shape, while a button that appears, vanishes or changes its caption
// breaks it.
bool oceanscreens::sameShape(const std::vector<OceanLine>& a, const std::vector<OceanLine>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].buttons.size() != b[i].buttons.size()) return false;
        for (std::size_t k = 0; k < a[i].buttons.size(); ++k)
            if (a[i].buttons[k].first != b[i].buttons[k].first) return false;
    }
    return true;
}

namespace {
// The line labels under `node` that show `text`, set to `to`.
void oceanRelabelUnder(engine::Node& node, const std::string& text, const std::string& to) {
    // The walk goes through the whole tree under the layout and knows a line only by the text it
    // shows now. A label that was changed by other means would therefore no longer be found.
    if (auto* row = dynamic_cast<LayoutNode*>(&node)) {
        auto label = row->getChildAs<engine::Label>("txt_line");
        if (label && label->getString() == text) label->setString(to);
    }
    for (const auto& c : node.getChildren())
        if (c) oceanRelabelUnder(*c, text, to);
}
}  // namespace

// Lines are paired by position, so from must be what is on the screen and to must have the same
// shape; tick checks this first. Unchanged lines are skipped, which saves a walk through the tree
// for each of them.
void oceanscreens::relabel(LayoutNode* layout, const std::vector<OceanLine>& from, const std::vector<OceanLine>& to) {
    if (!layout) return;
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
        if (from[i].text != to[i].text) oceanRelabelUnder(*layout, from[i].text, to[i].text);
}

// Both numbers count from 1, and a line or button out of range returns false without doing
// anything. The function is copied before the call because a press can redraw the panel, which
// replaces the lines and would destroy the function while it runs. The true tells only that a
// button was pressed, not that its request succeeded.
bool oceanscreens::pressLine(const std::vector<OceanLine>& lines, std::size_t line, std::size_t button) {
    if (line < 1 || line > lines.size()) return false;
    const auto& buttons = lines[line - 1].buttons;
    if (button < 1 || button > buttons.size()) return false;
    auto fn = buttons[button - 1].second;  // the press may redraw the panel
    fn();
    return true;
}

// Sets arg before the redraw, because the lines and the title depend on it, and makes the list
// only if the panel has none yet, so opening again for another port reuses it. Returns null if the
// layout cannot be built.
template <OceanPanel Kind>
std::shared_ptr<AtlanticeListPanel<Kind>> AtlanticeListPanel<Kind>::open(int arg) {
    auto p = Base::build(kLayout);
    if (!p) return nullptr;
    p->arg = arg;
    if (!p->list_) p->list_ = oceanscreens::lineListOf(p);
    p->redraw();
    return p;
}

template <OceanPanel Kind>
void AtlanticeListPanel<Kind>::redraw() {
    lines = oceanLines(Kind, arg);
    screen::label(this->layout.get(), "txt_title", oceanPanelTitle(Kind, arg));
    // The text for an empty list is written on every redraw, blank when there are lines; otherwise
    // it would stay on the screen after the first lines arrive.
    screen::label(this->layout.get(), "txt_empty", lines.empty() ? screen::text("panel_AtlanticeListPanel_empty") : "");
    if (list_) list_->reset();
}

// Keeps an open panel up to date at little cost; without an open panel it does nothing. A changed
// shape needs a full redraw, since buttons have to appear, go or be renamed. Otherwise only the
// labels whose text differs are rewritten, and the rows and their listeners stay as they are.
template <OceanPanel Kind>
void AtlanticeListPanel<Kind>::tick() {
    auto p = Base::panel();
    if (!p) return;
    auto fresh = oceanLines(Kind, p->arg);
    if (!oceanscreens::sameShape(p->lines, fresh)) {
        p->redraw();
        return;
    }
    oceanscreens::relabel(p->layout.get(), p->lines, fresh);
    // The new lines are stored only after the relabelling, which needs the old texts to find the
    // labels. They must be stored even so: the next tick compares against them, and their buttons
    // carry the present values.
    p->lines = std::move(fresh);
}

template <OceanPanel Kind>
bool AtlanticeListPanel<Kind>::press(std::size_t line, std::size_t button) {
    return oceanscreens::pressLine(lines, line, button);
}

// The template's bodies stand in this source file, so each kind has to be instantiated here for
// other files to link against it. A new OceanPanel kind needs a line here as well as a name, a
// title and a case in oceanLines.
template class AtlanticeListPanel<OceanPanel::Season>;
template class AtlanticeListPanel<OceanPanel::Over>;
template class AtlanticeListPanel<OceanPanel::JianDui>;
template class AtlanticeListPanel<OceanPanel::JianDuiAll>;
template class AtlanticeListPanel<OceanPanel::ChuZheng>;
template class AtlanticeListPanel<OceanPanel::YunShu>;
template class AtlanticeListPanel<OceanPanel::Port>;
template class AtlanticeListPanel<OceanPanel::ZhanBao>;
template class AtlanticeListPanel<OceanPanel::JiCe>;
template class AtlanticeListPanel<OceanPanel::WaiJiao>;
template class AtlanticeListPanel<OceanPanel::ZhenCha>;
template class AtlanticeListPanel<OceanPanel::RiZhi>;
template class AtlanticeListPanel<OceanPanel::Rank>;
template class AtlanticeListPanel<OceanPanel::PersonInfo>;
template class AtlanticeListPanel<OceanPanel::Action>;
template class AtlanticeListPanel<OceanPanel::Chat>;
template class AtlanticeListPanel<OceanPanel::Award>;
template class AtlanticeListPanel<OceanPanel::JunGang>;
template class AtlanticeListPanel<OceanPanel::PortInFo>;

template <>
void AtlanticePortInFoPanel::wind() {
    // Reads the port's setting as it is stored now, so it belongs after the answer has been
    // applied to the port. If the panel is closed or its port is not known, a general toast
    // appears and nothing is redrawn. Past that check p cannot be null, because port is found only
    // through it.
    auto p = panel();
    auto& s = oceanSys();
    const auto* port = p ? s.getPortData(p->arg) : nullptr;
    if (!port) {
        reply::toast("panel_AtlanticePortInFoPanel_wind");
        return;
    }
    reply::toast(port->autoupgradebuild() != 0 ? "panel_AtlanticePortInFoPanel_wind_1" : "panel_AtlanticePortInFoPanel_wind_2");
    p->redraw();
}

template <>
void AtlanticeJiCePanel::WindWords(const google::protobuf::RepeatedPtrField<msg::NOceanBattlePlan>& got) {
    // Joins what was received into one toast, each entry in the wording of the stratagem panel's
    // own lines and separated by commas. An empty list gets a different text that says so.
    std::string list;
    for (const auto& p : got) {
        auto row = oceanBattleJiCeDataLib::getDataById(p.plantype());
        if (!list.empty()) list += ", ";
        list += oceanText("panel_AtlanticeJiCePanel_line", {row ? oceanText(row->name) : std::to_string(p.plantype()), p.num()});
    }
    reply::toast(list.empty() ? "panel_AtlanticeJiCePanel_wind_box_none" : "panel_AtlanticeJiCePanel_wind_box", {list});
}

// Refreshes the panels opened over the map whose lines change while they are open, such as the
// time left of an action, an upgrade or the research. Each call does nothing while its panel is
// closed, so this can run at any time.
void oceanscreens::tickMapPanels() {
    AtlanticeActionPanel::tick();
    AtlanticePortPanel::tick();
    AtlanticePortInFoPanel::tick();
    AtlanticeJiCePanel::tick();
}

void oceanscreens::tickSeasonPanels() {
    AtlanticePanel::tick();
    AtlanticeAwardPanel::tick();
}

// Closes the three order panels and every list panel except the season's and the one for the
// room's end, which stay open. The panels are named one by one, so a new panel of the map has to
// be added here or it would remain on the screen.
void oceanscreens::closeAll() {
    AtlanticePortPanel::close();
    AtlanticeJiJiePanel::close();
    AtlanticeTiaoZhengPanel::close();
    AtlanticeAutoFightPanel::close();
    AtlanticeJianDuiAllPanel::close();
    AtlanticeJunGangPanel::close();
    AtlanticeZhanBaoPanel::close();
    AtlanticeJiCePanel::close();
    AtlanticeRiZhiPanel::close();
    AtlanticeJianDuiPanel::close();
    AtlanticePersonInfoPanel::close();
    AtlanticeWaiJiaoPanel::close();
    AtlanticeActionPanel::close();
    AtlanticeChatPanel::close();
    AtlanticeYunShuPanel::close();
    AtlanticeChuZhengPanel::close();
    AtlanticeAwardPanel::close();
    AtlanticeRankPanel::close();
    AtlanticeZhenChaPanel::close();
    AtlanticePortInFoPanel::close();
}

}  // namespace kh
