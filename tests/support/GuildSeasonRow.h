#pragma once
// A season of the guild tournament as a row of its table
// ("NewGuildBattleData.txt"): what the tournament reads its calendar from.

#include <string>

#include "app/contests/GuildBattlePVPSystem.h"

namespace kh::test {

inline std::string guildSeasonRow(const gbpvp::Season& s) {
    auto date = [](const gbpvp::Season::Date& d) {
        return "|" + std::to_string(d.y) + "|" + std::to_string(d.m) + "|" + std::to_string(d.d);
    };
    // The hour and the minute as the table writes them: the clock reads them as one number ("20", "00": 2000).
    auto time = [](const gbpvp::Season::Time& t) {
        return "|" + std::to_string(t.h) + "|" + (t.mi < 10 ? "0" : "") + std::to_string(t.mi);
    };
    // id, sign-up, preliminaries, playoffs, the all-server preliminaries' start (unread), their end,
    // the all-server playoffs, the playoff count, and the fight, award and rematch times.
    return std::to_string(s.id) + "\t" + date(s.applyStart) + "\t" + date(s.applyEnd) + "\t" + date(s.regularStart) +
           "\t" + date(s.regularEnd) + "\t" + date(s.playoffStart) + "\t" + date(s.playoffEnd) + "\t" +
           date(s.playoffEnd) + "\t" + date(s.regularEndAll) + "\t" + date(s.playoffStartAll) + "\t1\t" + time(s.start) +
           "\t" + time(s.award) + "\t" + time(s.rematch) + "\n";
}

}  // namespace kh::test
