#pragma once
// The request functions' side of the requests the models send
// (models/needs/RequestsNeeds.h). The request functions are made with the
// game connection, so each call looks them up: before the connection a
// request does nothing.

#include <string>

#include "app/models/needs/RequestsNeeds.h"
#include "platform/ModuleSet.h"

namespace kh {

class SenderModelNeeds final : public Module<SenderModelNeeds>, public modelneeds::Requests {
public:
    void ActivityData() override;
    void guardStage(int endId, bool sweep) override;
    void enterSweepBattle(int type, const std::string& targetId, int rank, int sweep) override;
    void getGuildList(int page, int type) override;
    void getGuildBattleData() override;
    void getGuildData() override;
};

}  // namespace kh
