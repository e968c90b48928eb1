#pragma once
// Requests a feature sends its own way: as a request function is about to
// send a request, each taker sees the filled message and may take it (and
// then sends it itself, in its own wrapping, or not at all); a request no
// taker takes goes out as it is. The guided tutorial takes the actions its
// steps stand on and sends each inside the checkpoint that stores its step,
// so the features that send them know nothing of the tutorial.
//
// The request functions ask through their needs (SenderNeeds::takesOver),
// which base answers from these records.
//
// A caller whose request is the same message as one a taker stands for, but
// sent for another action, sends it inside a PlainRequests: while one is
// alive no taker sees a request, and each goes out as it is.
//
// A caller that would refuse an action by a check of its own (a level the
// server would refuse) asks first whether a taker wants the request: a
// taker's sequence waits on the answer, so such a request goes out anyway.

#include <functional>
#include <string>

#include "app/protocol/PkgMap.h"

namespace kh::ports {

struct RequestTaker {
    // Who takes (one record per name).
    std::string key;
    // Whether it takes the request of `id`; it sends what it takes itself.
    std::function<bool(int id, const Pkg& request)> take;
    // Whether it would take that request now, sending nothing (a taker
    // without it is never asked, and so wants nothing).
    std::function<bool(int id, const Pkg& request)> wants;
};

void addRequestTaker(std::string key, std::function<bool(int id, const Pkg& request)> take,
                     std::function<bool(int id, const Pkg& request)> wants = {});

class PlainRequests {
public:
    PlainRequests() { ++depth(); }
    ~PlainRequests() { --depth(); }
    PlainRequests(const PlainRequests&) = delete;
    PlainRequests& operator=(const PlainRequests&) = delete;
    static bool active() { return depth() > 0; }

private:
    static int& depth() {
        static int n = 0;
        return n;
    }
};

// Whether a taker took the request; the first that takes it ends the search.
// No taker is asked while a PlainRequests is alive.
bool requestTaken(int id, const Pkg& request);

// Whether a taker would take the request if it went out now; nothing is sent.
bool requestWanted(int id, const Pkg& request);

}  // namespace kh::ports
