#pragma once
// How a fake writes down a call it took: the contracts' own text form
// (platform/CallText.h), "name" or "name(a, b)".

#include "platform/CallText.h"
