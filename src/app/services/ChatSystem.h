#pragma once
// The chat's player menu: a touch on a player in chat remembers the chat
// text and asks for that player's summary; the look-up reply opens the menu
// (ReplyPorts.ChatSystem, bound by the home port's player screens).

#include <string>

#include "platform/ModuleSet.h"

namespace kh {

class ChatSystem : public Module<ChatSystem> {
public:
    static void OpenChatMenu(const std::string& uid, const std::string& chatText);
};

}  // namespace kh
