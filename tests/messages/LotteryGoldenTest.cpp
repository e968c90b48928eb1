// Golden wire bytes of the lottery messages whose layout is irregular: skipped
// field numbers, twin messages that place the same fields under different
// numbers, an explicit default other than the type's, and required fields.
#include "WireTestSupport.h"
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "lottery.pb.h"

namespace {

using namespace kh::test;

using google::protobuf::Message;

class LotteryGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(LotteryGolden, EncodesToTheGoldenBytes) {
  auto msg = GetParam().build();
  std::string bytes;
  ASSERT_TRUE(msg->SerializePartialToString(&bytes));
  EXPECT_EQ(hex(bytes), GetParam().bytes);
}

TEST_P(LotteryGolden, DecodesTheGoldenBytesBack) {
  auto expected = GetParam().build();
  std::unique_ptr<Message> parsed(expected->New());
  ASSERT_TRUE(parsed->ParsePartialFromString(unhex(GetParam().bytes)));
  EXPECT_EQ(parsed->SerializePartialAsString(), expected->SerializePartialAsString());
}

const GoldenCase kLotteryCases[] = {
    // No field 4: cangetfinal is 5 and hasgetfinal 6; false values still travel.
    {"LoginPokerOpenSkipsFieldFour",
     [] {
       auto m = std::make_unique<kh::msg::DseLoginPokerOpen>();
       m->add_nums(3);
       m->set_today(2);
       m->set_todayhaspoker(true);
       m->set_cangetfinal(true);
       m->set_hasgetfinal(false);
       return m;
     },
     "08 03 10 02 18 01 28 01 30 00"},
    // No field 3: reallist is field 4.
    {"GoddessForChargeSkipsFieldThree",
     [] {
       auto m = std::make_unique<kh::msg::DseLuckyGoddessForCharge>();
       m->set_res(0);
       m->mutable_droplist();
       m->mutable_reallist();
       return m;
     },
     "08 00 12 00 22 00"},
    // The paid draw reply puts reallist at 2, type at 3 and droplist at 4.
    {"GoddnessForChargeOrder",
     [] {
       auto m = std::make_unique<kh::msg::DseLuckyGoddnessForCharge>();
       m->set_result(0);
       m->mutable_reallist();
       m->set_type(1);
       m->mutable_droplist();
       return m;
     },
     "08 00 12 00 18 01 22 00"},
    // The free draw reply puts droplist at 2 and reallist at 3.
    {"GoddessForFreeOrder",
     [] {
       auto m = std::make_unique<kh::msg::DseLuckyGoddessForFree>();
       m->set_res(0);
       m->mutable_droplist();
       m->mutable_reallist();
       return m;
     },
     "08 00 12 00 1a 00"},
    // The gold agent's info begins with ordernum, pushing point and lasttime to 2 and 3 ...
    {"GoldAgentInfoStartsWithOrders",
     [] {
       auto m = std::make_unique<kh::msg::DseGoldAgentInfo>();
       m->set_ordernum(1);
       m->set_point(2);
       m->set_lasttime(3);
       return m;
     },
     "08 01 10 02 18 03"},
    // ... where the gold leader's has point at 1 and its result code at 4.
    {"GoldLeaderInfoResultIsFieldFour",
     [] {
       auto m = std::make_unique<kh::msg::DseGoldLeaderInfo>();
       m->set_point(2);
       m->set_sucess(0);
       return m;
     },
     "08 02 20 00"},
};

INSTANTIATE_TEST_SUITE_P(Lottery, LotteryGolden, ::testing::ValuesIn(kLotteryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LotteryDefaults, LoginPokerTodayReadsOneWhileAbsent) {
  kh::msg::DseLoginPokerOpen m;
  ASSERT_TRUE(m.ParsePartialFromString(unhex("08 05")));
  EXPECT_FALSE(m.has_today());
  EXPECT_EQ(m.today(), 1);
  EXPECT_FALSE(m.todayhaspoker());
  m.set_today(0);
  EXPECT_EQ(hex(m.SerializePartialAsString()), "08 05 10 00");
  m.Clear();
  EXPECT_EQ(m.today(), 1);
}

// Each required field: a fresh object is not initialised, and once the field is
// set to 0 it is written to the wire as field 1 with value 0.
struct RequiredCase {
  const char* name;
  std::function<std::unique_ptr<Message>()> fresh;
  std::function<void(Message&)> fill;
};

class LotteryRequired : public ::testing::TestWithParam<RequiredCase> {};

TEST_P(LotteryRequired, FieldIsNeededAndWrittenAtZero) {
  auto msg = GetParam().fresh();
  EXPECT_FALSE(msg->IsInitialized());
  GetParam().fill(*msg);
  EXPECT_TRUE(msg->IsInitialized());
  EXPECT_EQ(hex(msg->SerializePartialAsString()), "08 00");
}

template <class T, class F>
RequiredCase required(const char* name, F set) {
  return {name, [] { return std::make_unique<T>(); },
          [set](Message& m) { set(static_cast<T&>(m)); }};
}

const RequiredCase kRequired[] = {
    required<kh::msg::DceGhostShip>("DceGhostShip", [](auto& m) { m.set_id(0); }),
    required<kh::msg::DseGhostShip>("DseGhostShip", [](auto& m) { m.set_res(0); }),
    required<kh::msg::DseGhostShipData>("DseGhostShipData",
                                        [](auto& m) { m.set_costfreetimes(0); }),
    required<kh::msg::DceGoddessReward>("DceGoddessReward", [](auto& m) { m.set_index(0); }),
    required<kh::msg::DseLuckyGoddess>("DseLuckyGoddess", [](auto& m) { m.set_res(0); }),
    required<kh::msg::DceLuckyWheelActivity>("DceLuckyWheelActivity",
                                             [](auto& m) { m.set_type(0); }),
    required<kh::msg::DseLuckyWheelActivity>("DseLuckyWheelActivity",
                                             [](auto& m) { m.set_res(0); }),
};

INSTANTIATE_TEST_SUITE_P(Lottery, LotteryRequired, ::testing::ValuesIn(kRequired),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
