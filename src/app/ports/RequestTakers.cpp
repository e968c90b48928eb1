#include "app/ports/RequestTakers.h"

#include <utility>

#include "app/ports/Records.h"

namespace kh::ports {

void addRequestTaker(std::string key, std::function<bool(int id, const Pkg& request)> take) {
    records<RequestTaker>().add({std::move(key), std::move(take)});
}

bool requestTaken(int id, const Pkg& request) {
    if (PlainRequests::active()) return false;
    auto* takers = Module<Records<RequestTaker>>::find();
    if (takers == nullptr) return false;
    for (const auto& t : takers->all())
        if (t.take && t.take(id, request)) return true;
    return false;
}

}  // namespace kh::ports
