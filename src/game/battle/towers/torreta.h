#pragma once

#include <optional>

#include "game/battle/towers/torre.h"
#include "game/content/direccion.h"

namespace rojalia {

/// Whether the short way between two directions is clockwise. A half turn is, when it ends on the
/// larger angle.
[[nodiscard]] bool giraConElReloj(Direccion desde, Direccion hasta);

/// A tower that turns to face its target: the machine gun, the water jet and the missile launcher.
class Torreta : public Torre {
 public:
  Torreta(engine::Stage& stage, const RegistroTorre& registro, FabricaSprites& sprites,
          Arsenal& arsenal);

  /// The way that its picture points now.
  [[nodiscard]] Direccion direccion() const;

 private:
  void apuntar() override { girarTorre(); }
  void revisarObjetivo() override;
  [[nodiscard]] bool girando() const override;
  bool disparar() override;

  [[nodiscard]] Direccion anguloTorre(const RegistroEnemigo& objetivo) const;
  void mostrar(Direccion direccion, bool conElReloj = false);
  void girarTorre();
  void finGiroTorre();
  void seguirObjetivo();
  void atacar(Tiro tiro);

  /// Where it points, or will at the end of its turn.
  Direccion rumbo_;
  /// When its last turn ended, on the engine's clock.
  std::optional<double> msFinDelGiro_;
};

}  // namespace rojalia
