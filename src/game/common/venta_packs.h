#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/ports/app_store.h"
#include "engine/ports/device.h"
#include "game/content/datos_info.h"
#include "game/store/progreso.h"

namespace rojalia {

/// The prices of a currency's packs, in their order. A pack that the store did not list has none.
using PreciosLocales = std::array<std::optional<std::string>, datosInfo::kNumArticulos>;

/// Sells coin and diamond packs through the device's app store. It lasts for the whole run, since
/// a purchase may come through long after the shop has closed.
class VentaPacks {
 public:
  using RecibirPrecios = std::function<void(const PreciosLocales&)>;
  using RecibirSaldo = std::function<void(Divisa, int)>;

  /// `appStore` is null on a device that has none.
  VentaPacks(engine::AppStore* appStore, engine::Device& device, Progreso& progreso)
      : appStore_(appStore), device_(device), progreso_(progreso) {}
  VentaPacks(const VentaPacks&) = delete;
  VentaPacks& operator=(const VentaPacks&) = delete;

  /// Starts the store and asks for the prices, or tells the player why it cannot. They may never
  /// come, and are dropped if `destinatario` is gone by then.
  void cargarProductos(Divisa divisa, const engine::Tracked& destinatario, RecibirPrecios recibir);
  void comprarPack(const datosInfo::Pack& pack);
  /// Reports the new balance after each purchase while `marcador` lasts, in place of the last one.
  void alAcreditar(const engine::Tracked& marcador, RecibirSaldo recibir);

 private:
  [[nodiscard]] bool iniciarTienda();
  void transaccionTienda(const engine::Transaction& transaccion);
  /// False for a product that is not a pack, or while the credit cannot be stored.
  [[nodiscard]] bool acreditarPack(const engine::Transaction& compra);
  [[nodiscard]] bool enAndroid() const;

  engine::AppStore* appStore_;
  engine::Device& device_;
  Progreso& progreso_;
  engine::Handle<const engine::Tracked> marcador_;
  RecibirSaldo recibirSaldo_;
};

}  // namespace rojalia
