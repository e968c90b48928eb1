#pragma once
// The chat's player menu: the player a chat line names (name, level, power,
// guild), opened by the player look-up reply with the chat text it was
// opened on, with the actions on that player: scouting the player's fleet
// and reporting the line (ChatReportPanel).

#include "app/base/ReplyScreen.h"
#include "login.pb.h"

namespace kh {

class ChatPlayerMenu : public ReplyScreen<ChatPlayerMenu> {
public:
    static constexpr const char* kLayout = "chat_player_menu";
    static std::shared_ptr<ChatPlayerMenu> open(const msg::DseLoadPlayerInfo& player, const std::string& chatText);
    // The look-up reply: the menu on that player and the chat text the
    // services remembered when the player was touched.
    static std::shared_ptr<ChatPlayerMenu> SetPkg(const msg::DseLoadPlayerInfo& player);
    std::string uid;
    std::string panelName() const override { return "ChatPlayerMenu"; }
};

}  // namespace kh
