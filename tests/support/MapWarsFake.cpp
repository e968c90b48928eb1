#include "MapWarsFake.h"

#include "app/ports/MapWars.h"

namespace kh::test {

const char* const MapWarsFake::kContractName = ports::MapWars::kContractName;

MapWarsFake& MapWarsFake::bindIn(ModuleSet& set) {
    return StandInFake::bindIn(set);
}

}  // namespace kh::test
