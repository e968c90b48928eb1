#pragma once
// The chat's player menu: a touch on a player in chat remembers the chat
// text and asks for that player's summary; the look-up reply opens the menu
// (the home port's ChatPlayerMenu) on that text.

#include <string>

#include "platform/ModuleSet.h"

namespace kh {

class ChatSystem : public Module<ChatSystem> {
public:
    static void OpenChatMenu(const std::string& uid, const std::string& chatText);

    std::string menuText;  // the chat text the menu is being opened on
};

}  // namespace kh
