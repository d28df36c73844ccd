#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/raw_sql.h"

namespace rojalia {

/// An empty documents folder, and a second pair of eyes on its data.db.
class StoreFixture : public testing::Test {
 protected:
  std::vector<std::string> sql(const std::string& sentencias) const {
    return rawSql(fichero, sentencias);
  }

  std::string bytes() const {
    std::ostringstream contenido;
    contenido << std::ifstream(fichero, std::ios::binary).rdbuf();
    return contenido.str();
  }

  TemporaryFolder carpeta;
  std::filesystem::path documentos = carpeta.path();
  std::filesystem::path fichero = documentos / "data.db";
  std::ostringstream consola;
  std::ostringstream errores;
};

}  // namespace rojalia
