#include "app/services/screens/GuildSettingsScreens.h"

#include "app/base/SceneKit.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/game/core/LoadingFrame.h"
#include "app/game/core/io/SocketSender.h"
#include "app/game/models/GuildOptData.h"
#include "app/services/GuildTextRules.h"

namespace kh {

namespace guildui {

void showEmblem(LayoutNode* parent, const std::string& anchor, int emblem) {
    if (parent == nullptr) return;
    auto holder = parent->getChild(anchor);
    if (!holder) return;
    if (auto* old = holder->getChildByName("emblem")) old->removeFromParent();
    if (emblem <= 0) return;
    auto badge = scenekit::image("panel_guildJoin/badge_" + std::to_string(emblem) + ".png");
    badge->setName("emblem");
    holder->addChild(badge);
}

}  // namespace guildui

namespace {

// An entry over the layout's node `anchor`, holding `text` at first.
std::shared_ptr<engine::EditBox> settingsEntry(LayoutNode* l, const std::string& anchor, const std::string& text,
                                               engine::Size size) {
    auto box = engine::EditBox::create(size, "ui_common/common_bg_input.png");
    box->setText(text);
    if (auto a = l ? l->getChild(anchor) : nullptr) a->addChild(box);
    return box;
}

// The toast of a refused text; true when the text may be sent.
bool settingsTextAccepted(const std::string& text, std::size_t max, const char* emptyKey, const char* longKey) {
    switch (guildtext::check(text, max)) {
        case guildtext::Fault::Empty: reply::toast(emptyKey); return false;
        case guildtext::Fault::TooLong: reply::toast(longKey, {static_cast<long long>(max)}); return false;
        case guildtext::Fault::None: return true;
    }
    return false;
}

void askGuildRecord() {
    scenekit::send("getGuildData", [](SocketSender& s) { s.getGuildData(); });
}

// The notice as the guild record has it; the stand-in text of an empty one is no notice.
std::string currentNotice() {
    auto* g = GuildOptData::find();
    if (!g) return {};
    const std::string n = g->getGuildNotify();
    return n == screen::text("panel_guild_noNotify") ? std::string() : n;
}

}  // namespace

// ---- GuildNoticePanel

std::shared_ptr<GuildNoticePanel> GuildNoticePanel::open() {
    const bool wasOpen = isOpen();
    auto p = buildWithConfirm(kLayout);
    if (p && !wasOpen) p->edit_ = settingsEntry(p->layout.get(), "edit_anchor", currentNotice(), {520, 120});
    return p;
}

std::string GuildNoticePanel::typed() const { return edit_ ? edit_->getText() : std::string(); }

void GuildNoticePanel::setTyped(const std::string& text) {
    if (edit_) edit_->setText(text);
}

void GuildNoticePanel::confirm() {
    const std::string text = guildtext::trimmed(typed());
    if (!settingsTextAccepted(text, guildtext::kNoticeMax, "panel_guild_notice_empty", "panel_guild_notice_long"))
        return;
    scenekit::send("ModifyNotify", [text](SocketSender& s) { s.ModifyNotify(text); });
    // The notice's reply shows nothing: the guild record says what the server kept.
    askGuildRecord();
    close();
}

// ---- GuildIconPanel

std::shared_ptr<GuildIconPanel> GuildIconPanel::open() {
    const bool wasOpen = isOpen();
    auto p = buildWithConfirm(kLayout);
    if (!p) return nullptr;
    if (!wasOpen) {
        auto* g = GuildOptData::find();
        const int current = g ? g->getGuildMedal() : 0;
        p->chosen_ = current >= 1 && current <= guildtext::kEmblems ? current : 1;
        std::weak_ptr<GuildIconPanel> weak = p;
        for (int n = 1; n <= guildtext::kEmblems; ++n)
            screen::onTap(p->layout.get(), "btn_icon_" + std::to_string(n), [weak, n] {
                if (auto s = weak.lock()) s->choose(n);
            });
    }
    p->redraw();
    return p;
}

void GuildIconPanel::changeSuccess() {
    close();
    askGuildRecord();
}

void GuildIconPanel::choose(int emblem) {
    if (emblem < 1 || emblem > guildtext::kEmblems) return;
    chosen_ = emblem;
    redraw();
}

void GuildIconPanel::confirm() {
    auto* g = GuildOptData::find();
    if (g && g->getGuildMedal() == chosen_) return close();  // nothing to change
    const int emblem = chosen_;
    scenekit::send("guildSetMedal", [emblem](SocketSender& s) { s.guildSetMedal(emblem); });
}

void GuildIconPanel::redraw() {
    auto* l = layout.get();
    for (int n = 1; n <= guildtext::kEmblems; ++n)
        if (auto mark = l->getChild("sel_" + std::to_string(n))) mark->setVisible(n == chosen_);
    guildui::showEmblem(l, "chosen_anchor", chosen_);
}

// ---- GuildRenamePanel

std::shared_ptr<GuildRenamePanel> GuildRenamePanel::open() {
    const bool wasOpen = isOpen();
    auto p = buildWithConfirm(kLayout);
    if (p && !wasOpen) {
        auto* g = GuildOptData::find();
        p->edit_ = settingsEntry(p->layout.get(), "edit_anchor", g ? g->getGuildName() : std::string(), {360, 44});
    }
    return p;
}

std::string GuildRenamePanel::typed() const { return edit_ ? edit_->getText() : std::string(); }

void GuildRenamePanel::setTyped(const std::string& text) {
    if (edit_) edit_->setText(text);
}

void GuildRenamePanel::confirm() {
    const std::string name = guildtext::trimmed(typed());
    if (!settingsTextAccepted(name, guildtext::kNameMax, "panel_guild_rename_empty", "panel_guild_rename_long"))
        return;
    auto* g = GuildOptData::find();
    if (g && g->getGuildName() == name) return close();  // the guild has that name already
    if (LoadingFrame::exists()) LoadingFrame::instance().LoadingFrame_NoImg_Show();
    scenekit::send("DceRenameGuild", [name](SocketSender& s) { s.DceRenameGuild(name); });
}

void GuildRenamePanel::result(int res) {
    if (res != 0) return;
    close();
    askGuildRecord();
}

}  // namespace kh
