#pragma once
// The events without requests of their own: they name their activity-bar
// entries from their switches' parameters, give other screens their state
// and keep their daily red dots.
//  - ActivityThreeYearsSystem, the anniversary gift (101): two variants.
//  - AnnualDoubleSystem, the annual double (94) and the arena double (90),
//    each with a red dot until its screen has been opened that day.
//  - RewardDoubleSystem, the campaign reward double (40).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ModuleSet.h"

namespace kh::ports {
struct ActivityEntryFace;
}  // namespace kh::ports

namespace kh {

class ColorLabel;

class ActivityThreeYearsSystem : public Module<ActivityThreeYearsSystem> {
public:
    static constexpr int kEntry = 101;
    // Position 1 of switch 101: the variant, 1 or 2.
    static long long GetActivityType();
    // Position 2: the item id of the gift, a blueprint (a drop of kGiftType).
    static long long GetActivityPara();
    static constexpr int kGiftType = 6;
    // The entry's name and images; none for a variant other than 1 and 2.
    static std::optional<ports::ActivityEntryFace> face();
};

class AnnualDoubleSystem : public Module<AnnualDoubleSystem> {
public:
    static constexpr int kAnnual = 94;
    static constexpr int kArena = 90;
    static constexpr const char* kFirstKey = "ANNUALDOUBLE_FIRSTCHAPTER_";
    static constexpr const char* kSecondKey = "ANNUALDOUBLE_SECONDCHAPTER_";

    // Whether entry 94 runs (switched on and time left).
    static bool GetIfAnnualDoubleOpen();
    // Whether entry 90 runs in its anniversary form (its para is 1).
    static bool GetIfAnnualDoubleOneOpen();
    static bool ifFirstChapterRedPot();
    static bool ifSecondChapterRedPot();
    // Today's screen was opened: its dot goes until tomorrow.
    static void setFirstChapterRedPot();
    static void setSecondChapterRedPot();
    // The mark key: the prefix, the user id, "_" and the server date (y m d without zeros).
    static std::string markKey(const char* prefix);
    static std::optional<ports::ActivityEntryFace> arenaFace();
    // The texts of an annual-double item: "panel_activity_annual_double_text_<index>_<i>" for i = 1..count.
    static std::vector<std::string> textsOf(int index, int count = 4);
    // The offer line <index> of the anniversary notice: its `count` texts on
    // one line 1000 wide, font size 20, the odd ones green and the even ones white.
    static std::shared_ptr<ColorLabel> GetColorLabelByIndex(int index, int count = 4);
};

class RewardDoubleSystem : public Module<RewardDoubleSystem> {
public:
    static constexpr int kEntry = 40;
    static constexpr int coin = 7;
    static constexpr int exp = 6;
    static constexpr int limitLv = 10;
    static constexpr int kSpecialLv = 17;

    static bool isTypeDouble(int n);
    static bool isCoinDouble() { return isTypeDouble(coin); }
    static bool isExpDouble() { return isTypeDouble(exp); }
    static bool isCrazyDouble() { return isCoinDouble() && isExpDouble(); }
    static std::string getLobbyTitleStr();
    static std::string getUITitleStr();
    static std::string getUITitleImgStr();
    static std::string getUITitleSmallImgStr();
    static bool isLimitLv();
    // The entry: below level 10 a toast, else the event screen.
    void openPanel();
    // The campaign requests, to the elite campaign (special) or the normal one.
    void goToSpecialBattle();
    void goToNormalBattle();
    void tick() {}
};

}  // namespace kh
