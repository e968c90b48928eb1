/*
 * Turns player actions into DceOceanBattle requests and files the server's answers in one stored
 * reply, data_, which the lookups and screens then read. A request leaves through send; SetPkgData
 * takes the answer, replaces the fields its opcode carries, and updates the chat lists, the
 * room-over state or the line-redraw flag. Some answers are read in the light of flags set before
 * the request, UserJiceType above all, so those must be in place first. Tick drives the periodic
 * map refresh and the screen countdowns, and a separate cursor steps through the battles of a
 * replay record.
 */
#include "app/mapwars/AtlanticeBattleSystem.h"

#include <algorithm>

#include "app/base/BroadcastSlots.h"
#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/connection/IODefines.h"
#include "app/tables/ItemTables.h"
#include "app/tables/OceanBattleTables.h"
#include "app/tables/TableEngine.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/kit/AlertFrame.h"
#include "app/mapwars/screens/AtlanticeBattleScene.h"
#include "app/mapwars/screens/AtlanticeBattleUI.h"
#include "app/mapwars/screens/OceanPanels.h"
#include "app/ports/battle/Fight.h"
#include "app/ports/battle/FightKind.h"
#include "app/ports/battle/FightRounds.h"
#include "platform/Places.h"

namespace kh {

namespace {

using Args = SocketSender::OceanBattleArgs;

// The fields each opcode's answer carries, as the stored state takes them.
const std::map<int, std::vector<const char*>>& oceanStoredFields() {
    // Built once, on the first call. An opcode without a row stores nothing through this table: 27
    // and 28, for example, only feed the chat lists in SetPkgData. A new answer field has to be
    // named here before the screens can see it in data_.
    static const std::map<int, std::vector<const char*>> table = {
        {1, {"seasonid", "starttime", "endtime", "battlelevel", "exp", "roomid", "RewardTips", "weekmatchtimes"}},
        {4, {"roomid", "roomstarttime", "players", "ports", "scouts", "roombattlelevel", "bornport", "plans", "playersally"}},
        {5, {"ports"}},
        {6, {"ports"}},
        {14, {"ports"}},
        {7, {"fleets"}},
        {40, {"fleets"}},
        {8, {"fleets", "ports"}},
        {9, {"fleets", "ports"}},
        {10, {"fleets", "ports"}},
        {11, {"battleinfosummary"}},
        {13, {"players", "ports"}},
        {15, {"requestlist", "responselist"}},
        {16, {"requestlist", "responselist"}},
        {17, {"players", "scouts", "requestlist", "responselist", "playersally"}},
        {18, {"requestlist", "responselist", "playersally"}},
        {19, {"ports", "players"}},
        {20, {"players", "scouts"}},
        {21, {"scoutdata"}},
        {32, {"scoutdata"}},
        {22, {"battlelogs"}},
        {23, {"plans", "plancdtime"}},
        {24, {"plans", "plancdtime"}},
        {25, {"plans", "plancdtime"}},
        {26, {"plans", "plancdtime"}},
        {30, {"battlelevel", "exp", "roomid", "roomendemssage"}},
        {31, {"ranks"}},
        {33, {"mydata"}},
        {34, {"plans", "planlist"}},
        {35, {"players", "ports"}},
        {38, {"mobaidatas", "ismobai"}},
        {39, {"ismobai", "mobaireward"}},
        {100, {"loginHasBeenGetRewardData"}},
        {101, {"activeHasBeenGetRewardData"}},
        {102, {"lvlHasBeenGetRewardData"}},
        {103, {"stageRewardData"}},
        {104, {"seasonHasBeenGetRewardData"}},
        {105, {"loginHasBeenGetRewardData", "activeHasBeenGetRewardData", "lvlHasBeenGetRewardData",
               "seasonHasBeenGetRewardData", "activetaskparamlist", "stageRewardData"}},
    };
    return table;
}

// The answers whose ports change the route lines.
bool oceanRedrawsLines(int opcode, int stratagem) {
    // Opcode 26 counts only for stratagems 3 to 5, the same ones for which SetPkgData takes the
    // ports; with stratagem 1 the players change and the lines stay.
    switch (opcode) {
        case 4: case 5: case 6: case 8: case 9: case 10: case 13: case 14: case 19: return true;
        case 26: return stratagem >= 3 && stratagem <= 5;
        default: return false;
    }
}

// Replaces the named fields of `to` by those of `from`, whole.
void oceanTakeFields(msg::DseOceanBattle& to, const msg::DseOceanBattle& from, const std::vector<const char*>& names) {
    // The fields are looked up by name through the message descriptor, so one function serves
    // every row of the table. A name the message does not know is skipped without notice, which
    // means a misspelt name in the table shows up as a field that never changes.
    const auto* d = msg::DseOceanBattle::descriptor();
    std::vector<const google::protobuf::FieldDescriptor*> fields;
    for (const char* n : names)
        if (const auto* f = d->FindFieldByName(n)) fields.push_back(f);
    // The answer is const and a swap alters both sides, so the fields are swapped out of a copy.
    // Swapping also carries emptiness over: a list that is empty in the answer empties the stored
    // list, where a merge would have appended to it.
    msg::DseOceanBattle copy;
    copy.CopyFrom(from);
    to.GetReflection()->SwapFields(&to, &copy, fields);
}

const oceanBattleBaseDataLib* oceanBaseRow() {
    auto row = oceanBattleBaseDataLib::getDataById(1);
    return row ? row.get() : nullptr;
}

std::vector<std::string> oceanListOf(const library::List<std::string>& l) { return {l.begin(), l.end()}; }

// The order is the room's colour order: the first player in the stored list gets entry 0, red, and
// the eighth gets entry 7, orange.
constexpr AtlanticeBattleSystem::Rgb kPersonColor[] = {{255, 0, 0},   {0, 255, 0},   {0, 102, 255}, {0, 255, 255},
                                                       {255, 0, 255}, {153, 0, 255}, {255, 255, 0}, {255, 153, 0}};

}  // namespace

// The map's lists live beside the controller: a new set of modules starts them afresh.
AtlanticeBattleSystem::AtlanticeBattleSystem() { AtlanticeBattleScene::resetModuleState(); }
// The lists outlive the controller object, so they are reset on the way out as well, and nothing
// from this session stays in them.
AtlanticeBattleSystem::~AtlanticeBattleSystem() { AtlanticeBattleScene::resetModuleState(); }

// Runs the storing first and the side effects after it, because the screens closed, opened or
// refreshed further down may read data_ and should find the new state there.
void AtlanticeBattleSystem::SetPkgData(const msg::DseOceanBattle& pkg) {
    const int opcode = pkg.opcode();
    int stored = opcode;
    if (opcode == 26) {
        // The stratagem used decides whether the players or the ports come too.
        oceanTakeFields(data_, pkg, {"plans", "plancdtime"});
        // UserJiceType is the value held when the answer arrives, not something the answer brings.
        // Types 1, 2 and 6 take the players, 3 to 5 the ports, and any other value takes the plans
        // alone.
        if (UserJiceType == 1 || UserJiceType == 2 || UserJiceType == 6) oceanTakeFields(data_, pkg, {"players"});
        else if (UserJiceType >= 3 && UserJiceType <= 5) oceanTakeFields(data_, pkg, {"ports"});
        // The table has no row 0, so the general lookup below finds nothing and opcode 26 is not
        // stored a second time.
        stored = 0;
    }
    if (auto it = oceanStoredFields().find(stored); it != oceanStoredFields().end()) oceanTakeFields(data_, pkg, it->second);
    // A non-zero time in the end message marks a room that has ended. Finish must be set before
    // CloseAll, whose last step, ShowRoomOver, returns at once without it.
    if (opcode == 1 && pkg.roomendemssage().time() != 0) {
        oceanTakeFields(data_, pkg, {"roomendemssage"});
        Finish = true;
        CloseAll();
    }
    // The room answer brings the whole chat, and the Init functions append, so the lists are
    // emptied first; otherwise entering again would show lines twice. The merged list is built
    // last, from the two filled ones.
    if (opcode == 4) {
        clearChat();
        InitBroadcast(pkg.broadcast());
        InitPersonChat(pkg.chat());
        InitworldChatList();
    }
    // Later broadcasts arrive on their own and join the kept ones, so nothing is cleared here.
    if (opcode == 27) {
        InitBroadcast(pkg.broadcast());
        InitworldChatList();
    }
    if (opcode == 28) {
        InitPersonChat(pkg.chat());
        InitworldChatList();
    }
    // The flag is only raised here, never lowered, so an answer without line changes cannot cancel
    // a redraw still waiting.
    if (oceanRedrawsLines(opcode, UserJiceType)) LineFreshFlag = true;
}

// ---- lookups ----

std::string AtlanticeBattleSystem::selfUid() { return IODefines::instance().uid; }

// The pointer leads into data_ and holds only until an answer replaces the ports or
// getSelfPortData sorts them; look the port up again rather than keeping it.
const msg::NOceanBattlePortData* AtlanticeBattleSystem::getPortData(int portId) const {
    for (const auto& p : data_.ports())
        if (p.portid() == portId) return &p;
    return nullptr;
}

const msg::NOceanBattlePlayerData* AtlanticeBattleSystem::getMasterData(const std::string& uid) const {
    for (const auto& p : data_.players())
        if (p.uid() == uid) return &p;
    return nullptr;
}

std::pair<const msg::NOceanBattlePortData*, const msg::NOceanBattlePlayerData*>
AtlanticeBattleSystem::getPortMasterData(int portId) const {
    // An owner string of nine characters or fewer does not count as a player, so such a port
    // yields two nulls. With a longer owner who is not in the player list, the port comes back
    // with a null player, so callers test the player and not the port.
    for (const auto& p : data_.ports())
        if (p.portid() == portId && p.owner().size() > 9) return {&p, getMasterData(p.owner())};
    return {nullptr, nullptr};
}

std::vector<const msg::NOceanBattlePortData*> AtlanticeBattleSystem::getSelfPortData() {
    // This sorts the stored list itself, which is why the method is not const. Sorting moves the
    // contents between elements, so a port pointer taken earlier may afterwards show another port.
    auto* ports = data_.mutable_ports();
    std::stable_sort(ports->begin(), ports->end(), [](const auto& a, const auto& b) { return a.portid() < b.portid(); });
    std::vector<const msg::NOceanBattlePortData*> out;
    const std::string me = selfUid();
    for (const auto& p : data_.ports())
        if (p.owner() == me) out.push_back(&p);
    return out;
}

int AtlanticeBattleSystem::colorIndex(const std::string& uid) const {
    // The index is the place in the stored player list, counted from 1: the third player gets 3.
    // An unknown uid gets 1, the same as the first player, so the result cannot tell whether
    // somebody is in the room.
    for (int i = 0; i < data_.players_size(); ++i)
        if (data_.players(i).uid() == uid) return i + 1;
    return 1;
}

AtlanticeBattleSystem::Rgb AtlanticeBattleSystem::GetColorByPerson(const std::string& uid) const {
    const int i = colorIndex(uid);
    // The clamp keeps the table access within its eight entries: index 3 reads entry 2, and a
    // ninth player would share the eighth colour.
    return kPersonColor[std::clamp(i, 1, 8) - 1];
}

std::string AtlanticeBattleSystem::getSmallPointByPort(int portId, bool isBig) const {
    auto [port, player] = getPortMasterData(portId);
    // Index 9 stands for a port without a known player. A port of the third player gives
    // altbattle_point_3.png when big and altbattle_point_3x.png when small.
    const std::string index = player ? std::to_string(colorIndex(player->uid())) : "9";
    return "altbattle_point_" + index + (isBig ? ".png" : "x.png");
}

std::string AtlanticeBattleSystem::getFlagByPort(int portId) const {
    auto [port, player] = getPortMasterData(portId);
    return "altbattle_q_" + (player ? std::to_string(colorIndex(player->uid())) : std::string("9")) + ".png";
}

bool AtlanticeBattleSystem::isOwn(int portId) const {
    // The player must be checked first, since an unheld port gives null; such a port is neither
    // own nor allied and therefore not passable.
    auto [port, player] = getPortMasterData(portId);
    return player && player->uid() == selfUid();
}

bool AtlanticeBattleSystem::isAlly(int portId) const {
    auto [port, player] = getPortMasterData(portId);
    return player && player->ally();
}

std::string AtlanticeBattleSystem::portName(int id) {
    auto row = oceanBattleMapDataLib::getDataById(id);
    return row ? scenekit::text(row->name) : std::to_string(id);
}

int AtlanticeBattleSystem::A_StartFunc(int from, int to, bool transport) const {
    // Neighbours are stored as text in the map table. An entry that is not a number is left out
    // rather than ending the search, and a port without a row simply has no neighbours.
    auto near = [](int port) {
        std::vector<int> out;
        if (auto row = oceanBattleMapDataLib::getDataById(port))
            for (const auto& n : row->near) try {
                    out.push_back(std::stoi(n));
                } catch (...) {
                }
        return out;
    };
    // The search itself knows nothing of the room; it receives the neighbours and the passage rule
    // as callbacks, so its result follows the owners stored at the moment of the call.
    return sea::pathHops(from, to, transport, near, [this](int p) { return passable(p); });
}

std::pair<bool, std::string> AtlanticeBattleSystem::getBattleCanUse() const {
    // Without the settings row the required level falls to 0. The text returned with a refusal
    // names the required level, not the player's.
    const int need = oceanBaseRow() ? oceanBaseRow()->reqLevel : 0;
    if (scenekit::playerLevel() >= need) return {true, ""};
    return {false, scenekit::text("ui_main_function_scientific", {static_cast<long long>(need)})};
}

bool AtlanticeBattleSystem::protecting() const {
    const long long protect = oceanBaseRow() ? sea::pairSeconds(oceanListOf(oceanBaseRow()->protectTime)) : 0;
    const long long now = ServerClock::instance().getOldServerTime();
    // The last second is included: with a start at 1000 and a protection of 600 seconds, 1600 is
    // still protected and 1601 is not.
    return now <= data_.roomstarttime() + protect;
}

sea::RoomClock AtlanticeBattleSystem::roomClock() const {
    const auto* row = oceanBaseRow();
    const long long now = ServerClock::instance().getOldServerTime();
    // Uses the same clock, start time and protection length as protecting, so keep the two in step
    // when changing either. A missing settings row gives zero for both lengths.
    return sea::roomClock(now, data_.roomstarttime(), row ? sea::pairSeconds(oceanListOf(row->protectTime)) : 0,
                          row ? sea::pairSeconds(oceanListOf(row->ContinueTime)) : 0);
}

namespace {
sea::Date oceanFirstSeasonOf(const oceanBattleBaseDataLib* row) {
    const auto l = row ? oceanListOf(row->firstStartDayClient) : std::vector<std::string>{};
    // Each part of the date falls back on its own: a list with only a year of 2020 gives 2020, 1,
    // 1, and an empty or unreadable list gives 1970, 1, 1.
    auto at = [&](std::size_t i, int fallback) {
        try {
            return i < l.size() ? std::stoi(l[i]) : fallback;
        } catch (...) {
            return fallback;
        }
    };
    return {at(0, 1970), at(1, 1), at(2, 1)};
}
long long oceanWallNow() {
    const auto w = ServerClock::instance().serverWallClock();
    // Turns the server's calendar time into seconds on the same day count as the season dates. A
    // time of 02:03:04 adds 7200 + 180 + 4 = 7384 seconds to the start of its day.
    return sea::daysOf({w.year, w.month, w.day}) * 86400 + w.hour * 3600 + w.minute * 60 + w.second;
}
}  // namespace

std::string AtlanticeBattleSystem::getAltanticeBattleStep() const {
    const auto* row = oceanBaseRow();
    // The three sign-up windows keep their table order, each a start and an end converted to
    // seconds. Without the settings row the list stays empty and the phase is worked out from the
    // fallback lengths.
    std::vector<sea::Window> windows;
    if (row) {
        auto w = [](const library::List<std::string>& a, const library::List<std::string>& b) {
            return sea::Window{static_cast<int>(sea::pairSeconds(oceanListOf(a))), static_cast<int>(sea::pairSeconds(oceanListOf(b)))};
        };
        windows = {w(row->baomingStartTime1, row->baomingEndTime1), w(row->baomingStartTime2, row->baomingEndTime2),
                   w(row->baomingStartTime3, row->baomingEndTime3)};
    }
    return sea::seasonPhase(oceanWallNow(), oceanFirstSeasonOf(row), row ? row->endTime : 1, row ? row->battleDay : 0,
                            row ? row->relaxDay : 0, windows);
}

void AtlanticeBattleSystem::ErrorMsgShow(int code) {
    // Codes 1 to 26 have a text of their own. Any other shares text 100, which receives the number
    // as a parameter, so code 27 shows text 100 with 27 in it.
    if (code >= 1 && code <= 26) reply::toast("panel_ActivityAtlanticeBattle_wind_" + std::to_string(code));
    else reply::toast("panel_ActivityAtlanticeBattle_wind_100", {std::to_string(code)});
}

void AtlanticeBattleSystem::CloseAll() {
    AlertFrame::close();
    oceanscreens::closeAll();
    AtlanticeBattleUI::returnHome();
    // Comes last so that the room-over screen opens after the others have been closed and the map
    // has been left.
    ShowRoomOver();
}

void AtlanticeBattleSystem::ShowRoomOver() {
    // If the season screen is not open, Finish stays set and a later call can still show the
    // result.
    if (!AtlanticePanel::isOpen() || !Finish) return;
    // Cleared before anything is opened, so the result is shown once for each ended room, even if
    // one of the calls below led back here.
    Finish = false;
    AtlanticePanel::update();
    AtlanticeOverPanel::open();
}

// ---- requests ----

void AtlanticeBattleSystem::send(int opcode, const Args& args, bool frame) {
    // Background requests pass false, so that a refresh does not cover the map with a loading
    // frame.
    if (frame) {
        LoadingFrame::instance().LoadingFrame_SetCallback_falg(3);
        LoadingFrame::instance().LoadingFrame_NoImg_Show();
    }
    scenekit::send([&](SocketSender& s) { s.DceOceanBattle(opcode, args); });
}

void AtlanticeBattleSystem::OpenPanel() {
    IsOpenPanel = true;
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(1);
    LoadingFrame::instance().LoadingFrame_Show();
    // The full loading frame has just been set up with its own flag, so send must not put the
    // small one and its flag over it.
    send(1, {}, false);
}
void AtlanticeBattleSystem::GetFleetsData() { send(7); }
void AtlanticeBattleSystem::AddSoloderToFleets(int opcode, int srcport, int soldiers, int fleetid, const std::string& shipid) {
    // Only the fields an opcode needs are named; the rest keep the defaults of Args. The names
    // must follow the order in which Args declares its fields, or the code does not compile.
    send(opcode, {.srcport = srcport, .soldiernum = soldiers, .fleetid = fleetid, .shipid = shipid});
}
void AtlanticeBattleSystem::OneKeyAddSolider(int opcode, int srcport, int fleetid) {
    send(opcode, {.srcport = srcport, .fleetid = fleetid});
}
void AtlanticeBattleSystem::OneKeySubSolider(int opcode, int srcport) { send(opcode, {.srcport = srcport}); }
void AtlanticeBattleSystem::SoliderTransform(int opcode, int srcport, int dstport, int soldiers) {
    send(opcode, {.srcport = srcport, .dstport = dstport, .soldiernum = soldiers});
}
void AtlanticeBattleSystem::JiJie(int opcode, int dstport, const std::vector<int>& srcports) {
    send(opcode, {.dstport = dstport, .srcports = srcports});
}
void AtlanticeBattleSystem::Fight(int srcport, int dstport, int fleetid) {
    send(5, {.srcport = srcport, .dstport = dstport, .fleetid = fleetid});
}
void AtlanticeBattleSystem::WaiJiao() {
    // Set before sending, so the flag is already there when the answer arrives.
    IsOpenWaiJiaoPanel = true;
    send(18);
}
void AtlanticeBattleSystem::ShenQingTongMeng(int opcode, const std::string& uid) { send(opcode, {.targetplayer = uid}); }
void AtlanticeBattleSystem::TongYiTongMeng(int opcode, int serialid) { send(opcode, {.serialid = serialid}); }
void AtlanticeBattleSystem::CancelTongMeng(int opcode, int serialid) { send(opcode, {.serialid = serialid}); }
void AtlanticeBattleSystem::UpgrandeBuild(int opcode, int port, int buildtype) {
    send(opcode, {.srcport = port, .buildtype = buildtype});
}
void AtlanticeBattleSystem::ZhenCha(int opcode, int dstport) { send(opcode, {.dstport = dstport}); }
void AtlanticeBattleSystem::ChaKan(int opcode, const std::string& scoutid) { send(opcode, {.scoutdataid = scoutid}); }
void AtlanticeBattleSystem::ZhanBao(int opcode) { send(opcode); }
void AtlanticeBattleSystem::JiCe(int opcode) { send(opcode); }
void AtlanticeBattleSystem::YanJiu(int opcode, int plantype) { send(opcode, {.plantype = plantype}); }
void AtlanticeBattleSystem::CleanCD(int opcode) { send(opcode); }
void AtlanticeBattleSystem::UserJiCe(int opcode, std::optional<int> dstport, std::optional<int> plantype,
                                     std::optional<int> actionid) {
    // Values not given stay empty all the way into the request. UserJiceType is not set here, yet
    // SetPkgData reads it when answer 26 comes, so the caller has to set it to the stratagem being
    // used.
    send(opcode, {.dstport = dstport, .plantype = plantype, .actionid = actionid});
}
void AtlanticeBattleSystem::JiangLi(int opcode) { send(opcode); }
void AtlanticeBattleSystem::GetJiangLi(int opcode, int level) { send(opcode, {.receiverewardlvl = level}); }
void AtlanticeBattleSystem::chat(int opcode, const std::string& text) { send(opcode, {.chat = text}); }
void AtlanticeBattleSystem::rank(int opcode) { send(opcode); }
void AtlanticeBattleSystem::selfdata(int opcode) { send(opcode); }
void AtlanticeBattleSystem::AutoUpgrade(int opcode, int port, int setting) {
    send(opcode, {.srcport = port, .autoupgradebuild = setting});
}
void AtlanticeBattleSystem::mobai(int opcode) { send(opcode); }
void AtlanticeBattleSystem::getmobai(int opcode, const std::string& mobaiid) { send(opcode, {.mobaiid = mobaiid}); }
void AtlanticeBattleSystem::JiCeBox(int opcode, int count) { send(opcode, {.useplanboxcount = count}); }
void AtlanticeBattleSystem::touxiang(int opcode) { send(opcode); }
void AtlanticeBattleSystem::RiZhi(int opcode) { send(opcode); }
void AtlanticeBattleSystem::autofightfunc(int opcode, int fleetid, bool on, bool fuel, int speed, bool soldiers) {
    // The local flag changes at once, without waiting for the server to confirm.
    autofight = on;
    send(opcode, {.fleetid = fleetid, .autofight = on, .autofuel = fuel, .autoattackspeed = speed, .autosolider = soldiers});
}
void AtlanticeBattleSystem::watchPortBattle(const std::string& battleinfoid) { send(12, {.battleinfoid = battleinfoid}); }
void AtlanticeBattleSystem::EnterRoom() {
    // Recorded before the request, so that the handling of the room answer can tell that the map
    // was asked for.
    setShowMapPanel(true);
    send(4);
}

void AtlanticeBattleSystem::ReStartScondCount() {
    if (!AtlanticeBattleUI::IsOpen()) return;
    // The count starts again with every refresh, including one asked for outside Tick, so the next
    // automatic one comes a full interval later.
    refresh_.restart();
    send(13, {}, false);
}

void AtlanticeBattleSystem::mobai_day() {
    // Only phase "3" of the season asks for this data, and only while the season screen is there
    // to show it.
    if (getAltanticeBattleStep() == "3" && AtlanticePanel::isOpen()) mobai(38);
}

void AtlanticeBattleSystem::BattleInfo() {
    // A different request from DceOceanBattle, so it goes around send and shows no loading frame.
    scenekit::send([](SocketSender& s) { s.DceTeamBattleRecord(0); });
}

void AtlanticeBattleSystem::Tick() {
    if (AtlanticeBattleUI::IsOpen()) {
        // The count only moves while the map screen is open. The season panels below are stepped
        // in either case.
        if (refresh_.step()) ReStartScondCount();
        oceanscreens::tickMapPanels();
        AtlanticeBattleUI::tick();
        // The room clock and the running actions count down on the screen.
        AtlanticeBattleUI::refresh();
    }
    oceanscreens::tickSeasonPanels();
}

// ---- broadcasts and chat ----

std::string AtlanticeBattleSystem::broadcastText(const OceanChatEntry& e) {
    std::string line;
    // Joins the text of the pieces and drops their colours, giving one plain line.
    for (const auto& run : broadcast::pieceRuns(e.id, e.content, {}, e.pkgParam, e.param)) line += run.text;
    return line;
}

std::map<int, std::string> AtlanticeBattleSystem::broadcastSlots(int type, const std::vector<std::string>& param,
                                                                std::map<int, std::string>& color) {
    return broadcast::slotTexts(param, type, color);
}

void AtlanticeBattleSystem::addRadio(const msg::NOceanBattleBroadcastMessage& b) {
    OceanChatEntry e;
    e.ChatType = 1;
    e.id = b.broadcasttype();
    std::map<int, std::string> colors;
    if (auto row = BroadCastDataLib::getDataContentById(e.id)) {
        // Slots count from 1 while the table row counts from 0, so the row's first colour belongs
        // to slot 1.
        for (std::size_t k = 0; k < row->color.size(); ++k) colors[static_cast<int>(k) + 1] = row->color[k];
    }
    if (const auto* words = BroadCastDataLib::getContent(e.id)) e.content = *words;
    e.param = {b.param1(), b.param2(), b.param3()};
    // Must run before the colours are copied into the entry, because filling the slots may
    // recolour them.
    e.pkgParam = broadcastSlots(e.id, e.param, colors);
    // The colours by slot, as the template recoloured them (white where it took one away).
    for (const auto& [slot, rgb] : colors) {
        // Slots can have gaps: with one colour stored and slot 3 next, the list grows to three,
        // slot 2 stays white and slot 3 takes its colour.
        if (static_cast<std::size_t>(slot) > e.color.size()) e.color.resize(static_cast<std::size_t>(slot), "ffffff");
        e.color[static_cast<std::size_t>(slot) - 1] = rgb;
    }
    e.time = b.createtime();
    // Only the broadcast list changes here; the merged list the strip shows follows when
    // InitworldChatList is called.
    addBroadcast(std::move(e));
}

void AtlanticeBattleSystem::addRadio(const msg::NOceanBattleChatMessage& c) {
    OceanChatEntry e;
    e.ChatType = 2;
    e.region = c.region();
    e.level = c.level();
    e.head = c.head();
    e.name = c.name();
    e.message = c.message();
    e.time = c.createtime();
    addPersonChat(std::move(e));
}

namespace {
void oceanAddKept(std::vector<OceanChatEntry>& list, OceanChatEntry e) {
    list.push_back(std::move(e));
    // The list is kept oldest first, so the front is the oldest line held so far. A sixteenth line
    // pushes that one out and fifteen remain.
    if (list.size() > AtlanticeBattleSystem::kChatLimit) list.erase(list.begin());
    // Sorting is needed because lines may arrive out of time order; being stable, it leaves lines
    // of equal time in order of arrival.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}
}  // namespace

void AtlanticeBattleSystem::addBroadcast(OceanChatEntry e) { oceanAddKept(broadcastList_, std::move(e)); }
void AtlanticeBattleSystem::addPersonChat(OceanChatEntry e) { oceanAddKept(personalChatList_, std::move(e)); }

void AtlanticeBattleSystem::InitworldChatList() {
    // Rebuilt from both lists each time, so at most thirty lines. The order is the reverse of
    // theirs, newest first, and at equal times broadcasts stand before chat lines.
    worldChatList_ = broadcastList_;
    worldChatList_.insert(worldChatList_.end(), personalChatList_.begin(), personalChatList_.end());
    std::stable_sort(worldChatList_.begin(), worldChatList_.end(), [](const auto& a, const auto& b) { return a.time > b.time; });
    AtlanticeBattleUI::updateChat();
}

void AtlanticeBattleSystem::clearChat() {
    // Empties the lists without telling the screen; the caller follows with InitworldChatList,
    // which does.
    broadcastList_.clear();
    personalChatList_.clear();
    worldChatList_.clear();
}

// ---- replay ----

void AtlanticeBattleSystem::setRecordBattleData(const msg::NOceanBattleInfo& record) {
    win_ = record.attackerwin();
    atksoldiertotalnum = record.atksoldiertotalnum();
    atksoldiernum = record.atksoldiernum();
    defsoldiertotalnum = record.defsoldiertotalnum();
    defsoldiernum = record.defsoldiernum();
    scene = record.scene();
    // The battles are copied, so the replay does not depend on the answer staying in memory.
    // Playback goes on from where the cursor stands; clearAll is what returns it to the first
    // battle.
    battles_.assign(record.battlelist().begin(), record.battlelist().end());
    startBattle();
}

void AtlanticeBattleSystem::startBattle() {
    // This check also guards the index below: the cursor counts from 1, so cursor 1 reads element
    // 0, and an empty record or a finished replay ends here.
    if (!havOtherBattle()) return;
    const auto& battle = battles_[static_cast<std::size_t>(cursor_ - 1)];
    // Moved on before the fight opens, so the next call plays the next battle. With two battles
    // the cursor ends at 3 and a third call does nothing.
    ++cursor_;
    // Every battle of the record carries the grade of the whole record.
    places::open(ports::Fight{.kind = ports::FightKind::PortBattle, .attacker = &battle.atktac(), .defender = &battle.deftac(),
                             .outcome = win_ ? 3 : 0});
    places::open(ports::FightRounds{&battle.info()});
}

}  // namespace kh
