#pragma once
// The cross-server guild battle: guilds of several servers sign up with a
// roster of members and meet through preliminaries and a knockout. The
// contest is switched off: its entry test always refuses, so nothing opens
// it; its data still refreshes silently at login and at midnight, the
// members who may fight are counted on every member list, and its sign-up,
// cheer and worship tests still answer. Its main screen and the guild and
// group versus lists are in screens/GlobalGuildBattleScreens.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "crossserver.pb.h"
#include "platform/ModuleSet.h"
#include "social.pb.h"

namespace kh {

class GlobalGuildBattleSystem : public Module<GlobalGuildBattleSystem> {
public:
    static constexpr int kPreselected = 20;

    struct Member {
        msg::GuildMemberData data;
        bool isChoose = false;
    };
    struct Guild {
        std::string name;
        int region = 0;
    };
    struct VsRow {
        std::string Lname, Rname, title, Lid, Rid;
        int res = 0, rank = 0, Lregion = 0, Rregion = 0;
    };

    std::optional<msg::DseGlobalGuildBattleData> AllData;
    bool isSign = false;
    int Sign_Type = 1;
    bool isChooseSelf = false;
    std::vector<Member> GuildMemberData;
    Guild LGuildData, RGuildData;
    std::vector<VsRow> Guild_VS_data, Group_VS_data;
    // The two guilds whose versus lists are shown, and the group looked at with its result.
    std::string lookLeftId, lookRightId;
    int lookGroupId = 0, lookGroupRes = 0;
    std::optional<msg::DseScoutGuild> Choose_Guild_data;
    bool IS_MB_PANEL_OPEN = false, IS_LOOK_PANEL_OPEN = false, IS_OLD_LOOK_PANEL_OPEN = false;
    std::optional<msg::DseGlobalGuildBattleVsBattle> battleData;
    // A silent refresh is waiting for its data reply.
    bool JustForData = false;

    std::pair<bool, std::string> getGlobalGuildBattleCanUse() const { return {false, ""}; }
    void openMainPanel();
    // The roster screen: 1 a new sign-up (the strongest preselected), else an adjustment of the server's roster.
    void openMemberPanel(int setType);
    // The ids of the marked members; notes whether the player is among them.
    std::vector<std::string> chosenIds();
    // Sends the marked roster as a sign-up or an adjustment; false with nobody marked.
    bool sendRoster(const std::function<void(bool sign, const std::vector<std::string>&)>& send);
    // The past champion looked at (1-based in the honour list) and its members' reply.
    int Look_Cur_Index = 1;
    void setLookCurData(const msg::DseGlobalGuildBattleChamptionMember& pkg);
    void setShowActiviPanel(bool on) { showFlag_ = on; }
    bool getShowActiviPanel() const { return showFlag_; }
    // The login's and midnight's refresh: its data reply opens nothing and a refusal shows nothing.
    void silentRefresh();
    // The connection's switch before the login burst's requests (a new connection: nothing earlier is pending).
    void setJustForData(bool on);

    void DealData(const msg::DseGlobalGuildBattleData& pkg);
    void setAllData(const msg::DseGlobalGuildBattleData& pkg);
    void DealSign(const msg::DseGlobalGuildBattleSign& pkg, int adjustTime);
    void DealAdjust(const msg::DseGlobalGuildBattleAdjust& pkg);
    void DealVsBattle(const msg::DseGlobalGuildBattleVsBattle& pkg);
    void DealScout(const msg::DseScoutGuild& pkg);
    int setCanFightMember();
    void setGuildMemberData(const msg::DseGlobalGuildBattleSeeMember& pkg);
    void setGuildVS(const msg::DseGlobalGuildBattleGuildVs& pkg);
    void setGroupVS(const msg::DseGlobalGuildBattleGuildGroupVs& pkg);
    // The battle scene's set-up of the last battle the server found.
    void initBattle();

    bool BaoMingCanUse();
    bool ZhuWeiCanUse() const;
    bool MoBaiCanUse() const;
    // Once a second: the silent refresh at the server's midnight.
    void tick();
    // Which screen the last scout reply opened: 0 none, 1 worship, 2 card, 3 old card.
    int lastScoutScreen = 0;

private:
    bool showFlag_ = true;
    int silentPending_ = 0;  // silent data requests whose replies have not come
    bool playerAsked_ = false;
};

}  // namespace kh
