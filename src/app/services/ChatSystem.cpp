/*
 * Stores the chat text before asking for the player, so it is in place when the reply comes; a
 * missing chat module or loading frame only skips its own step.
 */
#include "app/services/ChatSystem.h"

#include "app/base/SceneKit.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"

namespace kh {

void ChatSystem::OpenChatMenu(const std::string& uid, const std::string& chatText) {
    if (auto* chat = find()) chat->menuText = chatText;
    if (auto* frame = LoadingFrame::find()) {
        frame->LoadingFrame_SetCallback_falg(3);
        frame->LoadingFrame_NoImg_Show();
    }
    scenekit::send([&uid](SocketSender& s) { s.DceLoadPlayerInfo(uid); });
}

}  // namespace kh
