#pragma once
// The leader's settings of the guild, opened from the management screen: the
// notice to the members (GuildNoticePanel), the emblem (GuildIconPanel) and
// the guild's name (GuildRenamePanel). Each checks what the player typed or
// chose before it sends; the server's answer decides, and the guild record
// that follows brings the change into the model. A refusal leaves the screen
// open with what the player typed or chose.

#include <memory>
#include <optional>
#include <string>

#include "app/base/ReplyScreen.h"
#include "engine/EditBox.h"

namespace kh {

namespace guildui {
// An entry over the layout's node `anchor`, holding `text` at first.
std::shared_ptr<engine::EditBox> settingsEntry(LayoutNode* layout, const std::string& anchor, const std::string& text,
                                               engine::Size size);
// The trimmed text when it has 1 to `max` characters; else nothing, after the toast of emptyKey or longKey (with max).
std::optional<std::string> acceptedText(const std::string& typed, std::size_t max, const char* emptyKey,
                                        const char* longKey);
}  // namespace guildui

// A settings screen with one entry (at "edit_anchor") and a confirm button.
template <class Self>
class GuildEntryScreen : public ReplyScreen<Self> {
public:
    // The text in the entry.
    std::string typed() const { return edit_ ? edit_->getText() : std::string(); }

protected:
    // The open screen, its entry holding `text` when it is built.
    static std::shared_ptr<Self> openWithEntry(const std::string& text, engine::Size size) {
        const bool wasOpen = ReplyScreen<Self>::isOpen();
        auto p = ReplyScreen<Self>::buildWithConfirm(Self::kLayout);
        if (p && !wasOpen) p->edit_ = guildui::settingsEntry(p->layout.get(), "edit_anchor", text, size);
        return p;
    }
    std::shared_ptr<engine::EditBox> edit_;
};

// The notice: an entry with the current notice, the confirm button sends it
// and asks for the guild record again (the notice's reply shows nothing).
class GuildNoticePanel : public GuildEntryScreen<GuildNoticePanel> {
public:
    static constexpr const char* kLayout = "guild_notice_panel";
    static std::shared_ptr<GuildNoticePanel> open();
    void confirm();
    std::string panelName() const override { return "GuildNoticePanel"; }
};

// How players join the guild: the setting in force, and a button for each
// choice (joining needs approval, anyone may join), which sends it.
class GuildCheckSettingPanel : public ReplyScreen<GuildCheckSettingPanel> {
public:
    static constexpr const char* kLayout = "guild_check_setting_panel";
    static std::shared_ptr<GuildCheckSettingPanel> open();
    // The setting was taken as sent: the guild keeps it and the screen closes.
    static void setSuccess();
    std::string panelName() const override { return "GuildCheckSettingPanel"; }

private:
    static inline int sent_ = 0;  // the choice last sent: 1 approval, 0 anyone
};

// The emblem: one cell per emblem, the chosen one marked; the confirm button
// sends the choice unless it is the guild's emblem already.
class GuildIconPanel : public ReplyScreen<GuildIconPanel> {
public:
    static constexpr const char* kLayout = "guild_icon_panel";
    static std::shared_ptr<GuildIconPanel> open();
    // The emblem reply's success: the screen closes and the guild record is asked for.
    static void changeSuccess();
    void choose(int emblem);
    int chosen() const { return chosen_; }
    void confirm();
    std::string panelName() const override { return "GuildIconPanel"; }

private:
    void redraw();
    int chosen_ = 1;
};

// The guild's rename: an entry with the current name; the confirm button
// shows the no-image loading frame and sends the name.
class GuildRenamePanel : public GuildEntryScreen<GuildRenamePanel> {
public:
    static constexpr const char* kLayout = "guild_rename_panel";
    static std::shared_ptr<GuildRenamePanel> open();
    // The rename reply's code after its toast: success closes the screen and
    // asks for the guild record; a refusal keeps the screen and the old name.
    static void result(int res);
    void confirm();
    std::string panelName() const override { return "GuildRenamePanel"; }
};

// The guild's declaration (what the directory shows of it), for the officers: an entry with the
// current one; the confirm button sends it and asks for the guild record (its reply shows nothing).
class GuildDeclarationPanel : public GuildEntryScreen<GuildDeclarationPanel> {
public:
    static constexpr const char* kLayout = "guild_notice_panel";
    static std::shared_ptr<GuildDeclarationPanel> open();
    void confirm();
    std::string panelName() const override { return "GuildDeclarationPanel"; }
};

// A mail to every member, for the officers: the confirm button sends it behind the loading
// frame and closes; the reply's toast tells how it went.
class GuildMailPanel : public GuildEntryScreen<GuildMailPanel> {
public:
    static constexpr const char* kLayout = "guild_notice_panel";
    static std::shared_ptr<GuildMailPanel> open();
    void confirm();
    std::string panelName() const override { return "GuildMailPanel"; }
};

// An invitation into the guild, for the officers: the player's id in the entry; the server
// decides and its reply shows nothing.
class GuildInvitePanel : public GuildEntryScreen<GuildInvitePanel> {
public:
    static constexpr const char* kLayout = "guild_notice_panel";
    static std::shared_ptr<GuildInvitePanel> open();
    void confirm();
    std::string panelName() const override { return "GuildInvitePanel"; }
};

namespace guildui {
// Puts the emblem's picture ("panel_guildJoin/badge_<n>.png") into the node
// `anchor` below parent, replacing the one before; nothing without an emblem.
void showEmblem(LayoutNode* parent, const std::string& anchor, int emblem);
}  // namespace guildui

}  // namespace kh
