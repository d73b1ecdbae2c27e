// skyhop-cli's Qt parts as shared modules: the locales read without Qt read as QLocale reads
// them, a run loads a module only when it needs it, and a module that is missing is named.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "SanitizerOptions.h"
#include "cli/CliLocale.h"
#include "platform/LocaleSettings.h"

namespace {

// Sets or unsets the three locale variables for one case; they come back as they were.
class TLocaleVariables {
public:
  TLocaleVariables(const char* all, const char* numeric, const char* lang)
  {
    const char* values[] = {all, numeric, lang};
    for (int i = 0; i < 3; ++i) {
      const char* old = std::getenv(Names[i]);
      // A variable that was unset is saved as nullopt, so the destructor unsets it again instead
      // of leaving it set to an empty string.
      FSaved[i] = old ? std::optional<std::string>(old) : std::nullopt;
      // A null argument unsets the variable, while an empty string sets it to empty. The cases
      // below rely on that difference.
      Put(Names[i], values[i] ? std::optional<std::string>(values[i]) : std::nullopt);
    }
  }
  // Each name was saved exactly once, so the order of restoring does not matter.
  ~TLocaleVariables()
  {
    for (int i = 0; i < 3; ++i)
      Put(Names[i], FSaved[i]);
  }

private:
  static void Put(const char* name, const std::optional<std::string>& value)
  {
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  // The order here matches the constructor's arguments: values[i] goes to Names[i].
  static constexpr const char* Names[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
  std::optional<std::string> FSaved[3];
};

// The expected names show the rules. LC_ALL wins over the others even when they say "C". An empty
// variable is passed over like an unset one, so in the fourth case LC_NUMERIC's de_DE.UTF-8 wins
// over LANG. Three empty or unset variables give nullopt.
TEST(CliLocale, TheFirstSetVariableNamesTheLocale)
{
  struct Case {
    const char *All, *Numeric, *Lang;
    std::optional<std::string> Name;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, std::nullopt},
      {"", "", "", std::nullopt},
      {"de_DE.UTF-8", "C", "C", "de_DE.UTF-8"},
      {"", "de_DE.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"},
      {nullptr, nullptr, "fr_FR", "fr_FR"},
  };
  for (const Case& c : cases) {
    // The guard is rebuilt on each pass, so each case starts from the saved environment and none
    // leaks into the next case or into other tests.
    const TLocaleVariables variables(c.All, c.Numeric, c.Lang);
    EXPECT_EQ(NumericLocaleName(), c.Name) << (c.All ? c.All : "-") << " " << (c.Numeric ? c.Numeric : "-");
  }
}

// Each name read without Qt gives the separators that QLocale gives the window.
TEST(CliLocale, KnownNamesReadAsQLocaleReadsThem)
{
  const char* const known[] = {"C",           "C.UTF-8",          "C.utf8",       "C@euro",       "POSIX",
                               "POSIX.UTF-8", "en_US",            "en_US.UTF-8",  "en_US.utf8",   "en_US@euro",
                               "en_GB",       "en_US.ISO-8859-1", "en_GB.UTF-8"};
  for (const char* name : known) {
    SCOPED_TRACE(name);
    const TLocaleVariables variables(name, nullptr, nullptr);
    // '?' is a sentinel, so any field that a reader leaves unwritten shows up as '?' in the
    // comparisons below.
    TFormatSettings withQt{'?', '?'}, withoutQt{'?', '?'};
    ReadLocaleSeparators(withQt);
    // ASSERT stops at the first name that is missing from the table, because comparing then would
    // only compare the '?' sentinels.
    ASSERT_TRUE(KnownLocaleSeparators(NumericLocaleName(), withoutQt));
    EXPECT_EQ(withoutQt.DecimalSeparator, withQt.DecimalSeparator);
    EXPECT_EQ(withoutQt.ThousandSeparator, withQt.ThousandSeparator);
  }
  TFormatSettings none{'?', '?'};
  // With no locale name at all, the table still answers, giving '.' for decimals and ',' for
  // thousands.
  EXPECT_TRUE(KnownLocaleSeparators(std::nullopt, none));
  EXPECT_EQ(none.DecimalSeparator, '.');
  EXPECT_EQ(none.ThousandSeparator, ',');

  // Left to QLocale: other languages, English where it writes a decimal comma, other spellings.
  for (const char* name : {"de_DE.UTF-8", "en_DE.UTF-8", "en_ZA.UTF-8", "en", "c", "fr_FR", ""}) {
    TFormatSettings settings{'?', '?'};
    // Matching is by exact spelling, so "c", a bare "en" and "" all fail. On failure the settings
    // stay untouched, as the '?' check on the next line confirms.
    EXPECT_FALSE(KnownLocaleSeparators(std::string(name), settings)) << name;
    EXPECT_EQ(settings.DecimalSeparator, '?') << name;
  }
}

struct TRun {
  // Stays -1 when posix_spawn fails or when the child ends without a normal exit, for example by a
  // signal.
  int Status = -1;
  std::string Err;
};

// Runs a program with only the given environment; its exit status and standard error.
TRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
         const std::vector<std::string>& environment)
{
  // The pid in the name keeps test processes that run at the same time from sharing one error
  // file.
  const std::string errPath = testing::TempDir() + "skyhop_cli_modules_err_" + std::to_string(getpid());
  std::vector<std::string> argvText = {program};
  argvText.insert(argvText.end(), arguments.begin(), arguments.end());
  // The child inherits nothing from the test's environment, only these entries plus what
  // WithSanitizerOptions adds.
  std::vector<std::string> envText = WithSanitizerOptions(environment);
  std::vector<char*> argv, envp;
  // The pointers point into argvText and envText, so both vectors must outlive the posix_spawn
  // call.
  for (auto& a : argvText)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : envText)
    envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard output is discarded. Standard error goes to a file so that it can be read after the
  // child exits.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  TRun run;
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    // Blocks until the child ends, with no timeout.
    waitpid(pid, &status, 0);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream in(errPath);
  std::stringstream text;
  text << in.rdbuf();
  run.Err = text.str();
  // Removing the file, together with O_TRUNC, means no run reads text left over from an earlier
  // run.
  std::remove(errPath.c_str());
  return run;
}

bool Has(const std::string& text, const std::string& fragment) { return text.find(fragment) != std::string::npos; }

// The dynamic loader lists every library it loads on standard error.
TEST(CliModules, ARunLoadsOnlyTheLibrariesItNeeds)
{
  // One picture path serves every case and is removed once, after the loop.
  const std::string png = testing::TempDir() + "skyhop_cli_modules_" + std::to_string(getpid()) + ".png";
  const struct {
    std::vector<std::string> Arguments;
    std::vector<std::string> Environment;
    std::vector<std::string> Loaded, NotLoaded;
  } cases[] = {
      {{"--format", "json"}, {"LC_ALL=C"}, {}, {"libQt6", "skyhop-cli-png.so", "libfreetype", "libfontconfig"}},
      {{"--format", "json"}, {"LANG=de_DE.UTF-8"}, {"skyhop-cli-locale.so", "libQt6Core"}, {"libQt6Gui"}},
      // Pictures are drawn without Qt, whatever platform the environment names.
      {{"--png", png}, {"LC_ALL=C"}, {"skyhop-cli-png.so", "libfreetype", "libpng"}, {"libQt6"}},
      {{"--png", png, "--format", "json"}, {"LC_ALL=C", "QT_QPA_PLATFORM=eglfs"}, {"skyhop-cli-png.so"}, {"libQt6"}},
      {{"--year-png", png}, {"LC_ALL=C", "QT_QPA_PLATFORM=linuxfb"}, {"skyhop-cli-png.so"}, {"libQt6"}},
      {{"--bands-png", png}, {"LC_ALL=C"}, {"skyhop-cli-png.so"}, {"libQt6"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.Arguments) + " " + testing::PrintToString(c.Environment));
    std::vector<std::string> environment = c.Environment;
    // LD_DEBUG=files makes the glibc loader report each object it loads on standard error. The
    // checks below are plain substring searches, so "libQt6" matches every Qt 6 library.
    environment.push_back("LD_DEBUG=files");
    const TRun run = RunProgram(SKYHOP_CLI_PATH, c.Arguments, environment);
    EXPECT_EQ(run.Status, 0);
    // The program's own error messages start with "skyhop-cli:", as the next test shows.
    EXPECT_FALSE(Has(run.Err, "skyhop-cli:")) << run.Err;
    for (const std::string& library : c.Loaded)
      EXPECT_TRUE(Has(run.Err, library)) << library;
    for (const std::string& library : c.NotLoaded)
      EXPECT_FALSE(Has(run.Err, library)) << library;
  }
  std::remove(png.c_str());
}

TEST(CliModules, AModuleThatCannotBeLoadedIsNamed)
{
  // A copy of the program in a folder of its own, with no modules beside it or installed.
  namespace fs = std::filesystem;
  // The per-pid folder holds bin, so the remove_all on its parent at the end clears both.
  const fs::path folder = fs::path(testing::TempDir()) / ("skyhop_cli_modules_" + std::to_string(getpid())) / "bin";
  fs::create_directories(folder);
  const fs::path program = folder / "skyhop-cli";
  // overwrite_existing keeps a copy left over from an earlier run with the same pid from making
  // copy_file throw.
  fs::copy_file(SKYHOP_CLI_PATH, program, fs::copy_options::overwrite_existing);

  const std::string png = (folder / "chart.png").string();
  const TRun withPng = RunProgram(program.string(), {"--png", png}, {"LC_ALL=C"});
  EXPECT_EQ(withPng.Status, 1);
  EXPECT_TRUE(Has(withPng.Err, "skyhop-cli: cannot load '")) << withPng.Err;
  // The path asked for ends in /skyhop/skyhop-cli-png.so, and the loader's reason follows it. The
  // next check confirms that no picture was written.
  EXPECT_TRUE(Has(withPng.Err, "/skyhop/skyhop-cli-png.so': No such file or directory")) << withPng.Err;
  EXPECT_FALSE(fs::exists(png));

  // A German locale needs the locale module, so this run fails as well.
  const TRun german = RunProgram(program.string(), {"--format", "json"}, {"LC_ALL=de_DE.UTF-8"});
  EXPECT_EQ(german.Status, 1);
  EXPECT_TRUE(Has(german.Err, "skyhop-cli-locale.so")) << german.Err;

  // Under the C locale, JSON output loads no module, so the copy runs without any modules beside
  // it.
  const TRun common = RunProgram(program.string(), {"--format", "json"}, {"LC_ALL=C"});
  EXPECT_EQ(common.Status, 0) << common.Err;

  fs::remove_all(folder.parent_path());
}

}  // namespace
