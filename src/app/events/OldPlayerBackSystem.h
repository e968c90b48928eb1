#pragma once
// The returning-player gift's claim. The offer (DseUserComeBack) and the
// claim's reply are the home port's: its reply handlers open and close the
// offer screen, which shows the gift's contents in index order.

#include "platform/ModuleSet.h"

namespace kh {

class OldPlayerBackSystem : public Module<OldPlayerBackSystem> {
public:
};

}  // namespace kh
