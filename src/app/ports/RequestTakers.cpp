#include "app/ports/RequestTakers.h"

#include <utility>

#include "app/ports/Records.h"

namespace kh::ports {

void addRequestTaker(std::string key, std::function<bool(int id, const Pkg& request)> take,
                     std::function<bool(int id, const Pkg& request)> wants) {
    records<RequestTaker>().add({std::move(key), std::move(take), std::move(wants)});
}

namespace {

// Whether a taker answers yes, asked in order until one does; no taker is
// asked while a PlainRequests is alive.
template <class Ask>
bool anyRequestTaker(Ask ask) {
    if (PlainRequests::active()) return false;
    auto* takers = Module<Records<RequestTaker>>::find();
    if (takers == nullptr) return false;
    for (const auto& t : takers->all())
        if (ask(t)) return true;
    return false;
}

}  // namespace

bool requestTaken(int id, const Pkg& request) {
    return anyRequestTaker([&](const RequestTaker& t) { return t.take && t.take(id, request); });
}

bool requestWanted(int id, const Pkg& request) {
    return anyRequestTaker([&](const RequestTaker& t) { return t.wants && t.wants(id, request); });
}

}  // namespace kh::ports
