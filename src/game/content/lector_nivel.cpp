/*
 * Turns the text of a level into an InfoNivel, checking each value as it is read. leerNivel parses
 * the text into a tree, leerCampos walks it, and one helper per part of the level joins parallel
 * columns into structs. Counts found early become limits for later parts: the layers bound slots
 * and paths, and the paths bound the waves. Any ErrorDeNivel on the way ends the reading, so no
 * half-filled level is returned.
 */
#include "game/content/lector_nivel.h"

#include <fmt/format.h>

#include "engine/core/asset_error.h"
#include "game/content/campo_nivel.h"

namespace rojalia {
namespace {

// Far beyond any real level, and low enough that a mistyped number can neither exhaust the memory
// nor overflow a reward.
constexpr int kCapasMaximas = 1'000;
// Holds on both sides of zero for coordinates, so points outside the background are accepted. It
// also caps the background's width and height.
constexpr int kPosicionMaxima = 100'000;
constexpr int kCantidadMaxima = 10'000'000;

double leerPosicion(const CampoNivel& campo) {
  return campo.entero(-kPosicionMaxima, kPosicionMaxima);
}

// Pairs the columns by position: x 10, 20 with y 30, 40 gives (10, 30) and (20, 40). The x column
// sets the length asked of the y column.
std::vector<engine::Vec2> leerPuntos(const CampoNivel& campoX, const CampoNivel& campoY) {
  const auto xs = campoX.lista();
  const auto ys = campoY.lista(xs.size());
  std::vector<engine::Vec2> puntos;
  for (std::size_t i = 0; i < xs.size(); ++i) {
    puntos.push_back({leerPosicion(xs[i]), leerPosicion(ys[i])});
  }
  return puntos;
}

std::vector<ZonaSinSplash> leerZonas(const CampoNivel& nivel) {
  const auto minimos = leerPuntos(nivel["xMin"], nivel["yMin"]);
  const auto xMax = nivel["xMax"].lista(minimos.size());
  const auto yMax = nivel["yMax"].lista(minimos.size());
  std::vector<ZonaSinSplash> zonas;
  for (std::size_t i = 0; i < minimos.size(); ++i) {
    // The order follows the fields of ZonaSinSplash: both x limits, then both y limits.
    zonas.push_back({minimos[i].x, leerPosicion(xMax[i]), minimos[i].y, leerPosicion(yMax[i])});
  }
  return zonas;
}

std::vector<InfoHueco> leerHuecos(const CampoNivel& nivel, int capas) {
  const auto gruposX = nivel["huecosX"].lista();
  const auto gruposY = nivel["huecosY"].lista(gruposX.size());
  // May be longer than the list of groups; the loop ignores the surplus.
  const auto capasDeGrupo = nivel["rTorreCapa"].listaDeAlMenos(gruposX.size());
  std::vector<InfoHueco> huecos;
  for (std::size_t g = 0; g < gruposX.size(); ++g) {
    const int capa = capasDeGrupo[g].entero(1, capas);
    for (const engine::Vec2 punto : leerPuntos(gruposX[g], gruposY[g])) {
      huecos.push_back({punto, capa});
    }
  }
  return huecos;
}

std::vector<engine::Vec2> leerVertices(const CampoNivel& xs, const CampoNivel& ys) {
  auto vertices = leerPuntos(xs, ys);
  if (vertices.size() < 2) xs.fallar("needs at least 2 vertices");
  // `i` is also the number, from 1, of the earlier vertex in the pair. Only neighbours are
  // compared, so a path may come back to a point later, but no stretch has length zero.
  for (std::size_t i = 1; i < vertices.size(); ++i) {
    if (vertices[i] == vertices[i - 1]) xs.fallar(fmt::format("repeats vertex {}", i));
  }
  return vertices;
}

std::vector<CambioDeCapa> leerCambios(const CampoNivel& nivel, int camino, int numVertices,
                                      int capas) {
  const auto campoVertices = nivel["caminitosCapasPto"].entrada(camino);
  const auto campoCapas = nivel["caminitosCapasNum"].entrada(camino);
  // Changes are optional, but the two columns must come together: one without the other is an
  // error, not an empty list.
  if (!campoVertices && !campoCapas) return {};
  if (!campoCapas) campoVertices->fallar("has no layers in caminitosCapasNum");
  if (!campoVertices) campoCapas->fallar("has no vertices in caminitosCapasPto");

  const auto vertices = campoVertices->lista();
  const auto destinos = campoCapas->lista(vertices.size());
  std::vector<CambioDeCapa> cambios;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // Keeps the vertices strictly increasing, in walking order. The first change can be at vertex
    // 2 at the earliest, since the starting layer covers vertex 1. After a change at 3 on a path
    // of 5 vertices, the next must be 4 or 5.
    const int anterior = cambios.empty() ? 1 : cambios.back().vertice;
    cambios.push_back(
        {vertices[i].entero(anterior + 1, numVertices), destinos[i].entero(1, capas)});
  }
  return cambios;
}

std::vector<InfoCamino> leerCaminos(const CampoNivel& nivel, int capas) {
  const auto xs = nivel["caminitosX"].listaDeAlMenos(1);
  const auto ys = nivel["caminitosY"].lista(xs.size());
  const auto capasIniciales = nivel["rEnemigoCapa"].listaDeAlMenos(xs.size());
  std::vector<InfoCamino> caminos;
  for (std::size_t p = 0; p < xs.size(); ++p) {
    InfoCamino& camino = caminos.emplace_back();
    camino.vertices = leerVertices(xs[p], ys[p]);
    camino.capa = capasIniciales[p].entero(1, capas);
    // The new path is already in the list, so its size is this path's number, counted from 1.
    camino.cambiosDeCapa = leerCambios(nivel, static_cast<int>(caminos.size()),
                                       static_cast<int>(camino.vertices.size()), capas);
  }
  return caminos;
}

std::vector<Salida> leerSalidas(const CampoNivel& oleadas, std::size_t oleada, int numCaminos) {
  const auto columna = [&](const char* nombre) {
    // Entries are numbered from 1, so wave index 0 looks up entry 1.
    const auto campo = oleadas[nombre].entrada(static_cast<int>(oleada) + 1);
    if (!campo) oleadas[nombre].fallar(fmt::format("has no wave {}", oleada + 1));
    return *campo;
  };
  const auto frecuencias = columna("frecuencias").listaDeAlMenos(1);
  const auto clases = columna("tipos").lista(frecuencias.size());
  const auto niveles = columna("niveles").lista(frecuencias.size());
  const auto colores = columna("colores").lista(frecuencias.size());
  const auto caminos = columna("caminos").lista(frecuencias.size());

  std::vector<Salida> salidas;
  for (std::size_t k = 0; k < frecuencias.size(); ++k) {
    const TipoEnemigo tipo{clases[k].unoDe(kClasesEnemigo), niveles[k].entero(),
                           colores[k].unoDe(kColoresEnemigo)};
    // Class and colour are each valid by now, but the combination may not be, and the level was
    // read without limits.
    if (!enemigos::existe(tipo)) {
      clases[k].fallar(
          fmt::format("does not exist at level {} in \"{}\"", tipo.nivel, clave(tipo.color)));
    }
    salidas.push_back({frecuencias[k].entero(1), tipo, caminos[k].entero(1, numCaminos)});
  }
  return salidas;
}

std::vector<Oleada> leerOleadas(const CampoNivel& campo, int numCaminos) {
  const std::size_t numOleadas = campo["frecuencias"].listaDeAlMenos(1).size();
  const auto tiempos = campo["tiempos"].listaDeAlMenos(numOleadas);
  const auto posTiempos = campo["posTiempos"].listaDeAlMenos(numOleadas);
  std::vector<Oleada> oleadas;
  for (std::size_t w = 0; w < numOleadas; ++w) {
    const bool ultima = w + 1 == numOleadas;
    oleadas.push_back({.tiempo = tiempos[w].entero(1),
                       .salidas = leerSalidas(campo, w, numCaminos),
                       .posTiempo = ultima ? posTiempos[w].entero(0, 0) : posTiempos[w].entero(1)});
  }
  return oleadas;
}

// The order matters in two places: `capas` is read before the slots and paths that it limits, and
// the paths before the waves, whose releases name them by number.
InfoNivel leerCampos(const CampoNivel& campo) {
  InfoNivel nivel{};
  nivel.fondo = campo["fondo"].texto();
  nivel.fondoW = campo["fondoW"].entero(1, kPosicionMaxima);
  nivel.fondoH = campo["fondoH"].entero(1, kPosicionMaxima);
  nivel.zonasSinSplash = leerZonas(campo);
  nivel.exclamaciones = leerPuntos(campo["exclamacionesX"], campo["exclamacionesY"]);
  nivel.capas = campo["capas"].entero(1, kCapasMaximas);
  nivel.tipoHueco = campo["tipoHueco"].unoDe(kTiposHueco);
  nivel.huecos = leerHuecos(campo, nivel.capas);
  nivel.caminos = leerCaminos(campo, nivel.capas);
  nivel.oleadas = leerOleadas(campo["oleadas"], static_cast<int>(nivel.caminos.size()));
  nivel.recursos = campo["recursos"].entero(0, kCantidadMaxima);
  nivel.vidaTotal = campo["vidaTotal"].entero(1, kCantidadMaxima);
  nivel.monedasPartida = campo["monedasPartida"].entero(0, kCantidadMaxima);
  return nivel;
}

}  // namespace

InfoNivel leerNivel(std::string_view texto, std::string_view nombre) {
  try {
    const Valor raiz = leerAsignaciones(texto);
    return leerCampos(CampoNivel(raiz, "infoNivel"));
  } catch (const ErrorDeNivel& error) {
    // An error without a line number leaves that part out: "x:12: reason" becomes "x: reason".
    const std::string linea = error.linea() > 0 ? fmt::format(":{}", error.linea()) : "";
    throw engine::AssetError(fmt::format("{}{}: {}", nombre, linea, error.what()));
  }
}

}  // namespace rojalia
