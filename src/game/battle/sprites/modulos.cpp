/*
 * Builds the dotted module names under which the battle's animations are found, from the keys of
 * type, colour and hole and from the level.
 */
#include "game/battle/sprites/modulos.h"

#include <fmt/format.h>

namespace rojalia {

std::string moduloEnemigo(TipoEnemigo tipo, std::string_view accion) {
  return fmt::format("animaciones.enemigos.{}.nivel{}.{}.{}", clave(tipo.clase), tipo.nivel,
                     clave(tipo.color), accion);
}

std::string moduloTorre(TipoTorre tipo, int nivel) {
  // The tower's key serves twice, as folder and as the last part of the name.
  return fmt::format("animaciones.torres.{0}.nivel{1}.{0}", clave(tipo), nivel);
}

std::string moduloProyectil(TipoTorre tipo, int nivel) {
  // Of the water jets only the golden one has a drop of its own.
  const bool comun = tipo == TipoTorre::Chorro && nivel < kNivelMaximoTorre;
  // A water jet below the top level takes the drop of level 1, so several levels yield the same
  // name.
  return fmt::format("animaciones.proyectiles.{}.nivel{}.{}", clave(tipo), comun ? 1 : nivel,
                     kDisparo);
}

std::string moduloSplash(TipoTorre tipo, int nivel) {
  return fmt::format("animaciones.splashes.{}.nivel{}.splash", clave(tipo), nivel);
}

std::string moduloBandera(TipoHueco tipo) {
  return fmt::format("animaciones.torres.bandera.{}", clave(tipo));
}

}  // namespace rojalia
