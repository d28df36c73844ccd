// fuzz levels|descriptors SECONDS: feeds a reader damaged copies of the shipped files. It must
// read each one, or refuse it with one line that names the file and says what is wrong.

#include <fmt/core.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/asset_error.h"
#include "engine/core/random.h"
#include "game/content/descriptor.h"
#include "game/content/lector_nivel.h"
#include "support/files.h"

namespace rojalia {
namespace {

using namespace std::string_view_literals;

// Loads the shipped files of one kind into memory, then until the time is up copies one at random,
// wounds the copy and hands it to the chosen reader. An AssetError with a well-formed message
// counts as a refusal, and a malformed one ends the run with failure. Any other exception is left
// uncaught and so ends the process. The tokens carry the sv suffix so that "\0" keeps its length
// of one, and none may be empty, because wound() takes the front of one.
constexpr std::array kTokens{"{"sv,       "}"sv,  "["sv,  "]"sv,    ","sv,   "="sv,  "\""sv,
                             "\n"sv,      "."sv,  ":"sv,  "-"sv,    "--"sv,  "{}"sv, "[0]"sv,
                             "[99999]"sv, "\0"sv, "\\"sv, "null"sv, "\xff"sv};
// Limits of int, 32 bits, 64 bits and double, then a string and an object where a number belongs.
constexpr std::array kNumbers{"0"sv,     "-1"sv,         "1"sv,          "2"sv,
                              "6"sv,     "0.5"sv,        "1e9"sv,        "1e999"sv,
                              "nan"sv,   "2147483647"sv, "4294967296"sv, "99999999999999999999"sv,
                              "\"1\""sv, "{}"sv};

class Mutator {
 public:
  [[nodiscard]] std::string damage(const std::vector<std::string>& originals) {
    std::string text = originals[below(originals.size())];
    for (int wounds = random_.between(1, 3); wounds > 0; --wounds)
      wound(text, originals[below(originals.size())]);
    return text;
  }

 private:
  // An empty text gives 0, a position that insert, erase and replace still accept.
  std::size_t below(std::size_t limit) {
    return static_cast<std::size_t>(random_.unit() * static_cast<double>(limit));
  }

  // Rolls 7 to 9 all go to replaceNumber(), which so gets three wounds in ten.
  void wound(std::string& text, const std::string& donor) {
    const std::size_t at = below(text.size());
    const std::string_view token = kTokens[below(kTokens.size())];
    switch (random_.between(0, 9)) {
      case 0: text.replace(at, 1, 1, static_cast<char>(below(256))); break;
      case 1: text.insert(at, token); break;
      // Doubling spreads the lengths from 1 to 32768 characters, and erase stops at the end of the
      // text.
      case 2: text.erase(at, std::size_t{1} << below(16)); break;
      case 3: text.insert(at, donor, below(donor.size()), below(200)); break;
      // A long run of one character, such as thousands of "[" from "[0]", tries deep nesting.
      case 4: text.insert(at, below(50'000), token.front()); break;
      case 5: replaceLine(text, at, ""); break;
      case 6: replaceLine(text, at, lineAt(donor, below(donor.size()))); break;
      default: replaceNumber(text, at);
    }
  }

  static std::string_view lineAt(std::string_view text, std::size_t at) {
    // With no newline before it, npos + 1 wraps to 0, the start of the text. A position on a
    // newline gives the line after it: in "ab\ncd", 2 gives "cd".
    const std::size_t start = text.rfind('\n', at) + 1;
    return text.substr(start, text.find('\n', start) - start);
  }

  static void replaceLine(std::string& text, std::size_t at, std::string_view line) {
    const std::string_view old = lineAt(text, at);
    // The old line is a view into text, so its address gives the offset. The new one must not be,
    // since replace may move the buffer.
    text.replace(static_cast<std::size_t>(old.data() - text.data()), old.size(), line);
  }

  /// Keeps the syntax, and so gets as far as the checks of what the values mean.
  void replaceNumber(std::string& text, std::size_t at) {
    constexpr std::string_view kDigits = "0123456789";
    // Starting inside a number changes only its tail: "250" from the 5 may become "2-1".
    const std::size_t start = text.find_first_of(kDigits, at);
    if (start == std::string::npos) return;
    text.replace(start, text.find_first_not_of(kDigits, start) - start,
                 kNumbers[below(kNumbers.size())]);
  }

  engine::Random random_{1};
};

std::vector<std::string> shippedFiles(std::string_view folder, std::string_view extension) {
  std::vector<std::string> texts;
  for (const auto& file : std::filesystem::recursive_directory_iterator(assetsFolder() / folder)) {
    if (file.path().extension() != extension) continue;
    texts.push_back((std::ostringstream() << std::ifstream(file.path()).rdbuf()).str());
  }
  return texts;
}

bool fuzz(const std::vector<std::string>& originals,
          const std::function<void(const std::string&)>& read, std::chrono::seconds duration) {
  Mutator mutator;
  long accepted = 0;
  long refused = 0;
  // The clock is read only between files, so a slow read overruns the end.
  for (const auto end = std::chrono::steady_clock::now() + duration;
       std::chrono::steady_clock::now() < end;) {
    try {
      read(mutator.damage(originals));
      ++accepted;
    } catch (const engine::AssetError& error) {
      ++refused;
      // "damaged:12: what is wrong", on one line.
      const std::string_view refusal = error.what();
      // Looks for a colon and a space, to pass over the colon before the line number: in
      // "damaged:12: x" it finds 10, and the reason starts at 12.
      const std::size_t colon = refusal.find(": ");
      if (refusal.starts_with("damaged") && colon != std::string_view::npos &&
          colon + 2 < refusal.size() && refusal.find('\n') == std::string_view::npos)
        continue;
      fmt::print(stderr, "not one line that names the file and the reason: {}\n", refusal);
      return false;
    }
  }
  fmt::print("accepted {}\nrefused {}\n", accepted, refused);
  return true;
}

}  // namespace
}  // namespace rojalia

int main(int argc, char** argv) {
  using namespace rojalia;
  // Any other count of arguments matches neither reader, so argv[2] is read only when it exists.
  const std::string_view reader = argc == 3 ? argv[1] : "";
  if (reader != "levels" && reader != "descriptors") {
    fmt::print(stderr, "usage: fuzz levels|descriptors SECONDS\n");
    return EXIT_FAILURE;
  }
  const std::chrono::seconds duration(std::stoi(argv[2]));
  // The name passed here must be the one that fuzz() expects at the start of a refusal.
  const auto readLevel = [](const std::string& text) { (void)leerNivel(text, "damaged"); };
  const auto readDescriptor = [](const std::string& text) { (void)Descriptor("damaged", text); };
  // The files are loaded before fuzz() starts its clock, so loading takes nothing from the
  // duration.
  const bool sound = reader == "levels"
                         ? fuzz(shippedFiles("niveles", ".txt"), readLevel, duration)
                         : fuzz(shippedFiles("animaciones", ".json"), readDescriptor, duration);
  return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}
