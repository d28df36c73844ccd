/*
 * Makes sprites from sheets that are cut on first use and kept by module name. Each creating
 * method names the module and supplies the way to cut it, and a shared lookup decides whether
 * cutting is still needed. Preparing a kind runs the same lookup early and ignores the result, so
 * that the work is done before the sprite is wanted.
 */
#include "game/battle/sprites/fabrica_sprites.h"

#include "game/battle/sprites/modulos.h"

namespace rojalia {

using engine::Group;
using engine::Sprite;

void FabricaSprites::preparar(TipoEnemigo tipo) {
  hojaEnemigo(tipo, kCorrer);
  hojaEnemigo(tipo, kMuerte);
  // The recursion ends at kinds that carry nothing, so no kind may carry itself, directly or
  // through its cargo.
  for (const TipoEnemigo unidad : enemigos::datos(tipo.clase, tipo.nivel).unidades) {
    preparar(unidad);
  }
}

Sprite& FabricaSprites::crearSpriteEnemigo(Group& grupo, TipoEnemigo tipo,
                                           std::string_view accion) {
  return grupo.add<Sprite>(hojaEnemigo(tipo, accion));
}

Sprite& FabricaSprites::crearSpriteTorre(Group& grupo, TipoTorre tipo, int nivel) {
  return grupo.add<Sprite>(hoja(moduloTorre(tipo, nivel), [=](const Descriptor& descriptor) {
    return secuenciasTorre(descriptor, tipo, nivel);
  }));
}

// The caller names the module, since one tower type can fire bullets from different sheets; the
// type only decides how the sheet is cut.
Sprite& FabricaSprites::crearProyectil(Group& grupo, TipoTorre tipo, const std::string& modulo) {
  return grupo.add<Sprite>(hoja(
      modulo, [=](const Descriptor& descriptor) { return secuenciasProyectil(descriptor, tipo); }));
}

Sprite& FabricaSprites::crearSplash(Group& grupo, TipoTorre tipo, int nivel) {
  return grupo.add<Sprite>(hoja(moduloSplash(tipo, nivel), [=](const Descriptor& descriptor) {
    return secuenciasSplash(descriptor, tipo);
  }));
}

Sprite& FabricaSprites::crearBandera(Group& grupo, TipoHueco tipo) {
  return grupo.add<Sprite>(hoja(moduloBandera(tipo), secuenciasBandera));
}

// The module name alone is the key, and `cortar` is ignored once the sheet is there, so a module
// must be cut the same way by every caller. The returned reference stays good as the map grows,
// because std::map does not move its elements.
const FabricaSprites::Hoja& FabricaSprites::hoja(
    const std::string& modulo, const std::function<Secuencias(const Descriptor&)>& cortar) {
  Hoja& cortada = hojas_[modulo];
  // A new entry is null. Should the cutting throw, it stays null and the next call tries again.
  if (!cortada) {
    const Descriptor& descriptor = contenido_.descriptor(modulo);
    cortada = descriptor.animar(cortar(descriptor));
  }
  return cortada;
}

const FabricaSprites::Hoja& FabricaSprites::hojaEnemigo(TipoEnemigo tipo, std::string_view accion) {
  return hoja(moduloEnemigo(tipo, accion), [=](const Descriptor& descriptor) {
    return secuenciasEnemigo(descriptor, tipo, accion);
  });
}

}  // namespace rojalia
