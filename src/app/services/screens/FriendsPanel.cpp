/*
 * Shows the friends, invitations, gifts, recommended players and blocked players as one list of
 * rows, and turns their buttons into requests. The data lives in FriendsSystem and ShieldSystem;
 * the panel keeps the chosen view, the search field and two event listeners. open() wires a new
 * panel and calls showView(), which leads to redraw(), and the listeners redraw it when friends or
 * shield data change. The showTo... methods take the result of a request: a failure gives a toast
 * and stops, while a success mostly asks for the changed lists again. FriendsShowBox is the dialog
 * with the further actions on one friend.
 */
#include "app/services/screens/FriendsPanel.h"

#include "app/base/SceneKit.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/ports/services/EVENT_FRIENDS_REFRESH.h"
#include "app/requests/SocketSender.h"
#include "app/services/FriendsSystem.h"
#include "app/services/ShieldSystem.h"
#include "engine/Button.h"
#include "engine/Label.h"

namespace kh {

namespace {

using scenekit::send;
using scenekit::text;

void friendsToast(const std::string& key, std::initializer_list<LangArg> args = {}) { reply::toast(key, args); }

// A refused request: the code's own text when there is one, else the common one.
void friendsFailure(int code) {
    // The lookup returns the key itself when it has no text for it. Code 7 looks for
    // "panel_friends_res_7"; if that comes back unchanged, the common text is shown with the 7 in
    // it.
    const std::string key = "panel_friends_res_" + std::to_string(code);
    const std::string own = text(key);
    if (own != key) return reply::toast(key);
    reply::toast("panel_friends_res_fail", {static_cast<long long>(code)});
}

// Does nothing when the row's layout has no such button group. The caption node is passed in
// because its name differs between groups.
void friendsCaption(LayoutNode& row, const std::string& button, const std::string& caption, const std::string& key) {
    if (auto* b = row.getNode(button)) scenekit::setText(b->getChild(caption).get(), text(key));
}

// The common shape of a row, so that relation records and block list entries can be drawn by the
// same code.
struct FriendsRowData {
    std::string uid, name;
    int level = 0, power = 0, militaryrank = 0;
    std::string status;
};

FriendsRowData friendsRowOf(const msg::RelationData& r) {
    return {r.uid(), r.name(), r.level(), r.power(), r.militaryrank(), ""};
}

// A row of a list, with its action buttons; absent buttons are hidden.
std::shared_ptr<LayoutNode> friendsRow(const std::string& layout, const FriendsRowData& d, const std::string& statusLabel) {
    // The caller names the status label because the row layouts differ: "last_day" in the friend
    // rows, "online" in the others. A null result means the layout did not load, and the callers
    // skip that row.
    auto row = LayoutLoader::load(screen::layoutPath() + layout);
    if (!row) return nullptr;
    scenekit::setText(row->getChild("name").get(), d.name);
    scenekit::setText(row->getChild("levelV").get(), std::to_string(d.level));
    scenekit::anchorText(row.get(), "powerV", std::to_string(d.power));
    scenekit::setText(row->getChild(statusLabel).get(), d.status);
    return row;
}

void friendsButton(LayoutNode& row, const std::string& group, const std::string& button, std::function<void()> fn) {
    auto* g = row.getNode(group);
    if (!g) return;
    // An empty function means the action isn't offered, and the whole group is hidden with its
    // caption.
    if (!fn) {
        g->setVisible(false);
        return;
    }
    scenekit::onClick(g->getChild(button).get(), std::move(fn));
}

}  // namespace

std::shared_ptr<FriendsPanel> FriendsPanel::open(int v) {
    // Has to be read before build(), because it tells whether the wiring below is still to be
    // done. Repeating it on an open panel would add a second search field and register the
    // listeners anew.
    const bool fresh = !isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    LayoutNode* l = p->layout.get();
    if (fresh) {
        for (int t = 0; t <= Blocked; ++t) {
            std::weak_ptr<FriendsPanel> weak = p;
            screen::onTap(l, "tab_" + std::to_string(t), [weak, t] {
                if (auto s = weak.lock()) s->showView(t);
            });
        }
        screen::onTap(l, "btn_draw_all", [] { send([](SocketSender& s) { s.drawAllElectric(); }); });
        p->search = engine::EditBox::create({360, 44}, "#transparent.png");
        p->search->setName("edit_search");
        p->search->setMaxLength(16);
        p->search->setPlaceHolder(text("panel_friends_search_hint"));
        if (auto anchor = l->getChild("search")) anchor->addChild(p->search);
        std::weak_ptr<FriendsPanel> weak = p;
        screen::onTap(l, "btn_search", [weak] {
            auto s = weak.lock();
            if (!s) return;
            if (s->search->getText().empty()) return friendsToast("panel_friends_search_empty");
            const std::string name = s->search->getText();
            send([&name](SocketSender& ss) { ss.SearchPlayer(name); });
        });
        // The listeners are held in members of the panel and last until closePanel() resets them.
        listen<EventDefines::EVENT_FRIENDS_REFRESH>(p->refreshListener_, [](const EventDefines::EVENT_FRIENDS_REFRESH&) { redrawOpen(); });
        listen<ShieldData>(p->shieldListener_, [](const ShieldData&) { redrawOpen(); });
    }
    // A view outside Friends to Blocked opens as Friends.
    p->showView(v >= Friends && v <= Blocked ? v : Friends);
    return p;
}

void FriendsPanel::closePanel() {
    // Dropped before the base class closes the panel, so no later event asks this panel for a
    // redraw.
    refreshListener_.reset(), shieldListener_.reset();
    ReplyScreen::closePanel();
}

void FriendsPanel::showView(int v) {
    view = v;
    // The block list is asked for here and not in redraw(): redraw() also runs on every ShieldData
    // event, and a request there would go out again each time. Until new data comes, the list
    // already held is shown.
    if (v == Blocked) send([](SocketSender& s) { s.sendShieldList(); });
    redraw();
}

// Rebuilds all rows from the current data. A view whose data hasn't arrived matches none of the
// branches below, so it ends with no rows and the "txt_empty" node visible.
void FriendsPanel::redraw() {
    LayoutNode* l = layout.get();
    auto box = l->getChild("list");
    if (!box) return;
    box->removeAllChildren();
    for (int t = 0; t <= Blocked; ++t)
        if (auto mark = l->getChild("tab_sel_" + std::to_string(t))) mark->setVisible(t == view);
    const auto& f = FriendsSystem::instance();
    if (auto dot = l->getChild("flag_1")) dot->setVisible(f.getAddFriendsFlag());
    if (auto dot = l->getChild("flag_2")) dot->setVisible(f.getGetFriendsFlag());
    // Without gift data the number left to draw is shown as 0.
    const int drawnum = f.getGetFriendsData() ? f.getGetFriendsData()->drawnum() : 0;
    if (auto all = l->getChild("btn_draw_all")) all->setVisible(view == Gifts);
    if (auto caption = l->getChild("txt_draw_all")) caption->setVisible(view == Gifts);
    if (auto left = l->getChild("txt_drawnum")) {
        left->setVisible(view == Gifts);
        scenekit::setText(left.get(), text("panel_friends_drawnum", {static_cast<long long>(drawnum)}));
    }
    std::vector<std::shared_ptr<LayoutNode>> rows;
    if (view == Friends && f.getFriendsData()) {
        for (const auto& fr : f.getFriendsData()->friendlist()) {
            auto d = friendsRowOf(fr.info());
            d.status = text(fr.issend() != 0 ? "panel_friends_sent" : "panel_friends_not_sent");
            // Friends with a military rank above 0 get a layout of their own; both layouts carry
            // the same button groups.
            auto row = friendsRow(d.militaryrank > 0 ? "friends_all_item_junxian" : "friends_all_item", d, "last_day");
            if (!row) continue;
            friendsCaption(*row, "agreeBt", "txt_name", "panel_friends_btn_give");
            friendsCaption(*row, "refuseBt", "txt_name", "panel_friends_btn_more");
            const std::string uid = d.uid, name = d.name;
            // Once a gift was sent the function is empty, so friendsButton() hides the button. The
            // empty std::function is spelled out because both sides of the conditional need a
            // common type.
            friendsButton(*row, "agreeBt", "btn_red", fr.issend() != 0 ? std::function<void()>() : [uid, name] {
                send([&](SocketSender& s) { s.sendElectric(uid, name, 0); });
            });
            // Held weakly because the next redraw() removes the rows; a strong reference in the
            // row's own button would keep the row's node alive. If the node is gone, the dialog
            // gets null.
            std::weak_ptr<engine::Node> sign = row->getChild("sign");
            friendsButton(*row, "refuseBt", "btn", [uid, name, sign] { FriendsShowBox::open(uid, name, sign.lock()); });
            if (auto s = row->getChild("sign")) s->setVisible(ShieldSystem::instance().checkShield(uid));
            rows.push_back(row);
        }
    } else if (view == Invitations && f.getAddFriendsData()) {
        for (const auto& inv : f.getAddFriendsData()->invitedlist()) {
            auto d = friendsRowOf(inv.invitedinfo());
            auto row = friendsRow("friends_add_item", d, "online");
            if (!row) continue;
            friendsCaption(*row, "agreeBt", "txt_name", "panel_friends_btn_accept");
            // In this layout the caption inside "refuseBt" is called "name", not "txt_name" as in
            // the friend rows.
            friendsCaption(*row, "refuseBt", "name", "panel_friends_btn_refuse");
            const std::string uid = d.uid, name = d.name;
            friendsButton(*row, "agreeBt", "btn_red", [uid] { send([&](SocketSender& s) { s.AddFriend(uid); }); });
            friendsButton(*row, "refuseBt", "btn", [uid, name] {
                send([&](SocketSender& s) { s.refuseAddFriend(uid, name); });
            });
            rows.push_back(row);
        }
    } else if (view == Gifts && f.getGetFriendsData()) {
        for (const auto& gift : f.getGetFriendsData()->electriclist()) {
            auto d = friendsRowOf(gift.info());
            d.status = text("panel_friends_gift");
            auto row = friendsRow("friends_add_item", d, "online");
            if (!row) continue;
            friendsCaption(*row, "agreeBt", "txt_name", "panel_friends_btn_draw");
            const std::string uid = d.uid;
            friendsButton(*row, "agreeBt", "btn_red", [uid] { send([&](SocketSender& s) { s.drawElectric(uid); }); });
            // Gifts have no second action, so the null function hides the refuse group.
            friendsButton(*row, "refuseBt", "btn", nullptr);
            rows.push_back(row);
        }
    } else if (view == Recommended && f.getSysFriendsData()) {
        for (const auto& r : f.getSysFriendsData()->recommandlist()) {
            auto d = friendsRowOf(r);
            auto row = friendsRow("friends_add_item", d, "online");
            if (!row) continue;
            friendsCaption(*row, "agreeBt", "txt_name", "panel_friends_btn_invite");
            const std::string uid = d.uid, name = d.name;
            friendsButton(*row, "agreeBt", "btn_red", [uid, name] {
                send([&](SocketSender& s) { s.InviteFriend(uid, name); });
            });
            friendsButton(*row, "refuseBt", "btn", nullptr);
            rows.push_back(row);
        }
    } else if (view == Blocked) {
        for (const auto& b : ShieldSystem::instance().shieldList) {
            // Block list entries have no power field here; battleNum takes its place in the row.
            FriendsRowData d{b.uid, b.name, b.level, b.battleNum, b.militaryranktype, ""};
            auto row = friendsRow("friends_add_item", d, "online");
            if (!row) continue;
            friendsCaption(*row, "agreeBt", "txt_name", "panel_friends_btn_unblock");
            const std::string uid = d.uid;
            friendsButton(*row, "agreeBt", "btn_red", [uid] { ShieldSystem::instance().delete_(uid); });
            friendsButton(*row, "refuseBt", "btn", nullptr);
            rows.push_back(row);
        }
    }
    const float height = box->getContentSize().height;
    // Rows go down from the top at steps of 95: in a box 600 high they stand at 550, 455 and 360.
    // They are named row_1, row_2 and so on, counting only rows whose layout loaded.
    float y = height - 50;
    int k = 1;
    for (auto& row : rows) {
        row->setName("row_" + std::to_string(k++));
        row->setPosition(box->getContentSize().width / 2, y);
        box->addChild(row);
        y -= 95;
    }
    if (auto empty = l->getChild("txt_empty")) empty->setVisible(rows.empty());
}

// After a successful invitation the recommended list is asked for again.
void FriendsPanel::showToAddInvFriendWorw(int result, const std::string& name) {
    if (result != 0) return friendsFailure(result);
    friendsToast("panel_friends_invite_ok", {name});
    FriendsSystem::instance().askRecommandList();
}

// Accepting changes two lists, as the player leaves the invitations and joins the friends, so both
// are requested.
void FriendsPanel::showToAddFriendWorw(int result) {
    if (result != 0) return friendsFailure(result);
    friendsToast("panel_friends_accept_ok");
    send([](SocketSender& s) { s.GetInviteList(); });
    send([](SocketSender& s) { s.GetFriendList(); });
}

void FriendsPanel::showToAddRefuseFriendWorw(int result, const std::string& name) {
    if (result != 0) return friendsFailure(result);
    friendsToast("panel_friends_refuse_ok", {name});
    send([](SocketSender& s) { s.GetInviteList(); });
}

// The dialog is closed because its buttons act on the friend who was just deleted.
void FriendsPanel::showToDeleteWorw(int result, const std::string& name) {
    if (result != 0) return friendsFailure(result);
    friendsToast("panel_friends_delete_ok", {name});
    FriendsShowBox::close();
    send([](SocketSender& s) { s.GetFriendList(); });
}

// Type 0 is a gift to one friend, and any other type uses the text for a gift to all. The friend
// list is fetched again so that the give buttons follow the new sent state.
void FriendsPanel::showToHavWorw(int result, const std::string& name, int type) {
    if (result != 0) return friendsFailure(result);
    friendsToast(type == 0 ? "panel_friends_give_ok" : "panel_friends_give_all_ok", {name});
    send([](SocketSender& s) { s.GetFriendList(); });
}

// Codes 100 and 101 belong to drawing all gifts: 100 succeeds with a count, 101 fails with its own
// text. Code 0 is a single gift drawn, and the rest are common failures. Only 100 and 0 reach the
// request for the gift list at the end.
void FriendsPanel::showToDrawWorw(int code, int count) {
    if (code == 101) return friendsToast("panel_friends_drawall_fail");
    if (code == 100) {
        friendsToast("panel_friends_drawall_ok", {static_cast<long long>(count)});
    } else if (code != 0) {
        return friendsFailure(code);
    } else {
        friendsToast("panel_friends_draw_ok");
    }
    send([](SocketSender& s) { s.GetRecElectricList(); });
}

// Serves blocking and unblocking alike. It redraws from ShieldSystem without a request of its own,
// which updates both the block signs and the blocked view.
void FriendsPanel::showToBlackNameWorw(int res) {
    if (res != 0) return friendsFailure(res);
    friendsToast("panel_friends_black_ok");
    FriendsShowBox::close();
    redrawOpen();
}

std::shared_ptr<FriendsShowBox> FriendsShowBox::open(const std::string& uid, const std::string& name,
                                                     std::shared_ptr<engine::Node> sign) {
    auto p = build(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    p->uid = uid, p->name = name;
    LayoutNode* l = p->layout.get();
    scenekit::setText(l->getChild("title").get(), text("panel_friends_show_title", {name}));
    // Taken once when the dialog opens; the caption and the action of btn_4 both use this value,
    // so the button does what it says.
    const bool blocked = ShieldSystem::instance().checkShield(uid);
    auto caption = [l](const std::string& b, const std::string& key) {
        if (auto* g = l->getNode(b)) scenekit::setText(g->getChild("txt_name").get(), text(key));
    };
    caption("btn_1", "panel_friends_btn_delete");
    caption("btn_2", "panel_friends_btn_give");
    caption("btn_3", "panel_friends_btn_spar");
    caption("btn_4", blocked ? "panel_friends_btn_unblock" : "panel_friends_btn_block");
    // A group missing from the layout is passed over, and its action is then simply not offered.
    auto tap = [l](const std::string& group, const std::string& button, std::function<void()> fn) {
        if (auto* g = l->getNode(group)) scenekit::onClick(g->getChild(button).get(), std::move(fn));
    };
    tap("btn_1", "btn_blue", [uid, name] { send([&](SocketSender& s) { s.deleteFriend(uid, name); }); });
    tap("btn_2", "btn_red", [uid, name] { send([&](SocketSender& s) { s.sendElectric(uid, name, 0); }); });
    tap("btn_3", "btn_red", [uid] {
        close();
        // Set before the request goes out, so it already stands when the reply is handled.
        FriendsSystem::instance().ifQiecuoFromFriendsPanel = true;
        send([&](SocketSender& s) { s.FightPlayer(uid); });
    });
    std::weak_ptr<engine::Node> weakSign = sign;
    // The friends screen's own block request; the block list keeps its limit.
    tap("btn_4", "btn_blue", [uid, blocked, weakSign] {
        auto& shield = ShieldSystem::instance();
        // The limit is checked only when adding to the block list; unblocking must stay possible
        // with a full list.
        if (!blocked && !shield.checkLimit()) return friendsToast("panel_chat_shield_limit");
        // Leaves the row's sign with ShieldSystem before the request is sent. It may have expired
        // if the list was redrawn meanwhile, or be empty if the caller gave none.
        shield.curSign = weakSign;
        // The last argument is the wanted state: 1 blocks, 0 unblocks. The result comes back
        // through showToBlackNameWorw(), which closes this dialog on success.
        send([&](SocketSender& s) { s.blackNameOpt(uid, blocked ? 1 : 0); });
    });
    scenekit::onClick(l->getChild("close").get(), [] { close(); });
    return p;
}

}  // namespace kh
