#pragma once
// MessageSink lives with the registry, below the connection that implements it.
#include "app/game/core/io/protocol/MessageSink.h"
