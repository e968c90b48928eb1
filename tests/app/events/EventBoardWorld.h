#pragma once
// The world of the board events' tests: the area worlds' shared boot (its
// log lines kept) with the switch models, the key-value store and the event
// catalogue and board modules added by their production adders. Small stage, draw-type, board
// event and retrieval tables; the screens the board events open that other
// features own are recorded port calls, the campaign's by its fake.

#include <memory>
#include <string>

#include "EventActivities.h"
#include "CampaignFake.h"
#include "SwitchAreaWorld.h"
#include "app/events/EventModules.h"

namespace kh::test {

class EventBoardWorld : public SwitchAreaWorld {
public:
    explicit EventBoardWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : SwitchAreaWorld(std::move(backend), options()) {
        tables();
        clockAt(1'000'000);
    }

    // A switch running from `start` to `end` (raw server seconds) with its parameter text.
    void switchOn(int id, const std::string& para = "", long long start = 0, long long end = 2147483647) {
        followSwitch(id);
        msg::DseFuncSwich m;
        addSwitchRow(m, id, start, end, para);
        deliver(m);
    }

private:
    static FeatureWorldOptions options() {
        auto o = areaOptions(CanUse::Yes, families::events(), [](ModuleSet& set) {
            EventActivities::bindTo(set);
            addEventModules(set);  // every area, as the client adds them
            addCampaignFake(set);
        });
        o.captureLogs = true;
        o.storeAndBridge = true;
        o.uid = "10001";
        o.shippedTexts = true;
        return o;
    }
    void tables() {
        // Three chapters of ten stages; stage x01 costs 10 oil; buffs (41, 5) and (42, 3).
        std::string stages;
        for (int c = 1; c <= 3; ++c)
            for (int n = 1; n <= 10; ++n)
                stages += std::to_string(c * 100 + n) + "\t" + std::to_string(c) +
                          "\t\t0\t0\t0\t0\t0\t0\t0\t0\t10\t|41|5\t|42|3\t0\t0\t\t\t10\t0\t0\t0\t\t1\n";
        table("CartoonstageData.txt", stages);
        table("LuckyRobberyType.txt",
              "1\t1\t1\t10\t100\t|0|0\t\t|1|5|10\t|501|502|503\n"
              "2\t2\t50\t10\t100\t|20|100\t\t|2|6\t7\n"
              "3\t7\t1\t10\t100\t|0|0\t\t|1\t\n");
        table("LuckyRobberyExchange.txt", "1\t0\t1577\t5\t3\t1\t0\n2\t0\t1577\t8\t1\t2\t0\n3\t0\t1578\t9\t2\t1\t0\n");
        table("MonopolyeventData.txt", "1\t3\t0\t0\t|1|2\t|50|100\n");
        table("Recovery.txt", "1\t\t1\ta\t1\t0\t100\t20\n2\t\t1\ta\t1\t0\t100\t20\n3\t\t1\ta\t90\t0\t100\t20\n");
    }
};

}  // namespace kh::test
