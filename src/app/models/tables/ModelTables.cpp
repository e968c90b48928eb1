/*
 * Hands out the live table lookups, or one shared default object.
 */
#include "app/models/tables/ModelTables.h"

namespace kh {

const ModelTables& tables() {
    static const ModelTables none;
    return ModelTables::exists() ? ModelTables::instance() : none;
}

}  // namespace kh
