#pragma once
// The camp war's head-up screen over its map: the player block with morale
// and merit, the camps' resources and ports, the camp buffs, the cooldown,
// scouting and repair with their prices, the time left until the war ends,
// the auto-battle banner, the latest battle messages, and the buttons to
// rules, reports, fleet, ranking and home. It holds no war state: it reads
// the controller and forwards the player's commands to it.
//
// The cross-server camp war's screen (GlobalCampBattleUI) is this screen over
// the other war: `CampHudSide` is the table of what differs between the two;
// the buff block and the cooldown display are its own.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/base/ModeScreen.h"
#include "app/mapwars/CampBattleScene.h"

namespace kh {

class LayoutNode;
class CampBattleUI;

// The war values a camp-war screen shows, read from its controller and its
// settings row at each refresh.
struct CampHudView {
    int morale = 0, moraleLmt = 0, score = 0;
    const std::map<int, msg::CampData>* camps = nullptr;
    int bloodUseTimes = 0, bloodTimes = 0;
    const CampPort* current = nullptr;
    bool hasRow = false;  // the settings row is there: prices below
    int detectCost = 0, bloodCost = 0, bloodCostPlus = 0, bloodTimesMax = 0;
};

// The view of a camp-war controller `w` (nullptr: none) with its settings row.
template <class War, class Row>
std::optional<CampHudView> campHudViewOf(const War* w, const Row* row) {
    if (!w) return std::nullopt;
    CampHudView v;
    v.morale = w->getMorale();
    v.moraleLmt = w->getMoraleLmt();
    v.score = w->getScore();
    v.camps = &w->getServerCampList();
    v.bloodUseTimes = w->getBloodUseTimes();
    v.bloodTimes = w->getBloodTimes();
    v.current = w->getCurrentPositionData();
    if (row) {
        v.hasRow = true;
        v.detectCost = row->detectCost;
        v.bloodCost = row->bloodCost;
        v.bloodCostPlus = row->bloodCostPlus;
        v.bloodTimesMax = row->bloodTimes;
    }
    return v;
}

struct CampHudCommand {
    const char* node;  // under bottomRight; its press node has the same name
    const char* key;   // the label's text
    void (*action)();
};

// What differs between the camp-war screens.
struct CampHudSide {
    const char* name;
    const char* layout;
    std::optional<CampHudView> (*view)();  // nullopt without the controller
    int (*emblemCamp)();
    int moraleGreen, moraleYellow;  // morale from these is green, yellow; red below
    bool nameEverySecond;           // the role name is refreshed each second (else set once)
    void (*headTap)();              // nullptr: the head picture takes taps without an action
    const char* chatKey;
    void (*chat)();
    void (*goMine)();
    void (*buyDetect)();
    void (*buyBlood)();
    bool (*pressesOff)();  // true: the operations presses are ignored (trustee mode)
    CampHudCommand commands[5];
    bool (*autoOn)();
    void (*cancelAuto)();
    float quickMsgWidth;
    void (*cleared)();  // what clearing the screen also does
    ModeScreenCore** live;
};

class CampBattleUI : public ModeScreenCore, public WarCountdowns {
public:
    static constexpr const char* kLayout = "ui_campBattle";

    static const CampHudSide& campSide();

    CampBattleUI();
    std::string className() const override { return side_.name; }
    void update() override;
    void clear() override;
    void updateCDTime(int seconds) override;
    void updateDetectTime(int seconds) override;
    void updateEndTime(const std::string& timeStr, bool isFlash);

    static CampBattleUI* getInstance();
    static void setQuickMsg(const std::string& text);
    static void ShowChatCanUse();
    static engine::Node* getHuadong();

protected:
    // The shared construction; the caller adds its own blocks and refreshes.
    explicit CampBattleUI(const CampHudSide& side);
    // The war's own parts of the refresh (here the camp war's buff lines).
    virtual void refreshOwn();
    // The operations are withdrawn (the death cooldown of the cross-server war).
    virtual bool optWithdrawn() const { return false; }
    void showOperations();
    void toggleOpt();
    void toggleCommands();

    const CampHudSide& side_;

    int dots_ = 0;
    bool optOpen_ = true, commandsOpen_ = true;
    bool nameSet_ = false;
    bool bannerHidden_ = false;
};

}  // namespace kh
