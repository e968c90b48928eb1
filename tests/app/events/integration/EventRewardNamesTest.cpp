// The event screens name each reward as the player reads it in the shipped
// English: a bare resource (here gold) by its resource's name, never by its
// id. One case per screen that lists rewards, each driven by the replies
// that fill it, in the world its event area runs in.

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "../../client/ProductionReplies.h"
#include "../EventBoardWorld.h"
#include "ActivityEntryTaps.h"
#include "EnglishText.h"
#include "EventGuildWorld.h"
#include "HubGiftWorld.h"
#include "app/activities/ActivityHub.h"
#include "app/events/ActivityGHSYSystem.h"
#include "app/events/ActivityRiraruSystem.h"
#include "app/events/screens/BoardScreens.h"
#include "app/events/screens/OceanExplorationScreens.h"
#include "app/events/screens/SaluteScreens.h"
#include "app/events/screens/ScoredEventScreens.h"
#include "engine/Label.h"
#include "festival.pb.h"
#include "lottery.pb.h"

namespace kh::test {
namespace {

// Gold is sent as a resource type with id 0, so a screen that printed the id instead of the name
// would show a bare number before the count.
const char* const kGold300 = "droplist { type: 3 id: 0 count: 300 }";

// Reads one label as text. A missing root, a wrong path or a node that is not a label all end in
// the marker text, so the caller's check fails with a readable message and not with a crash.
std::string labelIn(const std::shared_ptr<LayoutNode>& root, const std::string& path) {
    auto* l = root ? dynamic_cast<engine::Label*>(root->findPath(path).get()) : nullptr;
    return l ? l->getString() : "(no label " + path + ")";
}

// Flattens what a list screen shows into one string. Each line and row ends in a line break, which
// the id pattern at the end of the file relies on to recognise the start of an entry.
template <class Panel>
std::string viewText() {
    auto p = Panel::panel();
    if (!p) return "(not open)";
    std::string out;
    for (const auto& l : p->shown().lines) out += l + "\n";
    for (const auto& r : p->shown().rows) out += r.name + " | " + r.state + "\n";
    return out;
}

// A gift-area world reading the shipped English, as the client does.
struct EnglishHubGiftWorld : HubGiftWorld {
    // The texts are loaded once the base world stands and before any screen is opened.
    EnglishHubGiftWorld() { loadShippedEnglish(); }
};

// A scored event's screen after an action that brought gold.
template <class Panel, class Data, class Action>
std::string scoredAction(void (ActivityHub::*open)()) {
    // The world lives until the function returns, so the screen is read while it still exists and
    // only the finished string leaves.
    EnglishHubGiftWorld w;
    (ActivityHub::instance().*open)();
    // The data reply fills the screen first; the action's reply then brings the gold that the
    // returned text must name.
    w.deliverText<Data>("score: 10 rank: 2 freetimes: 3");
    w.deliverText<Action>(std::string("res: 0 score: 110 rank: 1 droplist { ") + kGold300 + " }");
    return viewText<Panel>();
}

// Plays one draw or several and returns the label of the window that shows the result: a single
// draw is read from the main screen, more from the window for five.
std::string robbery(int times) {
    EventBoardWorld w;
    test::openActivityEntry(110);
    w.deliverText<msg::DseLuckyRobbery>("opcode: 1 ret: 0 ticketnum: 7 typedata { index: 1 prewrewardid: 4 }");
    std::string reply = "opcode: 2 ret: 0 index: 1 times: " + std::to_string(times) + " typedata { index: 1 prewrewardid: 9 } ";
    std::string drops;
    // Every draw adds a reward id and a gold drop, so the two lists have equal length. Five draws
    // give the ids 5 to 9 and five drops of 300.
    for (int i = 0; i < times; ++i) {
        reply += "rewardid: " + std::to_string(5 + i) + " ";
        drops += kGold300;
    }
    w.deliverText<msg::DseLuckyRobbery>(reply + "robreward { " + drops + " }");
    if (times == 1) {
        auto p = ActivityLuckyRobberyPanel::panel();
        return p ? labelIn(p->layout, "txt_result") : "(not open)";
    }
    auto five = ActivityLuckyRobberyFivePanel::panel();
    return five ? labelIn(five->layout, "txt_body") : "(not open)";
}

TEST(EventRewardNames, EveryRewardListNamesAGoldDropByItsResourceName) {
    struct Case {
        const char* screen;
        std::function<std::string()> shown;
    };
    // Each case builds its own world inside its function, so nothing is created until the loop
    // calls it, and one world is gone before the next starts.
    const Case cases[] = {
        {"MarchGachaPanel",
         [] {
             EventBoardWorld w;
             w.switchOn(78, "100|900|80|720");
             test::openActivityEntry(78);
             // The opening reply comes before the roll, whose drop list is then read from the
             // screen's own label.
             w.deliverText<msg::DseMarchOpen>("position: 6 onediscount: 0 tendiscount: 0 doubleleft: 1");
             w.deliverText<msg::DseMarch>(std::string("iften: 0 step: 3 res: 0 rolls: 3 doublenum: 1 droplist { ") + kGold300 + " }");
             auto p = MarchGachaPanel::panel();
             return p ? labelIn(p->layout, "txt_drops") : "(not open)";
         }},
        {"ActivityMonopolyPanel",
         [] {
             EventBoardWorld w;
             test::openActivityEntry(74);
             std::string drops;
             // Four rolls bring four drops, matching the count in the reply.
             for (int i = 0; i < 4; ++i) drops += kGold300;
             w.deliverText<msg::DseMillionaire>("cmd: 2 type: 0 res: 0 count: 4 currpos: 5 drop { " + drops + " }");
             auto p = ActivityMonopolyPanel::panel();
             return p ? labelIn(p->layout, "txt_gifts") : "(not open)";
         }},
        {"ActivityLuckyRobberyPanel", [] { return robbery(1); }},
        {"ActivityLuckyRobberyFivePanel", [] { return robbery(5); }},
        {"RiraruSweepResultPanel",
         [] {
             EventBoardWorld w;
             auto& r = ActivityRiraruSystem::instance();
             // The sweep needs its steps in order: the stage data with a win on 101, the request,
             // its confirmation, and last the battle result that carries the drop.
             w.deliverText<msg::DseSndWorldOpt>(
                 "opt: 1 result: 0 SndWorldInfo { score: 50 rank: 4 stagelist { stageindex: 101 winnum: 1 } }");
             r.RequestSweep(101);
             w.deliverText<msg::DseSndWorldOpt>("opt: 3 result: 0 win: 1 sweep: 1 stage: 101");
             w.deliverText<msg::DseBattleStartBySweep>(std::string("battlelist { type: 43 result: 0 droplist { ") + kGold300 +
                                                       " } }");
             auto p = RiraruSweepResultPanel::panel();
             return p ? labelIn(p->layout, "txt_body") : "(not open)";
         }},
        {"ActivityYXZGPanel",
         [] { return scoredAction<ActivityYXZGPanel, msg::DseHeroPaeanData, msg::DseHeroPaeanAction>(&ActivityHub::openYXZGPanel); }},
        {"ActivityQTDLPanel",
         [] { return scoredAction<ActivityQTDLPanel, msg::DseSeizeBeachData, msg::DseSeizeBeachAction>(&ActivityHub::openQTDLPanel); }},
        {"OceanicTreasurePanel",
         [] {
             EnglishHubGiftWorld w;
             test::openActivityEntry(65);
             w.deliverText<msg::DseOceanExploration>("cmd: 0 explorecount: 2 usefreecount: 1 rank: 4");
             w.deliverText<msg::DseOceanExploration>(std::string("cmd: 1 type: 10 explorecount: 12 rank: 1 droplist { ") +
                                                     kGold300 + " }");
             return viewText<OceanicTreasurePanel>();
         }},
        {"ActivityLiPaoPanel",
         [] {
             EnglishHubGiftWorld w;
             ActivityHub::instance().openActivitLipaoPanel();
             // Here the gold comes from a winner's entry, by its type and item fields, and not
             // from a drop list.
             w.deliverText<msg::DseSaluteData>("result: 0 freenum: 1 winnerlist { name: 'Ann' proptype: 3 propitem: 0 }");
             return viewText<ActivityLiPaoPanel>();
         }},
        {"ActivityGHSYPanel",
         [] {
             EventGuildWorld w;
             test::openActivityEntry(ActivityGHSYSystem::kId);
             // The requests sent by the tap are answered before the action's reply is delivered.
             w.answerSent();
             w.deliver<msg::DseShineTimesAction>(std::string("opt: 2 res: 0 tengive: false flower: 1 score: 10 droplist { ") +
                                                 kGold300 + " }");
             return viewText<ActivityGHSYPanel>();
         }},
    };
    for (const auto& c : cases) {
        const std::string shown = c.shown();
        const std::string gold = english("panel_bag_ten_resource_3");
        // An empty name would reduce the search below to a plain " x", which almost any reward
        // text contains.
        ASSERT_FALSE(gold.empty());
        EXPECT_NE(shown.find(gold + " x"), std::string::npos) << c.screen << " shows: " << shown;
        // Finds a number standing where a name belongs: at the start of the text or after a colon,
        // comma or line break, as in "0 x300". A name that merely ends in digits, such as "Chest
        // 10 x2", does not match.
        static const std::regex idCount(R"((^|[:,\n]\s*)\d+ x\d+)");
        EXPECT_FALSE(std::regex_search(shown, idCount)) << c.screen << " names a reward by its id: " << shown;
    }
}

}  // namespace
}  // namespace kh::test
