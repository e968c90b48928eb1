#pragma once
// The guild port's transport screens, drawn from the transport state the
// guild keeps (GuildTransportSystem, reached through its ports): the
// transport screen (the transports under way, three sea lines to an area,
// the player's ship and counters), the waiting teams, the ship choice, a
// transport's detail (where a robbery is fought), the robbery records and the
// pop-up report of a transport event. Their operations are called by the
// transport replies whether or not they are open; refresh and close do
// nothing while closed.
//
// The commands they send (DceGuildTransformation cmd): 0 the full refresh,
// 1 form a team with the accepted ship, 2 join a waiting team (param1 its
// id), 3 a team's leader sails without a partner, 4 accept a ship (param1
// its id), 6 the waiting teams, 7 the records, 8 leave the own waiting team.
// A robbery (DceGuildTransformRobbery): cmd 1 robs the team, cmd 2 replays a
// record (param2 its mail id).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <social.pb.h>

#include "app/base/ReplyScreen.h"

namespace kh {

namespace guildport {

constexpr int kLinesPerArea = 3;
constexpr int kJoinTeam = 2, kSailAlone = 3, kAcceptShip = 4, kFormTeam = 1, kTeams = 6, kRecords = 7, kLeaveTeam = 8;
constexpr int kRob = 1, kReplay = 2;

// The transport as the guild last told it (empty without the guild's controller).
msg::DseGuildTransformation state();
// Sea areas in use: the largest line, at least 1, three lines to an area.
int areaCount(const msg::DseGuildTransformation& s);
// The transport sailing on `line` (numbered from 1), if any.
const msg::GuildTransformationInfo* onLine(const msg::DseGuildTransformation& s, int line);
// The team of the list with this id, if any.
const msg::GuildTransformationInfo* team(const google::protobuf::RepeatedPtrField<msg::GuildTransformationInfo>& list,
                                         const std::string& teamid);
// The player sails in it, leads it or follows it.
bool ownTeam(const msg::GuildTransformationInfo& t, const std::string& uid);
// A transport may be robbed by a player who neither sails in it nor belongs to its guild.
bool canRob(const msg::GuildTransformationInfo& t, const std::string& uid, const std::optional<std::string>& guildId);
// Seconds until a transport arrives: its start plus the sailing time, never below 0.
long long secondsLeft(const msg::GuildTransformationInfo& t, long long now, long long sailSeconds);
// What the waiting-teams screen offers on a row: leave the own team, join
// another (only for a player with an accepted ship and no team), or nothing.
enum class TeamAction { None, Join, Leave };
TeamAction teamAction(const msg::GuildTransformationInfo& t, const std::string& uid, bool inTeam, bool hasShip);
// The ship's shown name: its table name, else "Ship <id>"; "" for no ship.
std::string shipName(int id);
// The pop-up's text of a record.
std::string reportText(const msg::GuildTransformationRecord& r);

}  // namespace guildport

class GuildNewPortPanel : public ReplyScreen<GuildNewPortPanel> {
public:
    static constexpr const char* kLayout = "guild_new_port_panel";
    static std::shared_ptr<GuildNewPortPanel> new_();
    static void UpdatePanel();
    // Once a second from the main tick: the arrival times.
    static void tick();
    std::string panelName() const override { return "GuildNewPortPanel"; }

    int area = 1;
    void redraw();
    void select(int a);

private:
    void drawTimes(const msg::DseGuildTransformation& s);
};

class GuildNewPortZuDuiPanel : public ReplyScreen<GuildNewPortZuDuiPanel> {
public:
    static constexpr const char* kLayout = "guild_new_port_zudui_panel";
    static constexpr const char* kRow = "guild_port_zudui_item";
    static constexpr int kRows = 3;
    static std::shared_ptr<GuildNewPortZuDuiPanel> new_();
    static void refresh();
    std::string panelName() const override { return "GuildNewPortZuDuiPanel"; }
    void redraw();
};

class GuildNewPortJieShouPanel : public ReplyScreen<GuildNewPortJieShouPanel> {
public:
    static constexpr const char* kLayout = "guild_new_port_jieshou_panel";
    static constexpr int kRows = 3;
    static std::shared_ptr<GuildNewPortJieShouPanel> new_();
    std::string panelName() const override { return "GuildNewPortJieShouPanel"; }
    void redraw();
};

class GuildNewPortIntroductionPanel : public ReplyScreen<GuildNewPortIntroductionPanel> {
public:
    static constexpr const char* kLayout = "guild_new_port_introduction_panel";
    static std::shared_ptr<GuildNewPortIntroductionPanel> new_(const std::string& teamid);
    static void Close() { close(); }
    std::string panelName() const override { return "GuildNewPortIntroductionPanel"; }
    std::string teamid;
    void redraw();
};

class GuildNewPortZhanBaoPanel : public ReplyScreen<GuildNewPortZhanBaoPanel> {
public:
    static constexpr const char* kLayout = "guild_new_port_zhanbao_panel";
    static constexpr int kRows = 5;
    static std::shared_ptr<GuildNewPortZhanBaoPanel> new_();
    static void Close() { close(); }
    std::string panelName() const override { return "GuildNewPortZhanBaoPanel"; }
    void redraw();
};

class AlertGuildPortPop : public ReplyScreen<AlertGuildPortPop> {
public:
    static constexpr const char* kLayout = "alert_guild_port_pop";
    // The report of the stored pop-up record; nothing without one.
    static std::shared_ptr<AlertGuildPortPop> new_();
    std::string panelName() const override { return "AlertGuildPortPop"; }
};

}  // namespace kh
