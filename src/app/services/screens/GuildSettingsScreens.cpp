/*
 * Dialogs for guild texts, the approval choice, the emblem and the name turn what was typed or
 * picked into a request passed to scenekit::send. The notice, declaration, mail and invitation
 * dialogs close as soon as they have sent. The approval, emblem and rename dialogs stay open until
 * setSuccess, changeSuccess or a zero result closes them. After a change most of them ask for the
 * guild record again instead of writing the model; setSuccess is the exception and stores the
 * choice last sent.
 */
#include "app/services/screens/GuildSettingsScreens.h"

#include "app/base/SceneKit.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/models/GuildOptData.h"
#include "app/services/GuildTextRules.h"
#include "app/services/screens/GuildScreens.h"

namespace kh {

namespace guildui {

// The picture is a child named "emblem", which is how the next call finds it. Emblem 3 loads
// badge_3.png.
void showEmblem(LayoutNode* parent, const std::string& anchor, int emblem) {
    if (parent == nullptr) return;
    auto holder = parent->getChild(anchor);
    if (!holder) return;
    // Removal comes before the emblem check, so an emblem of 0 clears the node instead of leaving
    // the earlier picture.
    if (auto* old = holder->getChildByName("emblem")) old->removeFromParent();
    if (emblem <= 0) return;
    auto badge = scenekit::image("panel_guildJoin/badge_" + std::to_string(emblem) + ".png");
    badge->setName("emblem");
    holder->addChild(badge);
}

}  // namespace guildui

// The box is returned even when the layout or the anchor is missing. It is then not attached to
// anything, but typed() still reads the initial text from it.
std::shared_ptr<engine::EditBox> guildui::settingsEntry(LayoutNode* l, const std::string& anchor,
                                                        const std::string& text, engine::Size size) {
    auto box = engine::EditBox::create(size, "ui_common/common_bg_input.png");
    box->setText(text);
    if (auto a = l ? l->getChild(anchor) : nullptr) a->addChild(box);
    return box;
}

// Length is checked after trimming, so blanks around the text don't count towards max. Callers
// must send the returned text, not the typed one, and stop on an empty optional, because the toast
// has been shown by then.
std::optional<std::string> guildui::acceptedText(const std::string& typed, std::size_t max, const char* emptyKey,
                                                 const char* longKey) {
    const std::string text = guildtext::trimmed(typed);
    switch (guildtext::check(text, max)) {
        case guildtext::Fault::Empty: reply::toast(emptyKey); return std::nullopt;
        case guildtext::Fault::TooLong: reply::toast(longKey, {static_cast<long long>(max)}); return std::nullopt;
        case guildtext::Fault::None: break;
    }
    return text;
}

namespace {

void askGuildRecord() {
    scenekit::send([](SocketSender& s) { s.getGuildData(); });
}

// A text of the guild record as the guild wrote it: the stand-in text of an empty one is no text.
std::string recordText(const std::string& (GuildOptData::*field)() const, const char* standInKey) {
    // Without a guild record the entry simply starts empty.
    auto* g = GuildOptData::find();
    if (!g) return {};
    const std::string& t = (g->*field)();
    return t == screen::text(standInKey) ? std::string() : t;
}

std::string currentNotice() { return recordText(&GuildOptData::getGuildNotify, "panel_guild_noNotify"); }

}  // namespace

// ---- GuildNoticePanel

std::shared_ptr<GuildNoticePanel> GuildNoticePanel::open() { return openWithEntry(currentNotice(), {520, 120}); }

void GuildNoticePanel::confirm() {
    const auto text =
        guildui::acceptedText(typed(), guildtext::kNoticeMax, "panel_guild_notice_empty", "panel_guild_notice_long");
    if (!text) return;
    // The lambda holds its own copy of the text, so it needs neither the local variable nor this
    // dialog when it runs.
    scenekit::send([t = *text](SocketSender& s) { s.ModifyNotify(t); });
    // The notice's reply shows nothing: the guild record says what the server kept.
    askGuildRecord();
    close();
}

// ---- GuildDeclarationPanel, GuildMailPanel, GuildInvitePanel: the notice's screen with their own texts

namespace {

// The declaration, mail and invitation dialogs share the layout file of the notice, so their title
// and description have to be set after each build. A null panel passes through, which lets open()
// wrap openWithEntry directly.
template <class P>
std::shared_ptr<P> captioned(std::shared_ptr<P> p, const char* title, const char* desc) {
    if (!p) return p;
    screen::label(p->layout.get(), "txt_title", screen::text(title));
    screen::label(p->layout.get(), "txt_desc", screen::text(desc));
    return p;
}

std::string currentDeclaration() {
    return recordText(&GuildOptData::getGuildDeclaration, "panel_guild_noDeclaration");
}

}  // namespace

std::shared_ptr<GuildDeclarationPanel> GuildDeclarationPanel::open() {
    // If the dialog is open already, openWithEntry leaves the entry alone: the captions are set
    // again but what the player has typed stays.
    return captioned(openWithEntry(currentDeclaration(), {520, 120}), "panel_guild_declaration_title",
                     "panel_guild_declaration_desc");
}

void GuildDeclarationPanel::confirm() {
    const auto text = guildui::acceptedText(typed(), guildtext::kDeclarationMax, "panel_guild_declaration_empty",
                                            "panel_guild_declaration_long");
    if (!text) return;
    scenekit::send([t = *text](SocketSender& s) { s.ModifyDeclaration(t); });
    askGuildRecord();
    close();
}

std::shared_ptr<GuildMailPanel> GuildMailPanel::open() {
    return captioned(openWithEntry("", {520, 160}), "panel_guild_mail_title", "panel_guild_mail_desc");
}

// Unlike the notice and the declaration, a mail is followed by no request for the guild record.
void GuildMailPanel::confirm() {
    const auto text =
        guildui::acceptedText(typed(), guildtext::kMailMax, "panel_guild_mail_empty", "panel_guild_mail_long");
    if (!text) return;
    scenekit::send([t = *text](SocketSender& s) { s.RequestSendGuildMail(t); });
    close();
}

std::shared_ptr<GuildInvitePanel> GuildInvitePanel::open() {
    return captioned(openWithEntry("", {360, 44}), "panel_guild_invite_title", "panel_guild_invite_desc");
}

void GuildInvitePanel::confirm() {
    // Only emptiness is checked here, with no length limit. An entry of nothing but blanks trims
    // to empty, so the toast appears and the dialog stays open.
    const std::string uid = guildtext::trimmed(typed());
    if (uid.empty()) return reply::toast("panel_guild_invite_empty");
    scenekit::send([uid](SocketSender& s) { s.GuildInvite(uid); });
    close();
}

// ---- GuildCheckSettingPanel

std::shared_ptr<GuildCheckSettingPanel> GuildCheckSettingPanel::open() {
    // This must be read before build(), after which the screen counts as open. It keeps the tap
    // handlers from being attached again when open() is called on an open screen.
    const bool wasOpen = isOpen();
    auto p = build(kLayout);
    if (!p) return nullptr;
    auto* l = p->layout.get();
    if (!wasOpen)
        for (const auto& [group, option] : {std::pair{"btn_on", 1}, std::pair{"btn_off", 0}}) {
            const int chosen = option;
            screen::onTap(l, std::string(group) + "/btn_blue", [chosen] {
                // The choice is stored before sending because setSuccess takes no argument and
                // reads it from here.
                sent_ = chosen;
                scenekit::send([chosen](SocketSender& s) { s.GuildSetVerifyOptions(chosen); });
            });
        }
    auto* g = GuildOptData::find();
    screen::label(l, "txt_title", screen::text("panel_guild_checkSetting_title"));
    // A missing guild record reads as approval off, the same as a stored 0.
    screen::label(l, "txt_current", screen::text(g && g->getNeedCheck() != 0 ? "panel_guild_verifyOn" : "panel_guild_verifyOff"));
    screen::label(l, "btn_on/txt_name", screen::text("panel_guild_verifyOn"));
    screen::label(l, "btn_off/txt_name", screen::text("panel_guild_verifyOff"));
    return p;
}

// The model is written before updateUI, so the management screen redraws with the new setting.
void GuildCheckSettingPanel::setSuccess() {
    if (auto* g = GuildOptData::find()) g->setNeedCheck(sent_);
    close();
    GuildManagePanel::updateUI();
}

// ---- GuildIconPanel

std::shared_ptr<GuildIconPanel> GuildIconPanel::open() {
    const bool wasOpen = isOpen();
    // A dialog over the management screen, which stays drawn beneath it.
    auto p = buildWithConfirm(kLayout, PANELTYPE_LVL_3);
    if (!p) return nullptr;
    if (!wasOpen) {
        auto* g = GuildOptData::find();
        const int current = g ? g->getGuildMedal() : 0;
        // A medal outside 1 to kEmblems, such as 0, selects emblem 1, so one cell is marked from
        // the start.
        p->chosen_ = current >= 1 && current <= guildtext::kEmblems ? current : 1;
        // The handlers live in the panel's own layout; a shared pointer in them would make the
        // panel keep itself alive.
        std::weak_ptr<GuildIconPanel> weak = p;
        for (int n = 1; n <= guildtext::kEmblems; ++n)
            screen::onTap(p->layout.get(), "btn_icon_" + std::to_string(n), [weak, n] {
                if (auto s = weak.lock()) s->choose(n);
            });
    }
    // This also runs when the dialog was open already; chosen_ then still holds the player's pick,
    // not the guild's emblem.
    p->redraw();
    return p;
}

void GuildIconPanel::changeSuccess() {
    close();
    askGuildRecord();
}

void GuildIconPanel::choose(int emblem) {
    // confirm() sends chosen_ without checking it, so the range is kept here.
    if (emblem < 1 || emblem > guildtext::kEmblems) return;
    chosen_ = emblem;
    redraw();
}

void GuildIconPanel::confirm() {
    auto* g = GuildOptData::find();
    // With no guild record there is nothing to compare with, and the choice is sent.
    if (g && g->getGuildMedal() == chosen_) return close();  // nothing to change
    const int emblem = chosen_;
    scenekit::send([emblem](SocketSender& s) { s.guildSetMedal(emblem); });
}

void GuildIconPanel::redraw() {
    auto* l = layout.get();
    for (int n = 1; n <= guildtext::kEmblems; ++n)
        if (auto mark = l->getChild("sel_" + std::to_string(n))) mark->setVisible(n == chosen_);
    guildui::showEmblem(l, "chosen_anchor", chosen_);
}

// ---- GuildRenamePanel

std::shared_ptr<GuildRenamePanel> GuildRenamePanel::open() {
    auto* g = GuildOptData::find();
    return openWithEntry(g ? g->getGuildName() : std::string(), {360, 44});
}

void GuildRenamePanel::confirm() {
    const auto name =
        guildui::acceptedText(typed(), guildtext::kNameMax, "panel_guild_rename_empty", "panel_guild_rename_long");
    if (!name) return;
    auto* g = GuildOptData::find();
    if (g && g->getGuildName() == *name) return close();  // the guild has that name already
    // The frame goes up only once both checks have passed, so a rejected or unchanged name never
    // shows it.
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
    scenekit::send([n = *name](SocketSender& s) { s.DceRenameGuild(n); });
}

void GuildRenamePanel::result(int res) {
    if (res != 0) return;
    close();
    askGuildRecord();
}

}  // namespace kh
