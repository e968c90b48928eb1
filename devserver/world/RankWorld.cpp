// The standard world's rankings: every ranking request (the oil field, the
// campaign, the armada, the offshore exercise, the home port's all-game
// ranking, ...) is answered in its own type and camp, with the commander
// fourth behind three shown players.

#include "arena.pb.h"
#include "WorldParts.h"

namespace kh::devserver::world {

void addRankRules(Rules& rules) {
    rules.on<msg::DceRankList>([](const msg::DceRankList& q, Exchange& ex) {
        msg::DseRankList r;
        r.set_type(q.type());
        if (q.has_camp()) r.set_camp(q.camp());
        r.set_rank(4);
        r.set_score(57);
        struct Shown {
            const char* uid;
            const char* name;
            int level, score;
        };
        int rank = 0;
        for (const Shown& p : {Shown{"30003", "Greywake", 44, 120}, Shown{"30002", "Tidewatch", 41, 96},
                               Shown{"30004", "Saltmarsh", 39, 88}}) {
            auto* row = r.mutable_data()->add_list();
            row->set_uid(p.uid);
            row->set_name(p.name);
            row->set_rank(++rank);
            row->set_level(p.level);
            row->set_score(p.score);
        }
        ex.reply(r);
    });
}

}  // namespace kh::devserver::world
