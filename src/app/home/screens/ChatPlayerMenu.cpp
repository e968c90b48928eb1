/*
 * Fills the chat's player menu from a look-up reply and wires its two actions. SetPkg adds the
 * chat text the services hold at that moment and passes both to open, which returns null when the
 * layout cannot be built.
 */
#include "app/home/screens/ChatPlayerMenu.h"

#include "app/home/screens/ChatReportPanel.h"
#include "app/kit/GlobalSystem.h"
#include "platform/Places.h"
#include "app/ports/Services.h"
#include "app/ports/campaign/ScoutedFleet.h"

namespace kh {

std::shared_ptr<ChatPlayerMenu> ChatPlayerMenu::open(const msg::DseLoadPlayerInfo& player, const std::string& chatText) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->uid = player.uid();
    LayoutNode* l = p->layout.get();
    screen::label(l, "txt_name", player.name());
    screen::label(l, "txt_level", std::to_string(player.level()));
    screen::label(l, "txt_power", std::to_string(player.power()));
    screen::label(l, "txt_guild", player.guildname());
    screen::label(l, "txt_chat", chatText);
    // The scouting routine opens the player's fleet when the reply comes.
    screen::onTap(l, "btn_scout", [uid = player.uid(), level = player.level()] {
        // The handlers capture copies of the player's fields, since a tap comes long after the
        // handler of the reply has returned and its message may be gone.
        places::open(ports::ScoutedFleet{.uid = uid, .level = level});
    });
    // The complaint about the line the menu was opened on.
    screen::onTap(l, "btn_report", [uid = player.uid(), name = player.name(), chatText] {
        ChatReportPanel::open(uid, name, chatText);
    });
    return p;
}

std::shared_ptr<ChatPlayerMenu> ChatPlayerMenu::SetPkg(const msg::DseLoadPlayerInfo& player) {
    return open(player, ports::Services::get().getMenuText());
}

}  // namespace kh
