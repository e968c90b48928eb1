#pragma once
// The mail screen: four tabs (1 system mails, 2 battle reports, 3 messages of
// players and guild members, 4 mails with items), each a list of its mails
// from the mail model, and the view of one mail: its title and text, and by
// its kind the claim of its items, the replay of its battle or a reply.
// Handlers refresh it after every mail reply; it does nothing while closed.

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/kit/List.h"
#include "app/services/EmailSystem.h"

namespace kh {

class EmailPanel : public ReplyScreen<EmailPanel> {
public:
    static constexpr const char* kLayout = "email_panel";
    static constexpr const char* kRow = "email_item";
    static constexpr const char* kPropRow = "email_item_prop";
    static constexpr int kTabs = 4;

    static std::shared_ptr<EmailPanel> open(int tab = 1);
    static void refresh();
    // The toast of an attachment claim.
    static void Wind_Words(int res);
    // New message-board and battle-report mails since the screen last showed them.
    static void addLYcount(int n);
    static void addZDcount(int n);
    static int getLYcount();
    static int getZDcount();

    // The mails of the current tab, as the screen shows them.
    std::vector<MailDisplay> mails() const;
    void selectTab(int tab);
    // The view of one mail of the current tab (1-based); nothing outside.
    void openMail(int index);
    void closeMail();
    // Answers the sender of the mail in the view (a player's or guild member's message).
    void reply();
    // Answers the gold island's request in the view: accepts or refuses it.
    void answerGoldIsland(bool agree);
    static bool isGoldIslandRequest(const MailDisplay& m);
    static constexpr int kLongestReply = 200;

    int tab = 1;
    std::optional<MailDisplay> reading;  // the mail in the view
    std::string panelName() const override { return "EmailPanel"; }
    // The list of the tabs without items.
    List* mailList() const { return list_.get(); }

private:
    void wire();
    void redraw();
    void drawMail();
    static bool isItemTab(int tab) { return tab == 4; }

    std::shared_ptr<List> list_, propList_;
    std::set<std::string> opened_;  // mails read in this screen
};

}  // namespace kh
