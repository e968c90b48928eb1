#pragma once
// The world of the cross-server contests' tests: the shared feature world
// (engine, kit, models, the reply table of the production families, a
// Transport without a socket) with the scene system, this area's modules of
// the production adder, the shipped texts, and the contest tables given by each test
// (robGoldBaseData, GlobalArenaBaseData, GlobalArenaStep, rankBaseData). answer() runs
// the devserver's rule for the request last sent on this world's account
// state and delivers its replies, as the server sends them.

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "ContestTap.h"
#include "SceneNeedsFake.h"
#include "ShippedCaptions.h"
#include "BattleFake.h"
#include "FeatureWorld.h"
#include "GameServer.h"
#include "Rules.h"
#include "StateKit.h"
#include "app/contests/ContestModules.h"
#include "app/contests/GlobalAreanSystem.h"
#include "app/contests/WorldBattleSystem.h"
#include "app/base/ScreenRows.h"
#include "app/kit/BasePanel.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {

inline constexpr long long kContestDay = 86400;
inline constexpr long long kWbListNow = 1767000000;

template <class M>
M contestMessage(const std::string& text) {
    M m;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &m)) << text;
    return m;
}

// The global arena's settings row: switch, level, begin day, weekdays and end time.
inline std::string globalArenaRow(int enable, int reqLevel, int beginDay, int startDay, int endDay, const std::string& endTime) {
    return "1\t" + std::to_string(enable) + "\t" + std::to_string(reqLevel) + "\t" + std::to_string(beginDay) + "\t" +
           std::to_string(startDay) + "\ta\t" + std::to_string(endDay) + "\t" + endTime +
           "\ta\ta\ta\ta\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\n";
}

// Asks for the other tables as shipped: for the cross-server list, which
// lists every contest.
struct EveryContest {};

class CrossServerTestWorld : public FeatureWorld {
public:
    explicit CrossServerTestWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : FeatureWorld(std::move(backend), options(false)) {
        init();
    }
    explicit CrossServerTestWorld(EveryContest) : FeatureWorld(std::make_unique<engine::HeadlessBackend>(), options(true)) {
        init();
    }

    void init() {
        state = devserver::standardWorld()["state"];
        // The contest tables as the sample data has them, until a test says otherwise.
        table("robGoldBaseData.txt", globalArenaRow(1, 30, 3, 1, 0, "|22|0"));
        table("GlobalArenaBaseData.txt", "1\t80\t|12|0\t5\t180\t60\t14\t1\t20000\t50\t100\t0\t0\t0\t1\t3\t3\t64\n");
        table("GlobalArenaStep.txt", kSteps);
        // The rush-hour ladder from level 30, its first season long begun.
        table("rankBaseData.txt", "1\t1\t30\t1\t|10|0\t1700000000\t26\t3\t|22|0\t20\t10\t5\ta\t3\t1\t5\t3\t1\t1\t1\t1\t1\n");
        clearSent();
    }

    // Thirteen phases over seven contest days: the sign-up on day 1, the audition on days 2 to 4
    // (the first cheering between phases 5 and 6), the playoffs on days 5 to 7.
    static constexpr const char* kSteps =
        "1\ts\t|1\t|10|0\t1\n2\ts\t|2\t|12|0\t1\n3\ts\t|2\t|20|0\t1\n4\ts\t|3\t|12|0\t1\n5\ts\t|3\t|20|0\t1\n"
        "6\ts\t|4\t|12|0\t1\n7\ts\t|4\t|20|0\t1\n8\ts\t|5\t|12|0\t1\n9\ts\t|5\t|20|0\t1\n10\ts\t|6\t|12|0\t1\n"
        "11\ts\t|6\t|20|0\t1\n12\ts\t|7\t|12|0\t1\n13\ts\t|7\t|20|0\t1\n";

    GlobalAreanSystem& arena() { return GlobalAreanSystem::instance(); }
    WorldBattleSystem& world() { return WorldBattleSystem::instance(); }

    using FeatureWorld::deliver;
    template <class M>
    void deliver(const std::string& text) {
        deliver(contestMessage<M>(text));
    }
    bool waiting() const { return LoadingFrame::instance().shown() != LoadingFrame::Kind::None; }
    // The toasts since the last clearToasts.
    std::vector<std::string> newToasts() const { return toastsSince(toastsFrom_); }
    void clearToasts() { toastsFrom_ = toastMark(); }

    // Runs the devserver's rule for the request as it was last sent and delivers its replies
    // (those `take` accepts, when given).
    template <class Request>
    void answer(const std::function<bool(const google::protobuf::Message&)>& take = nullptr) {
        const std::string name = Request::descriptor()->name();
        const auto* rule = devserver::world::standardRules()->find(name);
        ASSERT_NE(rule, nullptr) << name;
        devserver::world::Exchange ex(last<Request>(), state, "30001", 1767000000);
        (*rule)(ex);
        for (const auto& out : ex.out()) {
            if (take && !take(*out.message)) continue;
            std::string body;
            out.message->SerializePartialToString(&body);
            ASSERT_TRUE(transport->receiveBytes(
                frames::incomingFrame(map->IdOf(out.message->GetDescriptor()).value_or(0), body)));
        }
    }

    // A tap at the button's centre through the engine's touch input; false when no button took it.
    bool tap(engine::Node* node) { return contestTap(*engine, node); }
    // The node at a "/"-separated path of names below a screen, rows added by code included.
    static engine::Node* nodeAt(const BasePanel& p, const std::string& path) {
        engine::Node* n = p.layout.get();
        std::size_t start = 0;
        while (n != nullptr) {
            const auto slash = path.find('/', start);
            n = n->getChildByName(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return n;
    }
    static std::string labelOf(const BasePanel& p, const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(nodeAt(p, path));
        return l ? l->getString() : "<none>";
    }

    // The node at `path` in the shown row `index` (from 1) of a screen's scroll list.
    template <class Screen>
    static engine::Node* rowAt(const Screen& p, int index, const std::string& path) {
        return screen::rowNode(p.rowList(), index, path);
    }
    template <class Screen>
    static std::string rowLabel(const Screen& p, int index, const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(rowAt(p, index, path));
        return l ? l->getString() : "<none>";
    }

    nlohmann::json state;

private:
    static FeatureWorldOptions options(bool everyContest) {
        FeatureWorldOptions o;
        o.families = families::contests();
        o.shippedTables = everyContest;
        o.storeAndBridge = true;
        o.uid = "30001";
        // The scene system comes before every feature, as the client adds it.
        o.afterIODefines = [](ModuleSet& set) { kh::test::addFeatureScenes(set); };
        // Every contest's adder, as the client adds them together.
        o.features = [](ModuleSet& set) {
            addArenaModules(set);
            addCrossServerModules(set);
            addChampionshipModules(set);
            BattleFake::bindIn(set);  // the fights are the battle's
            kh::test::loadShippedCaptions();
            std::ifstream texts(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/localText.txt");
            for (std::string line; std::getline(texts, line);)
                if (const auto tab = line.find('\t'); tab != std::string::npos)
                    Config_LocaleText::instance().data.set(line.substr(0, tab), line.substr(tab + 1));
        };
        return o;
    }
    std::size_t toastsFrom_ = 0;
};

}  // namespace kh::test
