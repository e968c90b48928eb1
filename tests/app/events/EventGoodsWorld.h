#pragma once
// The world of the goods-area event tests: the area worlds' shared boot with
// the key-value store and the production adders of the event catalogue and
// the goods events. Small tables are given in memory; the catalogue's models of
// the goods entries are stand-ins a test switches on or off.

#include <map>
#include <memory>
#include <string>

#include "EventActivities.h"
#include "SwitchAreaWorld.h"
#include "app/events/ActivityFDJJHSystem.h"
#include "app/events/ActivityHJTGSystem.h"
#include "app/events/ActivityPowerContestSystem.h"
#include "ActivityEntryTaps.h"
#include "app/events/EventModules.h"
#include "app/events/JZZBSystem.h"
#include "app/events/screens/GoodsScreens.h"

namespace kh::test {

// A catalogue model whose online state the test sets.
class GoodsTestModel final : public SwitchModel {
public:
    bool isOnline() const override { return on; }
    void online(bool) override {}
    void offline(bool) override {}
    bool on = true;
};

class EventGoodsWorld : public SwitchAreaWorld {
public:
    explicit EventGoodsWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : SwitchAreaWorld(std::move(backend), options()) {
        defaultTables(files);
        for (int id : {69, 77, 98, 114, 121, 122}) {
            auto m = std::make_shared<GoodsTestModel>();
            models[id] = m;
            ModelManager::instance().registerModel(id, m);
        }
    }

    // The switch rows with their para (open over the whole clock).
    void switches(const std::map<int, std::string>& paras) {
        msg::DseFuncSwich m;
        for (const auto& [id, para] : paras) addSwitchRow(m, id, 0, 2147483647, para);
        ModelManager::instance().updateOnline(&m);
    }

    std::map<int, std::shared_ptr<GoodsTestModel>> models;

private:
    // The tables every goods test reads, in memory (read at their first use).
    static std::map<std::string, std::string>& defaultTables(std::map<std::string, std::string>& f) {
        const auto put = [&f](const std::string& name, const std::string& rows) { f["config/" + name] = "h\nh\n" + rows; };
        put("MilitarygoodsRecharge.txt", "1\t100\t501\n2\t300\t502\n");
        put("MilitarygoodsChallenge.txt", "1\t1\t5\t511\t1\tWin 5 battles\n2\t1\t9\t512\t1\tWin 9 battles\n");
        put("MilitarygoodsSale.txt", "1\t521\t50\t5\t1\t3\t0\tCrate\n2\t522\t80\t5\t1\t3\t0\tChest\n");
        put("MilitarygoodsExchange.txt", "1\t1\t1004\t2\tFuel\t9001\t1\t9002\t1\t10\n");
        put("MilitarygoodsSwitch.txt",
            "1\tjzzb_entry.png\tjzzb_entry_light.png\tt\ttab.png\ttab_light.png\tbg\tband\tSpring goods\tRecharge\t"
            "Challenge\tSale\tExchange\t9001\t9002\n");
        put("JPMilitarygoodsCost.txt", "1\t200\t601\n");
        put("JPMilitarygoodsChallenge.txt", "1\t1\t3\t611\t1\tRiraru task\n");
        put("JPMilitarygoodsExchange.txt", "1\t1\t1010\t1\tGear\t9003\t2\t9004\t2\t5\n");
        put("PowerRacePowerReward.txt", "1000\t701\n3000\t702\n");
        put("PowerRaceRankReward.txt", "1\t711\n");
        put("urgentRecruitChallenge.txt", "1\t1\t1\t801\tA\n2\t1\t2\t802\tB\n3\t1\t3\t803\tC\n4\t1\t4\t804\tD\n");
        put("urgentDispatchChallenge.txt", "1\t1\t1\t811\tA\n2\t1\t2\t812\tB\n3\t1\t3\t813\tC\n4\t1\t4\t814\tD\n");
        put("seaShop.txt", "1\t11\tPack one\t901\t1\t2\t10\n2\t12\tPack two\t902\t2\t3\t20\n");
        put("seashopscore.txt", "1\t911\t30\t-1\n2\t912\t50\t2\n");
        return f;
    }
    static FeatureWorldOptions options() {
        auto o = areaOptions(CanUse::No, families::events(), [](ModuleSet& set) {
            EventActivities::bindTo(set);
            addEventModules(set);  // every area, as the client adds them
        });
        o.bindTables = false;
        o.storeAndBridge = true;
        o.shippedTexts = true;
        return o;
    }
};

}  // namespace kh::test
