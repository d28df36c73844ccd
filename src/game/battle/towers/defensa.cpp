/*
 * Creates a level's slots and trades their towers for resources: building puts a tower on a slot,
 * sets it sensing and takes its price, while selling pays the refund and frees the slot.
 */
#include "game/battle/towers/defensa.h"

#include <algorithm>

namespace rojalia {

Defensa::Defensa(Arsenal& arsenal, Colisiones& colisiones, Marcador& marcador)
    : arsenal_(arsenal), colisiones_(colisiones), marcador_(marcador) {}

void Defensa::crearHuecos(const InfoNivel& nivel, const Campo& campo, FabricaSprites& sprites) {
  for (const InfoHueco& info : nivel.huecos) {
    auto& hueco =
        campo.capa(info.capa).add<Hueco>(info, nivel.tipoHueco, campo.grupoFondo(), sprites);
    hueco.ondear(arsenal_.azar.unit());
    huecos_.push_back(&hueco);
  }
  ordenarHuecos();
}

void Defensa::ordenarHuecos() {
  // A copy is sorted, as huecos_ must keep the level's order. Each toFront goes above the ones
  // before it: heights 300, 100, 200 are raised as 100, 200, 300, which leaves the lowest slot in
  // front.
  std::vector<Hueco*> deArribaAbajo = huecos_;
  std::ranges::stable_sort(deArribaAbajo, {}, [](const Hueco* hueco) { return hueco->punto().y; });
  for (Hueco* hueco : deArribaAbajo) hueco->toFront();
}

Torre& Defensa::colocarTorre(Hueco& hueco, TipoTorre tipo, int nivel) {
  arsenal_.sonido.sonar(sonidos::kColocar);
  Torre& torre = hueco.ocupar(tipo, nivel, arsenal_);
  torre.activarTorre(colisiones_);
  marcador_.sumarRecursos(-torre.registro().datos().precio);
  return torre;
}

void Defensa::venderTorre(Hueco& hueco) {
  // This record belongs to the tower, so the refund is worked out before liberar removes it.
  const RegistroTorre& vendida = hueco.torre()->registro();
  arsenal_.sonido.sonar(sonidos::kVender);
  marcador_.sumarRecursos(torres::reembolso(vendida.tipo, vendida.nivel));
  hueco.liberar();
}

void Defensa::olvidar(const RegistroEnemigo& enemigo) {
  for (const Hueco* hueco : huecos_) {
    if (Torre* torre = hueco->torre()) torre->enemigoSale(enemigo);
  }
}

}  // namespace rojalia
