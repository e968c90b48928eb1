#pragma once
// The result screen's controller of fifty explorations.

#include "app/fleet/DecorationResultKind.h"

namespace kh {

class DecorationFiftyResultSystem : public DecorationResultKind<DecorationFiftyResultSystem> {};

}  // namespace kh
