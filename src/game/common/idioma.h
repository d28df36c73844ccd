#pragma once

#include <string_view>

namespace rojalia {

/// A text, or anything else, that exists in both languages.
template <class T = std::string_view>
struct Bilingue {
  T es;
  T en;
};

/// Spanish on a Spanish device and English on any other.
class Idioma {
 public:
  constexpr explicit Idioma(std::string_view preferencia)
      : espanol_(preferencia == "español" || preferencia == "es" || preferencia == "3082") {}

  [[nodiscard]] constexpr bool esEspanol() const { return espanol_; }
  /// What the names of pictures with an English twin end in.
  [[nodiscard]] constexpr std::string_view sufijoIdioma() const { return espanol_ ? "" : "_en"; }

  template <class T = std::string_view>
  [[nodiscard]] constexpr T elegir(const Bilingue<T>& opciones) const {
    return espanol_ ? opciones.es : opciones.en;
  }

 private:
  bool espanol_;
};

}  // namespace rojalia
