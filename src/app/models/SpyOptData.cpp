#include "app/models/SpyOptData.h"
