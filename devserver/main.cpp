#include "platform/Log.h"

int main() {
    kh::platform::logInfo("keelhaven-devserver: starting");
    return 0;
}
