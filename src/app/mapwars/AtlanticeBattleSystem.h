#pragma once
// The ocean battle's controller: a season war in rooms of up to eight
// players on a sea map of ports. It keeps what the server last sent of the
// season and the room (each reply replaces the fields its opcode carries,
// whole), the flags the screens set before a request, the room's broadcast
// and chat lists, the replay of a port battle, and the one-second step that
// asks for a map refresh while the map screen is open. Every action is one
// DceOceanBattle request with an opcode; the answers come back through the
// reply family of the ocean battle.

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/requests/SocketSender.h"
#include "app/mapwars/SeaMath.h"
#include "mapwar.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

// One line of the room's message strip: a broadcast (ChatType 1) or a chat line (2).
struct OceanChatEntry {
    int ChatType = 1;
    int id = 0;                                 // broadcast: the broadcast table row
    std::vector<std::string> color;             // broadcast: colour per slot
    std::vector<std::string> content;           // broadcast: the template, slot numbers among its words
    std::vector<std::string> param;             // broadcast: its three parameters
    std::map<int, std::string> pkgParam;        // broadcast: display text per slot
    int region = 0, level = 0, head = 0;        // chat: the speaker
    std::string name;                           // chat: the speaker
    std::string message;                        // chat: the text
    long long time = 0;
};

// An own running attack or transport and the port that holds it.
struct OceanAction {
    msg::NOceanBattlePortAction data;
    int protid = 0;
};

class AtlanticeBattleSystem : public Module<AtlanticeBattleSystem> {
public:
    static constexpr int FRESH_MAP_SECOND_VALUE = 30;
    static constexpr std::size_t kChatLimit = 15;
    AtlanticeBattleSystem();
    ~AtlanticeBattleSystem();

    // ---- the stored replies ----
    // Stores what the reply's opcode carries (every other field is left as it was).
    void SetPkgData(const msg::DseOceanBattle& pkg);
    void SetPkgFreshData(const msg::DseOceanBattle&) {}
    // Everything stored, as the fields of one reply.
    const msg::DseOceanBattle& data() const { return data_; }
    bool Finish = false;

    // ---- lookups ----
    // The port and its holding player: (nullptr, nullptr) for a port no player holds.
    std::pair<const msg::NOceanBattlePortData*, const msg::NOceanBattlePlayerData*> getPortMasterData(int portId) const;
    const msg::NOceanBattlePortData* getPortData(int portId) const;
    const msg::NOceanBattlePlayerData* getMasterData(const std::string& uid) const;
    // Sorts the ports by id and gives the player's own.
    std::vector<const msg::NOceanBattlePortData*> getSelfPortData();
    // The holder's colour index in the room (1 when the uid is not in it).
    int colorIndex(const std::string& uid) const;
    struct Rgb {
        int r, g, b;
    };
    Rgb GetColorByPerson(const std::string& uid) const;
    // The marker image name of the port's holder (9 when no player holds it).
    std::string getSmallPointByPort(int portId, bool isBig) const;
    std::string getFlagByPort(int portId) const;
    // Held by the player, by an ally: the passage rule of the path search.
    bool isOwn(int portId) const;
    bool isAlly(int portId) const;
    bool passable(int portId) const { return isOwn(portId) || isAlly(portId); }
    // Hops from one port to another over the sea map (999 when unreachable).
    int A_StartFunc(int from, int to, bool transport) const;
    static int ChuZhengTimeFunc(int hops) { return sea::sortieTime(hops); }
    static int YunShuTimeFunc(int hops) { return sea::transportTime(hops); }
    // The player's uid.
    static std::string selfUid();
    // A port's name from the sea map, else its id.
    static std::string portName(int id);
    // Entry by level: true, or false with the refusal text.
    std::pair<bool, std::string> getBattleCanUse() const;
    // The room clock of the map screen at the raw server time.
    sea::RoomClock roomClock() const;
    // Whether the big ports are still protected.
    bool protecting() const;
    // The season phase now ("0", "1_1", "1_2", "2", "3") and the current cycle's first day.
    std::string getAltanticeBattleStep() const;

    static void ErrorMsgShow(int code);
    // Closes every ocean-battle screen and leaves the map; after an ended
    // room the room-over screen follows on the season screen.
    void CloseAll();
    // With the season screen open, an ended room shows its room-over screen.
    void ShowRoomOver();

    // ---- flags the screens set ----
    bool IsOpenPanel = false, IsOpenJianDuiPanel = false, IsOpenJianDuiAllPanel = false, IsOpenWaiJiaoPanel = false,
         IsOpenZhanBaoPanel = false, IsOpenAwardPanel = false, IsZhenCha = false;
    int JianDuiPanelPortId = 0, UserJiceType = 0, ACtionPortId = 0, BattlePanelType = 0, BattleFightPortID = 0,
        FightPortIDForPos = 0;
    bool CannonBattleBackFunc = false, LineFreshFlag = false, autofight = false;
    // The name the last team built for a port battle was given (the defender's).
    std::string defTeamName;
    void setShowActiviPanel(bool f) { showActiviPanel_ = f; }
    bool getShowActiviPanel() const { return showActiviPanel_; }
    void setShowMapPanel(bool f) { showMapPanel_ = f; }
    bool getShowMapPanel() const { return showMapPanel_; }

    // ---- requests ----
    void OpenPanel();
    void GetFleetsData();
    void AddSoloderToFleets(int opcode, int srcport, int soldiers, int fleetid, const std::string& shipid);
    void OneKeyAddSolider(int opcode, int srcport, int fleetid);
    void OneKeySubSolider(int opcode, int srcport);
    void SoliderTransform(int opcode, int srcport, int dstport, int soldiers);
    void JiJie(int opcode, int dstport, const std::vector<int>& srcports);
    void Fight(int srcport, int dstport, int fleetid);
    void WaiJiao();
    void ShenQingTongMeng(int opcode, const std::string& uid);
    void TongYiTongMeng(int opcode, int serialid);
    void CancelTongMeng(int opcode, int serialid);
    void UpgrandeBuild(int opcode, int port, int buildtype);
    void ZhenCha(int opcode, int dstport);
    void ChaKan(int opcode, const std::string& scoutid);
    void ZhanBao(int opcode);
    void JiCe(int opcode);
    void YanJiu(int opcode, int plantype);
    void CleanCD(int opcode);
    void UserJiCe(int opcode, std::optional<int> dstport, std::optional<int> plantype, std::optional<int> actionid);
    void JiangLi(int opcode);
    void GetJiangLi(int opcode, int level);
    void chat(int opcode, const std::string& text);
    void rank(int opcode);
    void selfdata(int opcode);
    void AutoUpgrade(int opcode, int port, int setting);
    void mobai(int opcode);
    void getmobai(int opcode, const std::string& mobaiid);
    void JiCeBox(int opcode, int count);
    void touxiang(int opcode);
    // The room's journal (opcode 22): its answer opens the journal screen.
    void RiZhi(int opcode);
    void autofightfunc(int opcode, int fleetid, bool on, bool fuel, int speed, bool soldiers);
    // The replay of the battle at a port (opcode 12, small loading frame).
    void watchPortBattle(const std::string& battleinfoid);
    // The season screen's room entry: the map opens on the room reply.
    void EnterRoom();
    // The map refresh (opcode 13, no loading frame), only while the map screen is open.
    void ReStartScondCount();
    void mobai_day();
    void BattleInfo();
    // The one-second step of the main tick.
    void Tick();
    int secondCount() const { return refresh_.count(); }

    // ---- broadcasts and chat ----
    void addRadio(const msg::NOceanBattleBroadcastMessage& b);
    void addRadio(const msg::NOceanBattleChatMessage& c);
    void addBroadcast(OceanChatEntry e);
    // The slot texts of a broadcast of template `type` from its parameters, as
    // the home port's radio fills them (the templates 110 to 114 name ports and
    // repeat slots); may recolour slots of `color`.
    static std::map<int, std::string> broadcastSlots(int type, const std::vector<std::string>& param,
                                                     std::map<int, std::string>& color);
    // A broadcast's text: its template's pieces, a numbered piece showing its slot.
    static std::string broadcastText(const OceanChatEntry& e);
    void addPersonChat(OceanChatEntry e);
    template <class Records>
    void InitBroadcast(const Records& records) {
        for (const auto& r : records) addRadio(r);
    }
    template <class Records>
    void InitPersonChat(const Records& records) {
        for (const auto& r : records) addRadio(r);
    }
    void InitworldChatList();
    void clearChat();
    const std::vector<OceanChatEntry>& getbroadcastList() const { return broadcastList_; }
    const std::vector<OceanChatEntry>& getpersonalChatList() const { return personalChatList_; }
    const std::vector<OceanChatEntry>& getworldChatList() const { return worldChatList_; }

    // ---- replay of a port battle ----
    void setRecordBattleData(const msg::NOceanBattleInfo& record);
    void startBattle();
    bool havOtherBattle() const { return cursor_ >= 1 && cursor_ <= static_cast<int>(battles_.size()); }
    void clearAll() { cursor_ = 1; }
    void SkipAll() { cursor_ = static_cast<int>(battles_.size()) + 1; }
    const std::vector<msg::NOceanBattleInfoOne>& getBattleData() const { return battles_; }
    bool GetWin() const { return win_; }
    int atksoldiertotalnum = 0, atksoldiernum = 0, defsoldiertotalnum = 0, defsoldiernum = 0, scene = 0;

private:
    void send(int opcode, const SocketSender::OceanBattleArgs& args = {}, bool frame = true);
    msg::DseOceanBattle data_;
    bool showActiviPanel_ = false, showMapPanel_ = false;
    sea::RefreshCount refresh_{FRESH_MAP_SECOND_VALUE};
    std::vector<OceanChatEntry> broadcastList_, personalChatList_, worldChatList_;
    std::vector<msg::NOceanBattleInfoOne> battles_;
    bool win_ = false;
    int cursor_ = 1;
};

}  // namespace kh
