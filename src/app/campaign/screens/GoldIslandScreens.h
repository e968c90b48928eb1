#pragma once
// The gold island's screens: the island screen (a page of islands of one sea
// with their owners and helpers, the player's own island and the one it
// helps, paging, search, invitations, extending and giving up) and the list
// of guild members the player may invite to help hold its island.
//
// The island data (the last open reply) and the data-only mark of the open
// request live in the gold island's controller (GoldIslandSystem), so that
// the home port's quiet request and the hub card read them while the screen
// is closed.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/kit/List.h"
#include "app/base/ReplyScreen.h"
#include "social.pb.h"
#include "world.pb.h"

namespace kh {

class GuardGoldIslandPanel : public ReplyScreen<GuardGoldIslandPanel> {
public:
    static constexpr const char* kLayout = "guard_goldisland_panel";
    static constexpr int kIslandsOnPage = 6;
    static constexpr int kPagesOfSea = 5;
    static constexpr int kSeas = 3;

    // Opens (or redraws) the screen on the sea and page of an open reply.
    static std::shared_ptr<GuardGoldIslandPanel> open(const msg::DseGoldIslandOpen& pkg);
    // The toast of an occupation refused without battle (code 2 and above).
    static void Wind_Words(int code);
    // The data-only mark of the next open request.
    static bool isOpenActiveGame();
    static void setIsOpenActiveGame(bool on);
    static void setCurSeverData(const msg::DseGoldIslandOpen& pkg);
    static const msg::DseGoldIslandOpen* getCurSeverData();
    // Once a second: the occupation times count down.
    static void update();

    // sea * 10000 + page * 100 + place.
    static int islandId(int sea, int page, int place) { return sea * 10000 + page * 100 + place; }
    // The record of an island in the kept data, if the server sent one.
    static const msg::OccupyIslandUserInfo* islandInfo(int islandId);

    int sea = 2, page = 1;
    long long elapsed = 0;  // seconds since the data arrived
    std::string panelName() const override { return "GuardGoldIslandPanel"; }

private:
    void wire();
    void redraw();
    void tapIsland(int place);
    void applyHelp(int place);
    // Whether the player may offer help on island `id`: another player holds
    // it without a helper and the player helps no island yet.
    static bool canApplyHelp(int id);
};

class GoldIslandPlayerListPanel : public ReplyScreen<GoldIslandPlayerListPanel> {
public:
    static constexpr const char* kLayout = "leytebay_list_panel";
    static constexpr const char* kRow = "gold_island_palyer_item";
    // Opens on the guild members that may be invited to help.
    static std::shared_ptr<GoldIslandPlayerListPanel> open(const std::vector<msg::GuildMemberData>& members);
    std::vector<msg::GuildMemberData> members;
    std::string panelName() const override { return "GoldIslandPlayerListPanel"; }

private:
    std::shared_ptr<List> list_;
};

}  // namespace kh
