/*
 * Constructs the chat screens' ports, naming each after its owner, operation and channel.
 */
#include "app/models/ports/ModelPorts.h"

#include "app/models/ChatOptData.h"

namespace kh {

namespace {

// "ChatPanel" with "check" gives "ChatPanel.checkWorld" first; the order here fixes which channel
// each index 0-4 means, so it must match the callers.
template <class P>
std::array<P, 5> channelPorts(const std::string& owner, const std::string& operation) {
    const std::string name = owner + "." + operation;
    return {P{name + "World"}, P{name + "Guild"}, P{name + "Personal"}, P{name + "Camp"}, P{name + "GlobalCamp"}};
}

}  // namespace

ModelPorts::ChatScreen::ChatScreen(const std::string& owner)
    : check(channelPorts<Port<void()>>(owner, "check")),
      fill(channelPorts<Port<void(const ChatList&)>>(owner, "fill")),
      refresh(channelPorts<Port<void()>>(owner, "refresh")),
      getOpenType(owner + ".getOpenType", -1),
      showFlag(owner + ".showFlag") {}

ModelPorts::ChatNewScreen::ChatNewScreen()
    : screen("ChatNewPanel"),
      ZhengLiChatData("ChatNewPanel.ZhengLiChatData"),
      getWorldChatData("ChatNewPanel.getWorldChatData") {}

// Defaulted here because ChatOptData.h completes the type held by ChatList.
ModelPorts::ModelPorts() = default;
ModelPorts::~ModelPorts() = default;

}  // namespace kh
