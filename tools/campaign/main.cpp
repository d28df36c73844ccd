// campaign [MODE...] [--levels FIRST-LAST] [--seed N]: plays the game by touches and checks its
// balance. See --help.

#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "campania.h"
#include "metas.h"

namespace {

// Printed through a "{}" argument, so braces added here would need no escaping. The targets it
// quotes are written out by hand: the 5 to 12 minutes, levels 6 and 2, and the 2 lives follow
// constants in metas.cpp and must change with them.
constexpr std::string_view kAyuda =
    R"(usage: campaign [MODE...] [--levels FIRST-LAST] [--seed N] [--trace]

Plays the game by touches through the real input router, and prints a line a battle: level,
mode, try, result, lives kept, stars, coins won, minutes of battle time at normal speed, and the
towers standing at the end by type (machine gun, jet, scatterer, cannon, launcher).

modes:
  normal          (the default) from a new store: both tutorials, then the fifteen levels in
                  turn, each replayed once at most, buying tower levels in the shop with the
                  coins won. It must win all fifteen, each in 5 to 12 minutes.
  level1-towers   each level alone, its towers never upgraded. It must lose every level from 6.
  three-towers    each level alone, with three towers at most, upgraded as far as the normal
                  campaign had bought when it came to that level (it plays the campaign first).
                  It must lose every level from 2.
  expert-level5   each level alone in expert mode, with every tower type owned at level 5. It
                  must win all fifteen.
  without-TYPE    each level alone without one tower type (metralleta, chorro, area, mortero,
                  misil), with the normal campaign's tower levels. Beside it, each level alone
                  with every type (mode every-type): without the type, some level must be lost,
                  or kept with at least 2 lives fewer.
  worth           the five without-TYPE modes.
  all             normal, level1-towers, three-towers, expert-level5 and worth.

The player knows the map, the towers' stats, its money and the enemies that it has seen. Only
the modes that play a level alone are given a store: the levels before it won (in expert mode,
that level too), and their tower levels.

options:
  --levels A-B    the levels that the modes that play a level alone play (default 1-15)
  --seed N        the seed of the game's random numbers (default 1)
  --trace         writes to stderr the lives, money and towers as each wave begins
  --help          this text

Exits with 1 if a target of the modes played fails, 2 on a wrong argument.)";

// The modes keep the order of the command line, repeats included. The level range is inclusive at
// both ends, and leerArgumentos ensures 1 <= primero <= ultimo <= kNumNiveles.
struct Argumentos {
  std::vector<std::string> modos;
  int primero = 1;
  int ultimo = rojalia::kNumNiveles;
  std::uint64_t semilla = 1;
};

// Exit code 2 tells a wrong argument from a missed target, which ends with 1. Being noreturn, it
// lets numero() end without a return value.
[[noreturn]] void malUso(const std::string& motivo) {
  fmt::print(stderr, "campaign: {}; try --help\n", motivo);
  std::exit(2);
}

// Takes the text only if std::stoi consumes it whole: "12x" stops after 2 of 3 characters and is
// refused. Empty text and numbers beyond int throw exceptions derived from std::logic_error, and
// end in the same message.
int numero(const std::string& texto) {
  try {
    std::size_t leidos = 0;
    const int valor = std::stoi(texto, &leidos);
    if (leidos == texto.size()) return valor;
  } catch (const std::logic_error&) {
    // Told below, with the others.
  }
  malUso("not a number: " + texto);
}

Argumentos leerArgumentos(int argc, char** argv) {
  Argumentos argumentos;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Advances the loop's own index, captured by reference, so that the value is not read again as
    // an argument. Call it once per option.
    const auto valor = [&]() -> std::string {
      if (i + 1 == argc) malUso(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      fmt::print("{}\n", kAyuda);
      std::exit(0);
    } else if (arg == "--trace") {
      // Must be set before a battle starts, since the player subscribes to escaping enemies in its
      // constructor only if tracing is already on.
      rojalia::trazarOleadas(true);
    } else if (arg == "--seed") {
      argumentos.semilla = static_cast<std::uint64_t>(numero(valor()));
    } else if (arg == "--levels") {
      const std::string rango = valor();
      // "3-7" gives 3 and 7. A lone "4" has no dash, so the first substr takes the whole text and
      // both ends become 4. "-3" and "3-" leave one side empty, which numero() refuses.
      const std::size_t guion = rango.find('-');
      argumentos.primero = numero(rango.substr(0, guion));
      argumentos.ultimo =
          guion == std::string::npos ? argumentos.primero : numero(rango.substr(guion + 1));
      if (argumentos.primero < 1 || argumentos.ultimo > rojalia::kNumNiveles ||
          argumentos.primero > argumentos.ultimo) {
        malUso("no such levels: " + rango);
      }
    } else if (rojalia::esModo(arg)) {
      argumentos.modos.push_back(arg);
    } else {
      malUso("unknown argument " + arg);
    }
  }
  // The default comes after the loop, so options alone, such as --seed 7, still play the normal
  // campaign.
  if (argumentos.modos.empty()) argumentos.modos.emplace_back("normal");
  return argumentos;
}

}  // namespace

int main(int argc, char** argv) {
  const Argumentos argumentos = leerArgumentos(argc, argv);
  try {
    // One object serves all the modes, so that battles they share, such as the normal campaign,
    // are played once.
    rojalia::Metas metas(argumentos.primero, argumentos.ultimo, argumentos.semilla);
    // A missed target does not stop the modes after it; an exception does, and also exits with 1.
    for (const std::string& modo : argumentos.modos) metas.jugar(modo);
    return metas.cumplidas() ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    fmt::print(stderr, "campaign: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
