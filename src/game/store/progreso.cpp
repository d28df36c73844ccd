/*
 * Keeps the player's balances, tower levels, stars, tutorial phase, volumes and credited purchases
 * in the tables of a GestorDB. A Dato describes where a number lives, its seed and its limits, and
 * Almacen uses it to read and write the row, clamping both ways. The saving methods run their
 * reads and writes in one transaction, and a lambda that returns false undoes them all.
 * inicializarDatos has to succeed before numbers can be saved, since saving updates rows and does
 * not add them.
 */
#include "game/store/progreso.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

namespace rojalia {
namespace {

struct Tabla {
  std::string_view nombre;
  std::string_view campoClave;
};

constexpr Tabla kDatosJugador{"datosJugador", "dato"};
constexpr Tabla kEstrellas{"estrellas", "nivel"};
constexpr std::string_view kCampoValor = "valor";
/// The app store's transactions that have been credited, with the product of each. Stores made
/// before it gain it with their first purchase.
constexpr Tabla kCompras{"compras", "transaccion"};
constexpr std::string_view kCampoProducto = "producto";

/// A row that holds a number: where it is, what a new player has, and what it can be.
struct Dato {
  Tabla tabla;
  std::string clave;
  int semilla = 0;
  int minimo = 0;
  int maximo = std::numeric_limits<int>::max();
};

// Only the table and key are given, so the defaults apply: a new player has 0, and a balance stays
// between 0 and the largest int.
Dato datoSaldo(Divisa divisa) {
  return {kDatosJugador, std::string(clave(divisa))};
}

Dato datoTorre(TipoTorre tipo) {
  return {.tabla = kDatosJugador,
          .clave = std::string(clave(tipo)),
          .semilla = 1,
          .maximo = kNivelMaximoTorre};
}

// The limits are the first and last phases, so whatever number is stored, the cast in tutorial()
// yields a named phase: a stored 7 is read as 3.
Dato datoTutorial() {
  constexpr int kPrimera = static_cast<int>(FaseTutorial::Menu);
  return {kDatosJugador, "tutorial", kPrimera, kPrimera, static_cast<int>(FaseTutorial::Terminado)};
}

constexpr std::string_view kMusica = "vmusica";
constexpr std::string_view kEfectos = "vefectos";

Dato datoVolumen(std::string_view clave) {
  constexpr int kVolumenInicial = 70;
  return {.tabla = kDatosJugador,
          .clave = std::string(clave),
          .semilla = kVolumenInicial,
          .maximo = kVolumenMaximo};
}

Dato datoEstrellas(int nivel) {
  return {
      .tabla = kEstrellas, .clave = "nivel" + std::to_string(nivel), .maximo = kEstrellasPorNivel};
}

std::vector<Dato> todosLosDatos() {
  std::vector datos{datoSaldo(Divisa::Monedas),
                    datoSaldo(Divisa::Diamantes),
                    datoTorre(TipoTorre::Metralleta),
                    datoTorre(TipoTorre::Misil),
                    datoTorre(TipoTorre::Area),
                    datoTorre(TipoTorre::Chorro),
                    datoTorre(TipoTorre::Mortero),
                    datoTutorial(),
                    datoVolumen(kEfectos),
                    datoVolumen(kMusica)};
  for (int nivel = 1; nivel <= kNumNiveles; ++nivel) datos.push_back(datoEstrellas(nivel));
  return datos;
}

std::optional<double> comoNumero(const Valor& valor) {
  if (const auto* entero = std::get_if<std::int64_t>(&valor)) return static_cast<double>(*entero);
  if (const auto* real = std::get_if<double>(&valor)) return *real;

  // Text counts by its leading whole number, so "12abc" gives 12. When no digits are found,
  // strtoll leaves fin at the start; that tells "abc", which has no number, from "0", which has
  // one.
  const char* texto = std::get<std::string>(valor).c_str();
  char* fin = nullptr;
  const auto numero = static_cast<double>(std::strtoll(texto, &fin, 10));
  return fin == texto ? std::nullopt : std::optional(numero);
}

// Clamping happens while the number is still a double, so the cast cannot overflow: 3,000,000,000
// in a balance becomes the largest int.
int acotar(const Dato& dato, double numero) {
  return static_cast<int>(std::clamp<double>(numero, dato.minimo, dato.maximo));
}

/// The store, open for as long as this lives.
class Almacen {
 public:
  // Opening and closing follow the object's scope. Methods that save declare it before they start
  // the transaction, so the store closes only after the commit or rollback.
  explicit Almacen(GestorDB& gestorDB) : gestorDB_(gestorDB) { gestorDB_.cargar(); }
  Almacen(const Almacen&) = delete;
  Almacen& operator=(const Almacen&) = delete;
  ~Almacen() { gestorDB_.cerrar(); }

  // A missing row, a null cell and text without a number all give the seed, while a number out of
  // range moves to the nearest limit: a stored volume of 130 reads as 100.
  int leer(const Dato& dato) {
    const std::optional<Valor> valor = buscar(dato.tabla, dato.clave);
    return acotar(dato, (valor ? comoNumero(*valor) : std::nullopt).value_or(dato.semilla));
  }

  // False when the row does not exist, which makes the surrounding transaction roll back.
  bool escribir(const Dato& dato, double numero) {
    return gestorDB_.modificarRegistro(dato.tabla.nombre, kCampoValor, acotar(dato, numero),
                                       dato.tabla.campoClave, dato.clave);
  }

  bool sumar(Importe importe) {
    const Dato dato = datoSaldo(importe.divisa);
    // The sum is made in double, so a large credit stops at the largest int instead of wrapping. A
    // negative amount stops at 0: 30 less 50 would store 0, which is why a purchase checks the
    // funds first.
    return escribir(dato, static_cast<double>(leer(dato)) + importe.cantidad);
  }

  /// Tells whether the row was added.
  bool sembrar(const Tabla& tabla, const std::string& clave, const Valor& valor) {
    // A row that is already there keeps its value, so seeding again at a later start does not
    // reset progress.
    return !buscar(tabla, clave) && gestorDB_.insertarRegistro(tabla.nombre, {clave, valor});
  }

 private:
  std::optional<Valor> buscar(const Tabla& tabla, const std::string& clave) {
    return gestorDB_.getValor(tabla.nombre, kCampoValor, tabla.campoClave, clave);
  }

  GestorDB& gestorDB_;
};

}  // namespace

Progreso::Progreso(const std::filesystem::path& documentos, std::ostream& consola,
                   std::ostream& errores)
    : gestorDB_(documentos, consola, errores) {}

void Progreso::inicializarDatos() {
  Almacen almacen(gestorDB_);
  bool sembrado = false;
  const bool guardado = gestorDB_.transaccion([&] {
    for (const Tabla& tabla : {kDatosJugador, kEstrellas}) {
      gestorDB_.crearTabla(tabla.nombre, {tabla.campoClave, kCampoValor});
    }
    sembrado = almacen.sembrar(kDatosJugador, "primeraVez", "no");
    for (const Dato& dato : todosLosDatos()) {
      if (almacen.sembrar(dato.tabla, dato.clave, dato.semilla)) sembrado = true;
    }
    // The results above can be ignored. A false from sembrar may just mean that the row exists,
    // and a statement that fails marks the transaction as broken, so its commit is refused.
    return true;
  });
  if (guardado && sembrado) {
    gestorDB_.printarTabla(kDatosJugador.nombre);
    gestorDB_.printarTabla(kEstrellas.nombre);
  }
}

// The purchases table is left alone, so a transaction credited before the wipe is still recognised
// and not credited again.
void Progreso::borrarDatos() {
  const Almacen almacen(gestorDB_);
  gestorDB_.borrarTabla(kDatosJugador.nombre);
  gestorDB_.borrarTabla(kEstrellas.nombre);
}

int Progreso::saldo(Divisa divisa) {
  return Almacen(gestorDB_).leer(datoSaldo(divisa));
}

int Progreso::nivelTorre(TipoTorre tipo) {
  return Almacen(gestorDB_).leer(datoTorre(tipo));
}

EstrellasNiveles Progreso::estrellas() {
  Almacen almacen(gestorDB_);
  EstrellasNiveles estrellas{};
  int nivel = 1;
  // The array starts at 0 and the level keys at 1, so the first element is read from "nivel1".
  for (int& mejor : estrellas) mejor = almacen.leer(datoEstrellas(nivel++));
  return estrellas;
}

FaseTutorial Progreso::tutorial() {
  return static_cast<FaseTutorial>(Almacen(gestorDB_).leer(datoTutorial()));
}

Volumenes Progreso::volumenes() {
  Almacen almacen(gestorDB_);
  return {.musica = almacen.leer(datoVolumen(kMusica)),
          .efectos = almacen.leer(datoVolumen(kEfectos))};
}

bool Progreso::guardarTutorial(FaseTutorial fase) {
  Almacen almacen(gestorDB_);
  return gestorDB_.transaccion(
      [&] { return almacen.escribir(datoTutorial(), static_cast<int>(fase)); });
}

bool Progreso::guardarVolumenes(Volumenes volumenes) {
  Almacen almacen(gestorDB_);
  return gestorDB_.transaccion([&] {
    return almacen.escribir(datoVolumen(kEfectos), volumenes.efectos) &&
           almacen.escribir(datoVolumen(kMusica), volumenes.musica);
  });
}

bool Progreso::acreditar(Importe importe) {
  Almacen almacen(gestorDB_);
  return gestorDB_.transaccion([&] { return almacen.sumar(importe); });
}

ResultadoCredito Progreso::acreditarCompra(std::string_view transaccion,
                                           const datosInfo::Pack& pack) {
  Almacen almacen(gestorDB_);
  bool yaAcreditada = false;
  const std::string clave(transaccion);
  // The note and the credit are stored together or not at all. If adding to the balance fails, the
  // note goes too, and the same transaction can still be credited when it comes again.
  const bool guardado = gestorDB_.transaccion([&] {
    if (!gestorDB_.crearTabla(kCompras.nombre, {kCompras.campoClave, kCampoProducto})) {
      return false;
    }
    yaAcreditada =
        gestorDB_.getValor(kCompras.nombre, kCampoProducto, kCompras.campoClave, clave).has_value();
    return !yaAcreditada &&
           gestorDB_.insertarRegistro(kCompras.nombre, {clave, std::string(pack.producto)}) &&
           almacen.sumar(pack.contenido);
  });
  if (guardado) return ResultadoCredito::Acreditado;
  // The lambda returns false both for a repeated purchase and for a failed write; the flag tells
  // them apart. It stays false if the transaction could not even begin.
  return yaAcreditada ? ResultadoCredito::YaAcreditado : ResultadoCredito::NoGuardado;
}

bool Progreso::guardarVictoria(int nivel, Premio premio) {
  Almacen almacen(gestorDB_);
  const Dato mejor = datoEstrellas(nivel);
  return gestorDB_.transaccion([&] {
    // An equal or better stored result skips the write and still counts as success: with 4 stars
    // kept, a win with 3 adds the coins and diamonds and leaves the 4.
    return almacen.sumar({Divisa::Monedas, premio.monedas}) &&
           almacen.sumar({Divisa::Diamantes, premio.diamantes}) &&
           (almacen.leer(mejor) >= premio.estrellas || almacen.escribir(mejor, premio.estrellas));
  });
}

ResultadoCompra Progreso::comprarNivelTorre(TipoTorre tipo, int nivel, Importe precio) {
  Almacen almacen(gestorDB_);
  bool sinFondos = false;
  const bool guardado = gestorDB_.transaccion([&] {
    // Checked under the write lock, so no other copy of the game can spend the balance between
    // this read and the payment. With 500 and a price of 300, 200 remain; a second such purchase
    // ends as SinFondos and changes nothing.
    sinFondos = almacen.leer(datoSaldo(precio.divisa)) < precio.cantidad;
    return !sinFondos && almacen.sumar({precio.divisa, -precio.cantidad}) &&
           almacen.escribir(datoTorre(tipo), nivel);
  });
  if (guardado) return ResultadoCompra::Comprado;
  return sinFondos ? ResultadoCompra::SinFondos : ResultadoCompra::NoGuardado;
}

}  // namespace rojalia
