#pragma once
// The result screen's controller of fifty explorations.

#include "app/fleet/DecorationResultKind.h"

namespace kh {

class DecorationFiftyResultSystem : public DecorationResultKind<DecorationFiftyResultSystem> {
public:
    // A repeated fifty-exploration runs on until a refusal or the player stops it.
    bool isRepeat = false;
};

}  // namespace kh
