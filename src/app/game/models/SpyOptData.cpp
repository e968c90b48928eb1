#include "app/game/models/SpyOptData.h"
