#pragma once
// The result screen's controller of fifty explorations.

#include "app/fleet/DecorationResultKind.h"

namespace kh {

class DecorationFiftyResultSystem : public DecorationResultKind<DecorationFiftyResultSystem> {
public:
    // A repeated fifty-exploration runs on until a refusal or the player stops it.
    bool isRepeat = false;
    // The screen was left and the player has not explored since: any answer
    // now is of a fifty sent before leaving (a repeat's next, an "again"
    // pressed while it was out, or both) and opens no screen; the medals it
    // drew are in the store all the same. The player's next exploration ends it.
    bool leftSinceAsked = false;
};

}  // namespace kh
