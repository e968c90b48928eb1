/*
 * Sends the plunder requests and opens the matching screens when the replies are handed in.
 * GetPlunderList arms a flag that lets OpenPlunderPanel show the main screen once; GetRobberyList
 * then fixes the piece whose targets SetRobberyList stores and shows. The fight methods all meet
 * in startFight, which reads the piece, its kind and the target kept here, so piece and kind must
 * be set before a fight starts.
 */
#include "app/contests/PlunderSystem.h"

#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/contests/screens/PlunderScreens.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/models/PlayerOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/ports/services/Friends.h"
#include "app/ports/Services.h"
#include "app/ports/contests/ScriptedRobberyTargets.h"
#include "platform/Places.h"

namespace kh {

namespace {

// Sent as the first argument of both the single and the ten-fight request.
constexpr int kRobberyBattle = 8;

// Plunder tokens in the bag.
int plunderTokens() {
    // A bag without the item gives a null entry, which counts as zero tokens.
    const auto* e = WarehouseOptData::instance().getBagitemById(PlunderSystem::kTokenItem);
    return e ? static_cast<int>(e->serverData.count()) : 0;
}

}  // namespace

void PlunderSystem::GetPlunderList() {
    scenekit::loadingFrame(1);
    open_ = true;
    scenekit::send([](SocketSender& s) { s.GetRecElectricList(); });
    scenekit::send([](SocketSender& s) { s.GetInviteList(); });
    scenekit::send([](SocketSender& s) { s.GetRecommandInviteList(); });
    scenekit::send([](SocketSender& s) { s.GetFriendList(); });
    scenekit::send([](SocketSender& s) { s.GetSoulPieceDataList(); });
    scenekit::send([](SocketSender& s) { s.GetPlunderList(); });
    scenekit::send([](SocketSender& s) { s.getBagItemData(); });
}

void PlunderSystem::OpenPlunderPanel() {
    // The flag is used up here, so a call with no GetPlunderList before it does not open the
    // screen again.
    if (!open_) return;
    open_ = false;
    PlunderPanel::open();
}

void PlunderSystem::GetRobberyList(int pieceId) {
    scenekit::loadingFrame(1);
    // Refreshes, fights and the one-key run take the piece from here, not from their callers.
    piece_ = pieceId;
    scenekit::send([pieceId](SocketSender& s) { s.GetRobberyList(pieceId); });
}

void PlunderSystem::RefreshRobbertyList() { GetRobberyList(piece_); }

void PlunderSystem::SetRobberyList(const msg::DseRobberyList& pkg) {
    // Scripted targets replace the reply whole: pkg is not read, and npcs_ and players_ keep their
    // earlier contents.
    if (auto scripted = ports::scriptedRobberyTargets(); !scripted.empty()) {
        // The NPCs' names come from their rows of the robbery NPC table.
        targets_.clear();
        for (auto& t : scripted) targets_.push_back({std::move(t), kNpcTarget});
    } else {
        npcs_ = pkg.npclist();
        players_ = pkg.playerlist();
        targets_.clear();
        // Players are listed ahead of NPCs; the type stored with each entry is what still tells
        // them apart in the merged list.
        for (const auto& p : players_.list()) targets_.push_back({p, kPlayerTarget});
        for (const auto& n : npcs_.list()) targets_.push_back({n, kNpcTarget});
    }
    OpenRobberyPanel();
}

void PlunderSystem::OpenRobberyPanel() { PlunderFightPanel::open(); }

void PlunderSystem::getRefreshRobbertyList() {
    refreshMark_ = 1;
    PlunderFightPanel::RefreshRobbertyList();
}

// Sends a fight while any electricity is left and returns true; otherwise it opens a way to get
// more and returns false, leaving the stored target untouched.
bool PlunderSystem::startFight(Fight kind, const std::string& uid) {
    if (PlayerOptData::instance().getElectric() > 0) {
        scenekit::loadingFrame(1);
        SceneSystem::instance().setAllTouchEnable(false);
        // Again reuses the stored target; One and Ten replace it, which is what QuickFight later
        // repeats.
        if (kind != Fight::Again) target_ = uid;
        const std::string to = target_;
        const int piece = piece_, partKind = kind_;
        if (kind == Fight::Ten)
            scenekit::send([to, piece, partKind](SocketSender& s) {
                s.enterRobbertyTenBattle(kRobberyBattle, to, piece, partKind);
            });
        else
            scenekit::send([to, piece, partKind](SocketSender& s) {
                s.enterRobbertyBattle(kRobberyBattle, to, piece, partKind);
            });
        return true;
    }
    // Friends' gifts come first, but need both a friend and a remaining draw; failing either, the
    // token dialog opens.
    if (ports::Services::get().getGetFriendsNum() > 0 && ports::Services::get().drawnum() > 0) {
        places::open(ports::Friends{2});
        return false;
    }
    ShowBuyCount();
    return false;
}

bool PlunderSystem::RobbertyBattleStar(const std::string& uid) { return startFight(Fight::One, uid); }
bool PlunderSystem::RobbertyTenBattleStar(const std::string& uid) { return startFight(Fight::Ten, uid); }
bool PlunderSystem::QuickFight() { return startFight(Fight::Again, target_); }

void PlunderSystem::ShowBuyCount() {
    if (plunderTokens() > 0)
        PlunderTokenAlert::open(PlunderTokenAlert::Use);
    else
        PlunderTokenAlert::open(PlunderTokenAlert::Buy);
}

void PlunderSystem::OneKeyPlunder() {
    // Zero means no piece has been chosen yet, so there is nothing to ask for.
    if (piece_ == 0) return;
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
    const int type = oneKeyType(), id = piece_;
    const bool friends = AutoFriend, tokens = AutoXunBao;
    scenekit::send([=](SocketSender& s) { s.DceRobberyOneKey(type, id, friends, tokens); });
}

void PlunderSystem::ComposeParts(int pieceId, int mode) {
    scenekit::loadingFrame(1);
    scenekit::send([pieceId, mode](SocketSender& s) { s.DceComposeParts(pieceId, mode); });
}

void PlunderSystem::ComposeSouls(int pieceId, int mode) {
    scenekit::loadingFrame(1);
    scenekit::send([pieceId, mode](SocketSender& s) { s.DceComposeSouls(pieceId, mode); });
}

void PlunderSystem::openRobbertyTenPanel(const msg::DseBattleStartBySweep& pkg) { PlunderOpenTen::open(pkg); }

}  // namespace kh
