#pragma once

#include <vector>

#include "engine/core/random.h"
#include "game/battle/aviso.h"
#include "game/battle/enemies/colisiones.h"
#include "game/battle/enemies/registro_enemigo.h"
#include "game/battle/field/campo.h"
#include "game/battle/sprites/efectos.h"

namespace rojalia {

/// How an enemy leaves play.
enum class Baja { Derribado, Escapado };

/// All the enemies of a battle, from their making until they are hit down or escape.
class Horda {
 public:
  Horda(const Campo& campo, FabricaSprites& sprites, Efectos& efectos, Colisiones& colisiones,
        const RelojBatalla& reloj, engine::Random& azar, Dificultad dificultad);

  Aviso<const RegistroEnemigo&> alEntrar;
  Aviso<const RegistroEnemigo&, Baja> alRetirar;
  /// After the last of them has been retired.
  Aviso<> alAgotarse;

  /// It waits, hidden, where `marcha` stands.
  EnemigoRef crearEnemigo(TipoEnemigo tipo, const Marcha& marcha);
  void lanzarEnemigo(const EnemigoRef& enemigo);

  /// The hit rule. Returns whether this hit took the enemy down.
  bool herir(RegistroEnemigo& enemigo, double danio);

  /// The field shows no enemies while the battle is paused.
  void setVisible(bool visible);

  /// Those on the field and those still to come, a wreck's passengers among them.
  [[nodiscard]] const std::vector<EnemigoRef>& pendientes() const { return pendientes_; }

 private:
  /// Within each layer, those lower on the screen are drawn in front.
  void ordenarCapas() const;
  void moverEnemigo(RegistroEnemigo& enemigo, int velocidadJuego);
  void llegadaEnemigo(RegistroEnemigo& enemigo);
  void derribar(RegistroEnemigo& enemigo);
  void camionDestruido(const RegistroEnemigo& camion);
  void retirarEnemigo(RegistroEnemigo& enemigo, Baja baja);

  const Campo& campo_;
  FabricaSprites& sprites_;
  Efectos& efectos_;
  Colisiones& colisiones_;
  const RelojBatalla& reloj_;
  engine::Random& azar_;
  Dificultad dificultad_;
  std::vector<EnemigoRef> pendientes_;
};

}  // namespace rojalia
