/*
 * Connects the reply ports of the player screens to the static functions of those screens, so that
 * the reply code can reach them without including their headers. Most ports are bound straight to
 * a function, while a few go through a lambda that opens a screen.
 */
#include "app/ui/panel/player/PlayerScreens.h"

#include "app/game/core/io/replies/ReplyPorts.h"
#include "app/ui/panel/player/ChatPlayerMenu.h"
#include "app/ui/panel/player/ChooseCampPanel.h"
#include "app/ui/panel/player/ChoosePersonPanel.h"
#include "app/ui/panel/player/OilSupplyPanel.h"
#include "app/ui/panel/player/OldPlayerBackPanel.h"
#include "app/ui/panel/player/ReHeadPanel.h"
#include "app/ui/panel/player/RenamePanel.h"
#include "app/ui/panel/player/SetAlarmPanel.h"
#include "app/ui/panel/player/SmrzPanel.h"
#include "app/ui/panel/player/WXGuanZhuPanel.h"

namespace kh {

// The chat handler keeps a reference to these ports, so they must outlive the binding.
void bindPlayerScreens(ReplyPorts& p) {
    p.ChoosePersonPanel.new_.bind([](int camp) { ChoosePersonPanel::open(camp); });
    p.ChoosePersonPanel.Close.bind(ChoosePersonPanel::Close);
    p.ChooseCampPanel.Close.bind(ChooseCampPanel::Close);
    p.RenamePanel.Wind_Words.bind(RenamePanel::Wind_Words);
    p.ReHeadPanel.Wind_Words.bind(ReHeadPanel::Wind_Words);
    p.SmrzPanel.processData.bind(SmrzPanel::processData);
    p.WXGuanZhuPanel.close.bind(WXGuanZhuPanel::close);
    p.OilSupplyPanel.Wind_Words.bind(OilSupplyPanel::Wind_Words);
    p.OilSupplyPanel.Supply_Wind_Words.bind(OilSupplyPanel::Supply_Wind_Words);
    p.SetAlarmSystem.refresh.bind(SetAlarmPanel::refresh);
    p.OldPlayerBackSystem.openPanel.bind([](int gift, const std::vector<ReplyPorts::GiftRow>& rows) {
        OldPlayerBackPanel::open(gift, rows);
    });
    p.OldPlayerBackSystem.closePanel.bind(OldPlayerBackPanel::close);
    // The player menu keeps its copy of the player and opens on it.
    p.ChatSystem.SetPkg.bind([&p](const msg::DseLoadPlayerInfo& pkg) {
        // The copy is stored before the menu opens, because the menu is opened on the stored
        // player and not on the incoming package.
        p.ChatSystem.player.keep(pkg);
        ChatPlayerMenu::open(*p.ChatSystem.player, p.ChatSystem.menuText);
    });
}

}  // namespace kh
