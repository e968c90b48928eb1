#pragma once
// The cross-server arena's screens: the main screen (WorldBattlePanel) and
// its list screens on one list layout: the playoff list (WorldBattle32Panel),
// the player's own fights (WorldBattleMyFightPanel), the bracket
// (WorldBattleDuiZhenPanel, of this contest or, with IsRep, of the last one),
// a battle's bouts (WorldBattleZhanKuangPanel) and the hall of champions
// (WorldBattleRongYao), the cheering (WorldBattleZhuWeiPanel) and the
// worship (WorldBattleMobaiPanel). They draw from WorldBattleSystem; refreshes do
// nothing while a screen is closed.

#include <memory>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/contests/screens/GlobalArenaScreens.h"
#include "app/kit/List.h"
#include "crossserver.pb.h"

namespace kh {

class WorldBattlePanel : public ReplyScreen<WorldBattlePanel> {
public:
    static constexpr const char* kLayout = "worldbattle_panel";
    static std::shared_ptr<WorldBattlePanel> new_();
    static void HuaMianFresh();
    static void SecondFresh();
    static void setTickIsOpen(bool open);
    // The multi-server view: the servers taking part.
    static void onDuoFuJinRuClicked();
    static void windword_forDseSignUpAudition(int res);
    static void windword_forUpdateTactic(int res);
    std::string panelName() const override { return "WorldBattlePanel"; }
    bool tickOpen = true;

private:
    void redraw();
};

// The list screens share their layout and their drawing; each fills its rows,
// which a scroll list shows (every row reached by dragging the list).
template <class Self>
class WorldBattleListScreen : public ReplyScreen<Self> {
public:
    static constexpr const char* kLayout = "worldbattle_list_panel";
    static constexpr const char* kRow = "guard_global_arean_list_item";
    const std::shared_ptr<List>& rowList() const { return list_; }

    std::vector<arenaui::Row> rows_;
    std::shared_ptr<List> list_;
};

class WorldBattle32Panel : public WorldBattleListScreen<WorldBattle32Panel> {
public:
    static std::shared_ptr<WorldBattle32Panel> new_();
    std::string panelName() const override { return "WorldBattle32Panel"; }
    void redraw();
};

class WorldBattleMyFightPanel : public WorldBattleListScreen<WorldBattleMyFightPanel> {
public:
    static std::shared_ptr<WorldBattleMyFightPanel> new_();
    std::string panelName() const override { return "WorldBattleMyFightPanel"; }
    void redraw();
};

class WorldBattleDuiZhenPanel : public WorldBattleListScreen<WorldBattleDuiZhenPanel> {
public:
    // mode 0: the bracket the controller holds (the last contest's with IsRep); 1: this contest's.
    static std::shared_ptr<WorldBattleDuiZhenPanel> new_(int mode);
    static void RefreshDuiZhanPanel();
    static void SecondFresh() {}
    std::string panelName() const override { return "WorldBattleDuiZhenPanel"; }
    void redraw();
    int mode = 0;
};

class WorldBattleZhanKuangPanel : public WorldBattleListScreen<WorldBattleZhanKuangPanel> {
public:
    static std::shared_ptr<WorldBattleZhanKuangPanel> new_();
    std::string panelName() const override { return "WorldBattleZhanKuangPanel"; }
    void redraw();
};

class WorldBattleRongYao : public WorldBattleListScreen<WorldBattleRongYao> {
public:
    static std::shared_ptr<WorldBattleRongYao> new_();
    std::string panelName() const override { return "WorldBattleRongYao"; }
    void redraw();
};

// Cheering for one of the playoff players; the cheer's reply shows its result here.
class WorldBattleZhuWeiPanel : public WorldBattleListScreen<WorldBattleZhuWeiPanel> {
public:
    static std::shared_ptr<WorldBattleZhuWeiPanel> new_();
    static void Wind_word(int res);
    std::string panelName() const override { return "WorldBattleZhuWeiPanel"; }
    void redraw();
};

// Worship of the last champion, of two kinds.
class WorldBattleMobaiPanel : public WorldBattleListScreen<WorldBattleMobaiPanel> {
public:
    static std::shared_ptr<WorldBattleMobaiPanel> new_();
    static void wind_word(const msg::DseGlobalArenaProstrate& pkg);
    std::string panelName() const override { return "WorldBattleMobaiPanel"; }
    void redraw();
};

}  // namespace kh
