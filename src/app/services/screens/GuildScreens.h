#pragma once
// The guild screens: the guild screen (GuildNewPanel: the guild's figures and
// its members for a member, the shell beneath the directory for a player
// without a guild), the directory (GuildJoinPanel: guilds page by page, the
// applied ones first, apply or withdraw, found a guild), the management
// screen (GuildManagePanel: members with expulsion, applicants with
// approval, the verification setting, leaving) and the donation screen
// (GuildContributePanel: one row per donation kind). Their operations are
// called by the reply handlers whether or not they are open; refreshes do
// nothing while closed.

#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/models/GuildOptData.h"
#include "engine/EditBox.h"

namespace kh {

namespace guildui {

// A list row built on its layout; nullptr (and a log line) when it cannot be built.
std::shared_ptr<LayoutNode> row(const std::string& layoutName);
// The rows below `list`, named prefix_1, prefix_2, ..., replaced by `rows`, each `step` lower than the one before.
void fillList(LayoutNode* list, const std::string& prefix, const std::vector<std::shared_ptr<LayoutNode>>& rows,
              float step);
// The localised name of a position code (0 and 1 the officers).
std::string positionName(int pos);
// Shows or hides a node below parent.
void show(LayoutNode* parent, const std::string& name, bool visible);
// The player is in a guild (the in-guild flag and a guild id).
bool inGuild();

}  // namespace guildui

class GuildNewPanel : public ReplyScreen<GuildNewPanel> {
public:
    static constexpr const char* kLayout = "guild_new_panel";
    static constexpr const char* kMemberRow = "guild_member_item";
    static constexpr int kRows = 8;
    // Opens the guild screen (the guild record it waits for asks for the members).
    static std::shared_ptr<GuildNewPanel> open();
    static bool IsOpen() { return isOpen(); }
    static void onCloseBtnClicked();
    static void update();
    static void UpdateLable();
    std::string panelName() const override { return "GuildNewPanel"; }
    void closePanel() override;

private:
    void redraw();
    void drawLabels();
};

class GuildJoinPanel : public ReplyScreen<GuildJoinPanel> {
public:
    std::shared_ptr<engine::EditBox> edit;
    static constexpr const char* kLayout = "guild_join_panel";
    static constexpr const char* kRow = "guild_join_item";
    static constexpr int kRows = 6;
    static std::shared_ptr<GuildJoinPanel> new_();
    static void addItemToGuildList(const std::vector<GuildOptData::Entry>& list);
    static void addGuildList() { update(); }
    static void addGuildData() { update(); }
    static void update();
    static void showSearchResult();
    static void onCloseBtnClicked();
    // The founding request with the typed name (the default name when none) and the first emblem.
    static void create();
    // Looks up the guild whose id is typed.
    static void search();
    // The text typed in the entry ("" while closed).
    static std::string typed();
    // The next page of the directory.
    static void loadMore();
    std::string panelName() const override { return "GuildJoinPanel"; }
    void closePanel() override;

private:
    void redraw();
};

class GuildManagePanel : public ReplyScreen<GuildManagePanel> {
public:
    static constexpr const char* kLayout = "guild_manage_panel";
    static constexpr const char* kMemberRow = "guild_member_item";
    static constexpr const char* kApplyRow = "guild_apply_item";
    static constexpr int kRows = 7;
    enum class Tab { Member, Check };
    // The science screen opens on the next science list.
    static inline reply::OneShot GuiScienceOpen;

    // Opens on the member tab and asks for the members.
    static std::shared_ptr<GuildManagePanel> open();
    static void onTabMember() { setTab(Tab::Member); }
    static void onTabCheck() { setTab(Tab::Check); }
    static void onTabBtnList() { updateUI(); }
    static void addGuildData() { updateUI(); }
    static void showSearchResult() { updateUI(); }
    static void updateUI();
    // Once a second while open: the countdown of a pending dissolution.
    static void update();
    static void onCloseBtnClicked();
    // The chat's guild mark.
    static void flagShow(bool show);
    std::string panelName() const override { return "GuildManagePanel"; }
    void closePanel() override;

    Tab tab = Tab::Member;

private:
    static void setTab(Tab t);
    // The red button: a member leaves; the leader dismisses the guild once confirmed, or
    // withdraws the dissolution already pending.
    static void quitOrDismiss();
    void redraw();
    void drawDismissal();
};

// One member as an officer sees it, opened from the member's row of the
// management screen: an officer expels an ordinary member; the leader makes
// or dismisses the deputy and hands the leadership over, once confirmed. It
// keeps the member the last action named, for the replies' toasts, and
// follows the member list.
class GuildMemberPanel : public ReplyScreen<GuildMemberPanel> {
public:
    static constexpr const char* kLayout = "guild_member_panel";
    static std::shared_ptr<GuildMemberPanel> open(const std::string& uid);
    // Redraws from the member list; closes when the member is no longer in it.
    static void updateUI();
    // The member the last expel, deputy or dismissal request named.
    static const std::string& getTargetName() { return targetName_; }
    // The player has an action on member m.
    static bool actsOn(const msg::GuildMemberData& m);
    std::string panelName() const override { return "GuildMemberPanel"; }
    void closePanel() override;

    std::string uid;

private:
    void redraw();
    static inline std::string targetName_;
};

class GuildContributePanel : public ReplyScreen<GuildContributePanel> {
public:
    static constexpr const char* kLayout = "guild_contribute_panel";
    static constexpr const char* kRow = "guild_contribute_item";
    static constexpr int kRows = 4;
    static std::shared_ptr<GuildContributePanel> open();
    static void updateUi();
    // Sends the donation of a kind (a row of the donation table).
    static void donate(int type);
    // A successful donation: the guild's figures move by the kind's gains, and the guild record and
    // the member list (the donor's contribution) are asked for again.
    static void success();
    std::string panelName() const override { return "GuildContributePanel"; }
    void closePanel() override;

private:
    void redraw();
    static inline int pending_ = 0;
};

}  // namespace kh
