// The explorer's judge of what a player reads against what the account gets
// (ExplorerAccount.h): how it reads figures out of the texts a screen shows,
// and what it makes of a press, a table of presses the walks recorded, each
// as the world answers it and with the world's grant or price taken out
// again; then, against the devserver, a claim whose grant the world's answer
// leaves out and a screen whose fill is taken back.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "BagRun.h"
#include "DevRun.h"
#include "E2eKit.h"
#include "Explorer.h"
#include "ExplorerAccount.h"
#include "app/home/BaseUI.h"
#include "app/services/screens/AwardCenterPanel.h"
#include "app/services/screens/BagPanel.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

using namespace kh;
namespace judge = kh::test::judge;
namespace inv = kh::test::judge::invariant;

namespace {

// The names the shipped tables give the holdings these cases read.
const judge::HoldingNames& names() {
    static const judge::HoldingNames n = [] {
        judge::HoldingNames out;
        for (const auto& [name, key] : std::vector<std::pair<const char*, const char*>>{
                 {"Gold", "gold"}, {"gold", "gold"}, {"Gems", "gems"}, {"gems", "gems"}, {"Honour", "honour"},
                 {"Honour", "ladder honour"}, {"Prestige", "reputation"}, {"Prestige", "prestige"},
                 {"Speed-up (1 h)", "item 1004"}, {"Speed-up (8 h)", "item 1005"}, {"Repair Kit", "item 1010"},
                 {"Oil Barrel", "item 1003"}, {"Blueprint Chest", "item 1027"}, {"Commodore Ashby", "captain 103"},
                 {"Commodore Ashby Piece", "captain piece 2103"}, {"Nagato blueprint", "paper 1101"},
                 {"Nagato blueprint piece", "paper piece 110101"}})
            out.add(name, key);
        out.addPiecesInstead();
        return out;
    }();
    return n;
}

std::string figuresRead(const std::string& text) {
    std::string out;
    for (const auto& f : names().figures(text))
        out += (out.empty() ? "" : ", ") + f.key + (f.amount ? " " + std::to_string(*f.amount) : std::string()) + (f.plus ? " (+)" : "");
    return out;
}

std::vector<judge::Figure> read(const std::string& text) { return names().figures(text); }

}  // namespace

// A figure is a holding's name with the amount beside it, in the forms the
// screens and toasts write; a name's own digits are no amount, nor are a
// standing's ("16/3") or a share.
TEST(ExplorerJudge, ReadsTheFiguresOfTheTextsAScreenShows) {
    struct Case {
        const char* text;
        const char* figures;
    };
    const Case cases[] = {
        {"Speed-up (1 h) x2", "item 1004 2"},
        {"Received Speed-up (1 h) X 3", "item 1004 3"},
        {"Gems 20, Speed-up (8 h) 2", "gems 20, item 1005 2"},
        {"Gold 20000 + Speed-up x2", "gold 20000"},
        {"20 gems, 1000 gold", "gems 20, gold 1000"},
        {"The lucky cat returned 200 gems!", "gems 200"},
        {"Gold 70,110", "gold 70110"},
        {"Gems: 1.25M", "gems 1250000"},
        {"Card 1: 10 gems!", "gems 10"},
        {"Gold +500", "gold 500 (+)"},
        {"Recover (20000 gold)", "gold 20000"},
        {"Received Commodore Ashby Piece X 10", "captain piece 2103 10"},
        {"Repair Kit", "item 1010"},
        {"Speed-up (1 h)", "item 1004"},
        {"Speed-up (8 h) | Held 16/3, gives 50", "item 1005"},
        {"Win rate 50% gold", "gold"},
        {"Goldfinch Bay", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(figuresRead(c.text), c.figures) << "\"" << c.text << "\"";
    // A name standing for two holdings carries the other; one whose pieces come instead, them.
    const auto prestige = read("Prestige x200");
    ASSERT_EQ(prestige.size(), 1u);
    EXPECT_EQ(prestige[0].also.size(), 1u);
    for (const auto& [whole, pieces] : std::vector<std::pair<const char*, const char*>>{
             {"Commodore Ashby", "captain piece 2103"}, {"Nagato blueprint", "paper piece 110101"}}) {
        const auto figures = read(whole);
        ASSERT_EQ(figures.size(), 1u) << whole;
        EXPECT_EQ(figures[0].instead, std::vector<std::string>{pieces}) << whole;
    }
    // A count alone in a cell, and what a caption says a press does.
    EXPECT_EQ(judge::countText("x2").value_or(-1), 2);
    EXPECT_EQ(judge::countText(" 20,000 ").value_or(-1), 20000);
    EXPECT_FALSE(judge::countText("Qty:").has_value());
    EXPECT_FALSE(judge::countText("1.5").has_value());
    EXPECT_EQ(judge::deedOf("Claim all"), judge::Deed::Claim);
    EXPECT_EQ(judge::deedOf("Free draw"), judge::Deed::Draw);
    EXPECT_EQ(judge::deedOf("Ten spins (500 gems)"), judge::Deed::Draw) << "a draw told by its number first";
    EXPECT_EQ(judge::deedOf("10 draws"), judge::Deed::Draw);
    EXPECT_EQ(judge::deedOf("Recover (20000 gold)"), judge::Deed::Buy);
    EXPECT_EQ(judge::deedOf("Exchange"), judge::Deed::Exchange);
    EXPECT_EQ(judge::deedOf("Match"), judge::Deed::Fight) << "a fight's result comes of it";
    EXPECT_EQ(judge::deedOf("Replay"), judge::Deed::Replay) << "a kept fight's result shows what it brought then";
    EXPECT_EQ(judge::deedOf("Claimed"), judge::Deed::Other) << "a stamp is no caption of a claim";
    EXPECT_EQ(judge::deedOf("Go"), judge::Deed::Other);
    EXPECT_TRUE(judge::condition("Spend 60 gems"));
    EXPECT_FALSE(judge::condition("20 gems, 1000 gold"));
}

namespace {

// One press the walks met: what it showed, the account's holdings before,
// and its change as the world answers and as a world without its grant (or
// price) would; the finding each brings (nullptr: none).
struct Press {
    const char* what;
    judge::Deed deed;
    const char* row;    // the row's prize texts, "|" between cells
    const char* price;  // the price tied to the control
    const char* toast;
    const char* result; // the result screen's texts, "|" between them
    judge::Amounts answered;
    const char* answeredFinding;
    judge::Amounts reverted;
    const char* revertedFinding;
    bool resultIsList = false;
};

std::vector<judge::Figure> cells(const char* texts) {
    std::vector<judge::Figure> out;
    std::string all = texts == nullptr ? "" : texts;
    for (std::size_t at = 0; at <= all.size();) {
        const auto bar = all.find('|', at);
        const std::string one = all.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
        for (auto& f : read(one)) out.push_back(std::move(f));
        if (bar == std::string::npos) break;
        at = bar + 1;
    }
    return out;
}

std::vector<judge::AccountFinding> judged(const Press& p, const judge::Amounts& moved) {
    judge::Exchange e;
    e.deed = p.deed;
    e.prizes = cells(p.row);
    e.prices = cells(p.price);
    if (p.toast != nullptr) {
        e.toasts = {p.toast};
        for (auto& f : read(p.toast))
            if (f.amount) e.toastFigures.push_back(std::move(f));
    }
    e.resultFigures = cells(p.result);
    e.resultIsList = p.resultIsList;
    e.before = {{"gold", 1000000}, {"gems", 5000}, {"item 1004", 10}, {"prestige", 500}, {"reputation", 150}};
    e.after = e.before;
    for (const auto& [k, n] : moved) e.after[k] += n;
    e.stateChanged = true;
    return judge::judgeExchange(e);
}

std::string invariants(const std::vector<judge::AccountFinding>& found) {
    std::string out;
    for (const auto& f : found) out += (out.empty() ? "" : ", ") + f.invariant;
    return out;
}

}  // namespace

TEST(ExplorerJudge, HoldsEachPressToWhatItShowedAndFindsItWithTheGrantOrPriceTakenOut) {
    using D = judge::Deed;
    const Press presses[] = {
        // The recharge gift's first row, "Gold 20000" and "Speed-up (1 h) 2", claimed.
        {"a claim's row", D::Claim, "Gold 20000|Speed-up (1 h) 2", nullptr, "Received Gold", nullptr,
         {{"gold", 20000}, {"item 1004", 2}}, nullptr, {{"gold", 8000}}, inv::kGainDiffers},
        // A rebate's row whose gems cell shows no amount: some gems must come.
        {"a claim's cell without amount", D::Claim, "Gems|Speed-up (8 h) 2", nullptr, "Rebate claimed.", nullptr,
         {{"gems", 60}, {"item 1005", 2}}, nullptr, {}, inv::kGainDiffers},
        // The shop's "Repair Kit x5" for "5000 gold": goods given, price taken.
        {"a purchase's goods", D::Buy, "Repair Kit x5", "5000 gold", "Bought: Repair Kit", nullptr,
         {{"gold", -5000}, {"item 1010", 5}}, nullptr, {{"gold", -5000}}, inv::kGainDiffers},
        {"a purchase's price", D::Buy, "Repair Kit x5", "5000 gold", "Bought: Repair Kit", nullptr,
         {{"gold", -5000}, {"item 1010", 5}}, nullptr, {{"item 1010", 5}}, inv::kPriceDiffers},
        // The daily discount's "50 gems": the price taken is the one shown.
        {"a discount's price", D::Buy, nullptr, "50 gems", nullptr, nullptr, {{"gems", -50}, {"item 1004", 1}}, nullptr,
         {{"gems", -30}}, inv::kPriceDiffers},
        // A points exchange's toast names what it gave.
        {"an exchange's toast", D::Exchange, nullptr, nullptr, "Received Blueprint Chest X 1", nullptr,
         {{"item 1027", 1}}, nullptr, {}, inv::kGainDiffers},
        // "Prestige X 200" is the reputation a drop gives, or the commander's prestige: either moved is it.
        {"a name of two holdings", D::Exchange, nullptr, nullptr, "Exchanged: Prestige X 200", nullptr,
         {{"prestige", 200}}, nullptr, {}, inv::kGainDiffers},
        // An achievement claimed bare: its toast says done, something must move.
        {"a success told bare", D::Claim, nullptr, nullptr, "Achievement reward claimed.", nullptr, {{"gold", 10000}},
         nullptr, {}, inv::kDoneUnchanged},
        // The lucky cat: "Price: 100 gems", the toast "returned 200 gems".
        {"a spin's price and return", D::Draw, nullptr, "Price: 100 gems", "The lucky cat returned 200 gems!", nullptr,
         {{"gems", 100}}, nullptr, {{"gems", -100}}, inv::kGainDiffers},
        // Ten explorations whose price no text tells: their items must come, their gems are not judged.
        {"a draw's result", D::Draw, nullptr, nullptr, nullptr, "Speed-up (1 h) x2|Gems x50|Speed-up (1 h) x2|Gems x50",
         {{"gems", -350}, {"item 1004", 4}}, nullptr, {{"gems", -450}}, inv::kGainDiffers},
        // A result list draws only its rows in view: more given than shown is no fault, less is.
        {"a result list", D::Claim, nullptr, nullptr, nullptr, "Repair Kit x1|Speed-up (1 h) x2",
         {{"item 1010", 3}, {"item 1004", 4}}, nullptr, {{"item 1010", 1}}, inv::kGainDiffers, true},
        // A captain recruited whom the account holds: his pieces come instead.
        {"a captain's pieces instead", D::Draw, nullptr, "Gems x720", nullptr, "Commodore Ashby",
         {{"gems", -720}, {"captain piece 2103", 10}}, nullptr, {{"gems", -720}}, inv::kGainDiffers},
        // A captain recruited whom the account holds and who has no pieces
        // to turn into: his card reads "Owned already" and nothing comes.
        {"a captain held already, kept", D::Draw, nullptr, "Gems x720", nullptr, "Commodore Ashby Owned already",
         {{"gems", -720}}, nullptr, {{"gems", -1440}}, inv::kPriceDiffers},
        // The captain exchange's row names its captain: the captain comes, its pieces go.
        {"an exchange's goods", D::Exchange, "Commodore Ashby", nullptr, nullptr, nullptr,
         {{"captain 103", 1}, {"captain piece 2103", -30}}, nullptr, {}, inv::kGainDiffers},
        // A blueprint's row names the blueprint; its Buy gives one of its pieces.
        {"a blueprint's piece bought", D::Buy, "Nagato blueprint", nullptr, "Pieces bought", nullptr,
         {{"paper piece 110101", 1}}, nullptr, {}, inv::kGainDiffers},
        // Ten spins for 500 gems whose result lists 60 gems among their prizes: 440 net.
        {"ten spins' gems won back", D::Draw, nullptr, "Ten spins (500 gems)", nullptr,
         "1. Gems x20|2. Speed-up (1 h) x1|3. Gems x40|4. Gold x3000", {{"gems", -440}, {"item 1004", 1}, {"gold", 3000}},
         nullptr, {{"gems", -500}, {"item 1004", 1}, {"gold", 3000}}, inv::kGainDiffers},
        // A worship of two prices, one of gold and one of gems: one is taken.
        {"a choice of prices", D::Buy, nullptr, "100000 gold|200 gems", nullptr, nullptr, {{"gold", -100000}}, nullptr,
         {}, inv::kPriceDiffers},
        // A toast that tells a price ("for 0 gems") is held to it.
        {"a price a toast tells", D::Draw, nullptr, "for 0 gems", nullptr, "Speed-up (1 h) x2",
         {{"item 1004", 2}}, nullptr, {{"gems", -20}, {"item 1004", 2}}, inv::kPriceDiffers},
    };
    for (const auto& p : presses) {
        const auto ok = judged(p, p.answered);
        EXPECT_EQ(invariants(ok), p.answeredFinding ? p.answeredFinding : "") << p.what << " as the world answers it";
        const auto bad = judged(p, p.reverted);
        ASSERT_FALSE(bad.empty()) << p.what << " with the grant or price taken out";
        EXPECT_EQ(bad.front().invariant, p.revertedFinding) << p.what << ": " << bad.front().detail;
    }
    // Fifty explorations for 900 gems whose result lists ten: the result
    // tells less than was given, and the gems the fifty gave back cannot be
    // told from it; only more taken than the price shown tells against it.
    const Press fifty = {"a result of ten for fifty", D::Draw, nullptr, "for 900 gems", nullptr,
                         "Gold 5000|Gems x50|Gold 5000|Gems x50", {}, nullptr, {}, nullptr};
    EXPECT_EQ(invariants(judged(fifty, {{"gems", -400}, {"gold", 50000}})), inv::kGainDiffers);
    EXPECT_EQ(invariants(judged(fifty, {{"gems", -1000}, {"gold", 50000}})),
              std::string(inv::kGainDiffers) + ", " + inv::kPriceDiffers);
}

// What the judge leaves alone: a refusal told with nothing changed, a press
// that changed nothing and told nothing (a list looked at), a success of a
// thing the account keeps no count of.
TEST(ExplorerJudge, LeavesRefusalsListsAndThingsOfNoCountAlone) {
    auto press = [](const char* toast, bool stateChanged, judge::Deed deed = judge::Deed::Claim, const char* row = nullptr) {
        judge::Exchange e;
        e.deed = deed;
        e.prizes = cells(row);
        if (toast) e.toasts = {toast};
        e.before = e.after = {{"gold", 1000}};
        e.stateChanged = stateChanged;
        return judge::judgeExchange(e);
    };
    EXPECT_TRUE(press("Not enough points.", false, judge::Deed::Claim, "Gold 20000").empty());
    EXPECT_TRUE(press("The envelopes have all been taken.", false, judge::Deed::Claim, "20 gems, 1000 gold").empty());
    EXPECT_TRUE(press(nullptr, false, judge::Deed::Claim, "Gold 20000").empty());
    EXPECT_TRUE(press("You received a free senior build", true).empty());
    EXPECT_TRUE(press("Lock changed.", true, judge::Deed::Other).empty());
    EXPECT_EQ(invariants(press("Claimed!", true)), inv::kDoneUnchanged);
    // "Exchange" that only opens the exchange shop: the shop's goods are no result.
    auto shopOpened = [](bool stateChanged, const char* row = nullptr) {
        judge::Exchange e;
        e.deed = judge::Deed::Exchange;
        e.prizes = cells(row);
        e.resultFigures = cells("Blueprint Chest x1|Repair Kit x5");
        e.before = e.after = {{"gold", 1000}};
        e.stateChanged = stateChanged;
        return judge::judgeExchange(e);
    };
    EXPECT_TRUE(shopOpened(false).empty());
    const auto silentTrade = shopOpened(false, "Repair Kit x5");
    ASSERT_FALSE(silentTrade.empty()) << "an exchange row that names its goods and changed nothing, telling nothing, opened no shop";
    EXPECT_EQ(silentTrade.front().invariant, inv::kGainDiffers) << silentTrade.front().detail;
    // A buff its row reads as "Free", bought for the stage at hand: nothing taken, nothing counted given.
    auto freeBuff = [&](bool free, long long gemsTaken = 0) {
        judge::Exchange e;
        e.deed = judge::Deed::Buy;
        e.free = free;
        e.toasts = {"Bought."};
        e.before = e.after = {{"gold", 1000}, {"gems", 500}};
        e.after["gems"] -= gemsTaken;
        e.stateChanged = true;
        return judge::judgeExchange(e);
    };
    EXPECT_TRUE(freeBuff(true).empty());
    EXPECT_EQ(invariants(freeBuff(true, 20)), inv::kPriceDiffers) << "a purchase read as free that took gems";
    EXPECT_EQ(invariants(freeBuff(false)), inv::kDoneUnchanged) << "a purchase told done that took nothing, not shown free";
    EXPECT_EQ(invariants(shopOpened(true)), inv::kGainDiffers) << "an exchange answered whose result was not given";
    EXPECT_EQ(invariants(press(nullptr, true, judge::Deed::Claim, "Gold 20000")), inv::kGainDiffers)
        << "a claim answered (its state moved) that gave nothing of its row";
}

// A result's changes ("Gold +500", "Honour +0") are the account's change
// since the press that started it.
TEST(ExplorerJudge, AResultsChangesAreTheAccountsChange) {
    const std::vector<judge::ResultChange> shown = {{"gold", 500, "Gold +500", {}}, {"honour", 0, "Honour +0", {"ladder honour"}}};
    EXPECT_TRUE(judge::judgeResult(shown, {{"gold", 500}, {"oil", -10}}).empty());
    EXPECT_EQ(invariants(judge::judgeResult(shown, {{"oil", -10}})), inv::kResultDiffers) << "the fight's gold not given";
    EXPECT_EQ(invariants(judge::judgeResult(shown, {{"gold", 500}, {"honour", 10}})), inv::kResultDiffers)
        << "honour given that the result reads +0";
    EXPECT_EQ(invariants(judge::judgeResult(shown, {{"gold", 500}, {"ladder honour", 10}})), inv::kResultDiffers)
        << "the ladder's honour given that the result reads +0";
}

// Placeholders a layout leaves and the local world's sample names.
TEST(ExplorerJudge, TellsPlaceholdersAndSampleNames) {
    struct Case {
        const char* text;
        bool placeholder, sample;
    };
    const Case cases[] = {
        {"XXX", true, false},          {"Name:XXX Level:XXX Times:XXX", true, false}, {"39XXXXXX", true, false},
        {"Points +9999", true, false}, {"999", true, false},                          {"1234", true, false},
        {"Rival 1", false, true},      {"Captain 3", false, true},                    {"Captain 21-4", false, true},
        {"Red 2", false, true},        {"Science 1", false, true},                    {"Garrison of camp 3", false, true},
        {"Captain Reyes", false, false}, {"Lv. 99", false, false},                    {"Xavier", false, false},
        {"Rival 1 won", false, false}, {"Gold 20000", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(judge::placeholderShape(c.text), c.placeholder) << c.text;
        EXPECT_EQ(judge::sampleName(c.text), c.sample) << c.text;
    }
}

namespace {

bool foundOn(const test::Explorer& e, const std::string& invariant, const std::string& screen) {
    return std::any_of(e.findings().begin(), e.findings().end(),
                       [&](const test::Explorer::Finding& f) { return f.invariant == invariant && f.screen == screen; });
}
std::shared_ptr<engine::Node> shared(engine::Node* n) { return n ? n->shared_from_this() : nullptr; }

}  // namespace

// The award centre's "Claim all" shows "Oil Barrel x1" on its result and
// the world puts the barrel into the bag: no finding. With the world's
// answer scripted to the same reply but its grant left out (the barrel
// shown, nothing kept), the walk finds the gain it did not get.
TEST(ExplorerE2e, AClaimWhoseWorldLeavesOutTheGrantItShowsIsAFinding) {
    for (const bool grantLeftOut : {false, true}) {
        SCOPED_TRACE(grantLeftOut ? "the grant left out" : "as the world answers");
        test::DevRun run({"--quiet", "--player-level", "20"});
        auto& world = run.world;
        ASSERT_TRUE(run.homeSettled()) << world.status();
        auto* home = BaseUIState::instance().screen;
        ASSERT_TRUE(world.runUntil([&] { return home->find("topRight", "btn_award_center")->isVisible(); }, 10)) << world.status();
        test::Explorer walker(world, run.control, {});
        walker.tapControl(shared(home->find("topRight", "btn_award_center/btn")));
        ASSERT_TRUE(AwardCenterPanel::isOpen()) << world.status();
        if (grantLeftOut) {
            const nlohmann::json script = {
                {"request", "DceGetAward"},
                {"replies",
                 {{{"message", "DseGetAward"}, {"text", "all: true res: 0 droplist { droplist { type: 1 id: 1003 count: 1 } }"}},
                  {{"message", "DseAwardCenter"}, {"text", ""}}}}};
            ASSERT_TRUE(run.control.Post("/control/script", script.dump(), "application/json"));
        }
        walker.tapControl(shared(AwardCenterPanel::panel()->layout->findPath("btn_all/btn_red").get()));
        ASSERT_TRUE(AwardAcceptPanel::isOpen()) << world.status();
        EXPECT_TRUE(test::shows(*AwardAcceptPanel::panel()->layout, "Oil Barrel x1"));
        std::string judgedPresses;
        for (const auto& e : walker.exchanges()) judgedPresses += "\n  " + e;
        EXPECT_EQ(foundOn(walker, inv::kGainDiffers, "AwardCenterPanel"), grantLeftOut) << judgedPresses;
        for (const auto& f : walker.findings()) EXPECT_TRUE(grantLeftOut) << f.invariant << " | " << f.screen << " | " << f.detail;
    }
}

// The bag's rows read their counts where the layout holds "999999": filled,
// no finding; the fill of one row taken back, the layout's text on view is
// a placeholder the walk reports.
TEST(ExplorerE2e, ALayoutsPlaceholderLeftOnViewIsAFinding) {
    test::BagRun run;
    auto& world = run.world;
    ASSERT_TRUE(run.openBag()) << world.status();
    ASSERT_TRUE(world.runUntil([] { return test::settled(); }, 10)) << world.status();
    world.advance(1);
    auto bag = BagPanel::panel();
    test::Explorer eye(world, run.control, {});
    eye.judgeTexts();
    EXPECT_FALSE(foundOn(eye, inv::kPlaceholder, "BagPanel")) << "every row's count is filled";
    engine::Label* count = nullptr;
    std::function<void(engine::Node&)> visit = [&](engine::Node& n) {
        if (count == nullptr && n.getName() == "number" && dynamic_cast<engine::Label*>(&n) && n.isVisible())
            count = static_cast<engine::Label*>(&n);
        for (const auto& c : n.getChildren()) visit(*c);
    };
    visit(*bag->layout);
    ASSERT_NE(count, nullptr) << "a row's count label";
    count->setString("999999");
    test::Explorer again(world, run.control, {});
    again.judgeTexts();
    EXPECT_TRUE(foundOn(again, inv::kPlaceholder, "BagPanel")) << "the layout's \"999999\" left in a row";
}

namespace {

// A prize cell drawn over the home port as a list row draws one: its name
// label above its icon, which the cell draws after the name.
engine::Node& prizeCell(const std::string& name, float nameY) {
    auto* scene = engine::Engine::current().director().getRunningScene();
    auto cell = engine::Node::create();
    cell->setName("cell");
    cell->setPosition(600, 360);
    cell->setLocalZOrder(10000);
    scene->addChild(cell);
    auto label = engine::Label::create(name, "", 18, {110, 24}, engine::TextHAlign::Center, engine::TextVAlign::Center);
    label->setName("item_name");
    label->setPosition(0, nameY);
    cell->addChild(label);
    auto icon = engine::Sprite::create(engine::Size{120, 90});
    icon->setName("item_img");
    cell->addChild(icon);
    return *cell;
}

}  // namespace

// A prize's name that wraps onto its icon shows only its last word; one that
// fits below the icon shows whole; a world's sample name on view is a finding,
// a name of the world's own none.
TEST(ExplorerE2e, ANameHiddenUnderItsIconAndASampleNameAreFindings) {
    test::DevRun run({"--quiet", "--player-level", "20"});
    auto& world = run.world;
    ASSERT_TRUE(run.homeSettled()) << world.status();
    struct Case {
        const char* name;
        float nameY;
        bool cut;
    };
    const Case cases[] = {
        {"Small Gold Pack", -35, true},   // two lines, the first under the icon
        {"Small Gold Pack", -70, false},  // both lines below the icon
        {"Repair Kit", -57, false},       // one line below the icon
    };
    for (const auto& c : cases) {
        auto& cell = prizeCell(c.name, c.nameY);
        world.advance(0.1);
        test::Explorer eye(world, run.control, {});
        eye.judgeTexts();
        EXPECT_EQ(foundOn(eye, inv::kCellCut, "BaseScene/BaseUI"), c.cut) << c.name << " at " << c.nameY;
        cell.removeFromParent();
    }
    auto* scene = engine::Engine::current().director().getRunningScene();
    for (const auto& [text, sample] : std::vector<std::pair<const char*, bool>>{{"Rival 2", true}, {"Tidewatch", false}}) {
        auto label = engine::Label::create(text, "", 20);
        label->setPosition(600, 300);
        scene->addChild(label, 10000);
        world.advance(0.1);
        test::Explorer eye(world, run.control, {});
        eye.judgeTexts();
        EXPECT_EQ(foundOn(eye, inv::kSampleName, "BaseScene/BaseUI"), sample) << text;
        label->removeFromParent();
    }
}
