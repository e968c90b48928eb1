#pragma once
// The player's friend data between requests: the last friend list,
// recommended players, invitations and electricity gifts received (copies of
// the replies), the invitation and gift flags and counts the replies set, the
// arming of the friends screen, and the two flags that bring the player back
// to the friends screen after a friendly spar.

#include <chrono>
#include <optional>

#include "platform/ModuleSet.h"
#include "social.pb.h"

namespace kh {

class FriendsSystem : public Module<FriendsSystem> {
public:
    void setFriendsPanelFlag(bool on) { armed_ = on; }
    bool getFriendsPanelFlag() const { return armed_; }
    // Keeps the list; when armed, opens the friends screen and disarms.
    void openFriendsPanel(const msg::DseFriendList& pkg);
    const std::optional<msg::DseFriendList>& getFriendsData() const { return friends_; }
    // Keeps the recommended players; the answer awaited has come.
    void setSysFriendsData(const msg::DseRecommandInviteList& p) {
        sys_ = p;
        recommandAwaited_ = false;
    }
    // Asks for the recommended players unless an answer to an earlier ask is
    // still awaited (a burst of invitations answered asks once). An answer
    // that never comes frees the ask after kAnswerWait seconds.
    void askRecommandList();
    static constexpr std::chrono::seconds kAnswerWait{15};
    const std::optional<msg::DseRecommandInviteList>& getSysFriendsData() const { return sys_; }
    void setAddFriendsData(const msg::DseInvitedList& p) { invited_ = p; }
    const std::optional<msg::DseInvitedList>& getAddFriendsData() const { return invited_; }
    void setGetFriendsData(const msg::DseRecElectricList& p) { gifts_ = p; }
    const std::optional<msg::DseRecElectricList>& getGetFriendsData() const { return gifts_; }
    void setAddFriendsFlag(bool v) { addFlag_ = v; }
    bool getAddFriendsFlag() const { return addFlag_; }
    void setGetFriendsFlag(bool v) { getFlag_ = v; }
    bool getGetFriendsFlag() const { return getFlag_; }
    void setAddFriendsNum(int n) { addNum_ = n; }
    int getAddFriendsNum() const { return addNum_; }
    void setGetFriendsNum(int n) { getNum_ = n; }
    int getGetFriendsNum() const { return getNum_; }

    // The four lists in their order (gifts, invitations, recommended, friends).
    static void requestLists();
    // After a friendly spar started on the friends screen: ask again and re-arm.
    void reopenFriends();
    // The server's answer to a spar's start: a spar the friends screen
    // started and the server accepts (0) leads back to that screen.
    void FightPlayerResult(int result);

    bool ifQiecuoFromFriendsPanel = false;    // the spar was started on the friends screen
    bool ifQiecuoReturnFriendsPanel = false;  // the way back after the spar opens that screen

private:
    bool armed_ = false;
    bool recommandAwaited_ = false;
    std::chrono::steady_clock::time_point recommandAsked_{};
    std::optional<msg::DseFriendList> friends_;
    std::optional<msg::DseRecommandInviteList> sys_;
    std::optional<msg::DseInvitedList> invited_;
    std::optional<msg::DseRecElectricList> gifts_;
    bool addFlag_ = false, getFlag_ = false;
    int addNum_ = 0, getNum_ = 0;
};

}  // namespace kh
