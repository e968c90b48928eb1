// Entry of the client. Until the engine layer lands it only proves that the
// build links; the engine issue replaces it with the real frame loop.
#include "platform/Log.h"

int main() {
    kh::platform::logInfo("keelhaven: starting");
    return 0;
}
