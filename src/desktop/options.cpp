/*
 * Turns the command line into Options, or into an exit code when there is nothing to run. Each
 * flag is tied to a field of one Options object, which the parser fills in while it reads; flags
 * that are not given leave the defaults. Bad values are thrown as CLI11 errors and end as one line
 * on the error stream.
 */
#include "desktop/options.h"

#include <CLI/CLI.hpp>

#include <map>
#include <sstream>

#include "game/content/tipos.h"

namespace desktop {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;
constexpr int kUsageError = 2;

// Writes into the options before checking them, which does no harm: a throw makes parseOptions
// return an exit code and drop them.
void readSize(const std::string& text, Options& options) {
  std::istringstream in(text);
  char by = 0;
  in >> options.width >> by >> options.height;
  const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
  // The text must end right after the second number: 1280x800 passes, while 1280x800px leaves
  // letters over and 1280x has no height to read.
  if (in.fail() || !in.eof() || by != 'x' || !fits(options.width) || !fits(options.height)) {
    throw CLI::ValidationError("--size", text + " is not WxH with sides from " +
                                             std::to_string(kSmallestSide) + " to " +
                                             std::to_string(kLargestSide));
  }
}

void readPlatform(const std::string& text, Options& options) {
  using enum engine::Platform;
  const std::map<std::string, engine::Platform> platforms{
      {"desktop", Desktop}, {"android", Android}, {"ios", Ios}};
  const auto found = platforms.find(text);
  if (found == platforms.end())
    throw CLI::ValidationError("--platform", text + " is not desktop, android or ios");
  options.platform = found->second;
}

}  // namespace

std::variant<Options, ExitCode> parseOptions(std::span<const char* const> arguments,
                                             std::ostream& out, std::ostream& err) {
  Options options;
  CLI::App app("Rojalia: stop the festival-goers with tomatoes.", "rojalia");
  app.get_formatter()->column_width(34);
  const auto addText = [&](const char* flag, const char* type, auto read, const char* help) {
    // The callback runs inside app.parse, after addText has returned, so it holds its own copy of
    // the reader and refers only to the options, which live longer.
    app.add_option_function<std::string>(
           flag, [&options, read](const std::string& text) { read(text, options); }, help)
        ->option_text(type);
  };
  addText("--size", "WxH", readSize, "Size of the window (default 1280x800)");
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  addText("--platform", "desktop|android|ios", readPlatform,
          "Behave as on this platform (default desktop)");
  app.add_flag("--simulator", options.simulator, "Show the debug buttons");
  app.add_option("--language", options.language,
                 "es for Spanish, any other for English (default: the system's)")
      ->option_text("CODE");
  app.add_option("--documents", options.documents,
                 "Where progress is kept (default: the user's data folder)")
      ->option_text("DIR");
  app.add_option("--record-waves", options.recordWaves, "Open a level in the wave recorder")
      ->option_text("LEVEL")
      ->check(CLI::Range(1, rojalia::kNumNiveles));

  try {
    app.parse(static_cast<int>(arguments.size()), arguments.data());
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return ExitCode{0};
  } catch (const CLI::ParseError& error) {
    // The errors thrown by readSize and readPlatform arrive here as well, since ValidationError is
    // a ParseError.
    err << "rojalia: " << error.what() << '\n';
    return ExitCode{kUsageError};
  }
  return options;
}

}  // namespace desktop
