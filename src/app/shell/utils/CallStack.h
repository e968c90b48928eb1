#pragma once
// A text of the current call stack, for error reports of guarded callbacks.

#include <string>

namespace kh {

std::string currentCallStack();

}  // namespace kh
