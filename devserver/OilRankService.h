#pragma once
// The weekly oil-field ranking of the account web side: POST (or GET)
// "/top/defendoilfield/week/all?region=" answers the week's records and
// "/top/defendoilfield/week/personal?region=&uid=" the asking player's own
// record, both as plain text (records ended by ";", fields ended by ","),
// from the world's "oilRank" object ({"week": text, "personal": text}).
// POST /test/oilrank with {"week"?, "personal"?, "status"?} replaces them
// (status other than 200 answers that status with an empty body).

#include <memory>

#include <nlohmann/json.hpp>

#include "Service.h"

namespace kh::devserver {

class OilRankService : public Service {
public:
    explicit OilRankService(nlohmann::json world);
    void install(HttpEndpoint& endpoint, const ServerInfo& info) override;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace kh::devserver
