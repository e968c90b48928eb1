#pragma once
// The result screen's controller of one exploration.

#include "app/fleet/DecorationResultKind.h"

namespace kh {

class DecorationResultSystem : public DecorationResultKind<DecorationResultSystem> {};

}  // namespace kh
