/*
 * Sells the packs of coins and diamonds through the platform's store. `cargarProductos` starts the
 * store and asks for local prices, and `comprarPack` only sends the request. The outcome arrives
 * later in `transaccionTienda`, which has `acreditarPack` save the credit before the transaction
 * is finished. The counter set with `alAcreditar` then receives the new balance. Prices and
 * balances are passed on only while their receiver still exists.
 */
#include "game/common/venta_packs.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace rojalia {
namespace {

using engine::Product;
using engine::TransactionState;

std::vector<std::string> productos(Divisa divisa) {
  std::vector<std::string> ids;
  for (const datosInfo::Pack& pack : datosInfo::packs(divisa)) ids.emplace_back(pack.producto);
  return ids;
}

// Each price goes to the position of its pack, whatever order the store answers in. If the store
// knows only the third pack, only index 2 is filled and the others keep their default value.
PreciosLocales preciosLocales(Divisa divisa, const std::vector<Product>& lista) {
  PreciosLocales precios;
  for (std::size_t i = 0; i < precios.size(); ++i) {
    const auto hallado =
        std::ranges::find(lista, datosInfo::packs(divisa).at(i).producto, &Product::id);
    if (hallado != lista.end()) precios.at(i) = hallado->localizedPrice;
  }
  return precios;
}

}  // namespace

void VentaPacks::cargarProductos(Divisa divisa, const engine::Tracked& destinatario,
                                 RecibirPrecios recibir) {
  if (!iniciarTienda()) return;
  auto recibirProductos = [divisa, presente = engine::Handle<const engine::Tracked>(destinatario),
                           recibir = std::move(recibir)](const std::vector<Product>& lista) {
    // The answer may come after the receiver is gone, and the handle then tests false. An empty
    // list is dropped too, so `recibir` may never be called.
    if (presente && !lista.empty()) recibir(preciosLocales(divisa, lista));
  };
  appStore_->requestProducts(productos(divisa), std::move(recibirProductos));
}

void VentaPacks::comprarPack(const datosInfo::Pack& pack) {
  // Does not start the store itself; the handler that takes the result is registered in
  // `iniciarTienda`.
  if (appStore_) appStore_->purchase(std::string(pack.producto));
}

void VentaPacks::alAcreditar(const engine::Tracked& marcador, RecibirSaldo recibir) {
  // There is one receiver at a time, and a new one replaces the last.
  marcador_ = marcador;
  recibirSaldo_ = std::move(recibir);
}

bool VentaPacks::iniciarTienda() {
  if (!appStore_) {
    device_.showAlert({"Notice", "In-app purchases are not supported in the simulator.", "OK"});
    return false;
  }
  // Registered before the check below, so transactions have a handler as soon as the store is
  // active.
  appStore_->start([this](const engine::Transaction& llegada) { transaccionTienda(llegada); });
  if (appStore_->isActive()) return true;

  const char* error = enAndroid() ? "GOOGLE STORE CONNECTION ERROR" : "APP STORE CONNECTION ERROR";
  device_.showAlert({"Notice", error, "OK"});
  return false;
}

void VentaPacks::transaccionTienda(const engine::Transaction& transaccion) {
  switch (transaccion.state) {
    case TransactionState::Purchased:
      // Left unfinished, the store brings it again and the player loses nothing.
      if (!acreditarPack(transaccion)) return;
      // On Android the purchase is also consumed, and only once the credit has been saved.
      if (enAndroid()) appStore_->consume(transaccion.productId);
      break;
    case TransactionState::Cancelled:
      device_.showAlert({"Notice", "User cancelled transaction", "Okay"});
      break;
    case TransactionState::Failed:
      device_.showAlert(
          {"Transaction failed",
           fmt::format("type:{} string:  {}", transaccion.errorType, transaccion.errorText),
           "Okay"});
      break;
    // Returns without finishing the transaction, unlike the cancelled and failed ones.
    case TransactionState::Revoked: return;
    default: break;
  }
  appStore_->finish(transaccion);
}

bool VentaPacks::acreditarPack(const engine::Transaction& compra) {
  const std::optional<datosInfo::Pack> pack = datosInfo::buscarPack(compra.productId);
  // An unknown product counts as not credited, so the caller leaves the transaction unfinished.
  if (!pack) return false;

  // The transaction's id lets the saved progress tell a repeated delivery from a new purchase.
  switch (progreso_.acreditarCompra(compra.id, *pack)) {
    case ResultadoCredito::NoGuardado: return false;
    // Credited by a run that stopped before it could finish the purchase. Its counter shows it
    // already, and a second "Item Purchased" would tell of a purchase that nobody just made.
    case ResultadoCredito::YaAcreditado: return true;
    case ResultadoCredito::Acreditado: break;
  }
  const Divisa divisa = pack->contenido.divisa;
  // Passes the whole balance after the credit, not the amount added.
  if (marcador_) recibirSaldo_(divisa, progreso_.saldo(divisa));
  device_.showAlert({"Success", "Item Purchased", "Okay"});
  return true;
}

bool VentaPacks::enAndroid() const {
  return device_.facts().platform == engine::Platform::Android;
}

}  // namespace rojalia
