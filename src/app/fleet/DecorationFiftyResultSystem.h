#pragma once
// The result screen's controller of fifty explorations.

#include "app/fleet/DecorationResultKind.h"

namespace kh {

class DecorationFiftyResultSystem : public DecorationResultKind<DecorationFiftyResultSystem> {
public:
    // A repeated fifty-exploration runs on until a refusal or the player stops it.
    bool isRepeat = false;
    // The screen was left while the repeat's next fifty was out: that answer
    // opens no screen (the medals it drew are in the store all the same).
    // Every exploration answer ends it.
    bool leftWhileRepeating = false;
};

}  // namespace kh
