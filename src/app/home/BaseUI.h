#pragma once
// The home-port screen: the player display, resources and server clock at
// the top left with the side icons and the two activity bars, the recharge
// and side buttons at the top right, shop, adviser, full assault and the
// chat strip at the bottom left, the feature buttons and the drawer at the
// bottom right, the battle-report icons, the broadcast marquee and the
// floating cursor. Built from the layout "ui_main" on every entry to the home
// port, refreshed once a second by the main tick, cleared at the next switch.
//
// Static operations act on the live screen and return at once without one;
// the module state (BaseUIState) outlives every screen. The controls that
// lead into a feature, their red dots and their visibility come from the
// records the features add (app/ports/HomeEntries.h): the screen binds a
// control's tap to its record and draws the record's dot; a control without
// a record does nothing and shows no dot.

#include <array>
#include <map>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/kit/LayoutLoader.h"
#include "app/shell/managers/EventManager.h"
#include "app/base/SceneObject.h"
#include "platform/ModuleSet.h"

namespace kh::ports {
enum class HomeRedraw;
struct HomeEntry;
struct RadioMessage;
}  // namespace kh::ports

namespace kh {

class BaseUI;
class Cursor;

// An activity of a bar's catalogue (the limited-time catalogue of
// YYActivitySystem or the cross-server one of KFActivitySystem).
struct ActivityEntry {
    std::string name, normal, press;
    // Days, hours, minutes and seconds left; no function means no countdown.
    std::function<std::array<int, 4>()> time;
    std::function<void()> fun;
};

// What the bars read of an activity catalogue; unbound: nothing is open.
struct ActivityCatalogue {
    std::function<std::vector<int>()> getOpenList;
    std::function<std::optional<ActivityEntry>(int id)> getActivity;
    std::function<bool(int id)> getTip;
    std::function<bool()> getActiveFlag;
    // isOpenActivityPanel / isOpenKFActivityPanel of the catalogue.
    bool isOpenPanel = false;
};

// A broadcast as the marquee reads it.
using RadioMessage = ports::RadioMessage;

class BaseUIState : public Module<BaseUIState> {
public:
    BaseUI* screen = nullptr;
    engine::Node::Ptr huadong;

    ActivityCatalogue yy, kf;
    std::vector<int> limitOpenList, kfOpenList;
    std::vector<engine::Node::Ptr> limitButtons, kfButtons;
    std::vector<engine::Node*> sideIcons;
    // A bar is unfolded while its flag is set, also while its list is empty,
    // so new data shows without a rebuild of the screen.
    bool limitUnfolded = false, kfUnfolded = false;
    std::vector<engine::Node::Ptr> limitExtraRows, kfExtraRows;
    // The limited bar's grid as last laid out: the left end of its rows,
    // their centres, the screen's span in the group, and how far a finger has
    // dragged the fourth row (0 or less), which holds every button from the
    // 22nd on.
    float limitRowsLeft = 0, limitRowsRight = 0, limitScreenLeft = 0, limitScreenRight = 0, limitLastRowShift = 0;
    std::vector<float> limitRowYs;
    engine::Node::Ptr limitLastRowDrag, limitLastRowClip;
    std::array<float, 6> iconSlots{};

    // First-open notices, in table order; false: announce at the next build.
    std::array<bool, 7> firstOpen{true, true, true, true, true, true, true};
    bool oldApkTips = false;
    bool gemAlertShown = false;

    // Side buttons.
    bool awardVisible = false, awardPending = false, guanwangVisible = false, guanzhuVisible = false,
         rushhourVisible = false;
    std::optional<engine::Vec2> posAward, posGuanwang, posGuanzhu, posRushhour;

    // The military-rank pictures of a rank type (MilitaryRankDataLib):
    // `picture` and `pic_ch_s`; unbound: none.
    std::function<std::optional<std::pair<std::string, std::string>>(int type)> militaryRank;

    // The cursor's last red-dot request.
    bool ifRedPotVisible = false;
    std::shared_ptr<Cursor> cursor;
};

class BaseUI : public SceneObject {
public:
    BaseUI();
    ~BaseUI() override;
    std::string className() const override { return "BaseUI"; }
    void update() override;
    void clear() override;

    static BaseUI* getInstance();
    LayoutNode* root() const { return root_.get(); }
    // A corner group's child, or a grandchild through a path "a/b".
    engine::Node* find(const std::string& group, const std::string& path) const;

    static std::vector<std::string> atlases();
    // The review-mode test: the build is newer than the one the server released.
    static bool CheckIsInView();

    // ---- construction ----
    static void initZBIcon();
    static void initChat();
    void initCursor();

    // ---- player display ----
    static void UpdateHead();
    static void UpdateCamp();
    // One pass of a broadcast across the home screen's marquee (else the
    // current mode screen's): `crossed` runs when it has crossed and the strip
    // is empty; without a marquee `noMarquee` runs at once and nothing is drawn.
    static void showRadio(const RadioMessage& r, const std::function<void()>& crossed = {},
                          const std::function<void()>& noMarquee = {});
    static void setOwnedPaperFirstFlag(bool f) { setFirst(0, f); }
    static void setOwnedCapFirstFlag(bool f) { setFirst(1, f); }
    static void setOwnedMedalFirstFlag(bool f) { setFirst(2, f); }
    static void setOwnedJGFirstFlag(bool f) { setFirst(3, f); }
    static void setOwnedFormationFirstFlag(bool f) { setFirst(4, f); }
    static void setJianZhangFirstFlag(bool f) { setFirst(5, f); }
    static void setTelentFirstFlag(bool f) { setFirst(6, f); }
    // Short forms of the amounts.
    static std::string goldText(double gold);
    static std::string gemText(long long gems);

    // ---- side buttons ----
    static void onAward(bool visible);

    // ---- activity bars ----
    static void updateLimitActivity();
    static void updateKFLimitActivity();
    static void resetActivityPos(bool isShow);
    // Places the limited bar's buttons on the grid resetActivityPos laid out:
    // seven to a row, the fourth row running on to the right in a clipped
    // strip over the bar's rows, which cuts the buttons beyond them (there
    // they would lie over the home port's own buttons) and their touches.
    static void placeLimitButtons(bool isShow);
    // The fourth row moved sideways by dx (group units), kept between its
    // first button at its place and its last at the rows' right end.
    static void dragLimitLastRow(float dx);
    static void resetKFActivityPos(bool isShow);
    static void RefreshHuoDongPos();
    // Where the unfolded limited bar's rows go, in the top-left group's
    // coordinates: the rows hang below the bar button, centred on it while
    // the screen allows; rows that would pass the screen's foot lift the
    // block, beside the button when it would cover it; rows that still do
    // not fit below the header come closer together.
    struct LimitBarArea {
        engine::Rect screen;  // the visible screen
        engine::Rect button;  // the bar button with its label
        float ceiling = 0;    // the header's lower edge
        float firstRowY = 0;  // the first row's centre in the layout
        float rowHeight = 85;
    };
    struct LimitBarPlace {
        float centreX = 0;
        float firstRowY = 0;
        float pitch = 85;
        float rowY(std::size_t row) const { return firstRowY - pitch * static_cast<float>(row); }
    };
    static LimitBarPlace placeLimitBar(std::size_t rows, float width, float buttonX, const LimitBarArea& area);

    // ---- red dots and displays ----
    // Redraws the records placed at a control path and below it
    // ("topLeft/richang_btn" and its two dots), whatever their redraw: what a
    // change of the flags they read asks for.
    static void refreshEntry(const std::string& path);
    // Redraws the record of an offer, whatever its redraw.
    static void redrawOffer(const std::string& offer);
    static void showKFCanUse();
    static void UpdateVip();
    static void UpdateMilitary();
    static void ShowMonthCanUse();
    static void ShowMonthCard();
    static void ShowOldApkPanel();
    static engine::Node* getHuadong();

    // ---- cursor ----
    static void ifCursorShowRedPot(bool show);
    static engine::Node* Getlimit_active_btn_list();

private:
    static void setFirst(int i, bool f);
    static void clipMarquee(const std::shared_ptr<engine::Node>& strip);
    void wireTopLeft();
    void wireBottomLeft();
    void wireBottomRight();
    void buildSideButtons();
    void buildDrawer();
    void refreshDrawerDots(bool open);
    void toggleDrawer();
    void showFirstOpenNotices();
    void sideButtonsTick();
    void placeAward();
    void placeRushhour();
    // The follow button stands while the follow award is switched on, for a
    // commander above level 9 with his award not yet taken and no tutorial running.
    static bool followShown();
    // Its tap: the server hears the follow screen was opened (but on the
    // channels that take no such report), and the screen opens.
    static void follow();
    // Binds the control at group/path to the record of the offer placed there.
    void tapTo(const std::string& group, const std::string& path) const;
    // Draws a record's dot or visibility on the nodes where its offer is
    // placed (none: nothing).
    void drawEntry(const ports::HomeEntry& e);
    // The node a record fills (the chat strip): the screen's node at the
    // first place of its offer, or nullptr.
    engine::Node* fillNode(const ports::HomeEntry& e) const;
    void drawEntries(ports::HomeRedraw when);
    bool syncBar(bool limited);
    std::vector<engine::Node*> barRows(const std::vector<const char*>& names, std::vector<engine::Node::Ptr>& extra,
                                       std::size_t needed, float rowHeight);
    static void fillActivityButton(engine::Node& button, const ActivityEntry& e, int id, bool limited);
    LimitBarArea limitBarArea(engine::Node* firstRow);
    void armLimitLastRowDrag(engine::Node& group);

    std::shared_ptr<LayoutNode> root_;
    Subscription monthCardListener_, mainUiListener_;
    std::optional<float> firstRowLayoutY_;
};

}  // namespace kh
