/*
 * Plays the modes of the tool, prints a line for each battle and counts the balance targets that
 * are missed. A mode name leads to a set of battles, one per level of the chosen range or the
 * whole campaign, and their lines then go to a check that reports through fallar(). The campaign
 * and the every-type battles are played when first needed and kept, because several modes compare
 * with them or borrow their tower levels.
 */
#include "metas.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace rojalia {
namespace {

// Battle frames are counted as at normal speed, so a minute is 60 seconds of kFps frames however
// fast the battle was played.
constexpr double kFramesPorMinuto = 60.0 * config::kFps;
constexpr double kMinutosMinimos = 5;
constexpr double kMinutosMaximos = 12;
/// The last level that level-1 towers may win, and three towers.
constexpr int kUltimoConNivel1 = 5;
constexpr int kUltimoConTres = 1;
/// Lives fewer, without a type, that show it was missed.
constexpr int kVidasDeDiferencia = 2;

constexpr std::string_view kPrefijoSin = "without-";

// "without-area" gives the type whose key is "area". Both esModo() and jugar() rely on it, so a
// mode that one accepts is one that the other can play.
std::optional<TipoTorre> tipoSin(std::string_view modo) {
  if (!modo.starts_with(kPrefijoSin)) return std::nullopt;
  return desdeClave(kTiposTorre, modo.substr(kPrefijoSin.size()));
}

void imprimir(const Linea& linea) {
  const Resultado& r = linea.resultado;
  const auto& t = r.construidas;
  // The widths must match those in cabecera(): the lives take 2 + 1 + 2 characters under a heading
  // of 5. The towers follow the order of the type index.
  fmt::print("{:>5}  {:<18} {:>3}  {:<4}  {:>2}/{:<2}  {:>5}  {:>7}  {:>7.1f}  {}/{}/{}/{}/{}\n",
             linea.nivel, linea.modo, linea.intento, r.ganada ? "won" : "lost", r.vidas,
             r.vidaTotal, linea.estrellas, linea.monedas,
             static_cast<double>(r.frames) / kFramesPorMinuto, t[0], t[1], t[2], t[3], t[4]);
  // Battles are long, so each line is pushed out at once even when the output goes to a pipe or a
  // file.
  std::fflush(stdout);
}

void cabecera() {
  fmt::print("{:>5}  {:<18} {:>3}  {:<4}  {:>5}  {:>5}  {:>7}  {:>7}  {}\n", "level", "mode", "try",
             "", "lives", "stars", "coins", "minutes", "towers");
}

}  // namespace

// A name added here needs a branch in Metas::jugar(), which does nothing for one it does not know.
bool esModo(std::string_view modo) {
  constexpr std::array kModos{"normal",        "level1-towers", "three-towers",
                              "expert-level5", "worth",         "all"};
  return std::ranges::find(kModos, modo) != kModos.end() || tipoSin(modo).has_value();
}

Metas::Metas(int primero, int ultimo, std::uint64_t semilla)
    : primero_(primero), ultimo_(ultimo), semilla_(semilla) {
  cabecera();
}

void Metas::fallar(const std::string& meta) {
  fmt::print("MISSED: {}\n", meta);
  ++fallos_;
}

// The targets are checked only on the call that plays the campaign, so a miss counts once. Modes
// that merely borrow its tower levels trigger that check too.
const std::vector<Linea>& Metas::campania() {
  if (campania_) return *campania_;
  campania_ = jugarCampania(semilla_, imprimir);
  const Linea& ultima = campania_->back();
  // The campaign stops at a level lost twice, so its last line alone tells whether it got through.
  if (ultima.nivel < kNumNiveles || !ultima.resultado.ganada) {
    fallar(fmt::format("normal: level {} lost twice", ultima.nivel));
  }
  for (const Linea& linea : *campania_) {
    const double minutos = static_cast<double>(linea.resultado.frames) / kFramesPorMinuto;
    if (linea.resultado.ganada && (minutos < kMinutosMinimos || minutos > kMinutosMaximos)) {
      fallar(fmt::format("normal: level {} lasts {:.1f} minutes", linea.nivel, minutos));
    }
  }
  return *campania_;
}

// A replayed level has two lines. The loop runs on to keep the later one, with the tower levels
// owned at the replay. Null means that the campaign never reached the level.
const Linea* Metas::enCampania(int nivel) {
  const Linea* hallada = nullptr;
  for (const Linea& linea : campania()) {
    if (linea.nivel == nivel) hallada = &linea;
  }
  return hallada;
}

const std::vector<Linea>& Metas::conTodos() {
  if (!conTodos_) conTodos_ = probar({.modo = "every-type", .propios = {}});
  return *conTodos_;
}

// All-zero tower levels in the trial mean those that the campaign owned at each level. They are
// filled into a copy, so that the next level looks up its own. A level that the campaign did not
// reach is skipped and gets no line.
std::vector<Linea> Metas::probar(const Prueba& prueba) {
  std::vector<Linea> lineas;
  for (int nivel = primero_; nivel <= ultimo_; ++nivel) {
    Prueba esta = prueba;
    if (esta.propios == NivelesTorres{}) {
      const Linea* jugada = enCampania(nivel);
      if (jugada == nullptr) continue;
      esta.propios = jugada->propios;
    }
    lineas.push_back(probarNivel(nivel, esta, semilla_));
    imprimir(lineas.back());
  }
  return lineas;
}

void Metas::jugar(const std::string& modo) {
  if (modo == "all") {
    for (const char* cada : {"normal", "level1-towers", "three-towers", "expert-level5", "worth"}) {
      jugar(cada);
    }
  } else if (modo == "normal") {
    campania();
  } else if (modo == "level1-towers") {
    // Leaves the tower levels at their default of 1 each, so this mode does not need the campaign.
    perderDesde(probar({.modo = modo, .estilo = {.maxNivel = 1}}), kUltimoConNivel1);
  } else if (modo == "three-towers") {
    perderDesde(probar({.modo = modo, .estilo = {.maxTorres = 3}, .propios = {}}), kUltimoConTres);
  } else if (modo == "expert-level5") {
    ganarTodos(
        probar({.modo = modo, .dificultad = Dificultad::Experto, .propios = {5, 5, 5, 5, 5}}));
  } else if (modo == "worth") {
    for (const TipoTorre tipo : kTiposTorre) jugar(fmt::format("{}{}", kPrefijoSin, clave(tipo)));
  } else if (const std::optional<TipoTorre> sin = tipoSin(modo)) {
    echarDeMenos(probar({.modo = modo, .estilo = {.sinTipo = sin}, .propios = {}}));
  }
}

void Metas::perderDesde(const std::vector<Linea>& lineas, int ultimoGanable) {
  for (const Linea& linea : lineas) {
    if (linea.nivel > ultimoGanable && linea.resultado.ganada) {
      fallar(fmt::format("{}: level {} won", linea.modo, linea.nivel));
    }
  }
}

void Metas::ganarTodos(const std::vector<Linea>& lineas) {
  for (const Linea& linea : lineas) {
    if (!linea.resultado.ganada) fallar(fmt::format("{}: level {} lost", linea.modo, linea.nivel));
  }
}

// One level that misses the type is enough. With no lines at all, nothing is judged.
void Metas::echarDeMenos(const std::vector<Linea>& sin) {
  const std::vector<Linea>& con = conTodos();
  const bool echada = std::ranges::any_of(sin, [&con](const Linea& linea) {
    const auto igual = [&linea](const Linea& otra) { return otra.nivel == linea.nivel; };
    // The search finds a match because both lists come from probar() with the same range and the
    // same campaign, and so hold the same levels.
    const Resultado& todos = std::ranges::find_if(con, igual)->resultado;
    // With 20 lives kept using every type, 18 without one counts as missed (18 + 2 <= 20), but 19
    // does not.
    return (todos.ganada && !linea.resultado.ganada) ||
           linea.resultado.vidas + kVidasDeDiferencia <= todos.vidas;
  });
  if (!sin.empty() && !echada) fallar(fmt::format("{}: no level misses it", sin.front().modo));
}

}  // namespace rojalia
