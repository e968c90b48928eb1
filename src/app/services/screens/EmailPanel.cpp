/*
 * Lists the mails of one tab and shows a single mail over that list, with the buttons its kind
 * allows. The mails live in EmailOptData and the new-mail counters in EmailSystem; the panel keeps
 * the tab, a copy of the mail being read and the ids opened so far. wire() connects the taps and
 * the two row lists once per built panel, and selectTab() then leads to redraw(). redraw() matches
 * the copy to the model by id and calls drawMail(), which decides between list and view. Answers
 * and claims go out through SocketSender, and refresh() brings changed data back in.
 */
#include "app/services/screens/EmailPanel.h"

#include "app/shell/core/Alerts.h"
#include "app/shell/core/Config.h"
#include "app/requests/SocketSender.h"
#include "app/tables/ItemDataLib.h"
#include "app/models/EmailOptData.h"
#include "app/models/ServerClock.h"
#include "app/ports/services/TeamInvitationAccepted.h"
#include "app/shell/managers/EventManager.h"
#include "app/kit/AlertFrame.h"
#include "app/kit/GlobalSystem.h"
#include "app/services/screens/MailScreenKit.h"
#include "engine/Button.h"
#include "engine/Label.h"

#include <algorithm>

namespace kh {

namespace ms = mailscreen;

namespace {

// Tab numbers are not mail types: tab 2 reads type 3 and tab 3 reads type 4, while tab 4 has a
// list of its own. A null result makes mails() return an empty vector.
const std::vector<EmailOptData::Entry>* entriesOfTab(int tab) {
    const auto& m = EmailOptData::instance();
    switch (tab) {
        case 1: return m.getMailDataByType(1);
        case 2: return m.getMailDataByType(3);
        case 3: return m.getMailDataByType(4);
        case 4: return &m.GetporpData();
        default: return nullptr;
    }
}

// Joins the items with commas and falls back to the id when the item table has no row: an unknown
// item 917 with count 2 reads "917 x2".
std::string itemsText(const std::vector<msg::PropData>& props) {
    std::string out;
    for (const auto& p : props) {
        std::string name = std::to_string(p.id());
        if (auto row = ItemDataLib::getItemById(p.id())) name = row->name;
        out += (out.empty() ? "" : ", ") + name + " x" + std::to_string(p.count());
    }
    return out;
}

// "3 days ago", "5 hours ago", "just now". A mail's time is on the server's
// raw clock, so its age is counted against that clock, not the zone-shifted one.
std::string ageText(int time) {
    const auto* clock = ServerClock::find();
    // Without a clock now is 0, so the age becomes 0 and the text is "just now". A mail dated
    // ahead of the clock is held at 0 the same way.
    const long long now = clock ? clock->getOldServerTime() : 0;
    const long long age = now > time ? now - time : 0;
    // Whole units, rounded down: 100000 seconds give 1 day, 7300 give 2 hours, and anything under
    // 3600 is "just now".
    if (age >= 86400) return ms::text("panel_mail_age_days", {age / 86400});
    if (age >= 3600) return ms::text("panel_mail_age_hours", {age / 3600});
    return ms::text("panel_mail_age_now");
}

// The row's text under its anchor "comment".
void commentText(LayoutNode& row, const std::string& text) {
    auto anchor = row.getChild("comment");
    if (!anchor) return;
    // Rows are reused, so a label left by an earlier bind gets the new text; a second label would
    // be drawn over the first.
    if (auto* label = dynamic_cast<engine::Label*>(anchor->getChildByName("text"))) {
        label->setString(text);
        return;
    }
    const std::string font = Config::instance().RES_FONT_UI_PATH;
    auto label = engine::Label::create(text, font, 18, {780, 50}, engine::TextHAlign::Left, engine::TextVAlign::Top);
    // This name is what the lookup above finds on the next bind.
    label->setName("text");
    label->setAnchorPoint({0, 1});
    anchor->addChild(label);
}

}  // namespace

// A panel that is already open is kept and just switched to the tab, so wire() runs once for each
// panel built and its mails stay marked as opened.
std::shared_ptr<EmailPanel> EmailPanel::open(int tab) {
    auto p = panel();
    if (!p) {
        p = build(kLayout);
        if (!p) return nullptr;
        p->wire();
    }
    p->selectTab(tab);
    return p;
}

void EmailPanel::refresh() {
    if (auto p = panel()) p->redraw();
}

void EmailPanel::Wind_Words(int res) {
    Alerts::instance().Wind_Words(ms::text(res == 0 ? "panel_mail_prop_wind_0" : "panel_mail_prop_wind_1"));
}

// The count is kept in EmailSystem, so it also grows while the screen is closed; selectTab(3) sets
// it back to 0.
void EmailPanel::addLYcount(int n) {
    EmailSystem::instance().lyCount += n;
    refresh();
}

void EmailPanel::addZDcount(int n) {
    EmailSystem::instance().zdCount += n;
    refresh();
}

int EmailPanel::getLYcount() { return EmailSystem::instance().lyCount; }
int EmailPanel::getZDcount() { return EmailSystem::instance().zdCount; }

// Builds a new vector from the model on each call. An index therefore belongs to the list as it
// was at that call, which is why the users of an index check its range again.
std::vector<MailDisplay> EmailPanel::mails() const {
    std::vector<MailDisplay> out;
    if (const auto* list = entriesOfTab(tab))
        for (const auto& e : *list) out.push_back(EmailSystem::addMail(e.record));
    return out;
}

void EmailPanel::wire() {
    // The handlers below are stored in the panel's own layout and lists; holding the panel
    // strongly there would make it own itself and never be freed.
    std::weak_ptr<EmailPanel> weak = std::static_pointer_cast<EmailPanel>(shared_from_this());
    for (int t = 1; t <= kTabs; ++t)
        ms::onTap(layout.get(), "tab_" + std::to_string(t), [weak, t] {
            if (auto self = weak.lock()) self->selectTab(t);
        });
    // Both row lists share this count and the binding below. Each reads the current tab through
    // mails(), so a list is filled correctly only while its own kind of tab is selected.
    auto count = [weak] {
        auto self = weak.lock();
        return self ? static_cast<int>(self->mails().size()) : 0;
    };
    auto bind = [weak](LayoutNode& row, int i) {
        auto self = weak.lock();
        if (!self) return;
        const auto all = self->mails();
        // Row indices start at 1. The model may have shrunk since the list counted its rows, so an
        // index past the end is left unbound.
        if (i < 1 || i > static_cast<int>(all.size())) return;
        const MailDisplay& m = all[static_cast<std::size_t>(i - 1)];
        // A mail counts as read when its record says so or when it was opened in this panel, so
        // the mark shows before the record changes.
        const bool read = m.isread || self->opened_.contains(m.id);
        ms::label(&row, "txt_title", m.title);
        commentText(row, EmailSystem::bodyText(m));
        ms::label(&row, "comment_1", ageText(m.time));
        ms::label(&row, "comment_2", ageText(m.time));
        ms::show(&row, "readed", read);
        ms::label(&row, "readed/comment", ms::text("panel_mail_readed"));
        ms::show(&row, "btn_refuse", false);
        ms::show(&row, "btn_reply", false);
        ms::show(&row, "btn_red", true);
        ms::label(&row, "btn_red/txt_name", ms::text("panel_mail_btn_look"));
        // The row has room for the first item only; the view lists them all through itemsText().
        if (!m.proplist.empty()) {
            const auto& first = m.proplist.front();
            std::string name = std::to_string(first.id());
            if (auto item = ItemDataLib::getItemById(first.id())) name = item->name;
            ms::label(&row, "img/item_name", name);
            ms::label(&row, "img/item_count/txt_num", std::to_string(first.count()));
        }
        ms::show(&row, "img", !m.proplist.empty());
        ms::show(&row, "hav_flag", self->isItemTab(self->tab) && m.proplist.empty());
    };
    auto tapRow = [weak](LayoutNode& row, int i) {
        (void)row;
        if (auto self = weak.lock()) self->openMail(i);
    };
    auto withTap = [bind, tapRow](LayoutNode& row, int i) {
        bind(row, i);
        // The row's button opens the mail; rows are reused, so the tap reads the row's index now.
        if (!row.getChild("btn_red")) return;
        auto btn = std::dynamic_pointer_cast<engine::Button>(row.findPath("btn_red/btn_red"));
        if (!btn) return;
        // Without this a reused row would keep the listeners of earlier binds, and one click would
        // open several mails in turn.
        btn->removeAllEventListeners();
        LayoutNode* r = &row;
        btn->addEventListener([tapRow, r, i](engine::Button&, engine::Button::Event e) {
            if (e == engine::Button::Event::Click) tapRow(*r, i);
        });
    };
    list_ = layoutRowList(layout.get(), "list", kRow, 1051, 152, count, withTap);
    propList_ = layoutRowList(layout.get(), "prop_list", kPropRow, 1051, 152, count, withTap);
    ms::onTap(layout.get(), "view/btn_back/btn_blue", [weak] {
        if (auto self = weak.lock()) self->closeMail();
    });
    ms::onTap(layout.get(), "view/btn_take/btn_red", [weak] {
        auto self = weak.lock();
        // Only the request is sent here. The items leave the view when the model has changed and
        // redraw() copies the mail again.
        if (self && self->reading) SocketSender::instance().GetMailProp(self->reading->id);
    });
    ms::onTap(layout.get(), "view/btn_replay/btn_blue", [weak] {
        auto self = weak.lock();
        if (self && self->reading) SocketSender::instance().DceBattleReview(self->reading->id);
    });
    ms::onTap(layout.get(), "view/btn_reply/btn_blue", [weak] {
        if (auto self = weak.lock()) self->reply();
    });
    // A team invitation: joining the inviter's team; the reply closes the mail screen.
    // A gold island's request: the answer goes to the server, whose reply toasts.
    ms::onTap(layout.get(), "view/btn_accept/btn_red", [weak] {
        auto self = weak.lock();
        if (!self || !self->reading) return;
        // One accept button serves two kinds of mail. Whatever is not a team invitation goes to
        // answerGoldIsland(), which checks the kind again before it sends.
        if (self->reading->mailid == EmailSystem::kTeamInvitationMail)
            dispatchGameEvent(ports::TeamInvitationAccepted{self->reading->id});
        else self->answerGoldIsland(true);
    });
    ms::onTap(layout.get(), "view/btn_refuse/btn_blue", [weak] {
        if (auto self = weak.lock()) self->answerGoldIsland(false);
    });
    ms::label(layout.get(), "txt_title", ms::text("ui_main_mail"));
    ms::label(layout.get(), "tab_1_txt", ms::text("panel_mail_tab_1"));
    ms::label(layout.get(), "tab_2_txt", ms::text("panel_mail_tab_2"));
    ms::label(layout.get(), "tab_3_txt", ms::text("panel_mail_tab_3"));
    ms::label(layout.get(), "tab_4_txt", ms::text("panel_mail_tab_4"));
    ms::label(layout.get(), "view/btn_take/txt_name", ms::text("panel_mail_btn_take"));
    ms::label(layout.get(), "view/btn_replay/txt_name", ms::text("panel_mail_btn_replay"));
    ms::label(layout.get(), "view/btn_back/txt_name", ms::text("panel_mail_btn_back"));
    ms::label(layout.get(), "view/btn_reply/txt_name", ms::text("panel_mail_btn_reply"));
    ms::label(layout.get(), "view/btn_accept/txt_name", ms::text("panel_mail_btn_accept"));
    ms::label(layout.get(), "view/btn_refuse/txt_name", ms::text("panel_mail_btn_refuse"));
}

bool EmailPanel::isGoldIslandRequest(const MailDisplay& m) {
    return m.type == 1 &&
           (m.mailid == EmailSystem::kGoldIslandInviteMail || m.mailid == EmailSystem::kGoldIslandApplyMail);
}

// Does nothing unless the mail in the view is one of the two gold island requests. An invitation
// and an application are answered by different calls, and only the first carries the kind of
// answer.
void EmailPanel::answerGoldIsland(bool agree) {
    if (!reading || !isGoldIslandRequest(*reading)) return;
    // The kind of answer: one given from the mail.
    constexpr int kAnsweredFromMail = 1;
    if (reading->mailid == EmailSystem::kGoldIslandInviteMail)
        SocketSender::instance().GoldIslandHelp(reading->id, agree, kAnsweredFromMail);
    else SocketSender::instance().GoldIslandAgreeApply(reading->id, agree);
}

void EmailPanel::selectTab(int t) {
    // A tab outside 1 to kTabs, such as 0 or 7, becomes 1. The mail being read is dropped, so the
    // new tab starts with its list.
    tab = t >= 1 && t <= kTabs ? t : 1;
    reading.reset();
    // Showing a tab clears its count of new mails.
    auto& m = EmailSystem::instance();
    // Cleared before redraw() below, which writes the counters beside the tabs.
    if (tab == 2) m.zdCount = 0;
    if (tab == 3) m.lyCount = 0;
    // The tab shown stands pressed, the others raised: the player sees which
    // mails are listed.
    const std::string raised = GlobalSystem::translatePicResType("ui_common/common_btn_tab.png", true),
                      pressed = GlobalSystem::translatePicResType("ui_common/common_btn_tab_press.png", true);
    for (int n = 1; n <= kTabs; ++n)
        if (auto b = layout->getChildAs<engine::Button>("tab_" + std::to_string(n))) b->loadTextures(n == tab ? pressed : raised, pressed);
    redraw();
}

// The index counts from 1, as the rows do. Reading is noted in opened_ alone; no request goes out
// here.
void EmailPanel::openMail(int index) {
    const auto all = mails();
    if (index < 1 || index > static_cast<int>(all.size())) return;
    reading = all[static_cast<std::size_t>(index - 1)];
    opened_.insert(reading->id);
    drawMail();
}

void EmailPanel::closeMail() {
    reading.reset();
    redraw();
}

void EmailPanel::redraw() {
    if (!layout) return;
    const bool item = isItemTab(tab);
    const int n = static_cast<int>(mails().size());
    // A count of zero gives an empty text, so no "0" stands beside the tab.
    auto counter = [](int c) { return c > 0 ? std::to_string(c) : std::string(); };
    ms::label(layout.get(), "tab_2_count", counter(getZDcount()));
    ms::label(layout.get(), "tab_3_count", counter(getLYcount()));
    // The mail in the view follows its new state (its items taken).
    if (reading) {
        // reading is a copy, so it is looked up again by id, since positions may have moved. If
        // the mail is gone from the tab, the view closes and the list returns.
        const auto all = mails();
        auto it = std::find_if(all.begin(), all.end(), [&](const MailDisplay& m) { return m.id == reading->id; });
        if (it == all.end()) reading.reset();
        else reading = *it;
    }
    ms::show(layout.get(), "list", !reading && !item);
    ms::show(layout.get(), "prop_list", !reading && item);
    ms::label(layout.get(), "txt_empty", !reading && n == 0 ? ms::text("panel_mail_empty") : std::string());
    // Only the list that belongs to the tab is refilled, because both take their rows from the
    // current tab's mails.
    if (list_ && !item) list_->reset();
    if (propList_ && item) propList_->reset();
    drawMail();
}

// openMail() calls this without redraw(), so it hides both lists itself when a mail is shown.
void EmailPanel::drawMail() {
    ms::show(layout.get(), "view", reading.has_value());
    if (!reading) return;
    const MailDisplay& m = *reading;
    ms::show(layout.get(), "list", false);
    ms::show(layout.get(), "prop_list", false);
    ms::label(layout.get(), "view/txt_title", m.title);
    ms::label(layout.get(), "view/txt_body", EmailSystem::bodyText(m));
    ms::label(layout.get(), "view/txt_items", itemsText(m.proplist));
    // The buttons follow the mail's data: claiming needs items left, replying needs a sender uid,
    // and the replay depends on tab 2 alone.
    ms::show(layout.get(), "view/btn_take", !m.proplist.empty());
    ms::show(layout.get(), "view/hav_flag", isItemTab(tab) && m.proplist.empty());
    ms::show(layout.get(), "view/btn_replay", tab == 2);
    ms::show(layout.get(), "view/btn_reply", m.uid.has_value());
    ms::show(layout.get(), "view/btn_accept",
             (m.type == 1 && m.mailid == EmailSystem::kTeamInvitationMail) || isGoldIslandRequest(m));
    ms::show(layout.get(), "view/btn_refuse", isGoldIslandRequest(m));
}

void EmailPanel::reply() {
    if (!reading || !reading->uid) return;
    // Copied into the callback, because the view may be closed or show another mail by the time
    // the text is confirmed.
    const std::string uid = *reading->uid;
    AlertFrame::open(
        ms::text("panel_mail_reply_to", {reading->uname.value_or("")}), ms::text("panel_mail_btn_send"),
        ms::text("panel_mail_btn_back"),
        [uid] {
            const auto text = AlertFrame::getEditContent();
            // A missing or empty text sends nothing.
            if (text && !text->empty()) EmailSystem::instance().sendEmailToFriend(uid, *text);
        },
        nullptr, "", 0, ms::text("panel_mail_reply_hint"), kLongestReply);
}

}  // namespace kh
