/*
 * Draws the newest lines of one chat channel at a time and sends what the player types to it. The
 * lines stay in ChatOptData; the panel holds the shown tab, the private addressee and the text
 * entry. open() builds and wires the panel, sets the tab marks from the model and ends in
 * showTab(), which clears the tab's new-line state and calls redraw(). redraw() rebuilds the rows
 * and also picks the private addressee that send() relies on, so it has to run after a private
 * line arrives.
 */
#include "app/services/screens/ChatNewPanel.h"

#include "app/base/CanUseSystem.h"
#include "app/base/SceneKit.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "app/models/ChatOptData.h"
#include "app/services/ChatSystem.h"
#include "app/services/NewChatSystem.h"
#include "app/services/RadioSystem.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace kh {

namespace {

// Null means no chat model or a tab without a channel, such as 4; redraw() treats both as an empty
// list. The pointer leads into the model's own list, so use it at once and don't keep it.
ChatList* chatNewList(int tab) {
    auto* chat = ChatOptData::find();
    if (!chat) return nullptr;
    switch (tab) {
        case 0: return &chat->getWorldChat();
        case 1: return &chat->getGuildChat();
        case 2: return &chat->getPersonalChat();
        case 3: return &chat->getCampChat();
        case ChatNewPanel::kWarTab: return &chat->getGlobalCampChat();
        default: return nullptr;
    }
}

// Splits a packed red-green-blue value from the high byte down: 0xFF8432 gives 255, 132, 50.
engine::Color3B chatNewColor(int rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16 & 0xFF), static_cast<std::uint8_t>(rgb >> 8 & 0xFF),
            static_cast<std::uint8_t>(rgb & 0xFF)};
}

// One line of the list: a broadcast in its coloured runs, or "name: text"
// with the sender's tap opening the player menu.
engine::Node::Ptr chatNewRow(const ChatListEntry& entry, const std::string& me, float width) {
    auto row = engine::Node::create();
    row->setContentSize({width, 40});
    float x = 0;
    // Each call puts its text at the running x and moves x on by the label's width, so the order
    // of calls is the order on the line.
    auto put = [&](const std::string& text, int rgb) {
        auto l = scenekit::label(text, 20, chatNewColor(rgb));
        l->setAnchorPoint({0, 0.5f});
        l->setPosition(x, 20);
        x += l->getContentSize().width;
        row->addChild(l);
        return l;
    };
    if (const auto* c = entry.chat()) {
        // For a type 2 line the player sent, the row names the addressee, since the sender's name
        // would be the player's own.
        const auto& d = c->data;
        const std::string who = d.type() == 2 && d.uid() == me ? scenekit::text("panel_newchat_comment_7") + d.destname()
                                                                : d.name();
        // The player's own colour wins over the VIP one: an own line with viplevel 3 is still
        // 0x00CCFF.
        auto name = put(who + ":", d.uid() == me ? 0x00CCFF : d.viplevel() > 0 ? 0xFF8432 : 0xFFFFFF);
        name->setName("name");
        // "Name: text": a space's width after the colon.
        x += engine::Label::measure(" ", name->getFont().file, name->getFont().size).width;
        put(d.content(), 0xFFFFFF)->setName("content");
        if (d.uid() != me) {
            // Copied because the tap handler outlives this call, while entry is a reference into
            // the chat list.
            const std::string uid = d.uid(), text = d.content();
            scenekit::onTap(*name, [uid, text](engine::Vec2, engine::Vec2) { ChatSystem::OpenChatMenu(uid, text); });
        }
        // A line that shares a battle names it: its link replays the battle.
        if (d.param_size() > 0 && !d.param(0).empty()) {
            auto watch = put(" " + scenekit::text("panel_newchat_watch_battle"), 0x5CED2F);
            watch->setName("watch");
            const std::string battle = d.param(0);
            scenekit::onTap(*watch, [battle](engine::Vec2, engine::Vec2) {
                ChatOptData::instance().chatbattle = true;
                scenekit::send([&battle](SocketSender& s) { s.DceChatBattleReview(battle); });
            });
        }
        if (c->isShield) {
            auto sign = scenekit::image(scenekit::uiCommonPath() + "Banned_03.png");
            sign->setName("sign");
            sign->setPosition(width - 30, 20);
            row->addChild(sign);
        }
        return row;
    }
    // An entry that is no chat line must hold a RadioRecord, or std::get throws. When makeEntry()
    // gives nothing the row stays blank but still takes its place in the list.
    const auto& record = std::get<RadioRecord>(entry.value);
    if (auto e = RadioSystem::instance().makeEntry(record)) {
        put(scenekit::text("panel_newchat_comment_1"), 0xFF0000);
        for (const auto& run : RadioSystem::runs(*e)) put(run.text, run.rgb);
    }
    row->setName("radio");
    return row;
}

}  // namespace

std::shared_ptr<ChatNewPanel> ChatNewPanel::open(int tab) {
    auto p = build(kLayout);
    if (!p) return nullptr;
    if (auto* chat = ChatOptData::find()) chat->setIsOpen(true);
    LayoutNode* l = p->layout.get();
    for (int t = 0; t < 4; ++t) {
        std::weak_ptr<ChatNewPanel> weak = p;
        screen::onTap(l, "tab_" + std::to_string(t), [weak, t] {
            if (auto s = weak.lock()) s->showTab(t);
        });
    }
    // Keeps a panel that already has its entry field from getting a second one.
    if (!p->input) {
        auto anchor = l->getChild("input");
        p->input = engine::EditBox::create({560, 44}, "#transparent.png");
        p->input->setName("edit_input");
        p->input->setMaxLength(60);
        p->input->setReturnType(engine::EditBox::ReturnType::Send);
        p->input->setPlaceHolder(scenekit::text("panel_chat_input"));
        if (anchor) anchor->addChild(p->input);
    }
    std::weak_ptr<ChatNewPanel> weak = p;
    screen::onTap(l, "btn_send", [weak] {
        if (auto s = weak.lock()) s->send();
    });
    // Saved only while title is empty: showTab() overwrites the label on the war tab, and a later
    // open() would take the war title for the layout's own.
    if (auto title = l->getChildAs<engine::Label>("txt_title"); title && p->title.empty()) p->title = title->getString();
    // A tab's mark shows the lines it has that were not seen yet; the tab shown has none.
    if (const auto* chat = ChatOptData::find()) {
        const bool fresh[4] = {chat->getWorldNew(), chat->getGuildNew(), chat->getPersonalNew(), chat->getCampNew()};
        for (int t = 0; t < 4; ++t) showFlag(t, fresh[t]);
    }
    // Runs after the marks are set, so the shown tab's mark goes out again. Tabs 0 to 3 and 5
    // pass; 4, -1 or 9 become 0.
    p->showTab(tab >= 0 && tab <= 3 ? tab : tab == kWarTab ? kWarTab : 0);
    return p;
}

void ChatNewPanel::closePanel() {
    if (auto* chat = ChatOptData::find()) chat->setIsOpen(false);
    ReplyScreen::closePanel();
}

void ChatNewPanel::showTab(int t) {
    tab = t;
    if (t == 2) {
        // The private tab is seen: its marks go out.
        NewChatSystem::instance().PersonChatFlag = false;
        if (auto* chat = ChatOptData::find()) chat->setPersonalNew(false);
        CanUseSystem::instance().setChatUseFlag(false);
    }
    if (auto* chat = ChatOptData::find()) {
        if (t == 0) chat->setWorldNew(false);
        if (t == 1) chat->setGuildNew(false);
        if (t == 3) chat->setCampNew(false);
        if (t == kWarTab) chat->setGlobalCampNew(false);
    }
    // The war channel has no tab button and takes no lines: the war's news
    // and its chat come from the server only, and the request has no channel for it.
    const bool war = t == kWarTab;
    if (auto title = layout->getChildAs<engine::Label>("txt_title"))
        title->setString(war ? scenekit::text("ui_globalCampBattle_radioTitle") : this->title);
    for (const char* n : {"input_bg", "input", "btn_send", "txt_send"})
        if (auto node = layout->getChild(n)) node->setVisible(!war);
    showFlag(t, false);
    redraw();
}

void ChatNewPanel::redraw() {
    LayoutNode* l = layout.get();
    auto box = l->getChild("list");
    if (!box) return;
    box->removeAllChildren();
    for (int t = 0; t < 4; ++t)
        if (auto mark = l->getChild("tab_sel_" + std::to_string(t))) mark->setVisible(t == tab);
    const std::string me = IODefines::instance().uid;
    auto* list = chatNewList(tab);
    // The scan goes back from the newest line to the first one sent by somebody else; the player's
    // own lines don't count. With no such line both strings stay empty and send() refuses.
    if (tab == 2 && list) {
        privateUid.clear(), privateName.clear();
        for (auto it = list->rbegin(); it != list->rend() && privateUid.empty(); ++it)
            if (const auto* c = it->chat()) {
                if (c->data.uid() != me) privateUid = c->data.uid(), privateName = c->data.name();
            }
    }
    const float width = box->getContentSize().width, height = box->getContentSize().height;
    const std::size_t n = list ? list->size() : 0;
    const std::size_t first = n > kShownLines ? n - kShownLines : 0;
    float y = height - 40;
    for (std::size_t k = first; k < n; ++k, y -= 40) {
        auto row = chatNewRow((*list)[k], me, width);
        row->setPosition(0, y);
        box->addChild(row);
    }
    if (auto empty = l->getChild("txt_empty")) empty->setVisible(n == 0);
}

// A refusal returns before the entry is cleared, so the player keeps the typed text.
void ChatNewPanel::send() {
    if (!input || tab == kWarTab) return;
    const std::string text = input->getText();
    if (text.empty()) return reply::toast("panel_chat_empty");
    if (auto* chat = ChatOptData::find(); chat && chat->getBanned()) {
        reply::toast("panel_chat_ban");
        return;
    }
    std::string uid, name;
    if (tab == 2) {
        if (privateUid.empty()) {
            reply::toast("panel_chat_noname");
            return;
        }
        uid = privateUid, name = privateName;
    }
    // The tab number doubles as the channel number of the request; uid and name stay empty outside
    // the private tab.
    const int type = tab;
    scenekit::send([&](SocketSender& s) { s.chat(type, uid, name, text); });
    input->setText("");
}

void ChatNewPanel::updateWorld() { ifOpen([](ChatNewPanel& p) { p.redraw(); }); }

int ChatNewPanel::getOpenType() {
    auto p = panel();
    return p ? p->tab : -1;
}

void ChatNewPanel::showFlag(int t, bool flag) {
    ifOpen([t, flag](ChatNewPanel& p) {
        if (auto mark = p.layout->getChild("flag_" + std::to_string(t))) mark->setVisible(flag);
    });
}

// Channel numbers are compared with tab numbers directly, except that GlobalCamp also matches
// kWarTab. A line for a channel that isn't shown causes no redraw here; it is read from the model
// when its tab is chosen.
void ChatNewPanel::refreshChannel(int channel) {
    ifOpen([channel](ChatNewPanel& p) {
        if (p.tab == channel || (channel == ChatOptData::GlobalCamp && p.tab == kWarTab)) p.redraw();
    });
}

}  // namespace kh
