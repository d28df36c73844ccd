#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "campania.h"

// The modes of the tool, what each must show, and the table that they print.
namespace rojalia {

[[nodiscard]] bool esModo(std::string_view modo);

class Metas {
 public:
  Metas(int primero, int ultimo, std::uint64_t semilla);

  /// Plays a mode, printing a line a battle and a line for each target missed.
  void jugar(const std::string& modo);
  [[nodiscard]] bool cumplidas() const { return fallos_ == 0; }

 private:
  const std::vector<Linea>& campania();
  std::vector<Linea> probar(const Prueba& prueba);
  /// The campaign's last battle of a level.
  [[nodiscard]] const Linea* enCampania(int nivel);
  /// Each level alone with every type, to set beside the same without one.
  const std::vector<Linea>& conTodos();
  void fallar(const std::string& meta);

  // The targets.
  void perderDesde(const std::vector<Linea>& lineas, int ultimoGanable);
  void ganarTodos(const std::vector<Linea>& lineas);
  /// Some level played without a type is lost, or costs lives, beside the same with every type.
  void echarDeMenos(const std::vector<Linea>& sin);

  int primero_;
  int ultimo_;
  std::uint64_t semilla_;
  std::optional<std::vector<Linea>> campania_;
  std::optional<std::vector<Linea>> conTodos_;
  int fallos_ = 0;
};

}  // namespace rojalia
