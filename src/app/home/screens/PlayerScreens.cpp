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
    p.SetAlarmSystem.refresh.bind(SetAlarmPanel::refresh);
    // The player menu keeps its copy of the player and opens on it.
    p.ChatSystem.SetPkg.bind([&p](const msg::DseLoadPlayerInfo& pkg) {
        p.ChatSystem.player.keep(pkg);
        ChatPlayerMenu::open(*p.ChatSystem.player, p.ChatSystem.menuText);
    });
}

}  // namespace kh
