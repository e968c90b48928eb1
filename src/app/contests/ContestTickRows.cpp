// The contests' rows of the main tick and their start-up call, on the shared
// scale of app/ports/TickRows.h.
#include "app/contests/AllServerZBSystem.h"
#include "app/contests/ArenaSystem.h"
#include "app/contests/BiwuSystem.h"
#include "app/contests/ContestModules.h"
#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/contests/GlobalGuildBattleSystem.h"
#include "app/contests/GuildBattlePVPSystem.h"
#include "app/contests/RushHourSystem.h"
#include "app/contests/screens/CrossServerScreens.h"
#include "app/contests/screens/GlobalGuildBattleScreens.h"
#include "app/contests/screens/GuardBiwuScreens.h"
#include "app/contests/screens/GuildTournamentScreens.h"
#include "app/contests/screens/PlunderScreens.h"
#include "app/contests/screens/RushHourScreens.h"
#include "app/ports/TickRows.h"
#include "app/ports/WhileLive.h"
#include "app/ports/TickStarts.h"

namespace kh {

// One list for each of the contests' adders.
void addContestTickRows(ContestArea area) {
    using DF = DianFengTiaoZhanSystem;
    // The number that opens each row is its place on that scale, and the three areas interleave on
    // it: 170 is cross-server, 180 arena, 190 cross-server, 210 championship. A new row therefore
    // needs a number weighed against all three lists, not just its own. The switch has no default,
    // so a value outside the enum registers nothing.
    switch (area) {
        case ContestArea::Arena:
            // The third value is the period in seconds. A row that works on a system takes its
            // instance from ports::whileLive, while a panel's row calls a static function and
            // needs no instance.
            ports::addTickRows({
                {180, "BiwuSystem.tick", 1, ports::whileLive<BiwuSystem>([](BiwuSystem& b) { b.tick(); })},
                {510, "GuardBiwuPanel.refresBomontText", 1, [] { GuardBiwuPanel::refresBomontText(); }},
            });
            // A start entry has no period, because init belongs to the start of the tick and not
            // to its repeats.
            ports::addTickStarts({
                {40, "ArenaSystem.init", ports::whileLive<ArenaSystem>([](ArenaSystem& a) { a.init(); })},
            });
            break;
        case ContestArea::CrossServer:
            // The rush hour has two rows: the system's FreshControl at 280 and the panel's tick at
            // 720. Keep the system's number the lower one, so that the panel comes after the state
            // it shows.
            ports::addTickRows({
                // The global guild battle's sign-up countdown, while its screen exists.
                {170, "GlobalGuildBattleSystem.update", 1, [] { GlobalGuildBattlePanel::refreshTimeForSign(); }},
                {190, "GlobalGuildBattleSystem.tick", 1,
                 ports::whileLive<GlobalGuildBattleSystem>([](GlobalGuildBattleSystem& g) { g.tick(); })},
                {280, "RushHourSystem.FreshControl", 1,
                 ports::whileLive<RushHourSystem>([](RushHourSystem& r) { r.FreshControl(); })},
                {480, "PlunderFightPanel.refreshchangeBtn", 1, [] { PlunderFightPanel::refreshchangeBtn(); }},
                {490, "PlunderPanel.update", 1, [] { PlunderPanel::update(); }},
                {580, "WorldBattlePanel.SecondFresh", 1, [] { WorldBattlePanel::SecondFresh(); }},
                {590, "WorldBattleDuiZhenPanel.SecondFresh", 1, [] { WorldBattleDuiZhenPanel::SecondFresh(); }},
                {720, "RushHourPanel.tick", 1, [] { RushHourPanel::tick(); }},
            });
            break;
        case ContestArea::Championship:
            // The peak challenge also has two rows, its tick at 230 and its countdown at 240.
            ports::addTickRows({
                {210, "GuildBattlePVPSystem.ChangePVPPanel", 1,
                 ports::whileLive<GuildBattlePVPSystem>([](GuildBattlePVPSystem& g) { g.ChangePVPPanel(); })},
                {230, "DianFengTiaoZhanSystem.tick", 1, ports::whileLive<DF>([](DF& d) { d.tick(); })},
                {240, "DianFengTiaoZhanSystem.countdown", 1, ports::whileLive<DF>([](DF& d) {
                     // The test stops the count at 0, so a value of 3 reaches 0 after three rows
                     // and then stays there instead of going negative.
                     if (d.countdown > 0) --d.countdown;
                 })},
                // The tournament's schedule screen redraws every 30 seconds.
                {300, "GuildBattlePVPSaiChengPanel.Refresh", 30, [] { GuildBattlePVPSaiChengPanel::Refresh(); }},
                {630, "GuildBattlePVPPanel.tick", 1, [] { GuildBattlePVPPanel::tick(); }},
                {740, "AllServerZBSystem.tick", 1,
                 ports::whileLive<AllServerZBSystem>([](AllServerZBSystem& z) { z.tick(); })},
            });
            break;
    }
}

}  // namespace kh
