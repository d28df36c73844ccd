/*
 * Enemies live here as shared records in one list, pendientes_, from crearEnemigo until they fall
 * or escape. Launching one enters it in the collisions and ties a frame task to its figure; that
 * task walks it along its path until the record is dead. A fatal hit and the end of the path both
 * finish in retirarEnemigo, which drops the record and sends the notices. A destroyed truck first
 * adds its passengers to the same list, so alAgotarse cannot go out while they wait.
 */
#include "game/battle/enemies/horda.h"

#include <algorithm>

#include "game/battle/enemies/refuerzo.h"
#include "game/battle/enemies/restos_camion.h"
#include "game/battle/sprites/modulos.h"

namespace rojalia {
namespace {

constexpr double kMsAntesDeLaCarga = 300;
constexpr double kMsEntreUnidades = 700;
constexpr int kMsTitubeoMinimo = 150;
constexpr int kMsTitubeoMaximo = 250;

/// Enemies walk towards and away from the viewer, so their order in a layer changes as they go.
/// Only they are moved, to the front, where they were already in front of the slots they share it
/// with.
void ordenarPorAltura(engine::Group& capa) {
  std::vector<FiguraEnemigo*> figuras;
  for (const auto& nodo : capa.children()) {
    auto* figura = dynamic_cast<FiguraEnemigo*>(nodo.get());
    if (figura != nullptr && figura->isVisible()) figuras.push_back(figura);
  }
  const auto altura = [](const FiguraEnemigo* figura) { return figura->position().y; };
  // On a frame where nobody has overtaken anybody, the layer is left untouched.
  if (std::ranges::is_sorted(figuras, {}, altura)) return;
  // Stable, so that figures at the same height keep their order and do not flicker.
  std::ranges::stable_sort(figuras, {}, altura);
  // Each one goes in front of those before it, so the greatest y ends up foremost.
  for (FiguraEnemigo* figura : figuras) figura->toFront();
}

}  // namespace

Horda::Horda(const Campo& campo, FabricaSprites& sprites, Efectos& efectos, Colisiones& colisiones,
             const RelojBatalla& reloj, engine::Random& azar, Dificultad dificultad)
    : campo_(campo),
      sprites_(sprites),
      efectos_(efectos),
      colisiones_(colisiones),
      reloj_(reloj),
      azar_(azar),
      dificultad_(dificultad) {
  reloj_.cadaFrame(campo_.grupoMundo(), [this](int /*velocidadJuego*/) {
    ordenarCapas();
    return engine::Step::Continue;
  });
}

EnemigoRef Horda::crearEnemigo(TipoEnemigo tipo, const Marcha& marcha) {
  auto& figura = campo_.capa(marcha.capa()).add<FiguraEnemigo>(tipo, dificultad_, sprites_, reloj_);
  return pendientes_.emplace_back(
      std::make_shared<RegistroEnemigo>(figura, datosReforzados(tipo, dificultad_), marcha));
}

void Horda::lanzarEnemigo(const EnemigoRef& enemigo) {
  // Before it turns, so that its box does not depend on the way in which it sets out.
  colisiones_.agregar(enemigo);
  enemigo->salir();
  reloj_.conducir(enemigo->figura(), [this, enemigo](int velocidadJuego) {
    // A hit may have retired it since the last frame, and its figure may be used only while it
    // lives.
    if (!enemigo->vivo()) return engine::Step::Done;
    moverEnemigo(*enemigo, velocidadJuego);
    return engine::Step::Continue;
  });
  alEntrar(*enemigo);
}

bool Horda::herir(RegistroEnemigo& enemigo, double danio) {
  // Two shots can reach the same enemy; the later one must not retire it twice.
  if (!enemigo.vivo()) return false;
  enemigo.perderVida(danio);
  if (enemigo.vidaRestante() > 0) return false;
  derribar(enemigo);
  return true;
}

void Horda::setVisible(bool visible) {
  for (const EnemigoRef& enemigo : pendientes_) enemigo->figura().setAlpha(visible ? 1 : 0);
}

void Horda::ordenarCapas() const {
  for (int numero = 1; numero <= campo_.numCapas(); ++numero) ordenarPorAltura(campo_.capa(numero));
}

void Horda::moverEnemigo(RegistroEnemigo& enemigo, int velocidadJuego) {
  const Marcha::Suceso suceso = enemigo.andar(velocidadJuego);
  if (suceso == Marcha::Suceso::Final) {
    llegadaEnemigo(enemigo);
  } else if (suceso == Marcha::Suceso::NuevoTramo) {
    engine::Group& capa = campo_.capa(enemigo.marcha().capa());
    // The new segment may run in another depth layer, and the figure then has to change groups.
    if (enemigo.figura().parent() != &capa) capa.insert(enemigo.figura());
  }
}

void Horda::llegadaEnemigo(RegistroEnemigo& enemigo) {
  enemigo.figura().remove();
  retirarEnemigo(enemigo, Baja::Escapado);
}

void Horda::derribar(RegistroEnemigo& enemigo) {
  if (enemigo.tipo().clase == ClaseEnemigo::Camion) {
    camionDestruido(enemigo);
  } else {
    // The figure stays on the field while it falls, so it leaves the collisions at once.
    colisiones_.quitar(enemigo);
    enemigo.figura().caer(enemigo.marcha().rumbo());
  }
  retirarEnemigo(enemigo, Baja::Derribado);
}

void Horda::camionDestruido(const RegistroEnemigo& camion) {
  double ms = kMsAntesDeLaCarga;
  for (const TipoEnemigo tipo : camion.datos().unidades) {
    // A passenger gets a copy of the truck's walk and so sets out from where the truck was hit, on
    // the same segment.
    const EnemigoRef unidad = crearEnemigo(tipo, camion.marcha());
    ms += kMsEntreUnidades;
    // The first comes out after 300 + 700 ms plus 150 to 250, so at 1150 to 1250 ms; the second at
    // 1850 to 1950.
    reloj_.esperar(unidad->figura(), ms + azar_.between(kMsTitubeoMinimo, kMsTitubeoMaximo),
                   [this, unidad] { lanzarEnemigo(unidad); });
  }
  // This group is drawn in front of all the depth layers, so the wreck passes over those on foot.
  rodarRestos(sprites_.crearSpriteEnemigo(campo_.grupoProyectiles(), camion.tipo(), kMuerte),
              camion, efectos_, reloj_);
  camion.figura().remove();
}

void Horda::retirarEnemigo(RegistroEnemigo& enemigo, Baja baja) {
  // Marked first, because the sweep below finds it by vivo(). It is off the list before alRetirar,
  // so listeners that look at pendientes() no longer see it.
  enemigo.retirar();
  std::erase_if(pendientes_, [](const EnemigoRef& pendiente) { return !pendiente->vivo(); });
  alRetirar(enemigo, baja);
  if (pendientes_.empty()) alAgotarse();
}

}  // namespace rojalia
