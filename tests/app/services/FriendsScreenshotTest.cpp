// The friends screen on its friend list drawn with the placeholder art by
// the SDL2 backend (offscreen driver): three friends, one on the block list,
// one already given electricity, the invitation and gift marks on their
// tabs; compared with the committed reference in data/
// (KH_UPDATE_REFERENCE=1 rewrites it).

#include <fstream>

#include "ScreenshotCompare.h"
#include "ShippedCaptions.h"
#include "SocialWorld.h"
#include "TestPaths.h"
#include "app/services/FriendsSystem.h"
#include "app/services/ShieldSystem.h"
#include "app/services/screens/FriendsPanel.h"
#include "social.pb.h"

namespace kh::test {
namespace {

void friendsScreenshotFriend(msg::DseFriendList& list, const char* uid, const char* name, int level, int power, int rank,
                             int sent) {
    auto* f = list.add_friendlist();
    f->mutable_info()->set_uid(uid);
    f->mutable_info()->set_name(name);
    f->mutable_info()->set_level(level);
    f->mutable_info()->set_power(power);
    f->mutable_info()->set_militaryrank(rank);
    f->set_issend(sent);
}

TEST(FriendsScreenshot, TheFriendListWithABlockedFriendAndTheTabMarks) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    SocialWorld w(std::move(backend));
    GuiManager::initStart();
    kh::test::loadShippedCaptions();
    std::ifstream texts(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/localText.txt");
    for (std::string line; std::getline(texts, line);)
        if (const auto tab = line.find('\t'); tab != std::string::npos) w.text(line.substr(0, tab), line.substr(tab + 1));
    msg::DseFriendList list;
    friendsScreenshotFriend(list, "1", "Tidewatch", 24, 21000, 2, 0);
    friendsScreenshotFriend(list, "2", "Saltmarsh", 31, 34500, 0, 1);
    friendsScreenshotFriend(list, "3", "Ironkeel", 19, 12800, 1, 0);
    auto& f = FriendsSystem::instance();
    f.openFriendsPanel(list);
    f.setAddFriendsFlag(true);
    f.setGetFriendsFlag(true);
    msg::DseBlackList blocked;
    blocked.add_blacklist()->set_uid("3");
    ShieldSystem::instance().updateShield(blocked);
    ASSERT_TRUE(FriendsPanel::open());
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "friends_panel.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/services/data/friends_panel.png");
}

}  // namespace
}  // namespace kh::test
