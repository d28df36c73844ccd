/*
 * Runs parseOptions on short command lines and checks which of its two results comes back: Options
 * to start with, or an ExitCode to leave with. Asking std::get for the wrong one throws, which
 * fails the test.
 */
#include "desktop/options.h"

#include <gmock/gmock.h>

#include <sstream>
#include <vector>

namespace desktop {
namespace {

class OptionsTest : public testing::Test {
 protected:
  // Puts the program's name first, as in a real argument list. Errors are cleared on each call, so
  // a message belongs to the latest flags alone.
  auto parse(std::vector<const char*> flags) {
    flags.insert(flags.begin(), "rojalia");
    err.str("");
    return parseOptions(flags, out, err);
  }

  std::ostringstream out;
  std::ostringstream err;
};

TEST_F(OptionsTest, FlagsDescribeTheDevice) {
  EXPECT_FALSE(std::get<Options>(parse({})).simulator);
  const auto options =
      std::get<Options>(parse({"--size", "1024x768", "--platform", "ios", "--simulator",
                               "--language", "es", "--documents", "a b", "--record-waves", "15"}));
  EXPECT_EQ(options.width, 1024);
  EXPECT_EQ(options.height, 768);
  EXPECT_EQ(options.platform, engine::Platform::Ios);
  EXPECT_TRUE(options.simulator);
  EXPECT_EQ(options.language, "es");
  EXPECT_EQ(options.documents, "a b");
  EXPECT_EQ(options.recordWaves, 15);
}

TEST_F(OptionsTest, ABadFlagGivesOneLineThatNamesIt) {
  // The sizes lack a height, are zero, have a letter too many or exceed a 32-bit int. Waves stop
  // at 15, which the test above accepts.
  const std::vector<std::vector<const char*>> cases{{"--turbo"},
                                                    {"--size"},
                                                    {"--size", "1280"},
                                                    {"--size", "0x0"},
                                                    {"--size", "1280x720p"},
                                                    {"--size", "99999999999x720"},
                                                    {"--platform", "toaster"},
                                                    {"--record-waves", "16"}};
  for (const auto& flags : cases) {
    EXPECT_NE(std::get<ExitCode>(parse(flags)).value, 0);
    EXPECT_THAT(err.str(), testing::HasSubstr(flags[0]));
    // The first line break must be the last character. An empty text would pass here, as both
    // sides wrap to npos, but the check before rules that out.
    EXPECT_EQ(err.str().find('\n'), err.str().size() - 1);
  }
}

TEST_F(OptionsTest, HelpIsNoError) {
  EXPECT_EQ(std::get<ExitCode>(parse({"--help"})).value, 0);
  EXPECT_THAT(out.str(), testing::HasSubstr("--fullscreen"));
}

}  // namespace
}  // namespace desktop
