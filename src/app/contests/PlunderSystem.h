#pragma once
// Plunder: the player picks a part or medal piece it lacks, gets the targets
// the server offers for it (players and NPCs) and fights one of them once or
// ten times in a row on electricity; the server computes the fights and
// hands out the pieces. The controller keeps the current piece, the target
// list and the chosen target, sends the requests and opens the plunder
// screens when the replies arrive. While a script fixes the targets
// (ports/contests/ScriptedRobberyTargets.h) the target list is the script's.

#include <string>
#include <tuple>
#include <vector>

#include "battle.pb.h"
#include "common.pb.h"
#include "equipment.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class PlunderSystem : public Module<PlunderSystem> {
public:
    static constexpr int kTokenItem = 1132;  // the plunder-token pack
    static constexpr int kMedalPiece = 5;    // the piece kind of a medal piece
    static constexpr int kNpcTarget = 1, kPlayerTarget = 2;

    struct Target {
        msg::RankPlayer serverData;
        int type = kNpcTarget;
    };

    // Sets the open flag and asks for the lists the plunder screen shows; the
    // part-piece list opens it.
    void GetPlunderList();
    void OpenPlunderPanel();
    bool openFlag() const { return open_; }

    void GetRobberyList(int pieceId);
    void RefreshRobbertyList();
    void SetRobberyList(const msg::DseRobberyList& pkg);
    void OpenRobberyPanel();
    const std::vector<Target>& getRobberyItemList() const { return targets_; }
    void getRefreshRobbertyList();
    int getrefreshchange_count() const { return refreshMark_; }

    // One fight, ten fights, or one more against the current target. False
    // when nothing was sent (no electricity: the friends' gifts or the token
    // dialog opened instead).
    bool RobbertyBattleStar(const std::string& uid);
    bool RobbertyTenBattleStar(const std::string& uid);
    bool QuickFight();
    void ShowBuyCount();

    // The one-key plunder of the current piece: the run goes on the server,
    // with the two options (draw the friends' gifts, use tokens) of the
    // options dialog; its report opens the result dialog.
    void OneKeyPlunder();
    // The request's kind of the current piece: 2 for a medal piece, else 1.
    int oneKeyType() const { return kind_ == kMedalPiece ? 2 : 1; }

    void ComposeParts(int pieceId, int mode);
    void ComposeSouls(int pieceId, int mode);
    void openRobbertyTenPanel(const msg::DseBattleStartBySweep& pkg);

    const std::string& getPlunderUid() const { return target_; }
    void setPlunderType(int kind) { kind_ = kind; }
    void set_value(const std::string& name, int power, int camp) { chosen_ = {name, power, camp}; }

    // Kept for the screens.
    bool Refresh = false;
    int AutoPlunderFlag = 0;
    int AutoPlunderFrame_Id = 0;
    bool AutoFriend = true;
    bool AutoXunBao = true;

private:
    enum class Fight { One, Ten, Again };
    bool startFight(Fight kind, const std::string& uid);

    bool open_ = false;
    std::vector<Target> targets_;
    msg::RankPlayerList npcs_, players_;
    int piece_ = 0;
    int kind_ = 0;
    std::string target_;
    std::tuple<std::string, int, int> chosen_;
    int refreshMark_ = 0;
};

}  // namespace kh
