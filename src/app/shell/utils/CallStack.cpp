/*
 * Turns the return addresses of the calling thread into one text, a line per frame, with at most
 * 32 frames captured.
 */
#include "app/shell/utils/CallStack.h"

#include <execinfo.h>

#include <cstdlib>

namespace kh {

std::string currentCallStack() {
    void* frames[32];
    int n = backtrace(frames, 32);
    char** names = backtrace_symbols(frames, n);
    std::string out = "stack traceback:";
    for (int i = 1; i < n; ++i) {  // skip this function
        out += "\n\t";
        out += names ? names[i] : "?";
    }
    // backtrace_symbols allocates the array and its names as one block, so this frees both; null
    // is allowed.
    std::free(names);
    return out;
}

}  // namespace kh
