#include "MapWarsFake.h"


namespace kh::test {

MapWarsFake& MapWarsFake::bindIn(ModuleSet& set) {
    return StandInFake::bindIn(set);
}

}  // namespace kh::test
