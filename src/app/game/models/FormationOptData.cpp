#include "app/game/models/FormationOptData.h"
