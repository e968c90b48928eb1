// The battle-report icons of the home screen and their report list, and the
// per-second regeneration requests of oil and electricity.

#include <gtest/gtest.h>

#include "../MailWorld.h"
#include "../../client/ProductionReplies.h"
#include "BattleModeKit.h"
#include "HomeFake.h"
#include "app/ports/HomeEntries.h"
#include "app/ports/HomeEntryLookup.h"
#include "app/protocol/BattleTypes.h"
#include "TickRowRun.h"
#include "app/services/PersonInfSystem.h"
#include "app/services/ZhanBaoSystem.h"
#include "app/services/screens/ZhanBaoInfoPanel.h"
#include "battle.pb.h"

namespace kh::test {
namespace {

// Drives the services through a MailWorld: server messages are delivered as text, and the checks
// read the names of the requests sent back and the state of the panels. The first test follows one
// report kind from its announcement through its list to a replay and the return, with the state
// kept in ZhanBaoSystem between the steps. The second sets stocks and recovery times against a
// fixed clock, then runs a single tick row for each case.
TEST(BattleReports, AnAnnouncedKindKeepsItsIconAndItsListOpensTheReportList) {
    MailWorld w;
    auto& reports = ZhanBaoSystem::instance();
    // The home port's report icons, as their records show and open them.
    auto shown = [](int kind) {
        // The lookup may give null and the visible callback may be unset; either reads as not
        // shown instead of being called.
        const auto* e = ports::homeEntry("battleReports" + std::to_string(kind));
        return e && e->visible && e->visible();
    };
    auto open = [](int kind) { ports::openHomeEntry("battleReports" + std::to_string(kind)); };
    EXPECT_FALSE(shown(1));
    w.deliverText<msg::DseBattleRecordNotify>("type: 1");
    w.deliverText<msg::DseBattleRecordNotify>("type: 1");
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(2));
    EXPECT_EQ(w.home->count("BattleReportsChanged"), 2) << "the icon row is rebuilt each time";

    w.clearSent();
    open(2);
    EXPECT_TRUE(w.sent().empty()) << "a kind without its icon asks for nothing";
    open(1);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceBattleRecordNotifyList"}));

    w.deliverText<msg::DseBattleRecordNotifyList>("type: 1");
    EXPECT_TRUE(shown(1)) << "an empty list keeps the icon";
    ASSERT_TRUE(ZhanBaoInfoPanel::isOpen());
    EXPECT_EQ(reports.curKind, 1);
    w.deliverText<msg::DseBattleRecordNotify>("type: 1");
    // The kind's entry is a variant, which must still hold the list reply after the second
    // announcement.
    EXPECT_TRUE(std::holds_alternative<msg::DseBattleRecordNotifyList>(*reports.getOpenFlagByindex(1)))
        << "a new announcement keeps the list";

    // A replay from the list comes back to it.
    w.deliverText<msg::DseBattleRecordNotifyList>("type: 1 recordlist { id: 'r1' } recordlist { id: 'r2' }");
    w.clearSent();
    // Records count from one here: 2 picks the second record, r2, and the same 2 is expected in
    // curIndex after the return.
    ZhanBaoInfoPanel::panel()->replay(2);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceBattleReview"}));
    EXPECT_EQ(w.last<msg::DceBattleReview>().id(), "r2");
    EXPECT_TRUE(reports.battleFlag);
    // Closed first, so the panel found open below can only have been reopened by the way back.
    ZhanBaoInfoPanel::close();
    // The report replay's way back, as the mail's battle mode takes it.
    TestBattleHost host;
    takeWayBack(BattleTypes::BATTLE_TYPE_EMAIL_REPLAY, host);
    EXPECT_TRUE(ZhanBaoInfoPanel::isOpen());
    EXPECT_EQ(reports.curIndex, 2);
    EXPECT_FALSE(reports.battleFlag) << "the return takes the flag";
}

TEST(Regeneration, OilAndElectricityAreAskedForWhenAUnitIsDue) {
    struct Case {
        const char* what;
        int oil;
        long long sinceOil;
        int electric;
        long long sinceElectric;
        std::vector<std::string> sent;
    };
    // Electricity at 30 with 0 s elapsed asks for nothing in the first three rows, so oil alone
    // decides them: 120 stays silent even after 9000 s, while 50 asks at 300 s but not at 299. The
    // last row also fixes the order, oil before electricity.
    const std::vector<Case> cases = {
        {"oil at its cap", 120, 9000, 30, 0, {}},
        {"299 s since the oil's recovery", 50, 299, 30, 0, {}},
        {"300 s since the oil's recovery", 50, 300, 30, 0, {"DceUpdateOil"}},
        {"both due in one second", 50, 300, 29, 1200, {"DceUpdateOil", "DceUpdateElectric"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MailWorld w;
        w.clockAt(1798502400LL);
        auto& p = PlayerOptData::instance();
        // Read after the clock is set, since both recovery times are counted back from it.
        const long long now = ServerClock::instance().getOldServerTime();
        p.setOil(c.oil);
        p.setLastRecoverTime(static_cast<int>(now - c.sinceOil));
        p.setElectric(c.electric);
        p.setElectricLastRecoverTime(static_cast<int>(now - c.sinceElectric));
        // Drops whatever the setup sent, so the comparison sees the tick's requests alone.
        w.clearSent();
        ASSERT_TRUE(runTickRow("PersonInfSystem.AutoOilAdd"));
        EXPECT_EQ(w.sent(), c.sent);
    }
}

}  // namespace
}  // namespace kh::test
