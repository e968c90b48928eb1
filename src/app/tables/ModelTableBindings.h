#pragma once
// Binds the models' row lookups (ModelTables) to the data tables. Each half
// of the table list binds the lookups of its own tables.

namespace kh {
class ModelTables;

void bindModelTables(ModelTables& t);
void bindModelTablesAL(ModelTables& t);
void bindModelTablesMZ(ModelTables& t);

}  // namespace kh
