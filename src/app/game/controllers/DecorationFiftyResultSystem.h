#pragma once
// The result screen's controller of fifty explorations.

#include "app/game/controllers/DecorationResultKind.h"

namespace kh {

class DecorationFiftyResultSystem : public DecorationResultKind<DecorationFiftyResultSystem> {};

}  // namespace kh
