#include "app/services/screens/GuildSettingsScreens.h"

#include "app/base/SceneKit.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/models/GuildOptData.h"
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

std::shared_ptr<engine::EditBox> guildui::settingsEntry(LayoutNode* l, const std::string& anchor,
                                                        const std::string& text, engine::Size size) {
    auto box = engine::EditBox::create(size, "ui_common/common_bg_input.png");
    box->setText(text);
    if (auto a = l ? l->getChild(anchor) : nullptr) a->addChild(box);
    return box;
}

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

// The notice as the guild record has it; the stand-in text of an empty one is no notice.
std::string currentNotice() {
    auto* g = GuildOptData::find();
    if (!g) return {};
    const std::string n = g->getGuildNotify();
    return n == screen::text("panel_guild_noNotify") ? std::string() : n;
}

}  // namespace

// ---- GuildNoticePanel

std::shared_ptr<GuildNoticePanel> GuildNoticePanel::open() { return openWithEntry(currentNotice(), {520, 120}); }

void GuildNoticePanel::confirm() {
    const auto text =
        guildui::acceptedText(typed(), guildtext::kNoticeMax, "panel_guild_notice_empty", "panel_guild_notice_long");
    if (!text) return;
    scenekit::send([t = *text](SocketSender& s) { s.ModifyNotify(t); });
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
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
    scenekit::send([n = *name](SocketSender& s) { s.DceRenameGuild(n); });
}

void GuildRenamePanel::result(int res) {
    if (res != 0) return;
    close();
    askGuildRecord();
}

}  // namespace kh
