// Byte forms of the connection and the frame cutter.
#include "app/connection/Frames.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include <google/protobuf/descriptor.h>

#include "MessageIds.h"
#include "FreshProcess.h"
#include "MessageTable.h"
#include "app/connection/Transport.h"
#include "app/protocol/ProtocolMgr.h"
#include "login.pb.h"
#include "social.pb.h"

using namespace kh;

// The auth line is a two-byte big-endian length, then "a,", the uid, a comma and the secret. The
// length covers the text and not its own two bytes: "a,10001,abc" is 11 characters, hence 00 0b.
TEST(Frames, GatewayHeaderAndAuthLineBytes) {
    EXPECT_EQ(frames::gatewayHeader("game.example", 443), "tgw_17_forward\r\nHost: game.example:443\r\n\r\n");
    struct Case {
        // The expected bytes hold a leading NUL, so the length prefix is built with an explicit
        // size of 2; from a plain literal the string would end before its first byte.
        std::string uid, secret, bytes;
    } cases[] = {
        {"10001", "abc", std::string("\x00\x0b", 2) + "a,10001,abc"},
        {"7", "", std::string("\x00\x04", 2) + "a,7,"},  // the comma stays with an empty secret
        {"", "", std::string("\x00\x03", 2) + "a,,"},
    };
    for (const auto& c : cases) EXPECT_EQ(frames::authLine(c.uid, c.secret), c.bytes) << c.uid;
    // 70000 characters cannot be counted in two bytes, so no line comes back at all instead of one
    // whose length has wrapped.
    std::string big(70000, 'x');
    EXPECT_FALSE(frames::authLine("1", big).has_value());
    // The longest line that fits: "a,," takes 3 bytes, so a uid of 0xFFFF - 3 fills the text to
    // exactly 0xFFFF, and the prefix adds 2 more.
    EXPECT_EQ(frames::authLine(std::string(0xFFFF - 3, 'u'), "")->size(), 2u + 0xFFFF);
}

// An outgoing frame is a two-byte length, the two-byte id, the four bytes 00 00 00 01 and the
// payload. The length leaves out its own two bytes: an empty payload gives 2 + 4 = 6, a payload of
// two bytes gives 8. Id 3001 is 0b b9, high byte first.
TEST(Frames, OutgoingFrameBytesAndLengthLimit) {
    EXPECT_EQ(frames::outgoingFrame(3001, ""), std::string("\x00\x06\x0b\xb9\x00\x00\x00\x01", 8));
    EXPECT_EQ(frames::outgoingFrame(0x1234, "\x08\x0f"), std::string("\x00\x08\x12\x34\x00\x00\x00\x01\x08\x0f", 10));
    // At the largest payload the length field reads exactly 0xFFFF, which puts the limit at 0xFFFF
    // - 6 = 65529 bytes. One byte more is refused with an empty result, not truncated.
    EXPECT_EQ(frames::outgoingFrame(1, std::string(frames::kMaxOutgoingPayload, 'p'))->size(), 0xFFFFu + 2);
    EXPECT_FALSE(frames::outgoingFrame(1, std::string(frames::kMaxOutgoingPayload + 1, 'p')).has_value());
}

namespace {

struct Cut {
    int id, index;
    // A copy of the frame's body, so that what was collected does not depend on the cutter's
    // buffer once more bytes are appended.
    std::string body;
    bool operator==(const Cut&) const = default;
};

// Feeds `stream` in pieces of the given sizes (cycled) and collects every frame.
std::vector<Cut> cutInPieces(const std::string& stream, const std::vector<std::size_t>& sizes) {
    // One cutter lives through the whole stream, since a frame may begin in one piece and end in a
    // later one. `sizes` must not be empty, and its sizes must be above zero or the loop makes no
    // headway.
    frames::FrameCutter cutter;
    std::vector<Cut> out;
    std::size_t at = 0, k = 0;
    while (at < stream.size()) {
        // The sizes are used in turn and the last piece is cut to what remains: a stream of 20
        // bytes with sizes 3, 5, 11 is fed as 3, 5, 11, 1.
        std::size_t n = std::min(sizes[k++ % sizes.size()], stream.size() - at);
        cutter.append(std::string_view(stream).substr(at, n));
        at += n;
        // One piece can complete several frames, so the cutter is drained before the next append.
        // An error ends this inner loop just as a wait for more bytes does; it would show as
        // frames lacking from the result.
        frames::InFrame f;
        while (cutter.next(f) == frames::FrameCutter::Status::Frame) out.push_back({f.id, f.index, std::string(f.body)});
    }
    // The stream ends on a frame's end, so a byte left over means that a length was misread.
    EXPECT_EQ(cutter.buffered(), 0u);
    return out;
}

}  // namespace

TEST(FrameCutter, SameFramesWhateverTheReadBoundaries) {
    // The frames are picked for their edges: an empty body, the largest two-byte id and index,
    // bytes of 0xff, a body of NULs that must not end a string early, and 70000 bytes, more than a
    // two-byte length could tell.
    std::vector<Cut> expected = {{1001, 0, ""}, {1100, 7, "\x08\x01"}, {65535, 65535, std::string(300, '\xff')},
                                 {1002, 1, std::string("\0\0\0", 3)}, {1003, 2, std::string(70000, 'b')}};
    std::string stream;
    for (const auto& e : expected) stream += frames::incomingFrame(e.id, e.body, e.index);
    // The fixed splits give the stream whole, byte by byte, and in pieces just under, at and just
    // over the eight bytes of a head, so that heads and bodies are torn at different places.
    std::vector<std::vector<std::size_t>> splits = {{stream.size()}, {1}, {7}, {8}, {9}, {3, 5, 11}, {4096}};
    // The seed is fixed, so a failing split comes back on the next run. The sizes are 1 + 0..199,
    // hence never the zero that would stall the feeding loop.
    std::mt19937 rng(7);
    for (int i = 0; i < 20; ++i) {
        std::vector<std::size_t> s;
        for (int j = 0; j < 8; ++j) s.push_back(1 + rng() % 200);
        splits.push_back(s);
    }
    for (const auto& s : splits) EXPECT_EQ(cutInPieces(stream, s), expected) << "first piece " << s[0];
}

TEST(FrameCutter, ShortHeadsWaitAndBadLengthsAreErrors) {
    frames::FrameCutter cutter;
    frames::InFrame f;
    std::string frame = frames::incomingFrame(1001, "");
    // Seven bytes are one short of a head, so not even a frame without a body can be told yet. The
    // eighth byte completes it, and the empty body needs nothing further.
    cutter.append(frame.substr(0, 7));
    EXPECT_EQ(cutter.next(f), frames::FrameCutter::Status::NeedMore);
    cutter.append(frame.substr(7));
    ASSERT_EQ(cutter.next(f), frames::FrameCutter::Status::Frame);
    EXPECT_TRUE(f.body.empty());

    // Two lengths too small to be a frame's, the first one past the limit, and the largest four
    // bytes can hold, which a signed reading would take for -1.
    for (std::uint32_t length : {0u, 3u, frames::kMaxIncomingLength + 1, 0xFFFFFFFFu}) {
        frames::FrameCutter c;
        // The head is written by hand, length first with its high byte leading; each cast keeps
        // the low eight bits of the shifted value. The braces make a string of eight characters,
        // zeros included.
        std::string head = {static_cast<char>(length >> 24), static_cast<char>(length >> 16),
                            static_cast<char>(length >> 8), static_cast<char>(length), 0, 1, 0, 0};
        c.append(head);
        std::string error;
        EXPECT_EQ(c.next(f, &error), frames::FrameCutter::Status::Error) << length;
        // The error text names the refused length in decimal, such as 4294967295 for the last
        // case.
        EXPECT_NE(error.find(std::to_string(length)), std::string::npos);
        EXPECT_EQ(c.next(f), frames::FrameCutter::Status::Error);  // stays failed
        // After a bad length the place of the next frame is unknown, so the cutter refuses to go
        // on until it is cleared. Clearing drops the bad head as well, or the next call would fail
        // on it again.
        c.clear();
        EXPECT_EQ(c.next(f), frames::FrameCutter::Status::NeedMore);
    }
    // The largest allowed length only waits for its body.
    frames::FrameCutter c;
    std::uint32_t max = frames::kMaxIncomingLength;
    c.append(std::string{static_cast<char>(max >> 24), static_cast<char>(max >> 16), static_cast<char>(max >> 8),
                         static_cast<char>(max), 0, 1, 0, 0});
    EXPECT_EQ(c.next(f), frames::FrameCutter::Status::NeedMore);
}

TEST(Dispatch, ParsesIntoTheSharedObjectAndGuardsHandlers) {
    PkgMap map;
    ProtocolMgr::InitPkgMap(map);
    std::vector<std::string> seen;
    // The handler notes the message before it may throw, so the failing heartbeat is in the list
    // too. That lets the final comparison tell a handler that ran and failed from one that was not
    // called.
    map.SetPkgHandler<msg::DseHeartbeat>([&](msg::DseHeartbeat& m) {
        seen.push_back("heartbeat " + std::to_string(m.time()));
        if (m.time() == 13) throw std::runtime_error("unlucky");
    });
    msg::DseHeartbeat hb;
    hb.set_time(42);
    std::string body = hb.SerializePartialAsString();
    auto run = [&](int id, const std::string& b) {
        return frames::dispatchFrame(map, frames::InFrame{id, 0, b});
    };
    EXPECT_EQ(run(ID_DseHeartbeat, body), frames::DispatchResult::Handled);
    EXPECT_EQ(map.GetPkg<msg::DseHeartbeat>().time(), 42);
    // An empty body resets the object before the handler runs.
    EXPECT_EQ(run(ID_DseHeartbeat, ""), frames::DispatchResult::Handled);
    // The object is shared between arrivals: without the reset, the 42 of the frame before would
    // still be read here. The handler saw the default, noted as "heartbeat 0".
    EXPECT_FALSE(map.GetPkg<msg::DseHeartbeat>().has_time());
    hb.set_time(13);
    // The exception stops inside the dispatch and comes back as a result, so a throwing handler
    // does not unwind into the caller.
    EXPECT_EQ(run(ID_DseHeartbeat, hb.SerializePartialAsString()), frames::DispatchResult::HandlerFailed);
    EXPECT_EQ(run(9999, body), frames::DispatchResult::NoObject);
    // Without a handler the body is still parsed into the shared object: the bytes 08 01 are field
    // 1 with the value 1, which the next line reads as true.
    EXPECT_EQ(run(ID_DseNewDay, "\x08\x01"), frames::DispatchResult::NoHandler);
    EXPECT_TRUE(map.GetPkg<msg::DseNewDay>().res());
    // Three 0xff bytes are a tag whose last byte still announces another, so parsing fails and the
    // handler is not run; the list below holds no fourth entry.
    EXPECT_EQ(run(ID_DseHeartbeat, "\xff\xff\xff"), frames::DispatchResult::BadBody);
    EXPECT_EQ(seen, (std::vector<std::string>{"heartbeat 42", "heartbeat 0", "heartbeat 13"}));
}

TEST(Dispatch, TextsLongerThanTheirFieldsAreCutWhereTheyEnter) {
    PkgMap map;
    ProtocolMgr::InitPkgMap(map);
    const std::string huge(1'000'000, 'w');
    // A name of two-byte letters, so a cut in the middle of one must back off.
    std::string longName;
    while (longName.size() < 1'000'000) longName += "\xC3\xA9";
    msg::DseChatMsgLog log;
    auto* line = log.add_msglist();
    line->set_name(longName);
    line->set_content(huge);
    line->set_uid("42");
    log.add_guildmsglist()->set_destname(huge);
    std::size_t nameSize = 0, contentSize = 0, destSize = 0;
    std::string uid;
    // The sizes are taken inside the handler, which shows that the texts are cut before it runs,
    // also in messages nested in repeated fields.
    map.SetPkgHandler<msg::DseChatMsgLog>([&](msg::DseChatMsgLog& m) {
        nameSize = m.msglist(0).name().size();
        contentSize = m.msglist(0).content().size();
        uid = m.msglist(0).uid();
        destSize = m.guildmsglist(0).destname().size();
    });
    const std::string body = log.SerializePartialAsString();
    EXPECT_EQ(frames::dispatchFrame(map, frames::InFrame{ID_DseChatMsgLog, 0, body}), frames::DispatchResult::Handled);
    EXPECT_EQ(nameSize, 128u);     // a name plate's worth, whole letters
    EXPECT_EQ(contentSize, 4096u);  // a panel's worth of chat
    EXPECT_EQ(destSize, 128u);
    EXPECT_EQ(uid, "42");  // short texts stand as they came

    msg::DseBroadcast b;
    b.set_content(std::string(10'000'000, 'b'));
    b.add_param("short");
    // The result counts the texts that were cut: the content is one, while the short parameter is
    // left alone and not counted.
    EXPECT_EQ(frames::capMessageTexts(b), 1u);
    EXPECT_EQ(b.content().size(), 4096u);
    EXPECT_EQ(b.param(0), "short");
}

// The arrivals' text caps read the generated field table instead of the
// protocol's type descriptions: it lists, for every message type of the
// definitions, exactly its text fields and its fields of message types.
TEST(Dispatch, TheGeneratedFieldTableAgreesWithEveryTypesDescription) {
    const auto* pool = google::protobuf::DescriptorPool::generated_pool();
    const auto types = msg::messageTypes();
    // Counts the table's types by the file that defines them. The loop proves that the listed
    // types exist; the count against the file's own number then proves that none of that file's
    // top-level types was left out.
    std::map<std::string, int> typesOfFile;
    for (const auto& type : types) {
        const auto* d = pool->FindMessageTypeByName(std::string("kh.msg.") + type.name);
        ASSERT_NE(d, nullptr) << type.name;
        ++typesOfFile[d->file()->name()];
        std::vector<std::string> want, listed;
        for (int i = 0; i < d->field_count(); ++i) {
            const auto* f = d->field(i);
            // The declared type is compared, not the C++ type, because a bytes field is a string
            // in C++ as well and would otherwise be expected here as text.
            if (f->type() == google::protobuf::FieldDescriptor::TYPE_STRING)
                want.push_back(std::to_string(f->number()) + " " + f->name() + " text");
            else if (f->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE)
                want.push_back(std::to_string(f->number()) + " " + f->name() + " " + f->message_type()->name());
        }
        // A negative type marks a text field; other values are indexes into the list of types. The
        // comparison is by position, so the table must keep the order in which the fields are
        // declared.
        for (const auto& f : msg::messageFields(type))
            listed.push_back(std::to_string(f.number) + " " + f.name + " " +
                             (f.type < 0 ? std::string("text") : types[static_cast<std::size_t>(f.type)].name));
        EXPECT_EQ(listed, want) << type.name;
    }
    for (const auto& [file, count] : typesOfFile)
        EXPECT_EQ(pool->FindFileByName(file)->message_type_count(), count) << file << " has types the table leaves out";
    for (const auto& entry : msg::messageTable())
        EXPECT_STREQ(types[static_cast<std::size_t>(entry.type)].name, entry.name);
}

// A message whose texts fit their fields is dispatched without building its
// protocol file's type descriptions (several hundred kilobytes kept for the
// whole run); one that holds a longer text is still cut. In a process of
// its own, where no earlier test described the file.
TEST(Dispatch, TextsWithinTheirCapsLeaveTheProtocolFileUndescribed) {
    test::inFreshProcess([] {
        PkgMap map;
        ProtocolMgr::InitPkgMap(map);
        std::string heard;
        map.SetPkgHandler(ID_DseChatMsgLog, [&](Pkg& pkg) {
            const auto& m = static_cast<msg::DseChatMsgLog&>(pkg);
            heard = m.msglist(0).name() + " " + std::to_string(m.msglist(0).content().size());
        });
        const auto* pool = google::protobuf::DescriptorPool::generated_pool();
        // The pool describes a file when it is first asked about it. This question only looks and
        // does not load, whereas a lookup by name would bring about the very state being tested
        // for.
        ASSERT_FALSE(pool->InternalIsFileLoaded("social.proto")) << "the fresh process described the file before the message";
        msg::DseChatMsgLog log;
        for (int i = 0; i < 20; ++i) {
            auto* line = log.add_msglist();
            // Name and content are exactly as long as their caps, so a text at its cap must count
            // as fitting. Twenty such lines also make the whole body large, which by itself must
            // not lead to a description.
            line->set_name(std::string(128, 'n'));
            line->set_content(std::string(4096, 'c'));
            log.add_guildmsglist()->set_destname("Harbour");
        }
        log.mutable_msglist(0)->set_name("Mariner");
        const std::string body = log.SerializePartialAsString();
        ASSERT_GT(body.size(), 4096u * 20);
        EXPECT_EQ(frames::dispatchFrame(map, frames::InFrame{ID_DseChatMsgLog, 0, body}), frames::DispatchResult::Handled);
        EXPECT_EQ(heard, "Mariner 4096");
        EXPECT_FALSE(pool->InternalIsFileLoaded("social.proto")) << "a message within its caps described its file";

        // Just the last of twenty lines is too long, so a check that stopped at the first elements
        // would let its 5000 bytes through.
        log.mutable_msglist(19)->set_content(std::string(5000, 'c'));
        std::size_t last = 0;
        PkgMap again;
        ProtocolMgr::InitPkgMap(again);
        again.SetPkgHandler(ID_DseChatMsgLog, [&](Pkg& pkg) { last = static_cast<msg::DseChatMsgLog&>(pkg).msglist(19).content().size(); });
        EXPECT_EQ(frames::dispatchFrame(again, frames::InFrame{ID_DseChatMsgLog, 0, log.SerializePartialAsString()}),
                  frames::DispatchResult::Handled);
        EXPECT_EQ(last, 4096u);
    });
}

// The auth verdict's log line reads as the generic text form of the message,
// though it is written without the message's type description.
TEST(Dispatch, TheAuthVerdictIsLoggedInTheMessagesTextForm) {
    // The first message stays empty. The others hold fields set to 0 or false, which the text form
    // prints unlike absent ones, negative numbers, and a field number the message does not know.
    std::vector<msg::DseAuthState> cases(4);
    cases[1].set_pass(true);
    cases[1].set_type(0);
    cases[1].set_leftmin(-3);
    cases[1].set_time(1700000000);
    cases[1].set_zone(8);
    cases[2].set_pass(false);
    cases[2].set_type(2);
    cases[3].set_zone(-5);
    cases[3].mutable_unknown_fields()->AddVarint(9, 1);
    for (const auto& m : cases) EXPECT_EQ(authStateText(m), pkgText(m));
}
