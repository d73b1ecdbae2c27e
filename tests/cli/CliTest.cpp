// skyhop-cli as scripts see it: exit status, standard output and standard error, under
// different locales.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct TRun {
  int Status = -1;
  std::string Out;
  std::string Err;
};

std::string ReadFile(const std::string& path)
{
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the program with only the given environment variables set.
TRun RunCli(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {"LC_ALL=C"})
{
  // CTest runs the cases of this file in parallel processes: one pair of files each.
  const std::string stem = testing::TempDir() + "skyhop_cli_" + std::to_string(getpid());
  const std::string outPath = stem + "_out.txt";
  const std::string errPath = stem + "_err.txt";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);

  std::vector<std::string> argvText = {SKYHOP_CLI_PATH};
  argvText.insert(argvText.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& a : argvText)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envText = environment;
  std::vector<char*> envp;
  for (auto& e : envText)
    envp.push_back(e.data());
  envp.push_back(nullptr);

  TRun run;
  pid_t pid = 0;
  if (posix_spawn(&pid, SKYHOP_CLI_PATH, &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  run.Out = ReadFile(outPath);
  run.Err = ReadFile(errPath);
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  return run;
}

}  // namespace

TEST(Cli, JsonOfTheSamplePath)
{
  const TRun run = RunCli({"--format", "json"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const std::string& out = run.Out;
  EXPECT_NE(out.find("\"texts\":{\"distance\":\"16,300\",\"az_from_dest\":\"315\","
                     "\"az_from_source\":\"67\",\"hops\":\"5\"}"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("\"hops\":5,"), std::string::npos) << out;
  EXPECT_NE(out.find("\"distance_km\":16300.08"), std::string::npos) << out;
  EXPECT_NE(out.find("\"muf\":[10.6165614"), std::string::npos) << out;
  EXPECT_NE(out.find("\"luf\":[2.268535"), std::string::npos) << out;
  EXPECT_EQ(out.back(), '\n');
}

TEST(Cli, CsvHasAHeaderAnd25RowsInAnyLocale)
{
  const TRun run = RunCli({"--format", "csv"}, {"LC_ALL=de_DE.UTF-8"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  std::istringstream lines(run.Out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "x,utc_hour,muf_mhz,luf_mhz");
  int rows = 0;
  std::string last;
  while (std::getline(lines, line)) {
    ++rows;
    last = line;
  }
  EXPECT_EQ(rows, 25);
  EXPECT_EQ(last.rfind("24,1,10.6165614", 0), 0u) << last;  // x = 24 repeats hour 1
}

TEST(Cli, LocaleSeparatorsFollowTheEnvironment)
{
  struct TCase {
    std::vector<std::string> Arguments;
    std::vector<std::string> Environment;
    int Status;
    std::string Expected;  // on stdout for status 0, else the whole of stderr
  };
  const TCase cases[] = {
      {{}, {"LC_ALL=de_DE.UTF-8"}, 0, "16.300"},
      {{"--source-lat", "47,5"}, {"LC_ALL=de_DE.UTF-8"}, 0, "16.300"},
      {{"--source-lat", "47,5"}, {"LC_NUMERIC=de_DE.UTF-8", "LANG=en_US.UTF-8"}, 0, "16.300"},
      {{"--source-lat", "47,5"}, {"LC_ALL=C", "LC_NUMERIC=de_DE.UTF-8"}, 1,
       "'47,5' is not a valid floating point value.\n"},
      {{"--source-lat", "47,5"}, {"LANG=en_US.UTF-8"}, 1, "'47,5' is not a valid floating point value.\n"},
      {{}, {"LANG=en_US.UTF-8"}, 0, "16,300"},
  };
  for (const TCase& c : cases) {
    const TRun run = RunCli(c.Arguments, c.Environment);
    ASSERT_EQ(run.Status, c.Status) << c.Environment[0] << "\n" << run.Err;
    if (c.Status == 0)
      EXPECT_NE(run.Out.find(c.Expected), std::string::npos) << run.Out;
    else
      EXPECT_EQ(run.Err, c.Expected);
  }
}

TEST(Cli, FailuresAndUsage)
{
  struct TCase {
    std::vector<std::string> Arguments;
    int Status;
    std::string ErrStart;
  };
  const TCase cases[] = {
      {{"--month", "2.0"}, 1, "'2.0' is not a valid integer value.\n"},
      {{"--dest-lat", "abc", "--month", "x"}, 1, "'abc' is not a valid floating point value.\n"},
      {{"--dest-lat", " 12 3"}, 1, "' 12 3' is not a valid floating point value.\n"},
      {{"--dest-lat", "1e400"}, 1, "Floating point overflow.\n"},
      {{"--flux", "-200"}, 1, "The solar flux is too low"},
      {{"--bogus"}, 2, "skyhop-cli: unknown argument '--bogus'"},
      {{"--flux"}, 2, "skyhop-cli: --flux needs a value"},
      {{"--format", "xml"}, 2, "skyhop-cli: unknown format 'xml'"},
  };
  for (const TCase& c : cases) {
    const TRun run = RunCli(c.Arguments);
    EXPECT_EQ(run.Status, c.Status) << c.Arguments[0];
    EXPECT_EQ(run.Err.rfind(c.ErrStart, 0), 0u) << run.Err;
    EXPECT_TRUE(run.Out.empty()) << run.Out;
  }

  const TRun help = RunCli({"--help"});
  EXPECT_EQ(help.Status, 0);
  EXPECT_EQ(help.Out.rfind("usage: skyhop-cli", 0), 0u);
}

TEST(Cli, TextReportShowsFiguresAndHourTable)
{
  const TRun run = RunCli({"--dest-lat=10", "--dest-lon=20", "--source-lat=10", "--source-lon=20",
                           "--flux=100", "--month=6"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_NE(run.Out.find("Distance, km              0\n"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("Hops                      1\n"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find(" x  UTC  MUF MHz  LUF MHz\n"), std::string::npos);
  EXPECT_NE(run.Out.find("\n24    1  "), std::string::npos) << run.Out;
}
