// The registries hubs read: records by key replace each other, records with
// an order list by it whatever order the features added them in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ports/Records.h"
#include "platform/ModuleSet.h"

using namespace kh;

namespace {

struct Keyed {
    int key = 0;
    std::string what;
};
struct Ordered {
    int order = 0;
    std::string what;
};
// Carries both a key and an order, so one registry has to replace by the first and sort by the
// second.
struct KeyedAndOrdered {
    std::string key;
    int order = 0;
};

TEST(Records, AKeyHoldsOneRecordAndTheLaterWins) {
    ModuleSet set;
    auto& r = set.add<ports::Records<Keyed>>();
    r.add({3, "first"});
    r.add({4, "other"});
    r.add({3, "second"});
    ASSERT_EQ(r.size(), 2u);
    ASSERT_NE(r.find(3), nullptr);
    EXPECT_EQ(r.find(3)->what, "second");
    EXPECT_EQ(r.find(5), nullptr);
}

TEST(Records, OrderedRecordsListByOrderThenByArrival) {
    ModuleSet set;
    auto& r = set.add<ports::Records<Ordered>>();
    r.add({20, "b"});
    r.add({10, "a"});
    // Equal orders keep their arrival: "c" lands behind "b", both at 20, while the 5 added last
    // goes to the front.
    r.add({20, "c"});
    r.add({5, "first"});
    std::vector<std::string> seen;
    // Read through the free function instead of r, so this also checks that it reaches the
    // registry the set holds.
    for (const auto& x : ports::records<Ordered>().all()) seen.push_back(x.what);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "a", "b", "c"}));
}

TEST(Records, AReplacedRecordTakesItsNewPlaceInTheOrder) {
    ModuleSet set;
    auto& r = set.add<ports::Records<KeyedAndOrdered>>();
    r.add({"x", 1});
    r.add({"y", 2});
    // Same key, new order: x stood before y with 1 < 2 and now belongs after it with 3 > 2.
    // Overwriting the record in its old slot would keep the size at 2 but leave x first.
    r.add({"x", 3});
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r.all()[0].key, "y");
    EXPECT_EQ(r.all()[1].key, "x");
    EXPECT_EQ(r.find(std::string("x"))->order, 3);
}

}  // namespace
