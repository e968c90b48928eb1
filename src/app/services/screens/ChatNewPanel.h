#pragma once
// The chat screen: tabs 0 world, 1 guild, 2 private, 3 camp (and 5, the
// cross-server camp war's channel, opened only from that war's screen: its
// news and chat, read only, under the war channel's title), the newest
// lines of the tab's channel (broadcast echoes drawn with the radio's piece
// rule, blocked senders marked), a text entry and a send button. A tap on a
// sender opens the chat's player menu. Its refresh operations do nothing
// while it is closed.

#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"
#include "engine/EditBox.h"

namespace kh {

class ChatNewPanel : public ReplyScreen<ChatNewPanel> {
public:
    static constexpr const char* kLayout = "chat_new_panel";
    static constexpr int kShownLines = 8;
    static constexpr int kWarTab = 5;

    static std::shared_ptr<ChatNewPanel> open(int tab);
    static bool IsOpen() { return isOpen(); }
    // Redraws the shown tab (after a guild, private or camp line).
    static void updateWorld();
    // The tab shown, -1 while closed.
    static int getOpenType();
    // The new-line mark of a tab.
    static void showFlag(int tab, bool flag);
    // Redraws a channel when its tab is shown.
    static void refreshChannel(int channel);

    void showTab(int tab);
    void send();
    void redraw();
    void closePanel() override;
    std::string panelName() const override { return "ChatNewPanel"; }

    int tab = 0;
    // The addressee of the private tab: the other party of the newest private line.
    std::string privateUid, privateName;
    std::shared_ptr<engine::EditBox> input;
    std::string title;  // the layout's own title, shown on every tab but the war channel's
};

}  // namespace kh
