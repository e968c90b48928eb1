#include "app/home/screens/ChatPlayerMenu.h"

#include "app/game/core/LoadingFrame.h"
#include "app/game/core/io/SocketSender.h"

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
    std::string uid = player.uid();
    screen::onTap(l, "btn_scout", [uid] {
        if (!SocketSender::exists()) return;
        if (LoadingFrame::exists()) LoadingFrame::instance().LoadingFrame_Show();
        SocketSender::instance().GetScoutSoldier(uid);
    });
    return p;
}

}  // namespace kh
