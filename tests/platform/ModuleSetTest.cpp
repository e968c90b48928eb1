/*
 * Checks the lifetime of modules held by a ModuleSet: First and Second write to a shared trace as
 * they are built and destroyed, and the tests compare that trace or the state reached through
 * instance() and find().
 */
#include "platform/ModuleSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Points at a local of the running test, set before a module is built. That local is declared
// ahead of the set, so it is still alive when the module destructors write to it.
std::vector<std::string>* g_trace = nullptr;

struct First : kh::Module<First> {
    First() { g_trace->push_back("+First"); }
    ~First() { g_trace->push_back("-First"); }
    int value = 1;
};

struct Second : kh::Module<Second> {
    // Reads First while being built, so First must already be in the set; its value 1 ends up in
    // the trace.
    Second() { g_trace->push_back("+Second:" + std::to_string(First::instance().value)); }
    ~Second() { g_trace->push_back("-Second"); }
};

TEST(ModuleSet, BuildsInOrderAndDestroysInReverse) {
    std::vector<std::string> trace;
    g_trace = &trace;
    {
        kh::ModuleSet set;
        EXPECT_EQ(kh::ModuleSet::current(), &set);
        set.add<First>();
        set.add<Second>();
        EXPECT_NE(Second::find(), nullptr);
    }
    EXPECT_EQ(First::find(), nullptr);
    EXPECT_EQ(kh::ModuleSet::current(), nullptr);
    EXPECT_EQ(trace, (std::vector<std::string>{"+First", "+Second:1", "-Second", "-First"}));
}

TEST(ModuleSet, AddingAModuleTwiceKeepsTheFirst) {
    std::vector<std::string> trace;
    g_trace = &trace;
    kh::ModuleSet set;
    First& a = set.add<First>();
    a.value = 7;
    First& b = set.add<First>();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(First::instance().value, 7);
    EXPECT_EQ(set.size(), 1u);
}

TEST(ModuleSet, AFreshSetHasFreshState) {
    std::vector<std::string> trace;
    g_trace = &trace;
    {
        kh::ModuleSet set;
        set.add<First>().value = 42;
    }
    kh::ModuleSet again;
    EXPECT_EQ(again.add<First>().value, 1);
}

}  // namespace
