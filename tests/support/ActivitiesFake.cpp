#include "ActivitiesFake.h"

#include "app/ports/Activities.h"

namespace kh::test {

const char* const ActivitiesFake::kContractName = ports::Activities::kContractName;

ActivitiesFake& ActivitiesFake::bindIn(ModuleSet& set) { return StandInFake::bindIn(set); }

}  // namespace kh::test
