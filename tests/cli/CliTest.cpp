// skyhop-cli as scripts see it: exit status, standard output and standard error, under
// different locales, and the PNG files it writes.

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/NumberText.h"
#include "cli/TerminalText.h"
#include "model/MainView.h"
#include "model/SampleInputs.h"
#include "model/dAvedEzuz.h"

#include "CliProcess.h"

namespace {

// The second and last line of every usage error, the ones that exit with status 2; the tests
// compare it with what AfterFirstLine leaves of standard error.
const std::string TryHelp = "Try 'skyhop-cli --help'.\n";

// What follows a message's first line.
std::string AfterFirstLine(const std::string& text) { return text.substr(text.find('\n') + 1); }

// Where the program's standard output goes; ReaderGone is a pipe that nothing reads any more.
enum class TStdout { File, DevFull, Closed, ReaderGone };

// CTest runs the cases of this file in parallel processes: names of their own for each.
std::string TempPath(const std::string& name)
{
  // The process id keeps apart the files of cases that CTest runs at the same time. Within one
  // process the same name always gives the same path, so each caller removes its file before it
  // reads and again when it is done.
  return testing::TempDir() + "skyhop_cli_" + std::to_string(getpid()) + "_" + name;
}

// Runs the program with only the given environment variables set and the given streams; its
// exit status, 128 + the signal's number when one ended it (as a shell tells it), or -1.
int Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
          const posix_spawn_file_actions_t& actions)
{
  // Set by StartCli when the spawn succeeds; it is waited for only in that case.
  pid_t pid = 0;
  if (!StartCli(arguments, environment, actions, pid))
    return -1;
  int status = 0;
  // Blocks until the program ends. There is no timeout, so a run that hangs holds up the whole
  // test.
  waitpid(pid, &status, 0);
  // A run that exits normally gives its own code. A run ended by a signal gives 128 plus the
  // signal's number: SIGPIPE gives 128 + SIGPIPE, the value that the ReaderGone cases expect.
  return WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

// Runs the program to its end. Standard error always goes to a file. Standard output goes where
// stdoutTo says, and Out can hold text only for File, because with any other choice the out file
// is never made and reads as empty. The default environment, LC_ALL=C alone, pins the locale
// whatever the test process has.
TRun RunCli(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {"LC_ALL=C"},
            TStdout stdoutTo = TStdout::File)
{
  // A fixed name for each process, which is why these files are removed after every run.
  const std::string outPath = TempPath("out.txt");
  const std::string errPath = TempPath("err.txt");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Stays {-1, -1} unless ReaderGone gets a pipe. Its second element then tells, after the run,
  // whether this process still holds a write end to close. If pipe() fails, the last branch closes
  // standard output instead.
  int pipeEnds[2] = {-1, -1};
  // File truncates any earlier output. DevFull makes each write fail for lack of space. Closed
  // leaves the program with no descriptor 1, so its writes fail with a bad descriptor.
  if (stdoutTo == TStdout::File)
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  else if (stdoutTo == TStdout::DevFull)
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
  else if (stdoutTo == TStdout::ReaderGone && pipe(pipeEnds) == 0) {
    // The read end is closed before the spawn, so the child never inherits it and the pipe has no
    // reader at all. The child's first write then raises SIGPIPE; if the read end were still open,
    // writes would only block once the pipe filled.
    close(pipeEnds[0]);
    // In the child, the write end becomes descriptor 1.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    // Closing the original descriptor in the child leaves descriptor 1 as the only copy there.
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  } else
    posix_spawn_file_actions_addclose(&actions, 1);
  // Standard error always goes to a file, even when standard output goes to a pipe, so a SIGPIPE
  // case can still check that nothing was written there.
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  TRun run;
  // Spawn waits for the program to end, so both files are complete before they are read below.
  run.Status = Spawn(arguments, environment, actions);
  posix_spawn_file_actions_destroy(&actions);
  // This process's write end is closed only after the child has gone, so it cannot keep the pipe
  // from looking readerless while the program runs.
  if (pipeEnds[1] >= 0)
    close(pipeEnds[1]);
  // A file that was never created reads as an empty string.
  run.Out = ReadFile(outPath);
  run.Err = ReadFile(errPath);
  // Removing the files here keeps the next run in this process from reading stale output.
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  return run;
}

// Two ways of giving the same inputs, each run with "--format" Format appended.
struct TSameRun {
  // The arguments of the first form, before "--format" and Format are appended.
  std::vector<std::string> First;
  std::vector<std::string> Second;
  // A single environment entry such as "LC_ALL=de_DE.UTF-8", which is the only variable set for
  // both runs.
  std::string Locale;
  // Appended as the value of "--format" to both argument lists.
  std::string Format;
};

void ExpectTheSameReport(const TSameRun& c)
{
  // Copies are taken because the case is const and each list gets the format options appended.
  std::vector<std::string> first = c.First, second = c.Second;
  for (auto* arguments : {&first, &second})
    arguments->insert(arguments->end(), {"--format", c.Format});
  // Both forms run under the same locale. The test is that different input texts give
  // byte-identical standard output.
  const TRun fromFirst = RunCli(first, {c.Locale});
  const TRun fromSecond = RunCli(second, {c.Locale});
  // In a void helper, ASSERT_ returns from the helper only, so the caller's loop goes on to its
  // next case.
  ASSERT_EQ(fromFirst.Status, 0) << fromFirst.Err;
  ASSERT_EQ(fromSecond.Status, 0) << fromSecond.Err;
  // Only the first form and the locale are printed, so a failure names which case it was.
  EXPECT_EQ(fromFirst.Out, fromSecond.Out) << testing::PrintToString(c.First) << " " << c.Locale;
}

// As RunCli, with standard error on a pseudo-terminal; nothing when none can be had.
std::optional<TRun> RunCliOnTerminal(const std::vector<std::string>& arguments)
{
  // Without a pseudo-terminal the caller skips its check instead of failing.
  const std::optional<TTerminal> terminal = OpenTerminal();
  if (!terminal)
    return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard output is thrown away, so only standard error's bytes reach the terminal and get read
  // back.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  // O_NOCTTY keeps the terminal from becoming the child's controlling terminal. The child opens
  // the terminal side itself, by path.
  posix_spawn_file_actions_addopen(&actions, 2, terminal->Path.c_str(), O_RDWR | O_NOCTTY, 0);
  TRun run;
  // Always the C locale, so the escaped text does not depend on the environment.
  run.Status = Spawn(arguments, {"LC_ALL=C"}, actions);
  posix_spawn_file_actions_destroy(&actions);
  // Spawn has already waited, so the child's side is closed and the read loop drains everything
  // and then stops on an error.
  run.Err = ReadAndCloseTerminal(*terminal);
  return run;
}

// The width and height of a PNG file's header, or {-1, -1} when it does not start as a PNG.
std::pair<long, long> PngSize(const std::string& bytes)
{
  // The eight bytes that open every PNG file.
  static const std::string signature = "\x89PNG\r\n\x1a\n";
  // 24 bytes cover the signature (8), the first chunk's length (4) and type (4), the width (4) and
  // the height (4). The type must be IHDR at offset 12.
  if (bytes.size() < 24 || bytes.compare(0, 8, signature) != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return {-1, -1};
  // Reads four bytes, most significant first. For example, the bytes 00 00 02 EE give
  // (0*256+0)*256... = 2*256 + 238 = 750.
  const auto bigEndian = [&](std::size_t at) {
    long value = 0;
    for (std::size_t i = at; i < at + 4; ++i)
      value = value * 256 + static_cast<unsigned char>(bytes[i]);
    return value;
  };
  // The width sits at offset 16 and the height at offset 20.
  return {bigEndian(16), bigEndian(20)};
}

// The names in a folder, "." and ".." left out.
std::vector<std::string> FolderEntries(const std::string& folder)
{
  // Stays empty when the folder cannot be opened.
  std::vector<std::string> names;
  // Entries come in readdir's order, which is unspecified, so callers that compare lists sort them
  // first.
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir))
      if (std::string name = entry->d_name; name != "." && name != "..")
        names.push_back(name);
    closedir(dir);
  }
  return names;
}

// A run that writes a picture (and the chart, when --png is among the arguments) at path.
struct TPictureCase {
  // The arguments passed as they are; the case must name path itself in them.
  std::vector<std::string> Arguments;
  // A single environment entry, the only variable set for the run.
  std::string Locale;
  // Width and Height are the PNG header size expected at path.
  long Width;
  long Height;
  // Checked as a prefix of standard output with rfind(..., 0) == 0.
  std::string OutStart;  // empty: nothing on standard output
};

// Each run succeeds quietly, with the picture at path in its size and the chart at its default.
void ExpectPicturesWritten(const std::vector<TPictureCase>& cases, const std::string& path, const std::string& chart)
{
  // Both files are removed before each case, so a file left over from an earlier case cannot pass
  // for this one's.
  for (const TPictureCase& c : cases) {
    std::remove(path.c_str());
    std::remove(chart.c_str());
    const TRun run = RunCli(c.Arguments, {c.Locale});
    EXPECT_EQ(run.Status, 0) << run.Err;
    // Any text on standard error fails the case, even on success.
    EXPECT_EQ(run.Err, "");
    if (c.OutStart.empty())
      EXPECT_EQ(run.Out, "");
    else
      EXPECT_EQ(run.Out.rfind(c.OutStart, 0), 0u) << run.Out;
    // PngSize of a missing file gives {-1, -1}, so an unwritten picture fails here.
    EXPECT_EQ(PngSize(ReadFile(path)), std::make_pair(c.Width, c.Height)) << testing::PrintToString(c.Arguments);
    // The chart is checked only when "--png" is an argument on its own; the "--png=" form is not
    // looked for.
    if (std::find(c.Arguments.begin(), c.Arguments.end(), "--png") != c.Arguments.end()) {
      // The chart is expected at its 750 by 250 default even though the picture beside it may have
      // a size of its own.
      EXPECT_EQ(PngSize(ReadFile(chart)), std::make_pair(750L, 250L));
    }
  }
  // Cleans up after the last case.
  std::remove(path.c_str());
  std::remove(chart.c_str());
}

}  // namespace

// With no position or activity options, the program computes its built-in sample path.
TEST(Cli, JsonOfTheSamplePath)
{
  // No environment argument, so LC_ALL=C.
  const TRun run = RunCli({"--format", "json"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  const std::string& out = run.Out;
  // The "texts" object holds the figures as display strings, with grouping, while members such as
  // "hops" and "distance_km" hold plain JSON numbers.
  EXPECT_NE(out.find("\"texts\":{\"distance\":\"16,300\",\"az_from_dest\":\"315\","
                     "\"az_from_source\":\"67\",\"hops\":\"5\"}"),
            std::string::npos)
      << out;
  // The trailing comma makes the check match the whole number 5 and not the start of a longer
  // number.
  EXPECT_NE(out.find("\"hops\":5,"), std::string::npos) << out;
  // The full number keeps its fraction; the display text rounds it to a whole 16,300.
  EXPECT_NE(out.find("\"distance_km\":16300.08"), std::string::npos) << out;
  // Index h is UTC hour h: 00 UTC first.
  EXPECT_NE(out.find("\"muf\":[13.0034058926"), std::string::npos) << out;
  // Only the leading digits are checked, so later digits may vary.
  EXPECT_NE(out.find("\"luf\":[2.30748418"), std::string::npos) << out;
  // Scripts expect the output to end with a newline.
  EXPECT_EQ(out.back(), '\n');
}

// A German locale uses a decimal comma, yet the CSV keeps "." for decimals and "," between fields.
TEST(Cli, CsvHasAHeaderAnd24HoursInAnyLocale)
{
  const TRun run = RunCli({"--format", "csv"}, {"LC_ALL=de_DE.UTF-8"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  std::istringstream lines(run.Out);
  std::string line;
  // The first line is the header.
  std::getline(lines, line);
  EXPECT_EQ(line, "utc,muf_mhz,luf_mhz");
  // Counts the rows after the header. getline yields no extra empty row for the final newline.
  int rows = 0;
  std::string last;
  while (std::getline(lines, line)) {
    ++rows;
    last = line;
  }
  EXPECT_EQ(rows, 24);
  // The last row is hour 23, with a decimal point despite the locale.
  EXPECT_EQ(last.rfind("23,15.0185141", 0), 0u) << last;
}

TEST(Cli, LocaleSeparatorsFollowTheEnvironment)
{
  // One run: its arguments, its only environment variables, the expected exit status and the
  // expected text.
  struct TCase {
    std::vector<std::string> Arguments;
    std::vector<std::string> Environment;
    int Status;
    std::string Expected;  // on stdout for status 0, else the whole of stderr
  };
  // Standard locale precedence decides each case: LC_ALL beats LC_NUMERIC, which beats LANG. With
  // LC_ALL=C, a German LC_NUMERIC is ignored and "47,5" is rejected. With LANG=en_US, "47,5" is
  // rejected and the distance is grouped as "16,300", while any German setting groups it as
  // "16.300".
  const TCase cases[] = {
      {{}, {"LC_ALL=de_DE.UTF-8"}, 0, "16.300"},
      {{"--source-lat", "47,5"}, {"LC_ALL=de_DE.UTF-8"}, 0, "16.300"},
      {{"--source-lat", "47,5"}, {"LC_NUMERIC=de_DE.UTF-8", "LANG=en_US.UTF-8"}, 0, "16.300"},
      {{"--source-lat", "47,5"}, {"LC_ALL=C", "LC_NUMERIC=de_DE.UTF-8"}, 1,
       "skyhop-cli: --source-lat: '47,5' is not a valid floating point value.\n"},
      {{"--source-lat", "47,5"}, {"LANG=en_US.UTF-8"}, 1,
       "skyhop-cli: --source-lat: '47,5' is not a valid floating point value.\n"},
      {{}, {"LANG=en_US.UTF-8"}, 0, "16,300"},
  };
  // For status 0 only a substring of standard output is checked; for failures all of standard
  // error must match.
  for (const TCase& c : cases) {
    const TRun run = RunCli(c.Arguments, c.Environment);
    // ASSERT stops the test at the first wrong status, as the later check would only add noise.
    ASSERT_EQ(run.Status, c.Status) << c.Environment[0] << "\n" << run.Err;
    if (c.Status == 0)
      EXPECT_NE(run.Out.find(c.Expected), std::string::npos) << run.Out;
    else
      EXPECT_EQ(run.Err, c.Expected);
  }
}

TEST(Cli, HemisphereLettersAndTheDecimalPointRunAsThePlainNumbers)
{
  // The pairs show the program's convention: a longitude with E equals the negative plain number,
  // and W equals the positive one. Letters may come before or after the number, in either case and
  // with a space. In the German locale the lettered forms still take ".", while the plain forms
  // there take ",".
  const TSameRun cases[] = {
      // London to Tokyo.
      {{"--source-lat", "51.5", "--source-lon", "0.1", "--dest-lat", "35.7", "--dest-lon", "139.7E"},
       {"--source-lat", "51.5", "--source-lon", "0.1", "--dest-lat", "35.7", "--dest-lon", "-139.7"}, "LC_ALL=C",
       "json"},
      {{"--source-lat", "51.5n", "--source-lon", "W 0.1", "--dest-lat", "N35.7", "--dest-lon", "139.7 E", "--flux",
        "150.5"},
       {"--source-lat", "51,5", "--source-lon", "0,1", "--dest-lat", "35,7", "--dest-lon", "-139,7", "--flux",
        "150,5"},
       "LC_ALL=de_DE.UTF-8", "json"},
      // The report stays in the user's locale.
      {{"--source-lat", "47.5"}, {"--source-lat", "47,5"}, "LC_ALL=de_DE.UTF-8", "text"},
      {{"--sunspot", "100.5"}, {"--sunspot", "100,5"}, "LC_ALL=de_DE.UTF-8", "json"},
  };
  // Each pair must give byte-identical reports.
  for (const TSameRun& c : cases)
    ExpectTheSameReport(c);
  // A "." number given in the German locale still gives a German-grouped report.
  EXPECT_NE(RunCli({"--source-lat", "47.5"}, {"LC_ALL=de_DE.UTF-8"}).Out.find("16.300"), std::string::npos);
}

TEST(Cli, FailuresAndUsage)
{
  // Status 1 marks a value that was read but could not be used, whether its conversion failed or
  // the model refused it. Status 2 marks arguments that are malformed. For example, "--flux" alone
  // is status 2, while "--flux -200" reaches the model and is status 1.
  struct TCase {
    std::vector<std::string> Arguments;
    int Status;
    // A prefix of standard error, since messages from the model go on past the part checked.
    std::string ErrStart;
  };
  // A failed conversion names the option whose text it was; a failure after the conversions
  // (the model's own, a rejected input) names none.
  const TCase cases[] = {
      {{"--month", "2.0"}, 1, "skyhop-cli: --month: '2.0' is not a valid integer value.\n"},
      {{"--dest-lat", "abc", "--month", "x"}, 1, "skyhop-cli: --dest-lat: 'abc' is not a valid floating point value.\n"},
      {{"--dest-lat", " 12 3"}, 1, "skyhop-cli: --dest-lat: ' 12 3' is not a valid floating point value.\n"},
      {{"--flux", ""}, 1, "skyhop-cli: --flux: '' is not a valid floating point value.\n"},
      {{"--source-lon=1,5"}, 1, "skyhop-cli: --source-lon: '1,5' is not a valid floating point value.\n"},
      {{"--dest-lon", "35.7N"}, 1,
       "skyhop-cli: --dest-lon: '35.7N': N and S are for latitudes; a longitude takes E or W\n"},
      {{"--source-lat", "-33.9S"}, 1,
       "skyhop-cli: --source-lat: '-33.9S' has both a sign and a hemisphere letter; give one or the other\n"},
      {{"--dest-lon", "139,7E"}, 1, "skyhop-cli: --dest-lon: '139,7E' is not a valid floating point value.\n"},
      {{"--dest-lat", "1e400"}, 1, "skyhop-cli: --dest-lat: Floating point overflow.\n"},
      {{"--flux", "1e400"}, 1, "skyhop-cli: --flux: Floating point overflow.\n"},
      {{"--flux", "1e200"}, 1, "skyhop-cli: Floating point overflow.\n"},  // in the flux's own formula
      {{"--flux", "-200"}, 1, "skyhop-cli: The solar flux is too low"},
      {{"--source-lat", "-90"}, 1, "skyhop-cli: The source latitude is a pole"},
      {{"--bogus"}, 2, "skyhop-cli: unknown argument '--bogus'"},
      {{"--flux"}, 2, "skyhop-cli: --flux needs a value"},
      {{"--format", "xml"}, 2, "skyhop-cli: unknown format 'xml'"},
      {{"--version=2"}, 2, "skyhop-cli: --version takes no value"},
      {{"--png", ""}, 2, "skyhop-cli: --png needs a file name"},
  };
  // Any failure must leave standard output empty.
  for (const TCase& c : cases) {
    const TRun run = RunCli(c.Arguments);
    // Only the first argument is printed to name the failing case.
    EXPECT_EQ(run.Status, c.Status) << c.Arguments[0];
    // rfind(..., 0) == 0 is true only when standard error starts with ErrStart.
    EXPECT_EQ(run.Err.rfind(c.ErrStart, 0), 0u) << run.Err;
    EXPECT_TRUE(run.Out.empty()) << run.Out;
  }

}

// A usage error is its message and where to look, on two lines; --help and --version are
// shown on standard output, the help within 80 columns.
TEST(Cli, UsageErrorsHelpAndVersion)
{
  // A case gives the arguments and the message that comes between "skyhop-cli: " and the help
  // line.
  struct TCase {
    std::vector<std::string> Arguments;
    std::string Message;
  };
  // Each case must exit 2 with exactly two lines on standard error and nothing on standard output.
  const TCase cases[] = {
      {{"--bogus"}, "unknown argument '--bogus'"},
      {{"stray"}, "unknown argument 'stray'"},
      {{"-x"}, "unknown argument '-x'"},
      // Each option once: the second value would silently win.
      {{"--png", "a.png", "--png", "b.png"}, "--png is given more than once"},
      {{"--flux=75", "--flux", "80"}, "--flux is given more than once"},
      {{"--year", "--year"}, "--year is given more than once"},
      {{"--bands", "--freq", "7.1", "--freq=14.1"}, "--freq is given more than once"},
      {{"-h", "--help"}, "--help is given more than once"},
      {{"--version", "-V"}, "--version is given more than once"},
      // -- ends the options, and nothing may follow it.
      {{"--", "--flux", "75"}, "unexpected argument '--flux' after --: skyhop-cli takes options only"},
      {{"--flux", "75", "--", "x"}, "unexpected argument 'x' after --: skyhop-cli takes options only"},
      {{"--", "--"}, "unexpected argument '--' after --: skyhop-cli takes options only"},
  };
  // Repeats count whatever their spelling: "-h" and "--help" are one option, and "--flux=75" and
  // "--flux 80" are another.
  for (const TCase& c : cases) {
    const TRun run = RunCli(c.Arguments);
    EXPECT_EQ(run.Status, 2) << testing::PrintToString(c.Arguments);
    // The whole of standard error is compared, so nothing may follow the help line.
    EXPECT_EQ(run.Err, "skyhop-cli: " + c.Message + "\n" + TryHelp);
    EXPECT_EQ(run.Out, "");
  }

  // -- may end an empty list, and an option's value may be "--" itself.
  const std::string path = TempPath("dashes.png");
  // In the last list, "--" is taken as the value of --title and does not end the options.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--format", "json", "--"}, {"--"}, {"--png", path, "--title", "--"}}) {
    // Each run writes its picture, if any, to the same temporary path.
    const TRun run = RunCli(arguments);
    EXPECT_EQ(run.Status, 0) << testing::PrintToString(arguments) << run.Err;
  }
  // Only the last list names the picture, which is removed here.
  std::remove(path.c_str());

  const TRun help = RunCli({"--help"});
  EXPECT_EQ(help.Status, 0);
  EXPECT_EQ(help.Err, "");
  // The help starts with its usage line.
  EXPECT_EQ(help.Out.rfind("usage: skyhop-cli", 0), 0u);
  std::istringstream lines(help.Out);
  // size() counts bytes, so any non-ASCII character would count for more than one column.
  for (std::string line; std::getline(lines, line);) {
    EXPECT_LE(line.size(), 80u) << line;
    // No tabs, because their width depends on the terminal.
    EXPECT_EQ(line.find('\t'), std::string::npos) << line;
  }
  // "-h" must print exactly what "--help" prints.
  EXPECT_EQ(RunCli({"-h"}).Out, help.Out);
  // SKYHOP_VERSION is a string literal from the build, joined to the text at compile time.
  EXPECT_EQ(RunCli({"-V"}).Out, "skyhop-cli " SKYHOP_VERSION "\nLicence: MIT\n");
}

TEST(Cli, TextReportShowsFiguresAndHourTable)
{
  // Both ends are the same point, so the distance is zero.
  const TRun run = RunCli({"--dest-lat=10", "--dest-lon=20", "--source-lat=10", "--source-lon=20",
                           "--flux=100", "--month=6"});
  ASSERT_EQ(run.Status, 0) << run.Err;
  // Even a path of zero distance is one hop.
  EXPECT_NE(run.Out.find("Distance, km              0\n"), std::string::npos) << run.Out;
  EXPECT_NE(run.Out.find("Hops                      1\n"), std::string::npos) << run.Out;
  // A blank line ends the figures. The table's header follows it, and its first row is hour 00.
  EXPECT_NE(run.Out.find("\n\nUTC  MUF MHz  LUF MHz\n00  "), std::string::npos) << run.Out;
  // The rows run up to 23.
  EXPECT_NE(run.Out.find("\n23  "), std::string::npos) << run.Out;
  // No row for 24; the leading newline keeps this from matching inside a number.
  EXPECT_EQ(run.Out.find("\n24 "), std::string::npos) << run.Out;
}

TEST(Cli, VersionComesFromTheProject)
{
  // The same version output that "-V" gives elsewhere.
  const TRun run = RunCli({"--version"});
  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(run.Out, "skyhop-cli " SKYHOP_VERSION "\nLicence: MIT\n");
  EXPECT_EQ(run.Err, "");
}

TEST(Cli, AFailedWriteOfStandardOutputFails)
{
  // The picture used by the two "--png" cases.
  const std::string png = TempPath("beside-report.png");
  const std::string rows = TempPath("rows.csv");
  // One row of six fields for the --batch case, so the run has something to write.
  std::ofstream(rows) << "-28,-23,47.5,122.2,75,2\n";
  struct TCase {
    std::vector<std::string> Arguments;
    TStdout StdoutTo;
    int Status;
  };
  // Status 1 needs the message about standard output. The --png case passes because it writes
  // nothing there. The ReaderGone cases must die by the signal, with nothing on standard error.
  const TCase cases[] = {
      {{}, TStdout::DevFull, 1},
      {{"--format", "json"}, TStdout::DevFull, 1},
      {{"--help"}, TStdout::DevFull, 1},
      {{"--version"}, TStdout::DevFull, 1},
      {{"--format", "csv"}, TStdout::Closed, 1},
      {{"--png", png}, TStdout::DevFull, 0},  // nothing goes to standard output
      // The report fails; the picture is still written whole.
      {{"--png", png, "--format", "csv"}, TStdout::Closed, 1},
      // A reader that goes away (| head) ends the program by SIGPIPE, silently, as it ends others.
      {{"--format", "json"}, TStdout::ReaderGone, 128 + SIGPIPE},
      {{"--year", "--format", "csv"}, TStdout::ReaderGone, 128 + SIGPIPE},
      {{"--batch", rows}, TStdout::ReaderGone, 128 + SIGPIPE},
  };
  for (const TCase& c : cases) {
    // Removed first, so a picture from an earlier case cannot pass for this one's.
    std::remove(png.c_str());
    // Only standard output changes between cases; the locale is always C.
    const TRun run = RunCli(c.Arguments, {"LC_ALL=C"}, c.StdoutTo);
    EXPECT_EQ(run.Status, c.Status) << testing::PrintToString(c.Arguments);
    // A status of 1 is expected only for a failed write, so its message is required.
    if (c.Status == 1)
      EXPECT_EQ(run.Err.rfind("skyhop-cli: cannot write to standard output: ", 0), 0u) << run.Err;
    else
      EXPECT_EQ(run.Err, "");
    // Only cases that start with "--png" and a path check the picture, and even a failed report
    // must leave it at the 750 by 250 default.
    if (c.Arguments.size() > 1 && c.Arguments[0] == "--png") {
      EXPECT_EQ(PngSize(ReadFile(png)), std::make_pair(750L, 250L)) << testing::PrintToString(c.Arguments);
    }
  }
  // The rows file is written once for all cases and removed here.
  std::remove(png.c_str());
  std::remove(rows.c_str());
}

TEST(Cli, ControlCharactersAreEscapedOnlyOnATerminal)
{
  // A tab and an escape sequence, both control characters.
  const std::string text = "a\tb\x1b[31m";
  const std::string rest = " is not a valid floating point value.";
  // Standard error goes to a file, so the raw bytes must come back unchanged.
  const TRun toFile = RunCli({"--source-lon", text});
  EXPECT_EQ(toFile.Status, 1);
  EXPECT_EQ(toFile.Err, "skyhop-cli: --source-lon: '" + text + "'" + rest + "\n");

  // The same arguments with standard error on a pseudo-terminal; the file half of this test has
  // already run.
  const std::optional<TRun> toTerminal = RunCliOnTerminal({"--source-lon", text});
  // GTEST_SKIP ends the test here but keeps the results of the checks already made.
  if (!toTerminal)
    GTEST_SKIP() << "no pseudo-terminal";
  EXPECT_EQ(toTerminal->Status, 1);
  // The terminal turns the newline into CR LF.
  EXPECT_EQ(toTerminal->Err, "skyhop-cli: --source-lon: 'a\\tb\\x1b[31m'" + rest + "\r\n");
}

// EscapeControlCharacters keeps printable text and whole, valid UTF-8 sequences. It writes control
// characters and each byte of a broken or forbidden sequence as \xNN in lower-case hex, and tab,
// newline and carriage return as \t, \n and \r.
TEST(CliTerminalText, EscapesControlCharactersAndInvalidUtf8)
{
  // Each pair is an input and its expected escaped form.
  const std::pair<std::string, std::string> cases[] = {
      {"plain -12,5 \\ back", "plain -12,5 \\ back"},
      {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
      {std::string("\0\x01\x1b[2J\x7f", 7), "\\x00\\x01\\x1b[2J\\x7f"},
      {"\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xc2\xa0", "\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xc2\xa0"},
      {"\xc2\x9b" "1m", "\\xc2\\x9b" "1m"},         // C1 control: a terminal's escape sequence
      {"\xff\xfe", "\\xff\\xfe"},                   // never in UTF-8
      {"x\xc3", "x\\xc3"},                          // cut short at the end
      {"\xf0\x9f\x98" "z", "\\xf0\\x9f\\x98" "z"},  // cut short before another character
      {"\xc0\xaf \xe0\x80\xaf", "\\xc0\\xaf \\xe0\\x80\\xaf"},  // overlong
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},          // a surrogate
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // past U+10FFFF
      {"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},     // U+10FFFF itself
  };
  // The printed input names the failing case.
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(EscapeControlCharacters(text), expected) << testing::PrintToString(text);
}

TEST(CliPng, WrittenAtTheDefaultOrTheGivenSize)
{
  // The same path serves every case.
  const std::string path = TempPath("chart.png");
  struct TCase {
    std::vector<std::string> Arguments;
    std::vector<std::string> Environment;
    long Width;
    long Height;
    std::string OutStart;  // empty: nothing on standard output
  };
  // Sizes are width x height. The case with a German locale shows that "--size" is read the same
  // in any locale, with 8000 allowed as a side.
  const TCase cases[] = {
      {{"--png", path}, {"LC_ALL=C"}, 750, 250, ""},
      {{"--png=" + path, "--size=1000x400"}, {"LC_ALL=C"}, 1000, 400, ""},
      {{"--size", "100x80", "--png", path, "--format", "csv"}, {"LC_ALL=C"}, 100, 80, "utc,muf_mhz,"},
      {{"--png", path, "--size", "8000x80"}, {"LC_ALL=de_DE.UTF-8"}, 8000, 80, ""},
      // A platform that cannot start (no display here) gives way to offscreen, no abort.
      {{"--png", path}, {"LC_ALL=C", "QT_QPA_PLATFORM=xcb"}, 750, 250, ""},
  };
  // Each case removes the picture first, so the one checked is from this run.
  for (const TCase& c : cases) {
    std::remove(path.c_str());
    const TRun run = RunCli(c.Arguments, c.Environment);
    EXPECT_EQ(run.Status, 0) << run.Err;
    // Qt must not print its own messages either.
    EXPECT_EQ(run.Err, "");  // not even Qt's own notes
    if (c.OutStart.empty())
      EXPECT_EQ(run.Out, "");
    else
      EXPECT_EQ(run.Out.rfind(c.OutStart, 0), 0u) << run.Out;
    // The header's size must match the default or the --size given.
    EXPECT_EQ(PngSize(ReadFile(path)), std::make_pair(c.Width, c.Height)) << testing::PrintToString(c.Arguments);
  }
  std::remove(path.c_str());
}

TEST(CliPng, ReplacesAnOldFileOrTheLinkedOneAndLeavesNothingBeside)
{
  // mkdtemp replaces the trailing XXXXXX in place, so the string's own buffer is passed.
  std::string folder = TempPath("folderXXXXXX");
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  // The regular file the program must replace.
  const std::string path = folder + "/chart.png";
  // A link to chart.png that must still be a link after a write through it.
  const std::string link = folder + "/link.png";
  // dangling.png starts with a target that does not exist.
  const std::string dangling = folder + "/dangling.png";
  // The target of dangling.png, which the third run creates.
  const std::string made = folder + "/made.png";
  // Gives chart.png old contents before any link to it is made.
  std::ofstream(path) << "an older file";
  // A relative target resolves from the link's own folder, so the link names chart.png in the same
  // folder.
  ASSERT_EQ(symlink("chart.png", link.c_str()), 0);
  // A link that leads nowhere yet makes its target.
  ASSERT_EQ(symlink("made.png", dangling.c_str()), 0);
  // Each pair is the path given to --png and the file whose contents must change. The order
  // matters: made.png exists only after the last pass, which is the only pass that expects it.
  for (const auto& [given, written] : {std::pair{path, path}, {link, path}, {dangling, made}}) {
    // Old contents are rewritten before each pass, so a passing PNG can only come from this run.
    std::ofstream(path) << "an older file";
    const TRun run = RunCli({"--png", given});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(PngSize(ReadFile(written)), std::make_pair(750L, 250L)) << given;
    // lstat does not follow links, so this checks that both links are still links and were not
    // replaced by files.
    for (const std::string& name : {link, dangling}) {
      struct stat linkStatus {};
      EXPECT_TRUE(lstat(name.c_str(), &linkStatus) == 0 && S_ISLNK(linkStatus.st_mode)) << given;
    }
    // No temporary or backup file may be left in the folder.
    std::vector<std::string> entries = FolderEntries(folder);
    std::sort(entries.begin(), entries.end());
    std::vector<std::string> expected = {"chart.png", "dangling.png", "link.png"};
    // For example, after the dangling pass the sorted entries are chart.png, dangling.png,
    // link.png and made.png, and push_back keeps that order because "made" sorts last.
    if (written == made)
      expected.push_back("made.png");
    EXPECT_EQ(entries, expected) << given;
  }
  // Links are removed without touching their targets.
  for (const std::string& name : {link, dangling, made, path})
    std::remove(name.c_str());
  rmdir(folder.c_str());
}

TEST(CliPng, AFileThatCannotBeWrittenIsNamedWithTheCause)
{
  std::string folder = TempPath("folderXXXXXX");
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  const std::string loop = folder + "/loop.png";
  // A link to itself, so opening it fails with too many levels of links.
  ASSERT_EQ(symlink("loop.png", loop.c_str()), 0);
  // Each case pairs a path that cannot be written with the cause expected after it in the message.
  // A missing folder and /proc are named by their folder; the other causes come straight from the
  // system's error text.
  const std::pair<std::string, std::string> cases[] = {
      {folder + "/missing/chart.png", "cannot create a file in '" + folder + "/missing': No such file or directory"},
      {folder, "Is a directory"},
      {"/dev/full", "No space left on device"},
      {loop, "Too many levels of symbolic links"},
      {"/proc/version", "cannot create a file in '/proc': its file system takes no new files"},
  };
  for (const auto& [path, reason] : cases) {
    // "--format json" is given, so the check below shows that no report follows a failed picture.
    const TRun run = RunCli({"--png", path, "--format", "json"});
    EXPECT_EQ(run.Status, 1) << path;
    // The whole of standard error must match, quoting the path as it was given.
    EXPECT_EQ(run.Err, "skyhop-cli: cannot write '" + path + "': " + reason + "\n");
    EXPECT_EQ(run.Out, "");  // no report after a failed picture
  }
  // None of the failed writes may leave a file in the folder.
  EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"loop.png"});
  std::remove(loop.c_str());
  rmdir(folder.c_str());
}

TEST(CliPng, BadSizesAreUsageErrors)
{
  // A path that must never be created, since every size here is rejected before anything is
  // written.
  const std::string path = TempPath("sized.png");
  // From these cases: each side must be a plain, unsigned decimal from 100 by 80 up to 8000.
  // Exactly one lower-case "x" separates them, with no spaces, signs or third part.
  // "99999999999x1" must be refused rather than wrap around.
  const char* const sizes[] = {"10x",       "x5",        "0x0",     "99999999999x1", "99x80", "100x79", "8001x100",
                               "100x8001",  "-100x100",  "+100x100", "100 x100",     "100X100", "100x100x1", ""};
  for (const char* size : sizes) {
    const TRun run = RunCli({"--png", path, "--size", size});
    EXPECT_EQ(run.Status, 2) << size;
    // The message names the option.
    EXPECT_EQ(run.Err.rfind("skyhop-cli: --size: ", 0), 0u) << run.Err;
    // A size error is a usage error of exactly two lines.
    EXPECT_EQ(AfterFirstLine(run.Err), TryHelp) << run.Err;
    // access fails when no file was made.
    EXPECT_NE(access(path.c_str(), F_OK), 0) << size;
  }
  // A size alone is refused, because no picture option is given.
  const TRun alone = RunCli({"--size", "200x200"});
  EXPECT_EQ(alone.Status, 2);
  EXPECT_EQ(alone.Err.rfind("skyhop-cli: --size goes with --png, --year-png or --bands-png\n", 0), 0u) << alone.Err;
}

namespace {

// The text of a JSON member's value up to the next comma or closing brace: numbers and strings.
std::string JsonMember(const std::string& json, const std::string& name)
{
  // The key includes its quotes and colon, so a name cannot match inside another member's name.
  const std::string key = "\"" + name + "\":";
  // Only the first occurrence is found, which for a repeated name is the outermost one written
  // first.
  const auto at = json.find(key);
  if (at == std::string::npos)
    return "(no " + name + ")";
  const auto start = at + key.size();
  // String values keep their quotes, as in "\"KG12ma\"", and null stays "null". A value holding a
  // comma or brace would be cut there.
  return json.substr(start, json.find_first_of(",}", start) - start);
}

// The number texts of a JSON array member, or of each inner array when it holds arrays.
std::vector<std::vector<std::string>> JsonRows(const std::string& json, const std::string& name)
{
  // Each entry is one row of number texts, kept as written so that texts can be compared exactly.
  std::vector<std::vector<std::string>> rows;
  const std::string key = "\"" + name + "\":[";
  // The first array with this name; later ones are not read.
  std::size_t at = json.find(key);
  if (at == std::string::npos)
    return rows;
  at += key.size();
  // An array of arrays gives one row for each inner array, while a flat array gives a single row.
  const bool nested = json[at] == '[';
  std::vector<std::string> row;
  std::string number;
  // Works character by character. "[" is skipped, "," or "]" ends a number, and "]" also ends a
  // row. For example, "muf":[[1,2],[3,4]] gives the rows {1,2} and {3,4}: after the first "]" a
  // "," follows and the loop goes on, and after the second "]" a "]" follows and it stops.
  for (; at < json.size(); ++at) {
    const char c = json[at];
    if (c == '[')
      continue;
    if (c == ',' || c == ']') {
      // Empty texts are skipped, as after "],".
      if (!number.empty())
        row.push_back(number);
      number.clear();
      if (c == ']') {
        if (!row.empty())
          rows.push_back(row);
        row.clear();
        // A flat array ends at its first "]". A nested array ends where one "]" directly follows
        // another.
        if (!nested || json[at + 1] == ']')
          break;
      }
    } else {
      // Any other character, quotes and spaces included, becomes part of the current text.
      number += c;
    }
  }
  return rows;
}

}  // namespace

TEST(CliLocator, LocatorsRunAsTheirCentresTyped)
{
  // Each locator must run like the centre of its square. The longitudes follow the program's
  // convention of negative for east: JO01's centre is typed as -1, and FN31's as 73. The German
  // case gives the centres with decimal commas, and the last case tries the far corner of the
  // grid.
  const TSameRun cases[] = {
      {{"--source-locator", "JO01", "--dest-locator", "FN31"},
       {"--source-lat", "51.5", "--source-lon", "-1", "--dest-lat", "41.5", "--dest-lon", "73"},
       "LC_ALL=C", "json"},
      {{"--source-locator", "io91wm48", "--dest-locator", "PM95vq"},
       {"--source-lat", "51,53541666666667", "--source-lon", "0,12916666666666668", "--dest-lat", "35,6875",
        "--dest-lon", "-139,79166666666666"},
       "LC_ALL=de_DE.UTF-8", "text"},
      {{"--dest-locator", "RR99xx99", "--flux", "150"},
       {"--dest-lat", "89.99791666666667", "--dest-lon", "-179.99583333333334", "--flux", "150"}, "LC_ALL=C", "csv"},
  };
  // Every pair must give byte-identical reports.
  for (const TSameRun& c : cases)
    ExpectTheSameReport(c);
}

TEST(CliLocator, ReportsShowEachEndTheFluxAndTheSunspotNumber)
{
  // The source is a locator and the destination is given by number, with a negative longitude.
  const TRun text = RunCli({"--source-locator", "JO01", "--dest-lat", "-41.5", "--dest-lon", "-73.25"});
  ASSERT_EQ(text.Status, 0) << text.Err;
  // Each end is shown with its hemisphere letters and a six-character locator. The negative
  // longitude shows as east, and a four-character locator comes back with the centre of its
  // six-character square.
  EXPECT_NE(text.Out.find("Destination               41.5 S 73.25 E  ME68pm\n"
                          "Source                    51.5 N 1 E  JO01mm\n"
                          "Solar flux                75 (sunspot number 12.5)\n"),
            std::string::npos)
      << text.Out;

  // With no options the sample path is used; its default flux is a whole 75.
  const TRun json = RunCli({"--format", "json"});
  ASSERT_EQ(json.Status, 0) << json.Err;
  EXPECT_EQ(JsonMember(json.Out, "flux"), "75");
  // Only the leading digits are fixed, since the number is a computed one.
  EXPECT_EQ(JsonMember(json.Out, "sunspot_number").rfind("12.54", 0), 0u) << json.Out;
  EXPECT_EQ(JsonMember(json.Out, "source_lon"), "122.2");
  // Locators are JSON strings, so the quotes are part of the expected text.
  EXPECT_EQ(JsonMember(json.Out, "dest_locator"), "\"KG12ma\"");
  EXPECT_EQ(JsonMember(json.Out, "source_locator"), "\"CN87vm\"");
  // A latitude beyond the pole has no locator; the model runs all the same.
  const TRun beyond = RunCli({"--dest-lat", "95", "--format", "json"});
  ASSERT_EQ(beyond.Status, 0) << beyond.Err;
  EXPECT_EQ(JsonMember(beyond.Out, "dest_locator"), "null");
}

TEST(CliSunspot, TheFluxFoundIsTheOneUsed)
{
  // A copy of each entry; the environment holds only that variable.
  for (const std::string locale : {"LC_ALL=C", "LC_ALL=de_DE.UTF-8"}) {
    const TRun bySunspot = RunCli({"--sunspot", "100", "--month", "9", "--format", "json"}, {locale});
    ASSERT_EQ(bySunspot.Status, 0) << bySunspot.Err;
    // The flux worked out from the sunspot number, as JSON writes it with ".".
    const std::string flux = JsonMember(bySunspot.Out, "flux");
    // Converting back must give the sunspot number that was typed, to within 1e-12.
    EXPECT_NEAR(std::stod(JsonMember(bySunspot.Out, "sunspot_number")), 100, 1e-12) << bySunspot.Out;
    // The flux as shown, typed in this locale, gives the same run.
    std::string typed = flux;
    // Outside the C locale the flux is typed with a decimal comma, as a user there would type it.
    if (locale != "LC_ALL=C")
      std::replace(typed.begin(), typed.end(), '.', ',');
    const TRun byFlux = RunCli({"--flux", typed, "--month", "9", "--format", "json"}, {locale});
    ASSERT_EQ(byFlux.Status, 0) << byFlux.Err;
    // Identical reports show that the printed flux has enough digits to give back the same double.
    EXPECT_EQ(bySunspot.Out, byFlux.Out) << locale;
  }
  const TRun text = RunCli({"--sunspot", "100"});
  // In text, the flux is shown to two decimals and the sunspot number as typed.
  EXPECT_NE(text.Out.find("Solar flux                145.54 (sunspot number 100)\n"), std::string::npos) << text.Out;
}

TEST(CliYear, EveryCellIsThatMonthsOwnRun)
{
  // One fixed path and activity; only the month and --year change between runs.
  const std::vector<std::string> path = {"--source-locator", "FN31pr", "--dest-locator", "JO01", "--sunspot", "80"};
  std::vector<std::string> arguments = path;
  arguments.insert(arguments.end(), {"--year", "--format", "json"});
  const TRun year = RunCli(arguments);
  ASSERT_EQ(year.Status, 0) << year.Err;
  // In the year report "muf" and "luf" are arrays of 12 arrays, one for each month.
  const auto muf = JsonRows(year.Out, "muf");
  const auto luf = JsonRows(year.Out, "luf");
  ASSERT_EQ(muf.size(), 12u);
  ASSERT_EQ(luf.size(), 12u);
  // "utc" is a single flat row of hour names.
  ASSERT_EQ(JsonRows(year.Out, "utc").size(), 1u);
  EXPECT_EQ(JsonRows(year.Out, "utc")[0].front(), "0");
  EXPECT_EQ(JsonRows(year.Out, "utc")[0].back(), "23");
  // Twelve further runs, one for each month with that month given.
  for (int month = 1; month <= 12; ++month) {
    arguments = path;
    arguments.insert(arguments.end(), {"--month", std::to_string(month), "--format", "json"});
    const TRun single = RunCli(arguments);
    ASSERT_EQ(single.Status, 0) << single.Err;
    // In a single run "muf" is flat, so it gives one row of 24.
    const auto singleMuf = JsonRows(single.Out, "muf");
    const auto singleLuf = JsonRows(single.Out, "luf");
    ASSERT_EQ(singleMuf.size(), 1u);
    ASSERT_EQ(singleMuf[0].size(), 24u);
    ASSERT_EQ(muf[month - 1].size(), 24u);
    // Shortest round-trip texts: equal texts are equal doubles, to the last bit.
    for (int k = 0; k < 24; ++k) {
      // The year's row for a month must match that month's run number for number, at every hour
      // index.
      EXPECT_EQ(muf[month - 1][k], singleMuf[0][k]) << "month " << month << ", index " << k;
      EXPECT_EQ(luf[month - 1][k], singleLuf[0][k]) << "month " << month << ", index " << k;
    }
    // The flux is compared with the first "flux" member in each report.
    EXPECT_EQ(JsonMember(year.Out, "flux"), JsonMember(single.Out, "flux"));
  }
}

TEST(CliYear, CsvAndTextTablesNameTheirHours)
{
  // A German locale still gives "," between fields.
  const TRun csv = RunCli({"--year", "--format", "csv"}, {"LC_ALL=de_DE.UTF-8"});
  ASSERT_EQ(csv.Status, 0) << csv.Err;
  // "month", then 24 MUF columns and then 24 LUF columns: 49 columns in all.
  std::string header = "month";
  for (const char* name : {"muf", "luf"})
    for (const char* hour : {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11",
                             "12", "13", "14", "15", "16", "17", "18", "19", "20", "21", "22", "23"})
      header += std::string(",") + name + "_" + hour;
  std::istringstream lines(csv.Out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, header);
  // Counts the rows after the header; each must begin with its month number, 1 to 12.
  int month = 0;
  while (std::getline(lines, line)) {
    ++month;
    EXPECT_EQ(line.rfind(std::to_string(month) + ",", 0), 0u) << line;
    // 49 fields need 48 commas; a decimal comma would add more.
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 48) << line;
  }
  // Exactly twelve rows.
  EXPECT_EQ(month, 12);

  const TRun text = RunCli({"--year"});
  ASSERT_EQ(text.Status, 0) << text.Err;
  // Each part must appear: the two tables' titles, the hour header, the first and last month rows
  // and the activity line.
  for (const char* part : {"MUF, MHz, by month and UTC hour\nUTC     00    01", "LUF, MHz, by month",
                           "    22    23\nJan ", "\nDec ", "Solar flux                75 (sunspot number 12.5)\n"})
    EXPECT_NE(text.Out.find(part), std::string::npos) << part << "\n" << text.Out;
}

TEST(CliYearPng, WrittenAtTheDefaultOrTheGivenSize)
{
  // Both pictures go to temporary paths, which ExpectPicturesWritten removes before and after each
  // case.
  const std::string path = TempPath("year.png");
  const std::string chart = TempPath("year-chart.png");
  // The year picture defaults to 900 by 420, and --size changes it within the same 100 by 80 to
  // 8000 limits. When --png is also given, the chart keeps its 750 by 250 default.
  ExpectPicturesWritten({
      {{"--year-png", path}, "LC_ALL=C", 900, 420, ""},
      {{"--year-png=" + path, "--size", "1200x560"}, "LC_ALL=de_DE.UTF-8", 1200, 560, ""},
      {{"--year-png", path, "--size", "100x80"}, "LC_ALL=C", 100, 80, ""},
      {{"--year-png", path, "--size", "8000x100", "--source-locator", "AA00"}, "LC_ALL=C", 8000, 100, ""},
      {{"--year-png", path, "--format", "csv"}, "LC_ALL=C", 900, 420, "utc,muf_mhz,"},
      {{"--year-png", path, "--year", "--format", "csv"}, "LC_ALL=C", 900, 420, "month,muf_00,"},
      // Both pictures in one run, each at its own default size.
      {{"--year-png", path, "--png", chart}, "LC_ALL=C", 900, 420, ""},
  }, path, chart);

  // A folder that does not exist makes the write fail with status 1.
  const TRun unwritable = RunCli({"--year-png", "/nonexistent-folder/year.png", "--year"});
  EXPECT_EQ(unwritable.Status, 1);
  EXPECT_EQ(unwritable.Err.rfind("skyhop-cli: cannot write '/nonexistent-folder/year.png': ", 0), 0u) << unwritable.Err;
  // Nothing may reach standard output after a failed picture.
  EXPECT_EQ(unwritable.Out, "");
}

TEST(CliLocatorSunspotYear, MistakesAreNamed)
{
  // A case gives its arguments, exit status and the start of standard error.
  struct TCase {
    std::vector<std::string> Arguments;
    int Status;
    std::string ErrStart;
  };
  // The options' own syntax is usage (2); a number read as the window reads a field, and one
  // the model cannot take, fail the run (1).
  const TCase cases[] = {
      {{"--source-locator", "JO01", "--source-lat", "1"}, 2,
       "skyhop-cli: --source-locator and --source-lat both give that end's position; give only one\n"},
      {{"--dest-lon", "5", "--dest-locator", "FN31"}, 2,
       "skyhop-cli: --dest-locator and --dest-lon both give that end's position; give only one\n"},
      {{"--sunspot", "100", "--flux", "75"}, 2,
       "skyhop-cli: --sunspot and --flux both give the solar activity; give only one\n"},
      {{"--source-locator", "SA"}, 2,
       "skyhop-cli: --source-locator: 'SA' is not a locator: 'S' is not a field letter A-R; a locator is 2, 4, 6 "
       "or 8 characters"},
      {{"--dest-locator", "JO01a"}, 2, "skyhop-cli: --dest-locator: 'JO01a' has 5 characters; a locator is"},
      {{"--dest-locator="}, 2, "skyhop-cli: --dest-locator: the locator is empty; a locator is"},
      {{"--source-locator"}, 2, "skyhop-cli: --source-locator needs a value\n"},
      {{"--year=1"}, 2, "skyhop-cli: --year takes no value\n"},
      {{"--year-png", ""}, 2, "skyhop-cli: --year-png needs a file name\n"},
      {{"--year", "--size", "900x420"}, 2, "skyhop-cli: --size goes with --png, --year-png or --bands-png\n"},
      {{"--bands-png", ""}, 2, "skyhop-cli: --bands-png needs a file name\n"},
      {{"--sunspot", "abc"}, 1, "skyhop-cli: --sunspot: 'abc' is not a valid floating point value.\n"},
      {{"--sunspot", "1e400"}, 1, "skyhop-cli: --sunspot: Floating point overflow.\n"},
      {{"--sunspot", "-550"}, 1,
       "skyhop-cli: --sunspot: the sunspot number -550 is out of range: it must be above -550 (lower puts the "
       "reflecting layer at or below the ground) and at most "},
      {{"--sunspot", "-549,9"}, 1, "skyhop-cli: --sunspot: '-549,9' is not a valid floating point value.\n"},
      {{"--year", "--source-lat", "90"}, 1, "skyhop-cli: The source latitude is a pole"},
  };
  // Each case must exit with its status, start standard error with its text and leave standard
  // output empty.
  for (const TCase& c : cases) {
    const TRun run = RunCli(c.Arguments);
    EXPECT_EQ(run.Status, c.Status) << testing::PrintToString(c.Arguments);
    EXPECT_EQ(run.Err.rfind(c.ErrStart, 0), 0u) << run.Err;
    // Usage errors, and only they, must be exactly their message and the help line.
    if (c.Status == 2) {
      EXPECT_EQ(AfterFirstLine(run.Err), TryHelp) << run.Err;
    }
    EXPECT_EQ(run.Out, "");
  }
  // Just above the lowest workable number, a short path goes through.
  EXPECT_EQ(RunCli({"--sunspot", "-549.9", "--dest-lat", "48", "--dest-lon", "122"}).Status, 0);
}

// The bands picture defaults to 900 by 360.
TEST(CliBandsPng, WrittenAtTheDefaultOrTheGivenSize)
{
  // The bands picture's path.
  const std::string path = TempPath("bands.png");
  // The chart's path, used when --png is also given.
  const std::string chart = TempPath("bands-chart.png");
  // Uses the "--bands-png=" form, with a size, two locators, a flux and a month.
  const std::vector<std::string> tokyo = {"--bands-png=" + path, "--size", "600x300", "--source-locator", "IO91wm",
                                          "--dest-locator", "PM95vq", "--flux", "150", "--month", "6"};
  // Each case must succeed quietly, with both pictures checked as ExpectPicturesWritten does.
  ExpectPicturesWritten({
      {{"--bands-png", path}, "LC_ALL=C", 900, 360, ""},
      {tokyo, "LC_ALL=de_DE.UTF-8", 600, 300, ""},
      {{"--bands-png", path, "--size", "100x80", "--month", "-7"}, "LC_ALL=C", 100, 80, ""},
      {{"--bands-png", path, "--format", "csv"}, "LC_ALL=C", 900, 360, "utc,muf_mhz,"},
      {{"--bands-png", path, "--png", chart}, "LC_ALL=C", 900, 360, ""},
      // --freq sets the picture's frequencies and asks for no report of its own here ...
      {{"--bands-png", path, "--freq", "7.05,14.2"}, "LC_ALL=C", 900, 360, ""},
      // ... but with --bands the report has its table too.
      {{"--bands-png", path, "--freq", "7.05", "--bands", "--utc-hour", "1"}, "LC_ALL=C", 900, 360, "Distance, km"},
  }, path, chart);

  // A folder that does not exist makes the write fail with status 1.
  const TRun unwritable = RunCli({"--bands-png", "/nonexistent-folder/bands.png", "--format", "json"});
  EXPECT_EQ(unwritable.Status, 1);
  EXPECT_EQ(unwritable.Err.rfind("skyhop-cli: cannot write '/nonexistent-folder/bands.png': ", 0), 0u)
      << unwritable.Err;
  // No report may follow the failed picture.
  EXPECT_EQ(unwritable.Out, "");
}

namespace {

// The sample path's curves as the model keeps them, from a run in this process.
struct TSampleCurves {
  // Value-initialised, so the curves read as zeros if nothing is plotted.
  THourValues Muf{}, Luf{};
};

// Runs the model in this process, not through the program, on a view that supplies the sample
// inputs, keeps whatever curves PlotCurves receives and ignores result texts.
TSampleCurves SampleCurves()
{
  class TView : public TMainView {
  public:
    // Every field returns the sample's own input text.
    std::string InputText(TInputField field) const override { return SampleInputText(field); }
    // Keeps a copy of the curves plotted.
    void PlotCurves(THourValues muf, THourValues luf) override { Curves = {muf, luf}; }
    // Result texts are not needed here.
    void SetResultText(TResultField, const std::string&) override {}
    TSampleCurves Curves;
  } view;
  // The scope object lives until the function returns, so RunCalculation runs while it exists.
  const TMainViewScope scope(view);
  RunCalculation();
  // Returns the curves as they were last plotted.
  return view.Curves;
}

// With no format argument, std::to_chars writes the shortest text that reads back as exactly the
// same double, the form the program's CSV and JSON are expected to use.
std::string Shortest(double value)
{
  // 64 characters are more than any double's shortest text needs.
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

}  // namespace

// Every report's hour h is the model's index h - 1, and 00 UTC its index 23.
TEST(CliHours, EveryReportNamesTheUtcHourTheModelComputed)
{
  // The curves as the model holds them, the reference for all three reports.
  const TSampleCurves model = SampleCurves();
  // Hour 0 maps to index 23 and any other hour h to h - 1; for example, hour 13 maps to index 12.
  const auto index = [](int hour) { return hour == 0 ? 23 : hour - 1; };

  // The CSV run uses the default LC_ALL=C.
  const TRun csv = RunCli({"--format", "csv"});
  ASSERT_EQ(csv.Status, 0) << csv.Err;
  std::istringstream lines(csv.Out);
  std::string line;
  std::getline(lines, line);
  for (int hour = 0; hour < 24; ++hour) {
    ASSERT_TRUE(std::getline(lines, line));
    // Hours are written with two digits, as in "07".
    const std::string utc = (hour < 10 ? "0" : "") + std::to_string(hour);
    // Every row must be exactly the hour and the two shortest texts.
    EXPECT_EQ(line, utc + "," + Shortest(model.Muf[index(hour)]) + "," + Shortest(model.Luf[index(hour)]));
  }
  // No row may follow hour 23.
  EXPECT_FALSE(std::getline(lines, line)) << line;

  const TRun json = RunCli({"--format", "json"});
  // The sample run's "muf" is one flat row, indexed by hour.
  const auto muf = JsonRows(json.Out, "muf");
  ASSERT_EQ(muf.size(), 1u);
  ASSERT_EQ(muf[0].size(), 24u);
  // JSON index 13 is hour 13, which is the model's index 12.
  EXPECT_EQ(muf[0][13], Shortest(model.Muf[12]));
  // JSON index 0 is hour 00, which is the model's index 23.
  EXPECT_EQ(muf[0][0], Shortest(model.Muf[23]));

  const TRun text = RunCli({});
  // The text row for hour 13 must carry the value the model holds at index 12, formatted by
  // NumberToText.
  EXPECT_NE(text.Out.find("\n13   " + std::string(7 - 4, ' ') + NumberToText(model.Muf[12], 18, 2) + "  "),
            std::string::npos)
      << text.Out;
  // The first row after the table header is hour 00, with the model's index 23.
  EXPECT_NE(text.Out.find("UTC  MUF MHz  LUF MHz\n00     " + NumberToText(model.Muf[23], 18, 2)), std::string::npos)
      << text.Out;
}

TEST(CliBands, TextTableKeyAndTheBandsOpenAtTheHour)
{
  // 00 UTC on the sample path: MUF 13.0, FOT 11.05, LUF 2.31.
  const TRun run = RunCli({"--bands", "--utc-hour", "0"});
  // ASSERT stops the test before the checks on the output.
  ASSERT_EQ(run.Status, 0) << run.Err;
  // Each part must appear: the table's title and hour ruler, the rows' marks for a few bands, the
  // key, and the line listing the bands open at the hour asked for.
  for (const char* part : {"\n\nBand openings by UTC hour\n       00    06    12    18\n10 m   ",
                           "\n30 m   #+", "\n20 m   .", "\n160 m  .", "\n# open (LUF to FOT = 0.85 x MUF)  + marginal "
                           "(FOT to MUF)  . closed\nOpen now (00 UTC): 30 m, 40 m, 60 m, 80 m\n"})
    EXPECT_NE(run.Out.find(part), std::string::npos) << part << "\n" << run.Out;
  // 14 UTC: the LUF lies above the MUF.
  const TRun closed = RunCli({"--bands", "--utc-hour", "14"});
  // The last 26 characters are exactly the closing line and its newline.
  EXPECT_EQ(closed.Out.substr(closed.Out.size() - 26), "No band open now (14 UTC)\n") << closed.Out;
  // Without --utc-hour the clock's hour is taken: some hour's line ends the report.
  const TRun now = RunCli({"--bands"});
  // The hour comes from the clock, so only the shared part of the closing line is checked.
  EXPECT_NE(now.Out.find(" now ("), std::string::npos) << now.Out;
}

TEST(CliBands, CsvAndJsonCarryTheStatesAndFreqSetsTheList)
{
  // --bands adds a column for each band to the CSV.
  const TRun csv = RunCli({"--bands", "--format", "csv"});
  ASSERT_EQ(csv.Status, 0) << csv.Err;
  // The header lists ten bands from 10 m to 160 m, and hour 00 follows it.
  EXPECT_EQ(csv.Out.rfind("utc,muf_mhz,luf_mhz,band_10m,band_12m,band_15m,band_17m,band_20m,band_30m,band_40m,"
                          "band_60m,band_80m,band_160m\n00,13.",
                          0),
            0u)
      << csv.Out;
  // The end of the 00 row, where 30 m, 40 m, 60 m and 80 m are open, matching the text report's
  // list for 00 UTC.
  EXPECT_NE(csv.Out.find(",closed,closed,closed,closed,closed,open,open,open,open,closed\n01,"), std::string::npos);

  // A list of its own, by value, highest first; "." whatever the locale.
  const TRun json = RunCli({"--freq", "7.1,14.1,10.12", "--format", "json"}, {"LC_ALL=de_DE.UTF-8"});
  // ASSERT stops the test before the checks on the output.
  ASSERT_EQ(json.Status, 0) << json.Err;
  // A --freq list alone brings the "bands" member into the JSON, sorted highest first.
  EXPECT_NE(json.Out.find(",\"bands\":[{\"name\":\"14.1 MHz\",\"mhz\":14.1,\"states\":[\"closed\","), std::string::npos)
      << json.Out;
  // Each entry's name and "mhz" are written with "." even in the German locale.
  EXPECT_NE(json.Out.find("{\"name\":\"10.12 MHz\",\"mhz\":10.12,\"states\":[\"open\",\"marginal\","), std::string::npos)
      << json.Out;
  // None of the default bands may appear when --freq gives the list.
  EXPECT_EQ(json.Out.find("28.5"), std::string::npos);
  // Without --bands or --freq the JSON has no "bands" member.
  EXPECT_EQ(RunCli({"--format", "json"}).Out.find("\"bands\""), std::string::npos);

  struct TCase {
    std::vector<std::string> Arguments;
    std::string Err;
  };
  // Every mistake here is a usage error, and each message is matched as a prefix.
  const TCase mistakes[] = {
      {{"--freq", "7.1,,14"}, "skyhop-cli: --freq: '' is not a frequency"},
      {{"--freq", "7.1;14"}, "skyhop-cli: --freq: '7.1;14' is not a frequency in MHz"},
      {{"--freq", "-3"}, "skyhop-cli: --freq: '-3' is not a frequency in MHz"},
      {{"--bands", "--utc-hour", "24"}, "skyhop-cli: --utc-hour: '24' is not an hour from 0 to 23\n"},
      {{"--utc-hour", "3"}, "skyhop-cli: --utc-hour goes with --bands\n"},
      {{"--bands", "--year"}, "skyhop-cli: --bands does not go with --year\n"},
      {{"--bands=1"}, "skyhop-cli: --bands takes no value\n"},
  };
  // Each mistake must exit with status 2 and leave standard output empty.
  for (const TCase& c : mistakes) {
    const TRun run = RunCli(c.Arguments);
    // The arguments are printed to name the failing case.
    EXPECT_EQ(run.Status, 2) << testing::PrintToString(c.Arguments);
    // The message is matched as a prefix of standard error.
    EXPECT_EQ(run.Err.rfind(c.Err, 0), 0u) << run.Err;
    EXPECT_EQ(run.Out, "");
  }
}

// --title puts a caption above the --png chart; --dpi sizes every picture's text for its pixels
// per inch.
TEST(CliPng, TitleAndPixelsPerInch)
{
  // One path serves every picture, so each run removes it first.
  const std::string path = TempPath("titled.png");
  // The arguments are taken by value because the shared path options are appended to them. The
  // path is removed first, so a failed run reads as empty and cannot pass for an older picture.
  const auto picture = [&](std::vector<std::string> arguments) {
    std::remove(path.c_str());
    arguments.insert(arguments.end(), {"--source-locator", "IO91wm", "--dest-locator", "PM95vq", "--month", "6"});
    const TRun run = RunCli(arguments);
    // The status is checked, but the picture's bytes are returned either way.
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "");
    // The raw bytes, so that pictures can be compared byte by byte.
    return ReadFile(path);
  };
  // The plain chart at its default size, the reference for the comparisons that follow.
  const std::string plain = picture({"--png", path});
  EXPECT_TRUE(picture({"--png", path, "--title", "auto"}) != plain);
  EXPECT_TRUE(picture({"--png", path, "--title", "IO91wm to PM95vq"}) != plain);
  // An empty title gives the same picture as no title.
  EXPECT_TRUE(picture({"--png", path, "--title", ""}) == plain);
  // 96 pixels per inch gives the same picture as no --dpi, so the default sizes are those at 96.
  EXPECT_TRUE(picture({"--png", path, "--dpi", "96"}) == plain);

  // A given size stays as given at any --dpi; only the text drawn in it changes.
  const std::string dense = picture({"--png", path, "--dpi", "192", "--size", "1500x500"});
  EXPECT_EQ(PngSize(dense), std::make_pair(1500L, 500L));
  EXPECT_TRUE(dense != picture({"--png", path, "--size", "1500x500"}));
  // The default size grows with the pixels per inch; the grid pictures' text grows with their size.
  EXPECT_EQ(PngSize(picture({"--png", path, "--dpi", "192"})), std::make_pair(1500L, 500L));
  // A picture at 192 dpi and its default size is byte-identical to one at 192 dpi with that size
  // given.
  EXPECT_TRUE(picture({"--png", path, "--dpi", "192"}) == dense);
  // At 144 the year picture's 900 by 420 grows by 1.5 to 1350 by 630.
  EXPECT_EQ(PngSize(picture({"--year-png", path, "--dpi", "144"})), std::make_pair(1350L, 630L));
  // At 72 the bands picture's 900 by 360 shrinks by 0.75 to 675 by 270.
  EXPECT_EQ(PngSize(picture({"--bands-png", path, "--dpi", "72"})), std::make_pair(675L, 270L));
  // Removes the picture the last run wrote.
  std::remove(path.c_str());

  struct TCase {
    std::vector<std::string> Arguments;
    std::string Err;
  };
  // These show that --title goes only with --png and --dpi only with a picture option. The dpi
  // must be a whole number from 72 to 600, and --png does not go with --batch.
  const TCase mistakes[] = {
      {{"--title", "x"}, "skyhop-cli: --title goes with --png\n"},
      {{"--title", "x", "--year-png", path}, "skyhop-cli: --title goes with --png\n"},
      {{"--dpi", "144"}, "skyhop-cli: --dpi goes with --png, --year-png or --bands-png\n"},
      {{"--png", path, "--dpi", "71"}, "skyhop-cli: --dpi: '71' is not a number of pixels per inch from 72 to 600\n"},
      {{"--png", path, "--dpi", "601"}, "skyhop-cli: --dpi: '601' is not a number of pixels per inch"},
      {{"--png", path, "--dpi", "1.5"}, "skyhop-cli: --dpi: '1.5' is not a number of pixels per inch"},
      {{"--batch", "-", "--png", path, "--dpi", "144"}, "skyhop-cli: --png does not go with --batch\n"},
  };
  // Each mistake must exit with status 2.
  for (const TCase& c : mistakes) {
    const TRun run = RunCli(c.Arguments);
    // The arguments are printed to name the failing case.
    EXPECT_EQ(run.Status, 2) << testing::PrintToString(c.Arguments);
    // The message is matched as a prefix of standard error.
    EXPECT_EQ(run.Err.rfind(c.Err, 0), 0u) << run.Err;
  }
}

namespace {

// A command of the README's code blocks and the lines shown after it ("$ skyhop-cli ..." only).
struct TReadmeExample {
  // The words after "skyhop-cli" that are not a redirection.
  std::vector<std::string> Arguments;
  // Empty when the command writes no ">".
  std::string OutputFile;  // after ">"
  // Lines of expected output, without any "..." lines.
  std::vector<std::string> Shown;
};

// Reads the README line by line. Inside fenced blocks, each command (joined across trailing
// backslashes) becomes one example, and after a "$ " command the rest of the block is that
// example's output.
std::vector<TReadmeExample> ReadmeExamples()
{
  // SKYHOP_README is the README's path, set by the build. A file that cannot be opened gives no
  // examples, which the test's count check catches.
  std::ifstream readme(SKYHOP_README);
  std::vector<TReadmeExample> examples;
  bool inBlock = false;
  bool shown = false;  // the lines after a "$ " command are its output
  std::string command;
  for (std::string line; std::getline(readme, line);) {
    // A fence opens or closes a block, and either way ends any run of output lines.
    if (line.rfind("```", 0) == 0) {
      inBlock = !inBlock;
      shown = false;
      continue;
    }
    if (!inBlock)
      continue;
    // Inside an output run every line except "..." is expected output.
    if (shown) {
      if (line != "...")
        examples.back().Shown.push_back(line);
      continue;
    }
    // "$ skyhop-cli " marks a command whose output follows in the block.
    const bool prompt = line.rfind("$ skyhop-cli ", 0) == 0;
    // A command starts only on a line beginning with the program's name. Once started, a command
    // takes continuation lines whatever they start with.
    if (command.empty() && !prompt && line.rfind("skyhop-cli ", 0) != 0)
      continue;
    // The synopsis is no command.
    if (line.find_first_of("[|") != std::string::npos)
      continue;
    // The "$ " is dropped from a prompted line.
    command += line.substr(prompt ? 2 : 0);
    // A trailing backslash joins the next line onto this command; the backslash itself is removed.
    if (!command.empty() && command.back() == '\\') {
      command.pop_back();
      continue;
    }
    TReadmeExample example;
    // Words are split at white space only, and no shell quoting is undone.
    std::istringstream words(command);
    std::string word;
    // The first word is the program's name, which RunCli supplies itself.
    words >> word;  // skyhop-cli
    while (words >> word) {
      // The word after ">" is where the README sends standard output; it is not an argument.
      if (word == ">")
        words >> example.OutputFile;
      else
        example.Arguments.push_back(word);
    }
    examples.push_back(example);
    command.clear();
    // Only a prompted command starts an output run, so a bare command line has no shown lines.
    shown = prompt;
  }
  return examples;
}

}  // namespace

// Every command the README shows runs as written, in a folder that has the rows it shows for
// --batch, and says what the README says it does.
TEST(CliReadme, ExamplesRunAsWritten)
{
  // mkdtemp replaces the trailing XXXXXX, so the folder is new for each run.
  std::string folder = TempPath("readmeXXXXXX");
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  // A header and two rows, the input for any --batch example that names paths.csv.
  std::ofstream(folder + "/paths.csv") << "dest_locator,source_locator,flux,month\nPM95vq,IO91wm,150,6\n"
                                          "PM95vq,FN31pr,150,6\n";
  const std::vector<TReadmeExample> examples = ReadmeExamples();
  // At least nine examples guards against the parsing quietly finding too few.
  ASSERT_GE(examples.size(), 9u);
  // Each example is copied because its file arguments are rewritten.
  for (TReadmeExample example : examples) {
    std::vector<std::string> files;  // the pictures it writes, and the rows it reads
    for (std::string& argument : example.Arguments)
      if (argument.size() > 4 && (argument.ends_with(".png") || argument.ends_with(".csv"))) {
        argument = folder + "/" + argument;
        files.push_back(argument);
      }
    // RunCli does not redirect, so a README command with ">" sends its output to Out.
    const TRun run = RunCli(example.Arguments);
    EXPECT_EQ(run.Status, 0) << testing::PrintToString(example.Arguments) << run.Err;
    // Examples must succeed without any message.
    EXPECT_EQ(run.Err, "");
    // Pictures alone leave standard output empty.
    EXPECT_EQ(run.Out.empty(), example.OutputFile.empty() && !files.empty() && example.Shown.empty())
        << testing::PrintToString(example.Arguments);
    for (const std::string& path : files)
      if (path.ends_with(".png")) {
        // A positive width means the file starts as a valid PNG.
        EXPECT_GT(PngSize(ReadFile(path)).first, 0) << path;
      }
    for (const std::string& line : example.Shown)
      EXPECT_NE(run.Out.find(line + "\n"), std::string::npos) << line << "\n" << run.Out;
  }
  // The error_code overload reports failure in ignored and does not throw.
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
