#pragma once
// The result screen's controller of one exploration.

#include "app/game/controllers/DecorationResultKind.h"

namespace kh {

class DecorationResultSystem : public DecorationResultKind<DecorationResultSystem> {};

}  // namespace kh
