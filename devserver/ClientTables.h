#pragma once
// A world's own tables for the client of a run. A world file may give the
// client tables of its own ({"tables": {"File.txt": "rows"}}, the rows after
// the shipped file's two header lines): the season its server stands in, a
// narrower list. The explorer's harness packages them; for ./run and the
// window case the devserver writes them into the client's writable config
// folder, which the client reads before its packaged tables, so the client
// and the server of a run read the same tables. The files a run wrote are
// listed beside them and removed at the next start, so a run of another
// world (or none) reads the shipped tables again.

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace kh::devserver {

// Writes the "tables" of `worldFile` (null or without tables: none) into
// `folder`, each after the two header lines of its shipped file in
// `shippedConfig`, after removing the files the last run listed there.
// False with a reason when a table names no shipped file, its rows are no
// text, or a file cannot be written.
bool writeClientTables(const nlohmann::json& worldFile, const std::filesystem::path& shippedConfig,
                       const std::filesystem::path& folder, std::string& error);

}  // namespace kh::devserver
