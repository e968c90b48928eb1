#pragma once
// The result screen's controller of ten explorations.

#include "app/fleet/DecorationResultKind.h"

namespace kh {

class DecorationTenResultSystem : public DecorationResultKind<DecorationTenResultSystem> {};

}  // namespace kh
