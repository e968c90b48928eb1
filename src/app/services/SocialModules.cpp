// The social area: the broadcast radio, the block list, the chat feed, the
// chat's player menu, the friends holder and their screens, and the ports
// they own (the services' ports, the models' chat-screen hooks, the reply
// table's broadcast hook, the scene switch's hooks and the chat model's
// reads of the home port).

#include "app/base/SceneSystem.h"
#include "app/models/ChatOptData.h"
#include "app/models/ports/ModelPorts.h"
#include "app/ports/Home.h"
#include "app/services/ServicesContract.h"
#include "app/services/ChatSystem.h"
#include "app/services/FriendsSystem.h"
#include "app/services/NewChatSystem.h"
#include "app/services/RadioSystem.h"
#include "app/services/ServicesModules.h"
#include "app/services/ShieldSystem.h"
#include "app/services/screens/ChatNewPanel.h"
#include "app/services/screens/FriendsPanel.h"

namespace kh {

namespace {

// The chat screen's hooks of the chat model. Both screen names (the older
// panel's and the newer one's) are served by the one chat screen here; the
// older one never reads as open.
void bindChatScreenPorts(ModelPorts::ChatScreen& s) {
    for (int ch = 0; ch < 5; ++ch) {
        // The screen redraws whole lists and keeps no scroll mark to check.
        s.check[static_cast<std::size_t>(ch)].bind([] {});
        s.fill[static_cast<std::size_t>(ch)].bind([ch](const ChatList&) { ChatNewPanel::refreshChannel(ch); });
        s.refresh[static_cast<std::size_t>(ch)].bind([ch] { ChatNewPanel::refreshChannel(ch); });
    }
    s.getOpenType.bind(ChatNewPanel::getOpenType);
    s.showFlag.bind([](int tab, bool flag) { ChatNewPanel::showFlag(tab, flag); });
}

void bindSocialModelPorts(ModelPorts& m) {
    m.ShieldSystem.checkShield.bind([](const std::string& uid) {
        return ShieldSystem::exists() && ShieldSystem::instance().checkShield(uid);
    });
    m.NewChatSystem.updateChat.bind([] {
        if (auto* feed = NewChatSystem::find()) feed->updateChat();
    });
    m.RadioSystem.addRadio.bind([](const RadioRecord& r) {
        if (auto* radio = RadioSystem::find()) radio->addRadio(r);
    });
    bindChatScreenPorts(m.ChatPanel.screen);
    m.ChatPanel.IsOpen.bind([] { return false; });
    bindChatScreenPorts(m.ChatNewPanel.screen);
    // The world tab shows the model's own list.
    m.ChatNewPanel.ZhengLiChatData.bind([] {});
    m.ChatNewPanel.getWorldChatData.bind([] {
        return ChatOptData::exists() ? ChatOptData::instance().getWorldChat() : ChatList{};
    });
}


}  // namespace

void addSocialModules(ModuleSet& set) {
    set.add<RadioSystem>();
    set.add<ShieldSystem>();
    set.add<NewChatSystem>();
    set.add<ChatSystem>();
    set.add<FriendsSystem>();
    addSocialHomeEntries();
    if (ModelPorts::exists()) bindSocialModelPorts(ModelPorts::instance());
    set.addContract<ports::Services, ServicesContract>();
    if (auto* scenes = SceneSystem::find()) {
        scenes->hooks.NewChatSystem_CloseBaseUI.bind([] { NewChatSystem::instance().CloseBaseUI(); });
        scenes->hooks.RadioSystem_clearList.bind([] { RadioSystem::instance().clearList(); });
    }
    addSocialBattleModes();
}

}  // namespace kh
