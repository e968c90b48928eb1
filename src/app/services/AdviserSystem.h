#pragma once
// The adviser: two books of advice for the player's level (1 improve power,
// 2 gain resources), each a sorted list of types with their sorted items
// from the two adviser tables; the red dots of the improve-power items; the
// check of a jump with the toast of a refused one; the jumps themselves and
// the hand-off flags their destination screens read when they open.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ModuleSet.h"

namespace kh {

class AdviserSystem : public Module<AdviserSystem> {
public:
    struct TypeEntry {
        int order = 0;
        int belongType = 0;
        std::string typeName, typeIcon;
        bool flag = false;
        bool isActive = false;
    };
    struct ItemEntry {
        int id = 0, belongType = 0, itemType = 0, openLevel = 0, starNum = 0, order = 0, hasRedPoint = 0;
        std::string typeIcon, typeName, itemName;
        bool flag = false;
    };
    struct Check {
        bool res = false;
        std::optional<std::string> reasonText;  // the refusal's toast
        static Check of(bool res) {
            Check c;
            c.res = res;
            return c;
        }
    };

    void OpenPanel();
    void initDataByLevel();
    void checkRedPoint();
    const std::vector<TypeEntry>& getImprovePowerTypes() const { return powerTypes_; }
    const std::vector<TypeEntry>& getGainResourceTypes() const { return gainTypes_; }
    const std::vector<ItemEntry>* getImporvePowerDataByType(int belongType) const;
    const std::vector<ItemEntry>* getGainResourceDataByType(int belongType) const;
    void goToWindow(int book, int index);
    Check checkCanGoToWindow(int book, int index) const;
    void Wind_Words(int book, int index, const Check& reason) const;
    // The go button of an item: the jump when allowed, otherwise its toast.
    void go(int book, int index);
    bool isQuestionTime() const;
    bool checkMedal() const;
    bool checkScience() const;
    // Takes the player to the combat-mode hub for the mode of that number;
    // the hub, once built, runs the mode's jump target (EnterPanelForResource).
    void goToActiveGamePanel(int index);
    void EnterPanelForResource();
    void goToBattle();

    bool Open = false;
    bool isUseFlag = false;
    std::optional<int> enter_panel_flag_for_resource;
    std::optional<bool> formation_goUpgrade, goToOil_flag, openArenaShop_flag,
        openArenaShopByActivity_flag, openBiwuDHPanel_flag, openCampBattleDH_flag, openJingGongKF_flag,
        openJingGongHC_flag, openJingGongFJ_flag;
    // The quiz's start (server time of day); the quiz screen's settings.
    int questionBeginHour = 12, questionBeginMinute = 0;

private:
    void goToDock(std::optional<int> tab);
    void goToParts();
    void goToDecoration(int kind);
    void goToJingGong(bool kf);
    void goToFormation(bool formation);

    std::vector<TypeEntry> powerTypes_, gainTypes_;
    std::map<int, std::vector<ItemEntry>> powerItems_, gainItems_;
    bool built_ = false;
};

// The hub link (JumpTarget HubLink 26, after the others) by which the hub finishes the adviser's jump.
void addAdviserHubLink();

}  // namespace kh
