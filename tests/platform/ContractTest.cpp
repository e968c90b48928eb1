// Contracts: a call reaches the owner bound in the live set, and only while
// that set lives; a call with no owner is reported (here, where the world
// collects such calls) and does the least behaviour.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/Contract.h"
#include "platform/ModuleSet.h"

using namespace kh;

namespace {

// The bodies here are the behaviour without an owner: unbound() reports the call by name, and the
// method then gives its least answer. An owner overrides them.
struct Harbour : Contract<Harbour> {
    static constexpr const char* kContractName = "Harbour";
    virtual int berths() {
        unbound("berths");
        return -1;
    }
    virtual void open(int) { unbound("open"); }
};

// An owner is a module, so that a set can hold it, and also implements the contract, so that it
// can be bound.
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
    // The set has ended and the binding with it; nothing has to unbind by hand.
    EXPECT_FALSE(Harbour::bound());
}

TEST(Contract, AnUnboundCallIsReportedAndDoesTheLeastBehaviour) {
    ModuleSet set;
    // The set must hold this collector before the first unbound call, or a development build stops
    // at that call.
    auto& calls = set.add<UnboundCalls>(nullptr);
    EXPECT_EQ(Harbour::get().berths(), -1);
    Harbour::get().open(1);
    EXPECT_EQ(calls.calls(), (std::vector<std::string>{"Harbour.berths", "Harbour.open"}));
}

// A module added before the owner, whose destructor still asks the contract.
int g_berthsSeenAtTeardown = 0;
class HarbourWatcher : public Module<HarbourWatcher> {
public:
    // Records what the contract answers during teardown: 12 would mean the owner was still bound,
    // -1 that the call was unbound. The starting 0 would show that this destructor never ran.
    ~HarbourWatcher() { g_berthsSeenAtTeardown = Harbour::get().berths(); }
};

TEST(Contract, ABindingEndsBeforeItsOwnerIsDestroyed) {
    {
        ModuleSet set;
        // The watcher's call at teardown is unbound, so a collector has to be there to take it.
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
    // The contract is listed before anything is bound. The entry asks for the state at each call,
    // so the same iterator reports true once the owner is bound.
    EXPECT_FALSE(it->bound());
    set.bind<Harbour>(owner);
    EXPECT_TRUE(it->bound());
}

// A contract written as the feature contracts are: each least behaviour
// gives its answer and its arguments.
struct Quay : Contract<Quay> {
    static constexpr const char* kContractName = "Quay";
    // The arguments after the answer become part of the noted call, as in "Quay.cranes(2)".
    virtual int cranes(int kind) { return unbound("cranes", 0, kind); }
    // The type is spelled out because std::nullopt alone does not tell which optional is meant.
    virtual std::optional<int> berthOf(const std::string& ship) { return unbound<std::optional<int>>("berthOf", std::nullopt, ship); }
    virtual std::string harbourMaster() { return unbound<std::string>("harbourMaster", {}); }
    // Missing by design in some worlds: never reported.
    virtual bool tideHigh() { return standIn("tideHigh", false); }
};

TEST(Contract, StandInsNoteTheCallsOfAnUnboundContractAndAnswerWhatTheTestSet) {
    ModuleSet set;
    auto& unbound = set.add<UnboundCalls>(nullptr);
    auto& standIns = set.add<ContractStandIns>();
    std::vector<std::string> heard;
    // Only Quay is stood in for; the callback hears each of its calls as it is made.
    standIns.standIn("Quay", [&heard](const std::string& call) { heard.push_back(call); });

    EXPECT_EQ(Quay::get().cranes(2), 0) << "no answer set: the least behaviour's";
    standIns.answer("Quay.cranes", 5);
    // An answer may be for an operation or for one set of arguments: cranes(3) gives 9, any other
    // kind 5.
    standIns.answer("Quay.cranes(3)", 9);
    EXPECT_EQ(Quay::get().cranes(2), 5);
    EXPECT_EQ(Quay::get().cranes(3), 9) << "an answer for those arguments comes first";
    EXPECT_EQ(Quay::get().berthOf("Kongo"), std::nullopt);
    // A plain int serves for the optional, as the text literal below serves for a std::string.
    standIns.answer("Quay.berthOf", 4);
    EXPECT_EQ(Quay::get().berthOf("Kongo"), 4);
    standIns.answer("Quay.harbourMaster", "Ada");
    EXPECT_EQ(Quay::get().harbourMaster(), "Ada");
    standIns.answer("Quay.tideHigh", true);
    EXPECT_TRUE(Quay::get().tideHigh());
    // With the general answer gone, the least behaviour's 0 is back.
    standIns.forget("Quay.cranes");
    EXPECT_EQ(Quay::get().cranes(2), 0);

    // Calls are noted in order and repeats are kept. Text arguments are quoted, and a call without
    // arguments has no brackets.
    const std::vector<std::string> calls{"Quay.cranes(2)",         "Quay.cranes(2)",        "Quay.cranes(3)",
                                         "Quay.berthOf(\"Kongo\")", "Quay.berthOf(\"Kongo\")", "Quay.harbourMaster",
                                         "Quay.tideHigh",          "Quay.cranes(2)"};
    EXPECT_EQ(standIns.calls(), calls);
    ASSERT_EQ(heard.size(), calls.size());
    EXPECT_EQ(heard.front(), "cranes(2)") << "the stood-in contract's calls, without its name";
    EXPECT_TRUE(unbound.calls().empty()) << "a stood-in call is no wiring fault";

    // A contract they do not stand in for stays the wiring fault.
    EXPECT_EQ(Harbour::get().berths(), -1);
    EXPECT_EQ(unbound.calls(), std::vector<std::string>{"Harbour.berths"});
    // The Harbour call went to the other collector, so this count has not moved.
    EXPECT_EQ(standIns.calls().size(), calls.size());
}

TEST(Contract, AnOwnerThatMayBeMissingIsNeverReported) {
    ModuleSet set;
    auto& unbound = set.add<UnboundCalls>(nullptr);
    // tideHigh() uses standIn() instead of unbound(), so it gives false and leaves nothing in the
    // collector.
    EXPECT_FALSE(Quay::get().tideHigh());
    EXPECT_TRUE(unbound.calls().empty());
}

TEST(ContractDeathTest, AStandInAnswerOfAnotherTypeStopsTheTest) {
    ModuleSet set;
    auto& standIns = set.add<ContractStandIns>();
    standIns.standIn("Quay");
    // The wrong type is accepted here and noticed only when the operation is called. The death
    // test runs that call in a child process, so the test program itself goes on.
    standIns.answer("Quay.harbourMaster", 7);
    EXPECT_DEATH(Quay::get().harbourMaster(), "Quay.harbourMaster is not of the operation's type");
}

TEST(ContractDeathTest, AnUnboundCallWithNoReporterStopsADevelopmentBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "a release build logs the call and goes on";
#else
    // No set exists in this test, so no collector takes the call. The message has no argument
    // because open() does not pass its own on.
    EXPECT_DEATH(Harbour::get().open(2), "call of an unbound contract: Harbour.open");
#endif
}

}  // namespace
