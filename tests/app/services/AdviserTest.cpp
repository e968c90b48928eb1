// The adviser: the two books built for the player's level and sorted, the
// checks of its own gain-resources jumps with their toasts, the quiz window,
// and the home screen's adviser button opening the screen. The jumps into a
// combat mode, checked and finished by their modes' targets, are tested with
// the hub (tests/app/campaign/HubJumpsTest.cpp).

#include <gtest/gtest.h>

#include "../tables/TableLint.h"
#include "MailWorld.h"
#include "TestPaths.h"
#include "CampaignFake.h"
#include "app/ports/HomeEntryLookup.h"
#include "app/services/AdviserSystem.h"
#include "app/services/screens/AdviserPanel.h"
#include "platform/Files.h"

namespace kh::test {
namespace {

// An improve-power row: id, belongType, itemType, openLevel, starNum, order, hasRedPoint; names by id.
std::string powerRow(MailWorld& w, int id, int type, int item, int level, int order, int red = 0) {
    w.text("Config_AdviserImprovePowerData_8_" + std::to_string(id), "type" + std::to_string(type));
    w.text("Config_AdviserImprovePowerData_9_" + std::to_string(id), "item" + std::to_string(id));
    return std::to_string(id) + "\t" + std::to_string(type) + "\t" + std::to_string(item) + "\t" +
           std::to_string(level) + "\t3\t" + std::to_string(order) + "\t" + std::to_string(red) + "\ticon\t\t\n";
}

std::vector<int> typesOf(const std::vector<AdviserSystem::TypeEntry>& types) {
    std::vector<int> out;
    for (const auto& t : types) out.push_back(t.belongType);
    return out;
}

TEST(Adviser, TheBooksFollowThePlayersLevelAndSortByOrder) {
    MailWorld w;
    w.table("AdviserImprovePowerData.txt",
            powerRow(w, 1, 5, 1, 1, 30) + powerRow(w, 2, 5, 2, 10, 10) + powerRow(w, 3, 2, 4, 1, 20) +
                powerRow(w, 4, 7, 1, 0, 5) + powerRow(w, 5, 3, 1, 1, 20) + powerRow(w, 6, 9, 1, 50, 1));
    w.table("AdviserGainResourceData.txt", "");
    auto& a = AdviserSystem::instance();
    PlayerOptData::instance().setLevel(10);
    a.initDataByLevel();
    // Type 7 has only a row of level 0: listed first, with no items; types 2 and 3 tie on 20.
    EXPECT_EQ(typesOf(a.getImprovePowerTypes()), (std::vector<int>{7, 5, 2, 3}));
    ASSERT_TRUE(a.getImporvePowerDataByType(5));
    ASSERT_EQ(a.getImporvePowerDataByType(5)->size(), 2u);
    EXPECT_EQ((*a.getImporvePowerDataByType(5))[0].id, 2) << "items sort by their order";
    EXPECT_EQ(a.getImporvePowerDataByType(7), nullptr);
    EXPECT_EQ(a.getImporvePowerDataByType(9), nullptr) << "above the player's level";
    EXPECT_TRUE(a.getGainResourceTypes().empty());

    PlayerOptData::instance().setLevel(0);
    a.initDataByLevel();
    EXPECT_EQ(typesOf(a.getImprovePowerTypes()), (std::vector<int>{7}));
}

TEST(Adviser, GainJumpsAreCheckedAndARefusalExplainsItself) {
    MailWorld w;
    w.text("panel_guildBattle_contribute_29", "NO GUILD SHOP");
    auto& a = AdviserSystem::instance();
    struct Case {
        int book, index;
        bool guild, res;
        const char* toast;
    };
    const std::vector<Case> cases = {
        {1, 5, false, true, ""},
        {3, 1, false, false, ""},
        {2, 7, false, true, ""},  // without the guild war's feature, nothing holds the jump
        {2, 18, false, false, "NO GUILD SHOP"},
        {2, 18, true, true, ""},
        {2, 1, false, true, ""},
    };
    for (const auto& c : cases) {
        PlayerOptData::instance().setHaveGuild(c.guild);
        const auto check = a.checkCanGoToWindow(c.book, c.index);
        EXPECT_EQ(check.res, c.res) << c.book << "/" << c.index;
        const auto toasts = w.toasts().size();
        if (!check.res) a.Wind_Words(c.book, c.index, check);
        EXPECT_EQ(w.toasts().size() > toasts ? w.toasts().back() : std::string(), c.toast) << c.book << "/" << c.index;
    }
    w.clearSent();
    a.go(2, 1);
    EXPECT_EQ(CampaignFake::instance().oilSupplyOpens, std::vector<int>{2})
        << "the first resource jump opens the supply screen on its supply-centre tab";
}

// The shipped improve-power rows lead where their names say, each asking for
// the data of the screen it opens: the ship upgrades the dock's, the parts
// the parts screen's, the captains' training the captains' exchange count.
TEST(Adviser, TheShippedImprovePowerRowsGoWhereTheyName) {
    const auto shipped = lint::RawTable::read(
        "AdviserImprovePowerData.txt",
        platform::Files::readFile(std::string(sourceDir()) + "/res/config/AdviserImprovePowerData.txt").value_or(""));
    const struct {
        const char* row;
        std::vector<std::string> sent;
    } cases[] = {{"1",
                  {"DcePaperList", "DceShipList", "DceSoldierList", "DceCaptainList", "DceCaptainPieceList", "DceCaptainData",
                   "DcePropList", "DceSeikoList"}},
                 {"2", {"DceShipList", "DceSoldierList", "DcePartsList"}},
                 {"4", {"DceExchangeCaptainCount"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("row ") + c.row);
        const auto row = std::find_if(shipped.rows.begin(), shipped.rows.end(), [&](const auto& r) { return r.key == c.row; });
        ASSERT_NE(row, shipped.rows.end());
        MailWorld w;
        w.clearSent();
        AdviserSystem::instance().go(1, std::stoi(shipped.cell(*row, shipped.column("itemType"))));
        EXPECT_EQ(w.sent(), c.sent);
    }
}

TEST(Adviser, TheQuizWindowOpensJustBeforeTheStartForTenMinutes) {
    MailWorld w;
    auto& a = AdviserSystem::instance();
    a.questionBeginHour = 12;
    a.questionBeginMinute = 0;
    const long long noon = 1798502400LL + 12 * 3600;
    struct Case {
        long long offset;
        bool open;
    };
    for (const auto& c : std::vector<Case>{{-297, false}, {-296, true}, {599, true}, {600, false}}) {
        w.clockAt(noon + c.offset);
        EXPECT_EQ(a.isQuestionTime(), c.open) << c.offset;
    }
}

TEST(Adviser, TheHomeButtonOpensTheScreenOnItsFirstBook) {
    MailWorld w;
    w.table("AdviserImprovePowerData.txt", powerRow(w, 1, 5, 1, 1, 30));
    w.table("AdviserGainResourceData.txt", "");
    PlayerOptData::instance().setLevel(5);
    AdviserSystem::instance().OpenPanel();
    EXPECT_FALSE(AdviserPanel::isOpen()) << "only the button's call opens it";
    ports::openHomeEntry("adviser");
    ASSERT_TRUE(AdviserPanel::isOpen());
    EXPECT_EQ(AdviserPanel::panel()->book, 1);
    EXPECT_FALSE(AdviserSystem::instance().Open);
}

}  // namespace
}  // namespace kh::test
