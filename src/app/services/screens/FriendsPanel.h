#pragma once
// The friends screen: five views (0 friends, 1 invitations received, 2
// electricity gifts received, 3 recommended players, 4 the block list, asked
// of the server when the view opens) drawn from the friends holder and the
// block list, a name search, and the friend requests: invite, accept, refuse,
// remove, give and draw electricity (one gift or all). Its result operations
// take the server's code and choose the text; each asks again for the list
// the operation changed, so the next list shows it. It redraws on
// EVENT_FRIENDS_REFRESH and on ShieldData while open.
//
// FriendsShowBox: the dialog of actions on one friend (give electricity,
// friendly spar, remove, block or unblock).

#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"
#include "app/shell/managers/EventManager.h"
#include "engine/EditBox.h"

namespace kh {

class FriendsPanel : public ReplyScreen<FriendsPanel> {
public:
    static constexpr const char* kLayout = "friends_panel";
    enum View { Friends = 0, Invitations = 1, Gifts = 2, Recommended = 3, Blocked = 4 };

    // view: absent the default view (friends); 2 the gifts view.
    static std::shared_ptr<FriendsPanel> open(int view = Friends);

    static void showToAddInvFriendWorw(int result, const std::string& name);
    static void showToAddFriendWorw(int result);
    static void showToAddRefuseFriendWorw(int result, const std::string& name);
    static void showToDeleteWorw(int result, const std::string& name);
    static void showToHavWorw(int result, const std::string& name, int type);
    static void showToDrawWorw(int code, int count = 0);
    static void showToBlackNameWorw(int res);

    void showView(int v);
    void redraw();
    void closePanel() override;
    std::string panelName() const override { return "FriendsPanel"; }

    int view = Friends;
    std::shared_ptr<engine::EditBox> search;

private:
    Subscription refreshListener_, shieldListener_;
};

class FriendsShowBox : public ReplyScreen<FriendsShowBox> {
public:
    static constexpr const char* kLayout = "friends_show_box";
    // sign: the blocked mark of the friend's row.
    static std::shared_ptr<FriendsShowBox> open(const std::string& uid, const std::string& name,
                                                std::shared_ptr<engine::Node> sign);
    std::string panelName() const override { return "FriendsShowBox"; }
    std::string uid, name;
};

}  // namespace kh
