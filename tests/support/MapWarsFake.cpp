#include "MapWarsFake.h"

#include "app/ports/MapWars.h"

#include "app/ports/mapwars/CampChange.h"

namespace kh::test {

const char* const MapWarsFake::kContractName = ports::MapWars::kContractName;

MapWarsFake& MapWarsFake::bindIn(ModuleSet& set) {
    auto& fake = StandInFake::bindIn(set);
    if (ports::Places::find() == nullptr) return fake;  // a world without the channels
    fake.places.standIn<ports::CampChange>();
    return fake;
}

}  // namespace kh::test
