// Parsing and serialising large messages: a battle report with many rounds
// and the player's full state. Items per second are messages per second.
#include <benchmark/benchmark.h>

#include <string>

#include "battle.pb.h"
#include "login.pb.h"

namespace {

// A long fight: 30 rounds of 12 actions, each with 3 targets and captain skills.
kh::msg::DseBattleInfo bigReport() {
    kh::msg::DseBattleInfo msg;
    auto* info = msg.mutable_info();
    for (int r = 0; r < 30; ++r) {
        auto* round = info->add_roundlist();
        round->set_roundid(r + 1);
        for (int a = 0; a < 12; ++a) {
            auto* action = round->add_actionlist();
            // Ids are 13-digit decimal strings, so each one is copied as length-prefixed text
            // rather than packed as a number.
            action->set_actionshipid(std::to_string(1000000000000 + a));
            action->set_skillid(20000 + a);
            for (int t = 0; t < 3; ++t) {
                auto* target = action->add_targetlist();
                target->set_id(std::to_string(2000000000000 + t));
                // Hit points fall by 1000 a round, from 50000 at r = 0 to 21000 at r = 29, so they
                // stay positive and never exceed maxhp.
                target->set_hp(50000 - r * 1000);
                target->set_maxhp(50000);
                target->set_hit(true);
                target->set_cri(t == 0);
                target->set_damage(1234 + t);
                auto* buff = target->add_bufflist();
                buff->set_id(7);
                buff->set_round(2);
            }
            action->mutable_actionshipdata()->set_id(action->actionshipid());
            auto* skill = action->add_before_action();
            skill->set_ship_id(action->actionshipid());
            skill->set_captain_id(301);
            auto* change = skill->add_buff_list();
            change->set_buffid(2);
            change->set_buffvalue(-15);
        }
    }
    return msg;
}

// A mostly flat message of scalars and short strings plus one list of 20 numbers, as a contrast to
// the deeply nested report.
kh::msg::DseUserData fullState() {
    kh::msg::DseUserData msg;
    msg.set_gold("12345678901");
    msg.set_cash(5000);
    msg.set_level(80);
    msg.set_name("Admiral");
    msg.set_serverstarttime(1500000000);
    for (int i = 0; i < 20; ++i) msg.add_firstrechargelist(100 + i);
    msg.set_haveguild(true);
    msg.set_guild_name("Keel");
    msg.set_centergoldupdate(true);
    return msg;
}

template <class T>
void serialise(benchmark::State& state, const T& msg) {
    // Declared outside the loop so that its capacity survives clear(); after the first pass the
    // loop measures encoding rather than growth of the string.
    std::string wire;
    for (auto _ : state) {
        wire.clear();
        msg.SerializePartialToString(&wire);
        benchmark::DoNotOptimize(wire.data());
    }
    state.SetItemsProcessed(state.iterations());
    // Every pass encodes the same message, so the size left by the last pass times the iterations
    // is the total.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(wire.size()));
}

template <class T>
void parse(benchmark::State& state, const T& msg) {
    std::string wire;
    msg.SerializePartialToString(&wire);
    T into;  // reused, as the registry reuses its one object per id
    for (auto _ : state) {
        // Parsing clears the object first, so passes do not pile up list entries. The Partial
        // variant skips the check for required fields, as the serialising side does.
        into.ParsePartialFromString(wire);
        benchmark::DoNotOptimize(&into);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(wire.size()));
}

// The message is built once as an argument and lives until the call returns, so building it is not
// part of the timed loop.
void BM_SerialiseBattleReport(benchmark::State& state) { serialise(state, bigReport()); }
void BM_ParseBattleReport(benchmark::State& state) { parse(state, bigReport()); }
void BM_SerialiseUserData(benchmark::State& state) { serialise(state, fullState()); }
void BM_ParseUserData(benchmark::State& state) { parse(state, fullState()); }

BENCHMARK(BM_SerialiseBattleReport);
BENCHMARK(BM_ParseBattleReport);
BENCHMARK(BM_SerialiseUserData);
BENCHMARK(BM_ParseUserData);

}  // namespace
