#include "jugador.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/battle/attacks/danio.h"
#include "game/menus/overlays/ganada.h"
#include "game/menus/overlays/perdida.h"
#include "support/battle_taps.h"

namespace rojalia {
namespace {

/// How often the player looks at its money, in frames of the rig.
constexpr int kFramesEntreMiradas = 12;
/// No battle lasts this long, even at normal speed.
constexpr long kFramesMaximos = 60L * 60 * 40;
/// Long enough for the result's buttons to fade in.
constexpr double kResultadoMs = 2500;

/// How near others must be to share a shell, as a player guesses it from the blasts.
constexpr double kRadioMetralla = 70;
/// Most of an area tower's range.
constexpr double kRadioArea = 250;
/// A tower shoots at one enemy at a time, however strong it grows.
constexpr double kUnaSolaTorre = 0.85;
/// Many of a machine gun's bullets fly past, or into one who falls before they land.
constexpr double kTinoMetralleta = 0.6;
/// The water jet also slows what it hits.
constexpr double kValorFreno = 1.3;
/// Each tower of a type is worth a little less than the one before: a mix copes with more.
constexpr double kVariedad = 0.88;
/// A step that is at least this good beside the best is not worth saving up past.
constexpr double kCasiTanBuena = 0.7;

/// The length of road within `radio` of a point, over every path.
double caminoAlAlcance(const InfoNivel& nivel, Vec2 punto, double radio) {
  double largo = 0;
  for (const InfoCamino& camino : nivel.caminos) {
    for (std::size_t i = 1; i < camino.vertices.size(); ++i) {
      const Vec2 a = camino.vertices[i - 1];
      const Vec2 b = camino.vertices[i];
      if (length((a + b) * 0.5 - punto) <= radio) largo += length(b - a);
    }
  }
  return largo;
}

bool trazar = false;

struct Accion {
  int hueco = 0;
  TipoTorre tipo = TipoTorre::Metralleta;
  /// 0 to build.
  int desde = 0;
  double precio = 0;
  double valor = 0;
};

class Jugador {
 public:
  Jugador(Rig& rig, const Estilo& estilo)
      : rig_(rig),
        estilo_(estilo),
        juego_(battle(rig)),
        nivel_(juego_.infoNivel()),
        propios_(nivelesPropios(rig)) {
    pesos_.fill(0);
    pesos_.at(indice(ClaseEnemigo::Cabezon)) = 1;
    if (trazar) {
      // The horde outlives the player, which is gone once the result is shown.
      juego_.horda().alRetirar.escuchar(
          [escapados = escapados_](const RegistroEnemigo& enemigo, Baja baja) {
            if (baja != Baja::Escapado) return;
            ++(*escapados)[fmt::format("{}{}", clave(enemigo.tipo().clase), enemigo.tipo().nivel)];
          });
    }
  }

  Resultado jugar() {
    Resultado resultado{.vidaTotal = nivel_.vidaTotal};
    if (juego_.oleadas().oleadaActual() == 0) {
      gastar();
      tapStart(rig_);
      // A slot may lie under the Start button.
      perdidos_.clear();
    }
    if (juego_.reloj().velocidadJuego() == 1) tapSpeed(rig_);
    for (long pasados = 0; !decidida(); pasados += kFramesEntreMiradas) {
      if (pasados > kFramesMaximos) throw std::runtime_error("the battle does not end");
      rig_.frames(kFramesEntreMiradas);
      mirarEnemigos();
      gastar();
      trazarOleada();
    }
    oleada_ = -1;
    trazarOleada();
    resultado.ganada = rig_.showing<Ganada>() != nullptr;
    resultado.vidas = juego_.marcador().vidaJugador();
    for (const Hueco* hueco : juego_.defensa().huecos()) {
      if (hueco->torre()) ++resultado.construidas.at(indice(hueco->torre()->registro().tipo));
    }
    rig_.wait(kResultadoMs);
    return resultado;
  }

 private:
  void trazarOleada() {
    const int oleada = juego_.oleadas().oleadaActual();
    if (!trazar || oleada == oleada_) return;
    oleada_ = oleada;
    std::string torres;
    for (const Hueco* hueco : juego_.defensa().huecos()) {
      if (const Torre* torre = hueco->torre()) {
        torres += fmt::format(" {}{}", clave(torre->registro().tipo).substr(0, 2),
                              torre->registro().nivel);
      }
    }
    std::string fugas;
    for (const auto& [tipo, cuantos] : *escapados_) fugas += fmt::format(" {}x{}", cuantos, tipo);
    escapados_->clear();
    fmt::print(stderr, "  wave {}/{}: {} lives, {} money,{}{}\n", oleada,
               juego_.oleadas().numOleadas(), juego_.marcador().vidaJugador(),
               static_cast<int>(juego_.marcador().recursosActuales()), torres,
               fugas.empty() ? "" : "; escaped before:" + fugas);
  }

  bool decidida() { return rig_.showing<Ganada>() || rig_.showing<Perdida>(); }

  /// What each kind of enemy seen so far would take to bring down.
  void mirarEnemigos() {
    std::vector<Vec2> lugares;
    for (const EnemigoRef& enemigo : juego_.horda().pendientes()) {
      if (!enemigo->figura().isVisible()) continue;
      lugares.push_back(enemigo->posicion());
      if (!vistos_.insert(&*enemigo).second) continue;
      pesos_.at(indice(enemigo->tipo().clase)) += enemigo->datos().vida;
    }
    if (lugares.empty()) return;
    const auto vecinos = [&lugares](double radio) {
      double cuantos = 0;
      for (const Vec2 a : lugares) {
        for (const Vec2 b : lugares) cuantos += length(a - b) <= radio ? 1 : 0;
      }
      return cuantos / static_cast<double>(lugares.size());
    };
    gentioCerca_ += vecinos(kRadioMetralla);
    gentioLejos_ += vecinos(kRadioArea);
    ++miradas_;
  }

  /// Hit points a second on what the player has seen, from a slot with this much road in range.
  double potencia(TipoTorre tipo, int nivel) const {
    const DatosTorre& datos = torres::datos(tipo, nivel);
    double contra = 0;
    double total = 0;
    for (const ClaseEnemigo clase : kClasesEnemigo) {
      contra += pesos_.at(indice(clase)) * calcularDanio(1, tipo, clase);
      total += pesos_.at(indice(clase));
    }
    const double disparos = datos.delayDoble ? 2 : 1;
    const double freno = tipo == TipoTorre::Chorro ? kValorFreno : 1;
    const double tino = tipo == TipoTorre::Metralleta ? kTinoMetralleta : 1;
    return datos.danio * disparos * alcanzados(tipo) * freno * tino * contra / total * 1000 /
           datos.frecuencia;
  }

  /// The share of a hit that a crowd of the size seen takes, against one enemy alone.
  double alcanzados(TipoTorre tipo) const {
    const auto suma = [](int cuantos, const auto& factor) {
      double total = 0;
      for (int rango = 1; rango <= cuantos; ++rango) total += factor(rango);
      return total;
    };
    if (tipo == TipoTorre::Area) {
      return suma(std::max(1, static_cast<int>(std::lround(gentio(kRadioArea)))), factorArea);
    }
    if (tipo == TipoTorre::Mortero) {
      const int cerca = std::max(1, static_cast<int>(std::lround(gentio(kRadioMetralla))));
      return factorMortero(1, true) - 1 +
             suma(cerca, [](int rango) { return factorMortero(rango, false); });
    }
    return 1;
  }

  /// How many enemies, on average over what has been seen, walk within `radio` of each other.
  double gentio(double radio) const {
    const double medida = radio <= kRadioMetralla ? gentioCerca_ : gentioLejos_;
    return miradas_ == 0 ? 1 : medida / miradas_;
  }

  double efecto(int hueco, TipoTorre tipo, int nivel) const {
    const Vec2 punto = nivel_.huecos.at(desdeUno(hueco)).posicion;
    return caminoAlAlcance(nivel_, punto, torres::datos(tipo, nivel).area) * potencia(tipo, nivel);
  }

  int tope(TipoTorre tipo) const { return std::min(propios_.at(indice(tipo)), estilo_.maxNivel); }

  /// Per unit of money. Short of slots, a player counts what the tower will grow to.
  double valorDeConstruir(int hueco, TipoTorre tipo) const {
    const int ultimo =
        estilo_.maxTorres < static_cast<int>(juego_.defensa().huecos().size()) ? tope(tipo) : 1;
    double mejor = 0;
    double coste = 0;
    for (int nivel = 1; nivel <= ultimo; ++nivel) {
      coste += nivel == 1 ? torres::recursos(tipo) : torres::recursosMejora(tipo, nivel - 1);
      mejor = std::max(mejor, efecto(hueco, tipo, nivel) / coste);
    }
    return mejor;
  }

  /// Per unit of money, over the steps up to the best level in reach: a step that gains little may
  /// lead to one that gains much.
  double valorDeMejorar(int hueco, TipoTorre tipo, int nivel) const {
    const double ahora = efecto(hueco, tipo, nivel);
    double mejor = 0;
    double coste = 0;
    for (int siguiente = nivel + 1; siguiente <= tope(tipo); ++siguiente) {
      coste += torres::recursosMejora(tipo, siguiente - 1);
      mejor = std::max(mejor, (efecto(hueco, tipo, siguiente) - ahora) / coste);
    }
    return mejor * kUnaSolaTorre;
  }

  int torres() const {
    return static_cast<int>(std::ranges::count_if(juego_.defensa().huecos(),
                                                  [](const Hueco* h) { return h->torre(); }));
  }

  int cuantas(TipoTorre tipo) const {
    return static_cast<int>(std::ranges::count_if(
        juego_.defensa().huecos(),
        [tipo](const Hueco* h) { return h->torre() && h->torre()->registro().tipo == tipo; }));
  }

  /// Every build and upgrade open to the player, with its worth.
  std::vector<Accion> acciones() const {
    std::vector<Accion> todas;
    const bool caben = torres() < estilo_.maxTorres;
    const int numHuecos = static_cast<int>(juego_.defensa().huecos().size());
    for (int hueco = 1; hueco <= numHuecos; ++hueco) {
      if (perdidos_.contains(hueco)) continue;
      const Torre* torre = juego_.defensa().huecos().at(desdeUno(hueco))->torre();
      if (torre == nullptr && caben) construcciones(hueco, todas);
      if (torre == nullptr) continue;
      const auto [tipo, nivel] = std::pair{torre->registro().tipo, torre->registro().nivel};
      if (nivel >= tope(tipo)) continue;
      todas.push_back({.hueco = hueco,
                       .tipo = tipo,
                       .desde = nivel,
                       .precio = static_cast<double>(torres::recursosMejora(tipo, nivel)),
                       .valor = valorDeMejorar(hueco, tipo, nivel)});
    }
    return todas;
  }

  void construcciones(int hueco, std::vector<Accion>& todas) const {
    for (const TipoTorre tipo : kTiposTorre) {
      if (tipo == estilo_.sinTipo || propios_.at(indice(tipo)) == 0) continue;
      todas.push_back(
          {.hueco = hueco,
           .tipo = tipo,
           .precio = static_cast<double>(torres::recursos(tipo)),
           .valor = valorDeConstruir(hueco, tipo) * std::pow(kVariedad, cuantas(tipo))});
    }
  }

  /// The best step, or the best that the money pays for if that is nearly as good.
  std::optional<Accion> mejorAccion() const {
    std::optional<Accion> mejor;
    std::optional<Accion> pagable;
    const double dinero = juego_.marcador().recursosActuales();
    for (const Accion& accion : acciones()) {
      if (!mejor || accion.valor > mejor->valor) mejor = accion;
      if (accion.precio <= dinero && (!pagable || accion.valor > pagable->valor)) pagable = accion;
    }
    if (pagable && mejor && pagable->valor >= kCasiTanBuena * mejor->valor) return pagable;
    return mejor;
  }

  /// Takes the best step while the money lasts, and saves up for it otherwise.
  void gastar() {
    while (!decidida() && rig_.director().overlay() == nullptr) {
      const std::optional<Accion> accion = mejorAccion();
      if (!accion || accion->precio > juego_.marcador().recursosActuales()) return;
      if (!hacer(*accion)) return;
    }
  }

  /// A slot that cannot be tapped, under another or under the HUD, is given up.
  bool hacer(const Accion& accion) {
    try {
      return accion.desde == 0 ? buildTower(rig_, accion.hueco, accion.tipo)
                               : upgradeTower(rig_, accion.hueco);
    } catch (const std::runtime_error& error) {
      // The battle may end while a ring is open, and its overlay shields the field.
      if (rig_.director().overlay() != nullptr) return false;
      if (trazar) fmt::print(stderr, "  slot {} given up: {}\n", accion.hueco, error.what());
      perdidos_.insert(accion.hueco);
      cerrarAnillo();
      return true;
    }
  }

  /// Low on the screen the middle of a ring may lie under the HUD: the player taps the field
  /// where nothing is, as a person would.
  void cerrarAnillo() {
    const MenuTorres& menu = juego_.menuTorres();
    const auto quitado = [&menu] { return menu.estado() == Anillo::Estado::Quitado; };
    rig_.waitUntil(
        [&menu] {
          return menu.estado() != Anillo::Estado::Abriendo &&
                 menu.estado() != Anillo::Estado::Cerrando;
        },
        2 * Anillo::kMsDeslizar);
    if (quitado() || rig_.director().overlay() != nullptr) return;
    std::vector<engine::Rect> ocupado;
    for (const Hueco* hueco : juego_.defensa().huecos()) {
      ocupado.push_back(hueco->zona().boundsOnStage());
      if (hueco->torre()) ocupado.push_back(hueco->torre()->boundsOnStage());
    }
    for (const engine::Picture* boton : rig_.pictures("botones/")) {
      ocupado.push_back(boton->boundsOnStage());
    }
    const engine::Rect pantalla = rig_.stage().screen().area();
    for (const double y : {0.5, 0.4, 0.6, 0.3, 0.7}) {
      for (const double x : {0.5, 0.3, 0.7, 0.2, 0.8}) {
        const Vec2 punto = pantalla.min + pantalla.size() * Vec2{x, y};
        if (std::ranges::any_of(ocupado,
                                [punto](const engine::Rect& r) { return r.contains(punto); })) {
          continue;
        }
        rig_.tap(punto);
        rig_.waitUntil(quitado, 2 * Anillo::kMsDeslizar);
        return;
      }
    }
    throw std::runtime_error("no free spot on the field to close a ring");
  }

  Rig& rig_;
  Estilo estilo_;
  std::set<int> perdidos_;
  MainGame& juego_;
  const InfoNivel& nivel_;
  NivelesTorres propios_;
  std::array<double, kClasesEnemigo.size()> pesos_{};
  std::set<const RegistroEnemigo*> vistos_;
  double gentioCerca_ = 0;
  double gentioLejos_ = 0;
  int miradas_ = 0;
  int oleada_ = -1;
  std::shared_ptr<std::map<std::string, int>> escapados_ =
      std::make_shared<std::map<std::string, int>>();
};

}  // namespace

NivelesTorres nivelesPropios(Rig& rig) {
  NivelesTorres niveles{};
  for (const TipoTorre tipo : kTiposTorre) {
    niveles.at(indice(tipo)) = rig.progreso().nivelTorre(tipo);
  }
  return niveles;
}

void trazarOleadas(bool activar) {
  trazar = activar;
}

void contarFrames(Rig& rig, long& frames) {
  rig.betweenFrames([&rig, &frames] {
    auto* juego = dynamic_cast<MainGame*>(rig.director().scene());
    if (juego == nullptr || rig.director().overlay() != nullptr) return;
    if (juego->oleadas().oleadaActual() > 0) frames += juego->reloj().velocidadJuego();
  });
}

Resultado jugarBatalla(Rig& rig, const Estilo& estilo) {
  return Jugador(rig, estilo).jugar();
}

}  // namespace rojalia
