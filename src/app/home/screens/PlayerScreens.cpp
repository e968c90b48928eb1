#include "app/home/screens/PlayerScreens.h"

#include "app/base/replies/ReplyPorts.h"
#include "app/home/screens/ChatPlayerMenu.h"
#include "app/home/screens/ChooseCampPanel.h"
#include "app/home/screens/ChoosePersonPanel.h"
#include "app/home/screens/OldPlayerBackPanel.h"
#include "app/home/screens/ReHeadPanel.h"
#include "app/home/screens/SetAlarmPanel.h"
#include "app/home/screens/SmrzPanel.h"
#include "app/home/screens/WXGuanZhuPanel.h"

namespace kh {

void bindPlayerScreens(ReplyPorts& p) {
    p.ChoosePersonPanel.new_.bind([](int camp) { ChoosePersonPanel::open(camp); });
    p.ChoosePersonPanel.Close.bind(ChoosePersonPanel::Close);
    p.ChooseCampPanel.Close.bind(ChooseCampPanel::Close);
    p.ReHeadPanel.Wind_Words.bind(ReHeadPanel::Wind_Words);
    p.SmrzPanel.processData.bind(SmrzPanel::processData);
    p.WXGuanZhuPanel.close.bind(WXGuanZhuPanel::close);
    p.SetAlarmSystem.refresh.bind(SetAlarmPanel::refresh);
    p.OldPlayerBackSystem.openPanel.bind([](int gift, const std::vector<ReplyPorts::GiftRow>& rows) {
        OldPlayerBackPanel::open(gift, rows);
    });
    p.OldPlayerBackSystem.closePanel.bind(OldPlayerBackPanel::close);
    // The player menu keeps its copy of the player and opens on it.
    p.ChatSystem.SetPkg.bind([&p](const msg::DseLoadPlayerInfo& pkg) {
        p.ChatSystem.player.keep(pkg);
        ChatPlayerMenu::open(*p.ChatSystem.player, p.ChatSystem.menuText);
    });
}

}  // namespace kh
