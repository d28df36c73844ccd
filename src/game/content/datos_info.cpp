/*
 * Holds the shop's catalogue in constant tables and finds entries by tower type, currency or
 * product id. The tower items are woven together from rows of prices and heights, while the packs
 * are written out in full. Since the tables last for the whole run, references into them never
 * dangle.
 */
#include "game/content/datos_info.h"

namespace rojalia::datosInfo {
namespace {

/// Everything in the carousel is equally wide, so the tables give heights only.
constexpr double kAnchoArticulo = 474;
// One height for each position on sale, shared by all towers: the crate of level 2 is 463 high
// whichever tower it stands for.
constexpr std::array<double, kNumArticulos> kAltosCaja{463, 466, 470, 541};
constexpr int kPrimerNivelEnVenta = 2;

// Index 0 stands for level 2 and index 3 for level 5. The level that equals `kNivelMaximoTorre` is
// priced in diamonds and the others in coins, so the numbers within one row of prices need not
// share a currency.
constexpr std::array<ArticuloTorre, kNumArticulos> enVenta(
    const std::array<int, kNumArticulos>& precios, const std::array<double, kNumArticulos>& altos) {
  std::array<ArticuloTorre, kNumArticulos> articulos{};
  for (std::size_t i = 0; i < kNumArticulos; ++i) {
    const int nivel = kPrimerNivelEnVenta + static_cast<int>(i);
    const Divisa divisa = nivel == kNivelMaximoTorre ? Divisa::Diamantes : Divisa::Monedas;
    articulos[i] = {.nivel = nivel,
                    .precio = {divisa, precios[i]},
                    .torre = {kAnchoArticulo, altos[i]},
                    .caja = {kAnchoArticulo, kAltosCaja[i]}};
  }
  return articulos;
}

/// In the order of `kTiposTorre`.
constexpr std::array<FichaTorre, kTiposTorre.size()> kTorres{{
    {.articulos = enVenta({1200, 9500, 82000, 65}, {384, 386, 391, 396}),
     .fuerza = {60, 35, 35, 20, 20},
     .icono = {114, 115}},
    {.articulos = enVenta({1350, 11100, 95000, 75}, {440, 452, 451, 462}),
     .fuerza = {40, 73, 25, 20, 20},
     .icono = {91, 88}},
    {.articulos = enVenta({1500, 12000, 105000, 90}, {342, 342, 377, 394}),
     .fuerza = {35, 35, 35, 35, 35},
     .icono = {79, 124}},
    {.articulos = enVenta({1800, 14500, 134000, 100}, {272, 272, 272, 329}),
     .fuerza = {53, 53, 65, 40, 40},
     .icono = {115, 120}},
    {.articulos = enVenta({2000, 16200, 154000, 115}, {413, 416, 423, 427}),
     .fuerza = {45, 45, 50, 73, 73},
     .icono = {102, 73}},
}};

// The order follows the contents, not the digit in the id: `packmonedas5` comes second with 68000
// coins. An id therefore cannot be worked out from its position.
constexpr std::array<Pack, kNumArticulos> kPacksMonedas{{
    {"packmonedas1", {Divisa::Monedas, 26000}, {kAnchoArticulo, 326}},
    {"packmonedas5", {Divisa::Monedas, 68000}, {kAnchoArticulo, 350}},
    {"packmonedas3", {Divisa::Monedas, 168000}, {kAnchoArticulo, 398}},
    {"packmonedas4", {Divisa::Monedas, 416000}, {kAnchoArticulo, 460}},
}};

constexpr std::array<Pack, kNumArticulos> kPacksDiamantes{{
    {"packdiamantes1", {Divisa::Diamantes, 20}, {kAnchoArticulo, 302}},
    {"packdiamantes2", {Divisa::Diamantes, 52}, {kAnchoArticulo, 355}},
    {"packdiamantes3", {Divisa::Diamantes, 136}, {kAnchoArticulo, 422}},
    {"packdiamantes4", {Divisa::Diamantes, 328}, {kAnchoArticulo, 465}},
}};

}  // namespace

// An index beyond the table throws `std::out_of_range`.
const FichaTorre& torre(TipoTorre tipo) {
  return kTorres.at(indice(tipo));
}

const std::array<Pack, kNumArticulos>& packs(Divisa divisa) {
  return divisa == Divisa::Monedas ? kPacksMonedas : kPacksDiamantes;
}

// Searches the packs of both currencies, so the caller needs only the product id and learns the
// currency from the pack's contents. An unknown id gives no pack.
std::optional<Pack> buscarPack(std::string_view producto) {
  for (const Divisa divisa : kDivisas) {
    for (const Pack& pack : packs(divisa)) {
      if (pack.producto == producto) return pack;
    }
  }
  return std::nullopt;
}

}  // namespace rojalia::datosInfo
