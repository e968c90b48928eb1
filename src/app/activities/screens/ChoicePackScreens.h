#pragma once
// The bag's choice packs (item type 7). The item row's `randomId` names the
// pack: 1 the 98 pack, whose screen offers two rewards, 2 the 328 pack, with
// three. The rewards are the final-day gifts of the super-supply table
// (`type1` for the 98 pack, `type2` for the 328 pack) in ascending index, as
// many as the pack offers. The player taps one reward (a second tap on it
// takes it back), confirms, and the bag's use request goes out with the
// chosen position (1-based) in `param1`; the use reply's answer shows what
// was chosen and closes the screen. Cancel closes it without a request.

#include <memory>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"
#include "app/tables/GiftTables.h"

namespace kh {

namespace choicepack {

constexpr int kNone = 0, kPack98 = 1, kPack328 = 2;
constexpr int kFinalDay = 20;

// The pack an item is (kPack98, kPack328), or kNone for any other item.
int packOf(int itemId);
// How many rewards a pack offers (0 for kNone).
int choicesOf(int pack);
// The rewards a pack offers, at most choicesOf(pack) of them.
std::vector<GiftItem> rewardsOf(int pack);

}  // namespace choicepack

// What the two screens share: the pack item, its rewards and the choice.
template <class Self>
class ChoicePackScreen : public ReplyScreen<Self> {
public:
    // Opens the screen for `itemId` when it is this screen's pack (true), else nothing (false).
    static bool new_(int itemId);
    // The answer to a sent choice: a toast of the chosen reward, then the screen closes.
    // Nothing while the screen is closed or before a choice went out.
    static void selectResult();

    // A tap on the reward at position i (1-based); a tap on the chosen one takes it back.
    void choose(int i);
    // Sends the choice; nothing while none is chosen.
    void confirm();

    int itemId = 0;
    int selectIndex = 0;
    bool sent = false;
    std::vector<GiftItem> rewards;
};

class CZ98_2Select1Panel : public ChoicePackScreen<CZ98_2Select1Panel> {
public:
    static constexpr const char* kLayout = "panel_cz98_select";
    static constexpr const char* kTitle = "panel_cz98_select_title";
    static constexpr int kPack = choicepack::kPack98;
    std::string panelName() const override { return "CZ98_2Select1Panel"; }
};

class CZ328_2Select3Panel : public ChoicePackScreen<CZ328_2Select3Panel> {
public:
    static constexpr const char* kLayout = "panel_cz328_select";
    static constexpr const char* kTitle = "panel_cz328_select_title";
    static constexpr int kPack = choicepack::kPack328;
    std::string panelName() const override { return "CZ328_2Select3Panel"; }
};

}  // namespace kh
