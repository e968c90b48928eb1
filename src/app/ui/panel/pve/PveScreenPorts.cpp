#include "app/ui/panel/pve/PveScreenPorts.h"

#include "app/ui/panel/pve/GoldIslandScreens.h"
#include "app/ui/panel/pve/QuizScreens.h"

namespace kh {

void bindPveScreenPorts() {
    bindGoldIslandScreens();
    bindQuizScreens();
}

}  // namespace kh
