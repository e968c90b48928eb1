#pragma once
// The draw events' screens. Every draw screen stands on one layout: the
// title, four info lines, the top five of its ranking and up to five action
// buttons (one, ten, fifty, free and an extra one); every result window on
// another: a title, up to ten result lines and its OK button. Each screen
// offers the operations its controller calls; a call on a closed screen does
// nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/base/ScreenPaths.h"
#include "common.pb.h"
#include "lottery.pb.h"

namespace kh {

namespace drawscreen {
inline constexpr const char* kPanelLayout = "event_draw_panel";
inline constexpr const char* kResultLayout = "event_draw_result";
inline constexpr int kLines = 4;
inline constexpr int kRankRows = 5;
inline constexpr int kResultLines = 10;

// A drop as a line of the result window ("<item name> x<count>").
std::string dropLine(const msg::DropData& d);
// The lines of a draw's drops: one a drop while they fit the window; more
// (fifty draws) read one a prize, its counts summed, in the order first
// drawn, and past the window's lines the last one tells how many more.
std::vector<std::string> dropLines(const msg::DropList& drops);
// The action button btn_<name>: its caption and its tap (the previous tap goes).
void setButton(LayoutNode* root, const std::string& name, const std::string& caption, std::function<void()> fn);
}  // namespace drawscreen

// What the draw screens share: the title, the info lines, the ranking rows.
template <class Self>
class DrawScreen : public ReplyScreen<Self> {
public:
    // The node at a layout path (for the tests' presses).
    engine::Node* node(const std::string& path) const {
        return this->layout ? this->layout->findPath(path).get() : nullptr;
    }

    // An action button of the screen: its node, its caption's key, its tap.
    struct Action {
        const char* button;
        const char* captionKey;
        std::function<void()> tap;
    };

protected:
    // The open screen redrawn, or a new one with its actions, `fill` run on
    // it before its first redraw.
    static std::shared_ptr<Self> openDraw(const std::string& titleKey, const std::vector<Action>& actions,
                                          const std::function<void(Self&)>& fill = {}) {
        if (auto p = Self::panel()) {
            p->redraw();
            return p;
        }
        auto p = buildDraw(titleKey);
        if (!p) return nullptr;
        for (const auto& a : actions) p->button(a.button, a.captionKey, a.tap);
        if (fill) fill(*p);
        p->redraw();
        return p;
    }
    static std::shared_ptr<Self> buildDraw(const std::string& titleKey) {
        auto p = ReplyScreen<Self>::build(drawscreen::kPanelLayout);
        if (!p) return nullptr;
        screenpath::label(p->layout.get(), "txt_title", screen::text(titleKey));
        for (const char* b : {"btn_one", "btn_ten", "btn_fifty", "btn_free", "btn_extra"})
            screenpath::show(p->layout.get(), b, false);
        return p;
    }
    void line(int i, const std::string& text) {
        screenpath::label(this->layout.get(), "txt_line_" + std::to_string(i), text);
    }
    void button(const std::string& name, const std::string& captionKey, std::function<void()> fn) {
        drawscreen::setButton(this->layout.get(), name, screen::text(captionKey), std::move(fn));
    }
    // The ranking rows from the given lines (the rest left empty).
    void rankRows(const std::vector<std::string>& rows) {
        screenpath::label(this->layout.get(), "txt_rank_title", screen::text("panel_event_draw_rank"));
        for (int i = 1; i <= drawscreen::kRankRows; ++i)
            screenpath::label(this->layout.get(), "txt_rank_" + std::to_string(i),
                              i <= static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(i - 1)] : "");
    }
};

// A result window: a title and the lines of what was drawn, with its OK
// button closing it.
template <class Self>
class DrawResultScreen : public ReplyScreen<Self> {
public:
    static std::shared_ptr<Self> show(const std::string& titleKey, const std::vector<std::string>& lines) {
        auto p = ReplyScreen<Self>::build(drawscreen::kResultLayout, PANELTYPE_LVL_3);
        if (!p) return nullptr;
        screenpath::label(p->layout.get(), "txt_title", screen::text(titleKey));
        drawscreen::setButton(p->layout.get(), "btn_ok", screen::text("panel_event_draw_ok"),
                              [] { ReplyScreen<Self>::close(); });
        p->lines = lines;
        for (int i = 1; i <= drawscreen::kResultLines; ++i)
            screenpath::label(p->layout.get(), "txt_item_" + std::to_string(i),
                              i <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(i - 1)] : "");
        return p;
    }
    // Fifty draws fit the window's lines as ten do (dropLines).
    static std::shared_ptr<Self> showDrops(const std::string& titleKey, const msg::DropList& drops) {
        return show(titleKey, drawscreen::dropLines(drops));
    }
    engine::Node* node(const std::string& path) const {
        return this->layout ? this->layout->findPath(path).get() : nullptr;
    }
    std::vector<std::string> lines;
};

// ---- legendary captain and legendary warship draws ----

// One screen for each twin: its score, free draws and rank, the top of the
// ranking, and its single, ten-fold and free draw.
template <class Self, class Reply>
class LegendaryDrawPanel : public DrawScreen<Self> {
public:
    static std::shared_ptr<Self> open();  // `new`
    static void update();
    // The once-a-second redraw.
    static void tick() {
        if (auto p = Self::panel()) p->redraw();
    }
    // The draw effect: what the draw gave, shown over the screen.
    static void ShowTeXiao(const msg::DropList& drops);
    int effects = 0;  // how often the effect played (the tests read it)

    void redraw();
};

class ActivityCQJZPanel : public LegendaryDrawPanel<ActivityCQJZPanel, msg::DseLegendaryCaptainOp> {
public:
    std::string panelName() const override { return "ActivityCQJZPanel"; }
};
class ActivityCQZJPanel : public LegendaryDrawPanel<ActivityCQZJPanel, msg::DseLegendaryShipOp> {
public:
    std::string panelName() const override { return "ActivityCQZJPanel"; }
};
class LegendaryDrawEffect : public DrawResultScreen<LegendaryDrawEffect> {
public:
    std::string panelName() const override { return "LegendaryDrawEffect"; }
};

// ---- the lucky goddess ----

class LuckGirlPanel : public DrawScreen<LuckGirlPanel> {
public:
    static std::shared_ptr<LuckGirlPanel> open();  // `new`
    static void RefreshCash(int pool);
    static bool huadongisMove() { return false; }  // the winners ticker shows a new list at once
    static void addToList(const std::vector<msg::LuckyGoddnessData>& winners);
    static void notEnoughCount(int times);
    static void SetTenBtnTouch(bool on);
    static void SetOnceBtnTouch(bool on);
    // The wheel of a single draw / of a ten-fold draw: shows what the draw
    // gave and enables the draw buttons again.
    static void MoveToStart();
    static void OpenTenStart();
    static void updateCount();
    static void freshOne();
    // The toast of a code (110, 120, 220, 1001-1004, or a draw result).
    static void Wind_Words(int code, int count = 0, const std::string& value = "");
    static void SecondFresh();

    bool isCanFresh = true;
    bool onceTouch = true, tenTouch = true;
    int pool = 0;
    std::vector<std::string> winners;
    std::string panelName() const override { return "LuckGirlPanel"; }

    void redraw();
};

// The goddess's point rewards, one line each after the points: the points a
// reward needs, what it brings and whether it is ready, still some points
// away or claimed; Claim takes the first one ready.
class LuckgirlRewardPanel : public DrawScreen<LuckgirlRewardPanel> {
public:
    static std::shared_ptr<LuckgirlRewardPanel> open();  // `new`
    static void update();
    static void wind(int res);
    std::string panelName() const override { return "LuckgirlRewardPanel"; }

    void redraw();
};

class LuckGirlResultPanel : public DrawResultScreen<LuckGirlResultPanel> {
public:
    std::string panelName() const override { return "LuckGirlResultPanel"; }
};

// ---- the token exploration draws ----

class TanbaoPanel : public DrawScreen<TanbaoPanel> {
public:
    static std::shared_ptr<TanbaoPanel> open();  // `new`
    static void setValue(bool canfree, int totalcount);
    static int getTanbaoLingCount();
    static void RefreshRankList();
    static void wind_word(const msg::DseGhostShip& pkg);
    static void wind_word_for_get(const msg::DseGhostShip& pkg);
    static void wind_word_for_buy(const msg::DseBuyGhostShip& pkg);
    bool canfree = false;
    int tokens = 0;
    std::string panelName() const override { return "TanbaoPanel"; }

    void redraw();
};

class TanbaoOpenOnePanel : public DrawResultScreen<TanbaoOpenOnePanel> {
public:
    std::string panelName() const override { return "TanbaoOpenOnePanel"; }
};
class TanbaoOpenTenPanel : public DrawResultScreen<TanbaoOpenTenPanel> {
public:
    std::string panelName() const override { return "TanbaoOpenTenPanel"; }
};

class JinPaiLingXiuPanel : public DrawScreen<JinPaiLingXiuPanel> {
public:
    static std::shared_ptr<JinPaiLingXiuPanel> open();  // `new`
    static void setModel(int id);
    static int getModel();
    static void setValue(int lasttime, int point);
    // The orders in the bag: the item named by the switch's first parameter.
    static int getTanbaoLingCount();
    static void Refresh();
    static void OpenOne(const msg::DseGoldLeaderExplore& pkg);
    static void OpenTen(const msg::DseGoldLeaderExplore& pkg);
    int lasttime = 0, point = 0;
    std::string panelName() const override { return "JinPaiLingXiuPanel"; }

    void redraw();
};

class XianshizhanjianPanel : public DrawScreen<XianshizhanjianPanel> {
public:
    static std::shared_ptr<XianshizhanjianPanel> open();  // `new`
    static void setValue(int rank, int totalscore, int freetimes, int lastfreetime);
    static void RefreshRankList();
    static void wind_word(const msg::DseLimitShip& pkg);
    static void secondFresh();
    int rank = 0, totalscore = 0, freetimes = 0, lastfreetime = 0;
    std::string panelName() const override { return "XianshizhanjianPanel"; }

    void redraw();
};

// The single result of a limited warship draw.
class XianshizhanjianShipGet : public DrawResultScreen<XianshizhanjianShipGet> {
public:
    static std::shared_ptr<XianshizhanjianShipGet> open(const msg::DseLimitShip& pkg);
    static void update();
    void setValue(int score, int rank, int totalscore);
    void SetPaperId(int paperId, int pieceId);
    int score = 0, paperId = 0, pieceId = 0;
    std::string panelName() const override { return "XianshizhanjianShipGet"; }
};

// The ten-fold result of a limited warship draw.
class ShopSpyHavTenForXianshiPanel : public DrawResultScreen<ShopSpyHavTenForXianshiPanel> {
public:
    static std::shared_ptr<ShopSpyHavTenForXianshiPanel> open(const msg::DseLimitShip& pkg);
    static void RefreshPanel();
    static void RefreshItemCount();
    // The ranking and score shown beside the blueprints.
    void setValue(int rank_, int totalscore_) {
        rank = rank_;
        totalscore = totalscore_;
    }
    std::vector<int> ids, pieceIds;
    int rank = 0, totalscore = 0;
    std::string panelName() const override { return "ShopSpyHavTenForXianshiPanel"; }
};

// The toast of a limited warship item purchase by its code.
struct XianshiSpyPanel {
    static void LimitShipWind(const msg::DseLimitShipBuyItem& pkg);
};

}  // namespace kh
