// Exact wire bytes of the chat and guild messages whose encoding is not the
// plain one: the chat reply that has no field 1, and the guild requests and
// replies whose key or result is required and so goes on the wire even at 0.
#include "WireTestSupport.h"
#include "social.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace kh::test;

template <typename M>
std::unique_ptr<google::protobuf::Message> make(const std::function<void(M&)>& fill) {
    auto m = std::make_unique<M>();
    fill(*m);
    return m;
}

template <typename M>
GoldenCase requiredUid(const char* name) {
    return {name, [] { return make<M>([](auto& m) { m.set_uid(""); }); }, "0a 00"};
}

template <typename M>
GoldenCase requiredRes(const char* name) {
    return {name, [] { return make<M>([](auto& m) { m.set_res(0); }); }, "08 00"};
}

const GoldenCase kSocialCases[] = {
    {"DseChat is numbered 2 and 3",
     [] {
         return make<kh::msg::DseChat>([](auto& m) {
             m.set_res(0);
             m.set_chattimes(5);
         });
     },
     "10 00 18 05", false},
    requiredUid<kh::msg::DceGuildSetDeputy>("DceGuildSetDeputy"),
    requiredUid<kh::msg::DceGuildFireDeputy>("DceGuildFireDeputy"),
    requiredUid<kh::msg::DceGuildDemise>("DceGuildDemise"),
    requiredUid<kh::msg::DceGuildExpel>("DceGuildExpel"),
    {"DceGuildSetMedal", [] { return make<kh::msg::DceGuildSetMedal>([](auto& m) { m.set_id(0); }); }, "08 00"},
    requiredRes<kh::msg::DseGuildSetDeputy>("DseGuildSetDeputy"),
    requiredRes<kh::msg::DseGuildFireDeputy>("DseGuildFireDeputy"),
    requiredRes<kh::msg::DseGuildDemise>("DseGuildDemise"),
    requiredRes<kh::msg::DseGuildExpel>("DseGuildExpel"),
    requiredRes<kh::msg::DseGuildQuit>("DseGuildQuit"),
    requiredRes<kh::msg::DseGuildDismiss>("DseGuildDismiss"),
    requiredRes<kh::msg::DseGuildDismissCancel>("DseGuildDismissCancel"),
    requiredRes<kh::msg::DseGuildSetMedal>("DseGuildSetMedal"),
};

TEST(SocialGolden, EncodesExactly) {
    for (const auto& c : kSocialCases) {
        SCOPED_TRACE(c.name);
        auto m = c.build();
        std::string out;
        ASSERT_TRUE(m->SerializePartialToString(&out));
        EXPECT_EQ(hex(out), c.bytes);
        EXPECT_TRUE(m->IsInitialized());
        m->Clear();
        EXPECT_EQ(m->IsInitialized(), !c.required);
    }
}

TEST(SocialGolden, ChatReplyReadsNumbersTwoAndThreeInAnyOrder) {
    kh::msg::DseChat chat;
    ASSERT_TRUE(chat.ParsePartialFromString(std::string("\x18\x07\x10\x04", 4)));
    EXPECT_EQ(chat.res(), 4);
    EXPECT_EQ(chat.chattimes(), 7);

    // A field 1 on the wire belongs to no field of the reply.
    ASSERT_TRUE(chat.ParsePartialFromString(std::string("\x08\x09", 2)));
    EXPECT_FALSE(chat.has_res());
    EXPECT_FALSE(chat.has_chattimes());
}

}  // namespace
