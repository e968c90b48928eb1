// Exact wire bytes of the bag, shop and reward messages whose encoding is not
// the plain one: skipped field numbers, and required fields that go on the wire
// even when they hold their default.
#include "WireTestSupport.h"
#include "bag.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace kh::test;

// Builds messages through small factories and compares their serialized form with hand-written
// hex. The make helper creates a concrete message, lets a callback set fields through the real
// type, then returns it as a base pointer, so one table can hold builders for unrelated types. The
// first test runs the table through encode, decode and encode again; the second takes the
// required-field types and confirms that they are incomplete before being filled.
template <typename M>
std::unique_ptr<google::protobuf::Message> make(const std::function<void(M&)>& fill) {
    auto m = std::make_unique<M>();
    fill(*m);
    return m;
}

const GoldenCase kBagCases[] = {
    // Declared in positions 1 to 4 but numbered 1, 3, 4 and 5.
    {"RechargeLoginDayInfo skips number 2",
     [] {
         // A tag byte is the field number times 8 plus the wire type, so 18 is number 3 (24), 20
         // is number 4 and 28 is number 5, all varints. The lists go out unpacked, a tag before
         // the element; a packed list would start with 1a and a length.
         return make<kh::msg::RechargeLoginDayInfo>([](auto& m) {
             m.set_day(1);
             m.add_buy_list(7);
             m.add_reward_list(8);
             m.set_got_login_reward(true);
         });
     },
     "08 01 18 07 20 08 28 01"},
    // Required keys and results are written when they are 0.
    {"DceConsumeExchange required id 0",
     [] { return make<kh::msg::DceConsumeExchange>([](auto& m) { m.set_id(0); }); }, "08 00"},
    {"DseConsumeExchange required res 0",
     [] { return make<kh::msg::DseConsumeExchange>([](auto& m) { m.set_res(0); }); }, "08 00"},
    {"DceActivity required id 0",
     [] { return make<kh::msg::DceActivity>([](auto& m) { m.set_id(0); }); }, "08 00"},
    {"DseActivity required res and id 0",
     [] {
         return make<kh::msg::DseActivity>([](auto& m) {
             m.set_res(0);
             m.set_id(0);
         });
     },
     "08 00 10 00"},
    {"DceSevenDaysExchange required id 0",
     [] { return make<kh::msg::DceSevenDaysExchange>([](auto& m) { m.set_id(0); }); }, "08 00"},
    {"DseSevenDaysExchange required res 0",
     [] { return make<kh::msg::DseSevenDaysExchange>([](auto& m) { m.set_res(0); }); }, "08 00"},
    {"SevenDaysExchangeUnit required id 0",
     [] { return make<kh::msg::SevenDaysExchangeUnit>([](auto& m) { m.set_id(0); }); }, "08 00"},
    // An empty request is zero bytes.
    {"DcePropList is empty", [] { return std::make_unique<kh::msg::DcePropList>(); }, ""},
};

TEST(BagGolden, EncodesExactly) {
    for (const auto& c : kBagCases) {
        SCOPED_TRACE(c.name);
        auto m = c.build();
        std::string out;
        // The partial call does not check required fields, so a builder that forgets one fails at
        // IsInitialized below.
        ASSERT_TRUE(m->SerializePartialToString(&out));
        EXPECT_EQ(hex(out), c.bytes);
        EXPECT_TRUE(m->IsInitialized());

        // New returns an empty object of the same concrete type, owned by the caller, hence the
        // immediate wrapping.
        auto back = std::unique_ptr<google::protobuf::Message>(m->New());
        ASSERT_TRUE(back->ParsePartialFromString(out));
        std::string again;
        ASSERT_TRUE(back->SerializePartialToString(&again));
        EXPECT_EQ(again, out);
    }
}

TEST(BagGolden, RequiredFieldsMakeAnEmptyMessageIncomplete) {
    const std::unique_ptr<google::protobuf::Message> incomplete[] = {
        std::make_unique<kh::msg::DceConsumeExchange>(), std::make_unique<kh::msg::DseConsumeExchange>(),
        std::make_unique<kh::msg::DceActivity>(),        std::make_unique<kh::msg::DseActivity>(),
        std::make_unique<kh::msg::DceSevenDaysExchange>(), std::make_unique<kh::msg::DseSevenDaysExchange>(),
        std::make_unique<kh::msg::SevenDaysExchangeUnit>(),
    };
    for (const auto& m : incomplete) {
        SCOPED_TRACE(m->GetTypeName());
        EXPECT_FALSE(m->IsInitialized());
    }
    // DseActivity has two required fields, so setting res alone is not enough.
    kh::msg::DseActivity half;
    half.set_res(0);
    EXPECT_FALSE(half.IsInitialized());
}

}  // namespace
