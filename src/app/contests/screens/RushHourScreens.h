#pragma once
// The rush-hour ladder's screens: the ladder (step, grade, fights left,
// opponents with their fight buttons), the result of a ranking fight and of
// a points-phase fight (with the replay), the rewards, the ranking, the own
// battle records and the all-server welfare list.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/contests/screens/ContestScreen.h"
#include "app/kit/List.h"

namespace kh {

class RushHourPanel : public ContestScreen<RushHourPanel> {
public:
    static constexpr const char* kLayout = "rush_hour_panel";
    static constexpr const char* kName = "RushHourPanel";
    static void new_() { open(); }
    static void Update() { RefreshPanel(); }
    static bool IsOpen() { return isOpen(); }
    static void tick() { refreshCountDown(); }
    static void onCloseBtnClicked() { close(); }
    // The fight against the opponent of row `index` (0-based).
    void fightRow(std::size_t index);
    // The row's button: the fight, or in the points phase the bet on that player.
    void tapRow(std::size_t index);
    List* rowList() const { return list_.get(); }

public:  // called by ContestScreen
    void wire() override;
    void draw() override;
    void countdown() override;

private:
    void drawRow(LayoutNode& row, int index);
    std::shared_ptr<List> list_;
};

// A fight's result: the ranking phase's (RushHourOverPanel) and the points phase's.
template <class Self>
class RushHourResultScreen : public ContestScreen<Self> {
public:
    static constexpr const char* kLayout = "rush_hour_over_panel";
    static void new_() { Self::open(); }
    static void onCloseBtnClicked() { Self::close(); }

public:  // called by ContestScreen
    void wire() override;
    void draw() override;
};

class RushHourOverPanel : public RushHourResultScreen<RushHourOverPanel> {
public:
    static constexpr const char* kName = "RushHourOverPanel";
};

class RushHourJFSOverPanel : public RushHourResultScreen<RushHourJFSOverPanel> {
public:
    static constexpr const char* kName = "RushHourJFSOverPanel";
};

// The list screens share one layout; each names its rows.
struct RushHourRow {
    std::string name, info, action;
    bool canAct = false;
    std::function<void()> act;
};

template <class Self>
class RushHourListScreen : public ContestScreen<Self> {
public:
    static constexpr const char* kLayout = "rush_hour_list_panel";
    static void new_() { Self::open(); }
    static void update() { Self::RefreshPanel(); }
    static void onCloseBtnClicked() { Self::close(); }
    const std::vector<RushHourRow>& rows() const { return rows_; }
    List* rowList() const { return list_.get(); }

public:  // called by ContestScreen
    void wire() override;
    void draw() override;
    virtual std::string title() const = 0;
    virtual std::string info() const { return ""; }
    virtual std::vector<RushHourRow> makeRows() const = 0;

private:
    std::vector<RushHourRow> rows_;
    std::shared_ptr<List> list_;
};

// The grade, fight-count and period rewards with their claim buttons.
class RushHourAwardPanel : public RushHourListScreen<RushHourAwardPanel> {
public:
    static constexpr const char* kName = "RushHourAwardPanel";
    static void Show() { open(); }

public:  // called by ContestScreen
    std::string title() const override;
    std::vector<RushHourRow> makeRows() const override;
};

class RushHourRankPanel : public RushHourListScreen<RushHourRankPanel> {
public:
    static constexpr const char* kName = "RushHourRankPanel";

public:  // called by ContestScreen
    std::string title() const override;
    std::string info() const override;
    std::vector<RushHourRow> makeRows() const override;
};

// The player's own battle records, each with its replay.
class RushHourZhanBaoPanel : public RushHourListScreen<RushHourZhanBaoPanel> {
public:
    static constexpr const char* kName = "RushHourZhanBaoPanel";

public:  // called by ContestScreen
    std::string title() const override;
    std::vector<RushHourRow> makeRows() const override;
};

// The all-server welfare: the gifts on offer, each with the player it names.
class RushHourRankQuanFuPanel : public RushHourListScreen<RushHourRankQuanFuPanel> {
public:
    static constexpr const char* kName = "RushHourRankQuanFuPanel";
    static void ShowAward();

public:  // called by ContestScreen
    std::string title() const override;
    std::vector<RushHourRow> makeRows() const override;
};

}  // namespace kh
