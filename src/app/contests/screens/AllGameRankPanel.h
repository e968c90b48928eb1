#pragma once
// The all-game ranking board, opened from the home port's ranking button
// before its data arrives: three player rankings (kinds 14, 13 and 15, one
// tab each, the board asks for a tab's kind when it is tapped) and the guild
// ranking (the directory's first page). While it is open it takes the rank
// list replies of the kinds it shows and of the modes that route theirs here.

#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/kit/List.h"
#include "arena.pb.h"

namespace kh {

class AllGameRankPanel : public ReplyScreen<AllGameRankPanel> {
public:
    static constexpr const char* kLayout = "all_game_rank_panel";
    static constexpr const char* kRow = "allGameRank_item_1";
    // The tabs in order: three player rankings by kind, then the guilds (kind 0).
    static constexpr int kTabs[4] = {14, 13, 15, 0};

    static std::shared_ptr<AllGameRankPanel> new_();
    static bool getPanelIsOpen() { return isOpen(); }
    // The rank list kinds it takes while open: its own tabs' and those of the
    // modes that route theirs here (the oil field 1, the campaign's 2 and 3,
    // the offshore exercise 17, the plane stages 19).
    static bool showsType(int kind) {
        return kind == 1 || kind == 2 || kind == 3 || (kind >= 13 && kind <= 15) || kind == 17 || kind == 19;
    }
    // A rank list reply: kept, and its kind's tab shown.
    static void setRankData1(const msg::DseRankList& pkg);
    static void refresh() {
        ifOpen([](AllGameRankPanel& p) { p.redraw(); });
    }
    // The guild directory's first page came: the guild tab.
    static void openRankList2();
    // The tab of a kind (0 the guilds); asks for a player ranking's kind.
    void showTab(int kind, bool ask);
    int tab() const { return tab_; }
    List* rowList() const { return list_.get(); }
    std::string panelName() const override { return "AllGameRankPanel"; }

private:
    void redraw();
    int rowCount() const;
    int tab_ = 14;
    reply::Kept<msg::DseRankList> ranks_;
    std::shared_ptr<List> list_;
};

}  // namespace kh
