#pragma once
// The limited captain recruitment (activities 32 and 33, one screen whose
// model is the entry's id): the player's place and score, the free draw's
// wait, the ranking (rank list type 9), draws of one or ten captains and
// purchases of recruitment items. A draw of one captain or of ten shows them
// on its result screen, over the recruitment screen.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/base/ScreenRows.h"
#include "app/events/screens/GuildEventScreens.h"
#include "arena.pb.h"
#include "bag.pb.h"
#include "common.pb.h"
#include "lottery.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class LimitCaptainState : public Module<LimitCaptainState> {
public:
    int model = 32;
    bool needOpen = false;
    int rank = 0, totalScore = 0;
    long long lastFreeTime = 0;
    std::vector<msg::RankPlayer> ranks;
    // The recruitment items the bag holds (its last list).
    long long items = 0;
};

class LimitCaptainPanel : public GuildEventScreen<LimitCaptainPanel> {
public:
    static constexpr const char* kName = "LimitCaptainPanel";
    static constexpr int kRankType = 9;
    static constexpr long long kFreeEvery = 86400;
    static constexpr std::size_t kRanksShown = 5;
    // The item a recruitment of one or ten spends, bought one or ten at a time.
    static constexpr int kRecruitItem = 2104;
    // Purchase types: 1 one item, 2 ten.
    static constexpr int kBuyOne = 1, kBuyTen = 2;
    // Draw modes: 1 the free draw, 2 one captain, 3 ten.
    static constexpr int kFree = 1, kOne = 2, kTen = 3;
    // The bar entry (32 or 33): pieces, the ranking, then the state that opens the screen.
    static void openFrom(int model);
    static void setValue(int rank, int totalScore, long long lastFreeTime);
    static bool getNeedOpen();
    static void setNeedOpen(bool flag);
    static void Refresh() { refresh(); }
    // The gems of one and of ten recruitment items (the switch's parameters 1 and 2).
    static long long getOneGold();
    static long long getTenGold();
    // The bag's list: the recruitment items it holds, which the screen shows.
    static void setBag(const msg::DsePropList& pkg);
    static void updateCount() {
        ifOpen([](LimitCaptainPanel& p) { p.redrawFigures(); });
    }
    static void setRankData(const msg::DseRankList& pkg);
    // Seconds to the next free draw (0: it is free now).
    static long long freeIn();
    static void secondFresh() {
        ifOpen([](LimitCaptainPanel& p) { p.redrawFigures(); });
    }
    GuildEventView view() const;
};

namespace limitcaptain {
// The result screens' buttons: recruit again with the draw mode, OK runs `ok`.
void resultButtons(LayoutNode* root, int mode, std::function<void()> ok);
}  // namespace limitcaptain

// A recruitment's result screen, a dialog over the recruitment screen. A
// new result is drawn on the open one.
template <class Self>
class LimitCaptainResultScreen : public ReplyScreen<Self> {
protected:
    static std::shared_ptr<Self> showResult(int againMode, const std::function<void(Self&)>& fill) {
        const bool fresh = !ReplyScreen<Self>::isOpen();
        auto p = ReplyScreen<Self>::build(Self::kLayout, PANELTYPE_LVL_3);
        if (!p) return nullptr;
        if (fresh) limitcaptain::resultButtons(p->layout.get(), againMode, [] { ReplyScreen<Self>::close(); });
        fill(*p);
        p->redraw();
        return p;
    }
};

// The result of one recruitment: the captain, whether the player had it
// already (then its pieces), the score it earned; recruit again or OK.
class LimitCaptainGetPanel : public LimitCaptainResultScreen<LimitCaptainGetPanel> {
public:
    static constexpr const char* kLayout = "limit_captain_get";
    // Built on the open screen when there is one (a second draw redraws it).
    static std::shared_ptr<LimitCaptainGetPanel> ctor(int captain, bool owned, int piece, int score);
    static void updateCount() { redrawOpen(); }
    // The recruitment's result text for a code ("panel_limit_captain_draw_<res>").
    static void Wind_Words(int res);
    void redraw();
    engine::Node* node(const std::string& path) const { return layout ? layout->findPath(path).get() : nullptr; }
    std::string panelName() const override { return "LimitCaptainGetPanel"; }

    int captain = 0;
    bool owned = false;
    int piece = 0;
    int score = 0;
};

// The result of ten recruitments: one line per captain in draw order, the
// score; recruit ten again or OK.
class LimitCaptainGetTenPanel : public LimitCaptainResultScreen<LimitCaptainGetTenPanel> {
public:
    static constexpr const char* kLayout = "limit_captain_get_ten";
    static constexpr const char* kRow = "limit_captain_get_row";
    static std::shared_ptr<LimitCaptainGetTenPanel> ctor(const std::vector<int>& captains, const std::vector<bool>& owned,
                                                         const std::vector<int>& pieces, int score);
    static void updateCount() { redrawOpen(); }
    void redraw();
    engine::Node* node(const std::string& path) const { return layout ? layout->findPath(path).get() : nullptr; }
    // The name and the outcome of the i-th captain (from 1); empty beyond the lists.
    std::string nameText(int i) const;
    std::string outcomeText(int i) const;
    // The shown row of the i-th captain, or nullptr.
    engine::Node* row(int i) const { return screen::rowNode(list_, i, "txt_name"); }
    std::string panelName() const override { return "LimitCaptainGetTenPanel"; }

    std::vector<int> captains;
    std::vector<bool> owned;
    std::vector<int> pieces;
    int score = 0;

private:
    std::shared_ptr<List> list_;
};

// Binds the screen's ports and puts its two entries in the event catalogue.
void addLimitCaptainScreen(ModuleSet& set);

}  // namespace kh
