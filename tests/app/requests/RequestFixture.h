#pragma once
// A request table on a fresh registry with a recording sink, a loading frame
// and the alerts, and the table-driven checks of the request functions: what
// went on the wire, whether the shared object was cleared first (or which of
// its lists were refilled), what the loading frame did and whether it was
// raised before or after the send.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/shell/managers/EventManager.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/requests/SocketSender.h"
#include "app/protocol/ProtocolMgr.h"
#include "SenderNeedsFake.h"

namespace kh::test {

// Serialises at the send, as the connection does, and keeps the frames; also
// notes how far the loading frame's history had got at each send.
class RecordingSink : public MessageSink {
public:
    explicit RecordingSink(std::shared_ptr<PkgMap> map) : map_(std::move(map)) {}
    Pkg* GetPkg(int type) override { return map_->GetPkg(type); }
    void Send(Pkg& pkg) override;
    // The sent frame `i` parsed back from its bytes into a new object of its type.
    std::unique_ptr<Pkg> parsed(std::size_t i) const;
    // The text form of a sent frame, parsed back from its bytes.
    std::string text(std::size_t i) const { return parsed(i)->ShortDebugString(); }
    std::string lastText() const { return sent.empty() ? "<nothing sent>" : text(sent.size() - 1); }

    struct Frame {
        int id;
        std::string wire;
        std::size_t loadingEventsBefore;  // loading-frame history length at the send
    };
    std::vector<Frame> sent;

private:
    std::shared_ptr<PkgMap> map_;
};

// A module set with a fresh registry, the event bus, the loading frame, the
// alerts, the texts and a sender on a recording sink, with a fake of what the
// requests need.
struct World {
    World();
    // The loading frame's history joined with ", ".
    std::string frames() const;

    std::unique_ptr<RecordingSink> sink;
    ModuleSet modules;  // destroyed before the sink it refers to
    LoadingFrame* frame = nullptr;
    Alerts* alerts = nullptr;
    SocketSender* sender = nullptr;
    SenderNeedsFake* needs = nullptr;
};

// The flag that the loading frame of a fresh world holds before any request
// sets one, so that a show with the last flag reads "show 7".
inline constexpr int kUnsetFlag = 7;

// Fills every field of a message with a stale marker (77, "stale", true; one
// marker entry in each list; sub-records present), as an earlier send would
// have left it.
void primeStale(Pkg& pkg);

// What a request does to its shared object before filling it: nothing (false),
// a clear of the whole object (true), or a refill of the named lists only
// ("shipids", or several names separated by blanks).
struct Clearing {
    Clearing(bool all) : all(all) {}                           // NOLINT(google-explicit-constructor)
    Clearing(const char* lists) : all(false), lists(lists) {}  // NOLINT(google-explicit-constructor)
    bool all;
    std::string lists;
};

// One row of a request table.
struct RequestCase {
    const char* what;
    std::function<void(SocketSender&)> call;  // the last frame it sends is checked
    int id;                                   // message id of that frame
    const char* text;                         // its fields, on a fresh registry
    Clearing clears = false;                  // what is cleared before filling
    const char* frame = "";                   // loading-frame history ("show 1", "noimg 3", "show 7" = last flag)
    bool frameAfterSend = false;              // the frame goes up once the message is queued
    int frames = 1;                           // messages the call sends
};

// Runs each row on a fresh registry, then once more on a registry whose object
// of the row's type was left stale: a clearing request sends exactly the fresh
// fields; any other carries the stale value of every field it does not set
// and appends its list entries to the stale ones (except in the lists it refills).
void runRequestTable(const std::vector<RequestCase>& cases);

// Several calls in a row on one registry: the fields of the last frame.
struct SequenceCase {
    const char* what;
    std::function<void(SocketSender&)> calls;
    int id;
    const char* text;
};

void runSequenceTable(const std::vector<SequenceCase>& cases);

}  // namespace kh::test
