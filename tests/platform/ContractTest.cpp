// Contracts: a call reaches the owner bound in the live set, and only while
// that set lives; a call with no owner is reported (here, where the world
// collects such calls) and does the least behaviour.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/Contract.h"
#include "platform/ModuleSet.h"

using namespace kh;

namespace {

struct Harbour : Contract<Harbour> {
    static constexpr const char* kContractName = "Harbour";
    virtual int berths() {
        unbound("berths");
        return -1;
    }
    virtual void open(int) { unbound("open"); }
};

class HarbourMaster : public Module<HarbourMaster>, public Harbour {
public:
    int berths() override { return 12; }
    void open(int berth) override { opened = berth; }
    int opened = 0;
};

TEST(Contract, ACallReachesTheBoundOwnerWhileItsSetLives) {
    {
        ModuleSet set;
        auto& owner = set.add<HarbourMaster>();
        set.bind<Harbour>(owner);
        EXPECT_TRUE(Harbour::bound());
        EXPECT_EQ(Harbour::get().berths(), 12);
        Harbour::get().open(3);
        EXPECT_EQ(owner.opened, 3);
    }
    EXPECT_FALSE(Harbour::bound());
}

TEST(Contract, AnUnboundCallIsReportedAndDoesTheLeastBehaviour) {
    ModuleSet set;
    auto& calls = set.add<UnboundCalls>(nullptr);
    EXPECT_EQ(Harbour::get().berths(), -1);
    Harbour::get().open(1);
    EXPECT_EQ(calls.calls(), (std::vector<std::string>{"Harbour.berths", "Harbour.open"}));
}

// A module added before the owner, whose destructor still asks the contract.
int g_berthsSeenAtTeardown = 0;
class HarbourWatcher : public Module<HarbourWatcher> {
public:
    ~HarbourWatcher() { g_berthsSeenAtTeardown = Harbour::get().berths(); }
};

TEST(Contract, ABindingEndsBeforeItsOwnerIsDestroyed) {
    {
        ModuleSet set;
        set.add<UnboundCalls>(nullptr);
        set.add<HarbourWatcher>();
        auto& owner = set.add<HarbourMaster>();
        set.bind<Harbour>(owner);
    }
    EXPECT_EQ(g_berthsSeenAtTeardown, -1);
}

TEST(Contract, EveryContractInUseIsListedWithWhetherItIsBound) {
    ModuleSet set;
    auto& owner = set.add<HarbourMaster>();
    const auto& all = contracts();
    auto it = std::find_if(all.begin(), all.end(), [](const ContractEntry& e) { return std::string(e.name) == "Harbour"; });
    ASSERT_NE(it, all.end());
    EXPECT_FALSE(it->bound());
    set.bind<Harbour>(owner);
    EXPECT_TRUE(it->bound());
}

TEST(ContractDeathTest, AnUnboundCallWithNoReporterStopsADevelopmentBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "a release build logs the call and goes on";
#else
    EXPECT_DEATH(Harbour::get().open(2), "call of an unbound contract: Harbour.open");
#endif
}

}  // namespace
