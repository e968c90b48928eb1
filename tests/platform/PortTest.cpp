#include "platform/Port.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct Ports : kh::Module<Ports> {
    kh::Port<void(int)> open{"Panel.open"};
    // 7 is the answer until an owner binds the port.
    kh::Port<int(int, bool)> count{"Owner.count", 7};
    kh::Port<std::string()> title{"Owner.title", [] { return std::string("least"); }};
};

// Marks a port with + when an owner has bound it and - otherwise, in the order the set lists them.
std::vector<std::string> names(const kh::ModuleSet& set) {
    std::vector<std::string> out;
    for (const auto* p : set.ports()) out.push_back(p->name() + (p->bound() ? "+" : "-"));
    return out;
}

TEST(Port, LeastBehaviourUntilTheOwnerBindsAndTheBindingWins) {
    kh::ModuleSet set;
    auto& p = set.add<Ports>();
    EXPECT_EQ(p.count(1, true), 7);
    EXPECT_EQ(p.title(), "least");
    p.open(3);  // nothing happens

    int opened = 0;
    p.open.bind([&](int n) { opened = n; });
    p.count.bind([](int n, bool twice) { return twice ? 2 * n : n; });
    p.title.bind([] { return std::string("owner"); });
    p.open(5);
    EXPECT_EQ(opened, 5);
    EXPECT_EQ(p.count(4, true), 8);
    EXPECT_EQ(p.title(), "owner");
    // A later stand-in does not hide the owner's binding.
    p.title.standIn([] { return std::string("other"); });
    EXPECT_EQ(p.title(), "owner");
    p.title.unbind();
    EXPECT_EQ(p.title(), "other");
}

TEST(Port, TheSetListsItsPortsAndWhetherAnOwnerBoundThem) {
    kh::ModuleSet set;
    auto& p = set.add<Ports>();
    p.count.bind([](int, bool) { return 0; });
    // A stand-in is not a binding.
    p.open.standIn([](int) {});
    EXPECT_EQ(names(set), (std::vector<std::string>{"Panel.open-", "Owner.count+", "Owner.title-"}));
    {
        kh::Port<void()> scoped{"Scoped.run"};
        EXPECT_EQ(set.ports().size(), 4u);
    }
    EXPECT_EQ(set.ports().size(), 3u);
}

TEST(Port, APortMadeWithoutASetOrOutlivingItIsListedNowhere) {
    // Built before the set below exists, so it never joins a list.
    auto loose = std::make_unique<kh::Port<void()>>("Loose.run");
    std::unique_ptr<kh::Port<void()>> outliving;
    {
        kh::ModuleSet set;
        EXPECT_TRUE(set.ports().empty());
        outliving = std::make_unique<kh::Port<void()>>("Outliving.run");
        EXPECT_EQ(set.ports().size(), 1u);
    }
    (*outliving)();  // still callable, and its destruction touches no dead set
    outliving.reset();
    kh::ModuleSet next;
    EXPECT_TRUE(next.ports().empty());
}

TEST(Port, CallsAreNotedWithTheirArgumentsWhenATestRecordsThem) {
    kh::ModuleSet set;
    auto& calls = set.add<kh::PortCalls>();
    auto& p = set.add<Ports>();
    // Not a member of a module, yet its calls are noted too.
    kh::Port<void(const std::string&, std::vector<int>, double)> show{"Screen.show"};
    p.open(2);
    p.count(1, false);
    p.title();
    show("a", {1, 2}, 0.5);
    // Text is quoted, a vector shows only its element count, so {1, 2} becomes [2], and a call
    // without arguments has no parentheses.
    EXPECT_EQ(calls.calls(), (std::vector<std::string>{"Panel.open(2)", "Owner.count(1, false)", "Owner.title",
                                                       "Screen.show(\"a\", [2], 0.500000)"}));
    EXPECT_EQ(calls.count("Panel.open"), 1);
    EXPECT_TRUE(calls.has("Owner.title"));
    // The whole name has to match; a prefix of "Panel.open" does not count.
    EXPECT_FALSE(calls.has("Panel"));
}

}  // namespace
