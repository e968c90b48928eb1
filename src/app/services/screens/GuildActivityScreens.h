#pragma once
// The guild's activity screens: the activity hub (GuildNewHouqinPanel: one
// row per daily activity), the coffers (GuildNewJinkuPanel), the dinner
// (GuildNewYanHuiPanel) with its reward dialog, the dice (GuildNewShaiZiPanel) and the science
// centre (GuildScienceCenterPanel: one card per guild science). They draw
// from GuildOptData and GuildActivitySystem; refreshes do nothing while
// closed.

#include "app/base/ReplyScreen.h"

namespace kh {

class GuildNewHouqinPanel : public ReplyScreen<GuildNewHouqinPanel> {
public:
    static constexpr const char* kLayout = "guild_houqin_panel";
    static constexpr const char* kRow = "guild_houqin_item";
    static std::shared_ptr<GuildNewHouqinPanel> open();
    static void refresh();
    // Only the rows' hint marks (the coffers', the dinner's and the dice's red dots), on the
    // rows as they are: the home port's dot refresh runs it every second.
    static void showTips();
    std::string panelName() const override { return "GuildNewHouqinPanel"; }

private:
    void redraw();
    void drawTips();
};

class GuildNewJinkuPanel : public ReplyScreen<GuildNewJinkuPanel> {
public:
    static constexpr const char* kLayout = "guild_jinku_panel";
    static std::shared_ptr<GuildNewJinkuPanel> new_();
    static bool IsOpen() { return isOpen(); }
    static void refresh();
    std::string panelName() const override { return "GuildNewJinkuPanel"; }

private:
    void redraw();
};

class GuildNewYanHuiPanel : public ReplyScreen<GuildNewYanHuiPanel> {
public:
    static constexpr const char* kLayout = "guild_yanhui_panel";
    // One laid dinner: its host, its guests against the kind's seats, and the button that joins it.
    static constexpr const char* kRow = "guild_yanhui_left_item";
    static constexpr int kRows = 2;
    // One player at the dinner the server sent the guests of: the host marked, the name and the level.
    static constexpr const char* kGuestRow = "guild_yanhui_right_item";
    static constexpr int kGuests = 10;
    // The request that joins a laid dinner (laying one is action 1).
    static constexpr int kJoin = 2;
    static std::shared_ptr<GuildNewYanHuiPanel> new_();
    static bool IsOpen() { return isOpen(); }
    static void refresh();
    std::string panelName() const override { return "GuildNewYanHuiPanel"; }

private:
    void redraw();
};

// The reward a dinner brought the player, as the server reported it.
class AlertGuildNewYanHuiPanel : public ReplyScreen<AlertGuildNewYanHuiPanel> {
public:
    static constexpr const char* kLayout = "alert_guild_yanhui_award";
    static std::shared_ptr<AlertGuildNewYanHuiPanel> new_(int award);
    std::string panelName() const override { return "AlertGuildNewYanHuiPanel"; }
};

class GuildNewShaiZiPanel : public ReplyScreen<GuildNewShaiZiPanel> {
public:
    static constexpr const char* kLayout = "guild_shaizi_panel";
    // One place of the week's ranking: the place, the player, the points and the place's gems.
    static constexpr const char* kRankRow = "guild_shaizi_item";
    static constexpr int kRanks = 10;
    static std::shared_ptr<GuildNewShaiZiPanel> new_();
    // The roll: the dice show the numbers of the last roll.
    static void ShowTeXiao();
    static void refresh();
    std::string panelName() const override { return "GuildNewShaiZiPanel"; }
    int rolls = 0;  // rolls shown since the screen opened

private:
    void redraw();
};

class GuildScienceCenterPanel : public ReplyScreen<GuildScienceCenterPanel> {
public:
    static constexpr const char* kLayout = "guild_science_center_panel";
    static constexpr const char* kRow = "guild_science_center_science";
    static constexpr int kCards = 4;
    static std::shared_ptr<GuildScienceCenterPanel> new_();
    static void update();
    // The upgrade's outcome for the server's code; a success asks for the levels again.
    static void Wind_Words(int res);
    std::string panelName() const override { return "GuildScienceCenterPanel"; }

private:
    void redraw();
};

}  // namespace kh
