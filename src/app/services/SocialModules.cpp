// The social area: the broadcast radio, the block list, the chat feed, the
// chat's player menu, the friends holder and their screens, and what they
// answer (the services' contract, what the models ask of the services, the
// scene switch's hooks).

#include "app/shell/managers/EventManager.h"
#include "app/ports/services/Chat.h"
#include "app/ports/services/Friends.h"
#include "platform/PlaceOpeners.h"
#include "app/ports/Services.h"
#include "app/services/ServicesContract.h"
#include "app/services/ServicesModelNeeds.h"
#include "app/services/ChatSystem.h"
#include "app/services/FriendsSystem.h"
#include "app/services/NewChatSystem.h"
#include "app/services/RadioSystem.h"
#include "app/services/ServicesModules.h"
#include "app/services/ShieldSystem.h"
#include "app/services/screens/ChatNewPanel.h"
#include "app/services/screens/FriendsPanel.h"
#include "app/base/ModeScreen.h"

namespace kh {

void addSocialModules(ModuleSet& set) {
    set.add<RadioSystem>();
    set.add<ShieldSystem>();
    set.add<NewChatSystem>();
    set.add<ChatSystem>();
    set.add<FriendsSystem>();
    addSocialHomeEntries();
    places::add<ports::Chat>([](const ports::Chat& p) { ChatNewPanel::open(p.tab); });
    places::add<ports::Friends>([](const ports::Friends& p) { FriendsPanel::open(p.view); });
    // A cleared marquee screen (the home port's or a mode screen) ends the run.
    listen<MarqueeScreenCleared>([](const MarqueeScreenCleared&) { RadioSystem::instance().setRunFlag(false); });
    set.addContract<ports::Services, ServicesContract>();
    set.addContract<modelneeds::Services, ServicesModelNeeds>();
    addSocialBattleModes();
}

}  // namespace kh
