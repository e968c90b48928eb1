#include "app/models/FormationOptData.h"
