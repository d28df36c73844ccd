/*
 * Runs all the statements in one SQLite call, which hands each result row to a callback that joins
 * the cells, so that 1 and "es" become "1|es".
 */
#include "support/raw_sql.h"

#include <sqlite3.h>

#include <stdexcept>

#include "desktop/sdl.h"

namespace rojalia {

std::vector<std::string> rawSql(const std::filesystem::path& file, const std::string& statements) {
  const auto addRow = [](void* rows, int columns, char** cells, char** /*names*/) {
    std::string row = cells[0];
    for (int i = 1; i < columns; ++i) row += std::string("|") + cells[i];
    static_cast<std::vector<std::string>*>(rows)->push_back(row);
    // Any other value would make SQLite abort the statements.
    return 0;
  };
  sqlite3* opened = nullptr;
  sqlite3_open(file.c_str(), &opened);
  // Owned before anything below can throw, so the connection is closed on failure too.
  const desktop::Owned<sqlite3, sqlite3_close> db(opened);
  std::vector<std::string> rows;
  if (sqlite3_exec(db.get(), statements.c_str(), addRow, &rows, nullptr) != SQLITE_OK) {
    throw std::runtime_error(statements + ": " + sqlite3_errmsg(db.get()));
  }
  return rows;
}

}  // namespace rojalia
