// The mail screen drawn with the placeholder art by the SDL2 backend
// (offscreen driver) on its system tab with three notices, one of them read
// (a player's message goes to the message tab), compared with the committed
// reference in data/ (KH_UPDATE_REFERENCE=1 rewrites it).

#include <fstream>

#include "MailWorld.h"
#include "ScreenshotCompare.h"
#include "app/services/EmailSystem.h"
#include "app/services/screens/EmailPanel.h"
#include "bag.pb.h"

namespace kh::test {
namespace {

TEST(MailScreenshot, TheSystemTabWithThreeMails) {
    std::string error;
    auto backend = hiddenWindow(error);
    if (!backend) GTEST_SKIP() << "no SDL2 window: " << error;
    MailWorld w(std::move(backend));
    GuiManager::initStart();
    std::ifstream texts(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/localText.txt");
    for (std::string line; std::getline(texts, line);)
        if (line.rfind("panel_mail_", 0) == 0 || line.rfind("ui_main_mail", 0) == 0)
            if (const auto tab = line.find('\t'); tab != std::string::npos) w.text(line.substr(0, tab), line.substr(tab + 1));
    w.clockAt(1700000000);
    EmailSystem::instance().SetEmailSystem_Open(true);
    w.deliverText<msg::DseMailList>(
        "type: 1 "
        "maillist { id: 'a' time: 1699900000 text: 'Welcome aboard|Your harbour is ready, Admiral.' } "
        "maillist { id: 'b' time: 1699990000 readed: true text: 'Maintenance|The servers rest at dawn.' } "
        "maillist { id: 'c' time: 1699999000 text: 'Fleet news|A new captain joins the academy.' } "
        "maillist { id: 'd' time: 1699999000 mailid: 49 paramlist: ['7', 'Ann', 'See you at sea!'] }");
    ASSERT_TRUE(EmailPanel::isOpen());
    ASSERT_EQ(EmailPanel::panel()->mails().size(), 3u);
    compareNextFrame(w.engine->director(), [&w] { w.frame(); }, (w.tmp.path() / "mail_list.png").string(),
                     std::string(kh::test::sourceDir()) + "/tests/app/services/data/mail_list.png");
}

}  // namespace
}  // namespace kh::test
