#pragma once
// What the models ask of the map wars: the chat mark of the camp battle's and
// the cross-server camp battle's screens, lit by a new chat line while the
// player is in that battle. The map wars implement it (MapWarsModelNeeds) and
// bind it where the camp wars are added; until then each call does nothing
// (see platform/Contract.h).

#include "platform/Contract.h"

namespace kh::modelneeds {

struct MapWars : Contract<MapWars> {
    static constexpr const char* kContractName = "ModelNeeds.MapWars";

    virtual void showCampChatCanUse() { unbound("showCampChatCanUse"); }
    virtual void showGlobalCampChatCanUse() { unbound("showGlobalCampChatCanUse"); }
};

}  // namespace kh::modelneeds
