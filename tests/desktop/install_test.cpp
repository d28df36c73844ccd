/*
 * Installs the finished build into a temporary folder before each test, then checks the menu entry
 * and icons that land there. If the install fails, the assertion in SetUp keeps the test body from
 * running.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "support/files.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// Runs a command line and returns its exit status.
int run(const std::string& command) {
  // The shell's standard output is dropped, while errors still reach the test log. A command that
  // was ended by a signal has no exit status and counts as -1.
  const int status = std::system((command + " >/dev/null").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string quoted(const fs::path& path) {
  return '"' + path.string() + '"';
}

// Gives the rest of the first matching line. Without a match, or if the file does not open, the
// result is empty.
std::string lineStarting(const fs::path& file, std::string_view start) {
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(start)) return line.substr(start.size());
  return {};
}

class InstallTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(run(fmt::format("{} --install {} --prefix {}", quoted(ROJALIA_CMAKE),
                              quoted(ROJALIA_BUILD_DIR), quoted(prefix))),
              0);
  }

  rojalia::TemporaryFolder folder;
  // With a space in it, which the menu entry must quote.
  fs::path prefix = folder.path() / "my games";
  fs::path entry = prefix / "share/applications/rojalia.desktop";
};

TEST_F(InstallTest, PutsAMenuEntryThatStartsTheInstalledProgram) {
  EXPECT_EQ(run("desktop-file-validate " + quoted(entry)), 0);
  const std::string program = lineStarting(entry, "Exec=");
  EXPECT_EQ(program, quoted(prefix / "bin/rojalia"));
  // The entry's value already carries its quotes, so the shell takes the path with the space as
  // one word.
  EXPECT_EQ(run(program + " --help"), 0);
  EXPECT_EQ(lineStarting(entry, "Icon="), "rojalia");
}

TEST_F(InstallTest, PutsTheIconInTheThemeAtEachSize) {
  for (const int side : {16, 24, 32, 48, 64, 128, 256, 512}) {
    const auto icon = prefix / fmt::format("share/icons/hicolor/{0}x{0}/apps/rojalia.png", side);
    const auto length = static_cast<double>(side);
    EXPECT_EQ(rojalia::imageSize(icon), (engine::Vec2{length, length})) << icon;
  }
}

}  // namespace
}  // namespace desktop
