// skyhop-cli --batch as scripts see it: rows in, one line per row out in input order, the same
// figures as single runs to the bit, failures per row, and the input's CSV forms.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/BatchProgress.h"
#include "cli/TerminalText.h"
#include "operating/Maidenhead.h"

#include "CliProcess.h"

namespace {

// CTest runs the cases of this file in parallel processes: names of their own for each.
std::string TempPath(const std::string& name)
{
  return testing::TempDir() + "skyhop_batch_" + std::to_string(getpid()) + "_" + name;
}

std::string WriteTemp(const std::string& name, const std::string& text)
{
  const std::string path = TempPath(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// Where standard output and standard error go, and what feeds standard input.
struct TStreams {
  std::string InPath = "/dev/null";
  std::function<void(int)> Feed;  // writes standard input through a pipe instead, then returns
  bool OutToDevFull = false;
  std::string OutTerminal;  // a terminal's path for standard output, else a file
  std::string ErrTerminal;  // the same for standard error
};

TRun Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
           const TStreams& streams = {})
{
  const std::string outPath = TempPath("out.txt");
  const std::string errPath = TempPath("err.txt");
  int pipeEnds[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (streams.Feed && pipe(pipeEnds) == 0) {
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], 0);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, streams.InPath.c_str(), O_RDONLY, 0);
  }
  if (streams.OutToDevFull)
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
  else if (!streams.OutTerminal.empty())
    posix_spawn_file_actions_addopen(&actions, 1, streams.OutTerminal.c_str(), O_RDWR | O_NOCTTY, 0);
  else
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (!streams.ErrTerminal.empty())
    posix_spawn_file_actions_addopen(&actions, 2, streams.ErrTerminal.c_str(), O_RDWR | O_NOCTTY, 0);
  else
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);


  TRun run;
  pid_t pid = 0;
  const bool started = StartCli(arguments, environment, actions, pid);
  posix_spawn_file_actions_destroy(&actions);
  if (pipeEnds[0] >= 0) {
    close(pipeEnds[0]);
    if (started)
      streams.Feed(pipeEnds[1]);
    close(pipeEnds[1]);
  }
  if (started) {
    int status = 0;
    waitpid(pid, &status, 0);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  run.Out = ReadFile(outPath);
  run.Err = ReadFile(errPath);
  std::remove(outPath.c_str());
  std::remove(errPath.c_str());
  return run;
}

// A batch of the given rows, from a file.
TRun RunBatch(const std::string& rows, std::vector<std::string> arguments = {},
              const std::vector<std::string>& environment = {"LC_ALL=C"})
{
  const std::string path = WriteTemp("rows.csv", rows);
  arguments.insert(arguments.begin(), {"--batch", path});
  TRun run = Spawn(arguments, environment);
  std::remove(path.c_str());
  return run;
}

std::vector<std::string> Lines(const std::string& text)
{
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

std::string JsonQuoted(const std::string& text)
{
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\')
      out += '\\';
    out += c;
  }
  return out + "\"";
}

// What a batch line must be for a row, given the single run of the same inputs: the single
// run's object after the row's own members, or its message as the row's error.
std::string ExpectedLine(int row, const std::string& id, const TRun& single)
{
  const std::string head = "{\"row\":" + std::to_string(row) + ",\"id\":" + JsonQuoted(id);
  if (single.Status == 0)
    return head + "," + single.Out.substr(1, single.Out.size() - 2);
  // "skyhop-cli: --month: 'x' is not ...": the option names the column.
  std::string message = Lines(single.Err).at(0).substr(std::string("skyhop-cli: ").size());
  std::string column;
  static const std::regex optionPrefix("^--([a-z-]+): ");
  std::smatch match;
  if (std::regex_search(message, match, optionPrefix)) {
    column = match[1];
    std::replace(column.begin(), column.end(), '-', '_');
    message = match.suffix();
  }
  return head + ",\"error\":" + JsonQuoted(message) + (column.empty() ? "" : ",\"error_column\":\"" + column + "\"") +
         "}";
}

const char* const SampleRow = "-28,-23,47.5,122.2,75,2";

// Each line's "row" and "id", in output order.
std::vector<std::pair<int, std::string>> RowsAndIds(const std::string& out)
{
  static const std::regex head("^\\{\"row\":([0-9]+)(,\"id\":\"([^\"]*)\")?");
  std::vector<std::pair<int, std::string>> found;
  for (const std::string& line : Lines(out)) {
    std::smatch match;
    if (std::regex_search(line, match, head))
      found.emplace_back(std::stoi(match[1]), match[3]);
    else
      found.emplace_back(-1, line);
  }
  return found;
}

}  // namespace

TEST(Batch, ResultsMatchSingleRunsToTheBit)
{
  // Random paths with texts of varying precision, rows by locator and mixed, and rows that
  // fail in conversion, in the model's checks and in the locator.
  std::mt19937 random(20240611);
  std::uniform_real_distribution<double> lat(-89.9, 89.9), lon(-180, 180), flux(65, 300);
  std::uniform_int_distribution<int> month(0, 13), decimals(0, 7), pick(0, 5);
  const auto text = [&](double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals(random), value);
    return std::string(buffer);
  };
  struct TRow {
    std::string Id, DestLat, DestLon, DestLocator, SourceLat, SourceLon, SourceLocator, Flux, Month;
  };
  std::vector<TRow> rows;
  for (int i = 0; i < 36; ++i) {
    TRow r{"p" + std::to_string(i), text(lat(random)), text(lon(random)), "", text(lat(random)), text(lon(random)), "",
           text(flux(random)), std::to_string(month(random))};
    // A third of the ends by locator, of 4, 6 or 8 characters.
    if (pick(random) < 2) {
      r.DestLocator = LocatorOf(lat(random), lon(random), 4 + 2 * (i % 3));
      r.DestLat = r.DestLon = "";
    }
    if (pick(random) < 2) {
      r.SourceLocator = LocatorOf(lat(random), lon(random), 4 + 2 * (i % 3));
      r.SourceLat = r.SourceLon = "";
    }
    rows.push_back(r);
  }
  rows.push_back({"bad month", "10", "20", "", "30", "40", "", "100", "2.0"});
  rows.push_back({"bad lat", "abc", "20", "", "30", "40", "", "100", "x"});
  rows.push_back({"pole", "10", "20", "", "-90", "40", "", "100", "3"});
  rows.push_back({"flux overflow", "10", "20", "", "30", "40", "", "1e400", "3"});
  rows.push_back({"flux formula", "10", "20", "", "30", "40", "", "1e200", "3"});
  rows.push_back({"low flux", "10", "20", "", "30", "40", "", "-200", "3"});
  rows.push_back({"bad locator", "", "", "ZZ99", "30", "40", "", "100", "3"});

  std::string input = "id,dest_lat,dest_lon,dest_locator,source_lat,source_lon,source_locator,flux,month\n";
  for (const TRow& r : rows)
    input += r.Id + "," + r.DestLat + "," + r.DestLon + "," + r.DestLocator + "," + r.SourceLat + "," + r.SourceLon +
             "," + r.SourceLocator + "," + r.Flux + "," + r.Month + "\n";
  const TRun batch = RunBatch(input, {"--jobs", "3"});
  EXPECT_EQ(batch.Status, 1);  // some rows fail
  EXPECT_EQ(batch.Err, "");
  const std::vector<std::string> lines = Lines(batch.Out);
  ASSERT_EQ(lines.size(), rows.size()) << batch.Out;

  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TRow& r = rows[i];
    std::vector<std::string> arguments = {"--format", "json", "--flux", r.Flux, "--month", r.Month};
    for (const auto& [option, value] : {std::pair{"--dest-lat", r.DestLat}, {"--dest-lon", r.DestLon},
                                        {"--dest-locator", r.DestLocator}, {"--source-lat", r.SourceLat},
                                        {"--source-lon", r.SourceLon}, {"--source-locator", r.SourceLocator}})
      if (!value.empty())
        arguments.insert(arguments.end(), {option, value});
    const TRun single = Spawn(arguments, {"LC_ALL=C"});
    EXPECT_EQ(lines[i], ExpectedLine(static_cast<int>(i) + 1, r.Id, single)) << testing::PrintToString(arguments);
  }
}

TEST(Batch, DecimalCommaFieldsInQuotesMatchSingleRuns)
{
  const std::vector<std::vector<std::string>> rows = {
      {"-28", "-23", "47,5", "122,2", "75", "2"},
      {"51,4779", "0,0015", "-33,8688", "-151,2093", "150,5", "11"},
      {"1.000", "20", "10", "20", "100", "6"},  // a decimal point, never a thousands separator
  };
  std::string input;
  for (const auto& row : rows) {
    for (std::size_t k = 0; k < row.size(); ++k)
      input += (k ? "," : "") + (row[k].find(',') == std::string::npos ? row[k] : "\"" + row[k] + "\"");
    input += "\r\n";
  }
  const std::vector<std::string> german = {"LC_ALL=de_DE.UTF-8"};
  const TRun batch = RunBatch(input, {}, german);
  const std::vector<std::string> lines = Lines(batch.Out);
  ASSERT_EQ(lines.size(), rows.size()) << batch.Out << batch.Err;
  const char* const options[] = {"--dest-lat", "--dest-lon", "--source-lat", "--source-lon", "--flux", "--month"};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::vector<std::string> arguments = {"--format", "json"};
    for (int k = 0; k < 6; ++k)
      arguments.insert(arguments.end(), {options[k], rows[i][static_cast<std::size_t>(k)]});
    const TRun single = Spawn(arguments, german);
    // No id column: the line has none either.
    std::string expected = ExpectedLine(static_cast<int>(i) + 1, "", single);
    expected.erase(expected.find(",\"id\":\"\""), 8);
    EXPECT_EQ(lines[i], expected);
  }
}

TEST(Batch, HemisphereLettersAndTheDecimalPointUnderADecimalComma)
{
  const std::string input = "id,dest_lat,dest_lon,source_lat,source_lon,flux,month\n"
                            "tokyo,35.7N,139.7E,51.5N,0.1W,150.5,6\n"
                            "wrong,35.7E,139.7E,51.5,0.1,150,6\n"
                            "sydney,S 33.9,e151.2,\"51,5\",0.1,150,6\n";
  const std::vector<std::string> german = {"LC_ALL=de_DE.UTF-8"};
  const TRun batch = RunBatch(input, {}, german);
  EXPECT_EQ(batch.Status, 1);
  const std::vector<std::string> lines = Lines(batch.Out);
  ASSERT_EQ(lines.size(), 3u) << batch.Out << batch.Err;
  // As single runs of the plain numbers in this locale.
  const std::vector<std::pair<std::size_t, std::vector<std::string>>> plain = {
      {0,
       {"--dest-lat", "35,7", "--dest-lon", "-139,7", "--source-lat", "51,5", "--source-lon", "0,1", "--flux",
        "150,5"}},
      {2,
       {"--dest-lat", "-33,9", "--dest-lon", "-151,2", "--source-lat", "51,5", "--source-lon", "0,1", "--flux",
        "150"}},
  };
  for (const auto& [index, arguments] : plain) {
    std::vector<std::string> all = arguments;
    all.insert(all.end(), {"--month", "6", "--format", "json"});
    const TRun single = Spawn(all, german);
    ASSERT_EQ(single.Status, 0) << single.Err;
    EXPECT_EQ(lines[index], ExpectedLine(static_cast<int>(index) + 1, index ? "sydney" : "tokyo", single));
  }
  EXPECT_EQ(lines[1], "{\"row\":2,\"id\":\"wrong\",\"error\":\"'35.7E': E and W are for longitudes; a latitude takes N "
                      "or S\",\"error_column\":\"dest_lat\"}");
}

TEST(Batch, KeepsInputOrderOverManyChunksAndThreads)
{
  // The first row needs 908 hops, a thousand times the work of the others, some of which fail
  // at once: later rows are done long before it.
  std::string input;
  for (int i = 0; i < 700; ++i)
    input += "r" + std::to_string(i) +
             (i == 0 ? ",10,20,-10,-160,-114,6\n" : i % 3 ? ",10,20,10,21,100,x\n" : ",10,20,10,21,100,6\n");
  for (const char* jobs : {"1", "4"}) {
    const TRun run = RunBatch(input, {"--jobs", jobs});
    EXPECT_EQ(run.Status, 1) << run.Err;
    EXPECT_NE(run.Out.find("\"hops\":908,"), std::string::npos);
    const auto found = RowsAndIds(run.Out);
    ASSERT_EQ(found.size(), 700u);
    for (int i = 0; i < 700; ++i)
      ASSERT_EQ(found[static_cast<std::size_t>(i)], std::make_pair(i + 1, "r" + std::to_string(i))) << jobs;
  }
}

TEST(Batch, CsvHasAHeaderAndOneRowPerPath)
{
  const TRun run = RunBatch(std::string("a,") + SampleRow + "\n\"b,c\",1,2,3,4,5,13.5\n", {"--format", "csv"});
  EXPECT_EQ(run.Status, 1);
  const std::vector<std::string> lines = Lines(run.Out);
  ASSERT_EQ(lines.size(), 3u) << run.Out;
  std::string header = "id,distance_km,azimuth_from_dest,azimuth_from_source,hops";
  for (const char* name : {"muf_", "luf_"})
    for (int hour = 0; hour < 24; ++hour)
      header += "," + std::string(name) + (hour < 10 ? "0" : "") + std::to_string(hour);
  EXPECT_EQ(lines[0], header + ",error_column,error");
  EXPECT_EQ(lines[1].rfind("a,16300.082960704127,315.36650246306647,66.66537890174308,5,13.003405892651758,", 0), 0u)
      << lines[1];
  EXPECT_EQ(lines[1].substr(lines[1].size() - 20), "2.4057450542738237,,") << lines[1];
  EXPECT_EQ(lines[2], "\"b,c\"" + std::string(53, ',') + "month,'13.5' is not a valid integer value.");
  for (const std::string& line : lines)
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 54 + (line[0] == '"' ? 1 : 0)) << line;

  const TRun empty = RunBatch("", {"--format", "csv"});
  EXPECT_EQ(empty.Status, 0);
  EXPECT_EQ(empty.Out, header + ",error_column,error\n");
}

// --bands adds a column per band and hour, left empty in a failed row; --freq sets the bands.
TEST(Batch, BandsAddTheirStatesToEachRow)
{
  const TRun csv = RunBatch(std::string("a,") + SampleRow + "\nb,1,2,3,4,5,13.5\n", {"--format", "csv", "--bands"});
  EXPECT_EQ(csv.Status, 1);
  const std::vector<std::string> lines = Lines(csv.Out);
  ASSERT_EQ(lines.size(), 3u) << csv.Out;
  EXPECT_NE(lines[0].find(",luf_23,band_10m_00,band_10m_01,"), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(",band_160m_23,error_column,error"), std::string::npos) << lines[0];
  // 30 m at 00 and 01 UTC on the sample path.
  EXPECT_NE(lines[1].find(",open,marginal,closed,"), std::string::npos) << lines[1];
  for (const std::string& line : lines)
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 54 + 10 * 24) << line;

  const TRun json = RunBatch(std::string(SampleRow) + "\n", {"--freq", "10.12"});
  EXPECT_EQ(json.Status, 0) << json.Err;
  EXPECT_NE(json.Out.find(",\"bands\":[{\"name\":\"10.12 MHz\",\"mhz\":10.12,\"states\":[\"open\",\"marginal\","),
            std::string::npos)
      << json.Out;
  EXPECT_EQ(RunBatch(std::string(SampleRow) + "\n", {"--bands", "--utc-hour", "3"}).Status, 2);
}

TEST(Batch, HeaderNamesTheColumns)
{
  struct TCase {
    std::string Input;
    int Status;
    std::string Out;  // the start of the first line; "" for no output
    std::string Err;
  };
  const std::string sampleLine = "{\"row\":1,\"distance_km\":16300.082960704127,";
  const std::string notRecognised = "skyhop-cli: the header line is not recognised: it names fewer than two of the "
                                    "columns id, dest_lat, dest_lon, source_lat, source_lon, flux, month, "
                                    "dest_locator, source_locator\n";
  const TCase cases[] = {
      // Any order, names in any case with blanks around, unknown columns left alone.
      {"month,flux,source_lon,source_lat,dest_lon,dest_lat\n2,75,122.2,47.5,-23,-28\n", 0, sampleLine, ""},
      {" Dest_Lat ,DEST_LON,name,source_lat,source_lon,flux,month\n-28,-23,x y,47.5,122.2,75,2\n", 0, sampleLine, ""},
      {"dest_locator,source_locator,flux,month\nKG12ma,CN87vm,75,2\n", 0, "{\"row\":1,\"distance_km\":", ""},
      {"\xEF\xBB\xBFid,dest_lat,dest_lon,source_lat,source_lon,flux,month\nx,-28,-23,47.5,122.2,75,2\n", 0,
       "{\"row\":1,\"id\":\"x\",\"distance_km\":16300.08", ""},
      // A header alone is an empty batch.
      {"dest_lat,dest_lon,source_lat,source_lon,flux,month\r\n", 0, "", ""},
      // Rows under a header have its field count.
      {"dest_lat,dest_lon,source_lat,source_lon,flux,month\n-28,-23,47.5,122.2,75\n", 1,
       "{\"row\":1,\"error\":\"the row has 5 fields where the header has 6\"}", ""},
      // Both kinds of column for an end: each row fills in one kind.
      {"dest_lat,dest_lon,dest_locator,source_locator,flux,month\n,,KG12,CN87,75,2\n-28,-23,KG12,CN87,75,2\n", 1,
       "{\"row\":1,\"distance_km\":", ""},
      {"dest_lat,dest_lon,source_lat,source_lon,flux\n1,2,3,4,5\n", 2, "", "skyhop-cli: the header has no month\n"},
      {"dest_lat,source_lat,source_lon,flux,month\n", 2, "", "skyhop-cli: the header has dest_lat but no dest_lon\n"},
      {"source_locator,flux,month\n", 2, "",
       "skyhop-cli: the header has neither dest_lat and dest_lon nor dest_locator\n"},
      {"dest_locator,source_locator,flux,month,FLUX\n", 2, "", "skyhop-cli: the header has flux twice\n"},
      {"dest_locator,source_locator,flux,\"month\n", 2, "",
       "skyhop-cli: the header line: a field's opening quote is never closed\n"},
      // A first line that cannot be a row but names fewer than two columns is no header we know.
      {"lat,lon,lat2,lon2,sfi,mon\n-28,-23,47.5,122.2,75,2\n", 2, "", notRecognised},
      {"id,lat,lon,lat2,lon2,sfi,mon\nx,-28,-23,47.5,122.2,75,2\n", 2, "", notRecognised},
      {"Lat1,Lon1,Lat2,Lon2,Flux,Mon\n-28,-23,47.5,122.2,75,2\n", 2, "", notRecognised},
      // ... while a row may have any id, a column's name too.
      {"month,-28,-23,47.5,122.2,75,2\n", 0, "{\"row\":1,\"id\":\"month\",\"distance_km\":16300.08", ""},
      {"\xEF\xBB\xBF\xEF\xBB\xBFid,dest_lat,dest_lon,source_lat,source_lon,flux,month\nx,-28,-23,47.5,122.2,75,2\n", 2,
       "", "skyhop-cli: the header line: the input starts with two byte order marks (U+FEFF)\n"},
  };
  for (const TCase& c : cases) {
    const TRun run = RunBatch(c.Input);
    EXPECT_EQ(run.Status, c.Status) << c.Input << run.Err;
    // A usage error's message, and where to look.
    EXPECT_EQ(run.Err, c.Err + (c.Status == 2 ? "Try 'skyhop-cli --help'.\n" : "")) << c.Input;
    if (c.Out.empty())
      EXPECT_EQ(run.Out, "") << c.Input;
    else
      EXPECT_EQ(run.Out.rfind(c.Out, 0), 0u) << c.Input << "\n" << run.Out;
  }

  // Mixed: the second row gives an end twice.
  const TRun mixed = RunBatch(cases[6].Input);
  const std::vector<std::string> lines = Lines(mixed.Out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "{\"row\":2,\"error\":\"dest_locator and dest_lat both give that end's position; give only "
                      "one\",\"error_column\":\"dest_locator\"}");
}

TEST(Batch, CsvQuotingLineEndsAndFieldsKeptAsWritten)
{
  struct TCase {
    std::string Input;
    std::vector<std::string> Lines;  // each the start of an output line
  };
  const std::string ok = ",\"distance_km\":16300.082960704127,";
  const TCase cases[] = {
      {"\"a,b\",-28,-23,47.5,122.2,75,2\n", {"{\"row\":1,\"id\":\"a,b\"" + ok}},
      {"\"say \"\"hi\"\"\",-28,-23,47.5,122.2,75,\"2\"\n", {"{\"row\":1,\"id\":\"say \\\"hi\\\"\"" + ok}},
      {"\"two\nlines\",-28,-23,47.5,122.2,75,2\n", {"{\"row\":1,\"id\":\"two\\u000alines\"" + ok}},
      // CR LF ends a line, also at the very end without LF; blank lines are skipped.
      {"a,-28,-23,47.5,122.2,75,2\r\n\r\n\nb,-28,-23,47.5,122.2,75,2\r",
       {"{\"row\":1,\"id\":\"a\"" + ok, "{\"row\":2,\"id\":\"b\"" + ok}},
      // No trailing line end.
      {SampleRow, {"{\"row\":1" + ok}},
      // A CR that ends no line is text, and so are blanks and tabs: the window trims nothing.
      {"a,-28,-23,47.5,122.2,75,2\rb\n",
       {"{\"row\":1,\"id\":\"a\",\"error\":\"'2\\u000db' is not a valid integer value.\",\"error_column\":\"month\"}"}},
      {"a,-28 ,-23,47.5,122.2, 75,2\n", {"{\"row\":1,\"id\":\"a\"" + ok}},  // as the window reads blanks
      {"a,-28,\t-23,47.5,122.2,75,2\n",
       {"{\"row\":1,\"id\":\"a\",\"error\":\"'\\u0009-23' is not a valid floating point value.\","
        "\"error_column\":\"dest_lon\"}"}},
      // Broken quoting fails the row only.
      {"\"a\"x,-28,-23,47.5,122.2,75,2\nb,-28,-23,47.5,122.2,75,2\n",
       {"{\"row\":1,\"id\":\"ax\",\"error\":\"text follows a field's closing quote (a quote inside quotes is "
        "written twice)\"}",
        "{\"row\":2,\"id\":\"b\"" + ok}},
      {"a,-28,-23,47.5,122.2,75,2\nb,\"-28,-23,47.5,122.2,75,2\n",
       {"{\"row\":1,\"id\":\"a\"" + ok, "{\"row\":2,\"error\":\"a field's opening quote is never closed\"}"}},
      // A byte order mark starts only the input: a file joined on brings its own.
      {"a,-28,-23,47.5,122.2,75,2\n\xEF\xBB\xBF" "b,-28,-23,47.5,122.2,75,2\n",
       {"{\"row\":1,\"id\":\"a\"" + ok,
        "{\"row\":2,\"id\":\"\xEF\xBB\xBF" "b\",\"error\":\"the line starts with a byte order mark (U+FEFF), as a file joined on may; only the "
        "start of the input may have one\"}"}},
      // Rows of 6 and of 7 fields mix without a header; others fail alone.
      {"-28,-23,47.5,122.2,75,2\nx,-28,-23,47.5,122.2,75,2\n1,2,3\n",
       {"{\"row\":1" + ok, "{\"row\":2,\"id\":\"x\"" + ok,
        "{\"row\":3,\"error\":\"the row has 3 fields where 6 are expected"}},
  };
  for (const TCase& c : cases) {
    const TRun run = RunBatch(c.Input);
    const std::vector<std::string> lines = Lines(run.Out);
    ASSERT_EQ(lines.size(), c.Lines.size()) << testing::PrintToString(c.Input) << run.Out << run.Err;
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(lines[i].rfind(c.Lines[i], 0), 0u) << testing::PrintToString(c.Input) << "\n" << lines[i];
    EXPECT_EQ(run.Err, "");
  }
}

// Texts that are not valid UTF-8 come out as valid JSON, each still its own once decoded.
TEST(Batch, JsonTextsAreValidUtf8AndStayDistinct)
{
  const std::pair<std::string, std::string> ids[] = {
      {"\xff\xfe", "\"\\\\xff\\\\xfe\""},
      {"\xef\xbf\xbd\xef\xbf\xbd", "\"\xef\xbf\xbd\xef\xbf\xbd\""},  // what a reader may fold them into
      {"\\xff\\xfe", "\"\\\\\\\\xff\\\\\\\\xfe\""},                   // the escape, spelled out
      {"\x1b]0;title\x07", "\"\\u001b]0;title\\u0007\""},
  };
  std::string input;
  for (const auto& [id, json] : ids)
    input += id + "," + SampleRow + "\n";
  input += "e,\xff,-23,47.5,122.2,75,2\n";  // echoed in the message
  const TRun run = RunBatch(input);
  const std::vector<std::string> lines = Lines(run.Out);
  ASSERT_EQ(lines.size(), std::size(ids) + 1) << run.Out << run.Err;
  for (std::size_t i = 0; i < std::size(ids); ++i)
    EXPECT_EQ(lines[i].rfind("{\"row\":" + std::to_string(i + 1) + ",\"id\":" + ids[i].second + ",\"distance_km\":", 0),
              0u)
        << lines[i];
  EXPECT_EQ(lines.back(), "{\"row\":5,\"id\":\"e\",\"error\":\"'\\\\xff' is not a valid floating point value.\","
                          "\"error_column\":\"dest_lat\"}");
  // Valid UTF-8 without control characters: nothing that a terminal would need escaped.
  for (const std::string& line : lines)
    EXPECT_EQ(EscapeControlCharacters(line), line);
}

// On a terminal, ids and messages in CSV are escaped as messages on standard error are; to a
// file they keep their bytes.
TEST(Batch, CsvOnATerminalEscapesControlCharacters)
{
  struct TCase {
    std::string Id, Month, Shown;  // each row fails on its month, so that its line stays short
  };
  const TCase cases[] = {
      {"\x1b]0;title\x07", "x", "\\x1b]0;title\\x07,"},
      {"\"a,b\tc\nd\"", "x", "\"a,b\\tc\\nd\","},  // still in quotes for its comma
      {"\xff\xfe", "x", "\\xff\\xfe,"},
      {"\xc2\x9b" "2J", "x", "\\xc2\\x9b2J,"},
      {"m", "\x1b[2J", "m,"},
  };
  std::string input;
  for (const TCase& c : cases)
    input += c.Id + ",-28,-23,47.5,122.2,75," + c.Month + "\n";
  const std::string path = WriteTemp("terminal.csv", input);
  const std::optional<TTerminal> terminal = OpenTerminal();
  if (!terminal)
    GTEST_SKIP() << "no pseudo-terminal";
  TStreams streams;
  streams.OutTerminal = terminal->Path;
  const TRun run = Spawn({"--batch", path, "--format", "csv"}, {"LC_ALL=C"}, streams);
  const std::string shown = ReadAndCloseTerminal(*terminal);
  EXPECT_EQ(run.Status, 1) << run.Err;
  std::vector<std::string> lines;
  for (std::size_t at = 0, end = 0; (end = shown.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(shown.substr(at, end - at));
  ASSERT_EQ(lines.size(), std::size(cases) + 1) << testing::PrintToString(shown);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(lines[i + 1].rfind(cases[i].Shown, 0), 0u) << testing::PrintToString(lines[i + 1]);
  EXPECT_NE(lines.back().find(",month,'\\x1b[2J' is not a valid integer value."), std::string::npos) << lines.back();

  const TRun toFile = Spawn({"--batch", path, "--format", "csv"}, {"LC_ALL=C"});
  EXPECT_EQ(Lines(toFile.Out).at(1).rfind("\x1b]0;title\x07,", 0), 0u);
  std::remove(path.c_str());
}

TEST(Batch, EmptyInputAndHugeFields)
{
  for (const char* input : {"", "\n\n", "\r\n"}) {
    const TRun run = RunBatch(input);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "");
  }

  // A field of 100,000 characters is read whole and named in the message; the next row runs.
  const std::string huge(100000, '7');
  const TRun run = RunBatch("big," + huge + ",-23,47.5,122.2,75,2\nnext," + SampleRow + "\n");
  EXPECT_EQ(run.Status, 1);
  std::vector<std::string> lines = Lines(run.Out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "{\"row\":1,\"id\":\"big\",\"error\":\"'" + huge +
                          "' is not a valid floating point value.\",\"error_column\":\"dest_lat\"}");
  EXPECT_EQ(lines[1].rfind("{\"row\":2,\"id\":\"next\",\"distance_km\":16300.08", 0), 0u);

  // Past a mebibyte a row is cut off with a message, without holding the rest of the input:
  // here an unclosed quote takes in the next line.
  const std::string endless = "a,\"" + std::string(3 << 20, 'x') + "\n" + SampleRow + "\n";
  const TRun cut = RunBatch(endless);
  EXPECT_EQ(cut.Status, 1);
  EXPECT_EQ(cut.Out, "{\"row\":1,\"error\":\"the row is longer than 1048576 bytes\"}\n");
  const TRun longRow = RunBatch("a," + std::string(2 << 20, '1') + ",-23,47.5,122.2,75,2\nb," + SampleRow + "\n");
  lines = Lines(longRow.Out);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "{\"row\":1,\"id\":\"a\",\"error\":\"the row is longer than 1048576 bytes\"}");
  EXPECT_EQ(lines[1].rfind("{\"row\":2,\"id\":\"b\",\"distance_km\":16300.08", 0), 0u);
}

TEST(Batch, StandardInputThroughAPipe)
{
  const std::string rows = std::string("a,") + SampleRow + "\nb,1,2,3,4,5,x\n";
  const TRun fromFile = RunBatch(rows);
  TStreams streams;
  // Row by row, as a program that writes as it goes would.
  streams.Feed = [&](int fd) {
    for (const std::string& line : Lines(rows)) {
      const std::string text = line + "\n";
      ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
  };
  const TRun piped = Spawn({"--batch", "-"}, {"LC_ALL=C"}, streams);
  EXPECT_EQ(piped.Status, 1);
  EXPECT_EQ(piped.Out, fromFile.Out);
  EXPECT_EQ(piped.Err, "");
  EXPECT_EQ(RowsAndIds(piped.Out).size(), 2u);
}

TEST(Batch, ExitStatusAndUsageErrors)
{
  struct TCase {
    std::vector<std::string> Arguments;
    int Status;
    std::string ErrStart;
  };
  const std::string rows = WriteTemp("usage.csv", std::string(SampleRow) + "\n");
  const std::string failing = WriteTemp("failing.csv", std::string(SampleRow) + "\n1,2,3,4,5,x\n");
  const TCase cases[] = {
      {{"--batch", rows}, 0, ""},
      {{"--batch=" + rows, "--jobs=2", "--format", "csv"}, 0, ""},
      {{"--batch", failing}, 1, ""},
      {{"--batch", rows, "--png", "x.png"}, 2, "skyhop-cli: --png does not go with --batch\n"},
      {{"--batch", rows, "--bands-png", "x.png"}, 2, "skyhop-cli: --bands-png does not go with --batch\n"},
      {{"--flux", "75", "--batch", rows}, 2,
       "skyhop-cli: --flux does not go with --batch, whose rows give the inputs\n"},
      {{"--batch", rows, "--dest-locator", "JO01"}, 2, "skyhop-cli: --dest-locator does not go with --batch"},
      {{"--batch", rows, "--year"}, 2, "skyhop-cli: --year does not go with --batch\n"},
      {{"--batch", rows, "--format", "text"}, 2, "skyhop-cli: --batch writes json or csv, not text\n"},
      {{"--jobs", "2"}, 2, "skyhop-cli: --jobs goes with --batch\n"},
      {{"--batch", rows, "--jobs", "0"}, 2, "skyhop-cli: --jobs: '0' is not a number of threads from 1 to 256\n"},
      {{"--batch", rows, "--jobs", "-1"}, 2, "skyhop-cli: --jobs: '-1' is not a number of threads"},
      {{"--batch", rows, "--jobs", "257"}, 2, "skyhop-cli: --jobs: '257' is not a number of threads"},
      {{"--batch", ""}, 2, "skyhop-cli: --batch needs a file name, or - for standard input\n"},
      {{"--batch", rows + ".missing"}, 2,
       "skyhop-cli: cannot read '" + rows + ".missing': No such file or directory\n"},
      {{"--batch", testing::TempDir()}, 2, "skyhop-cli: cannot read '" + testing::TempDir() + "': Is a directory\n"},
  };
  for (const TCase& c : cases) {
    const TRun run = Spawn(c.Arguments, {"LC_ALL=C"});
    EXPECT_EQ(run.Status, c.Status) << testing::PrintToString(c.Arguments) << run.Err;
    if (c.ErrStart.empty())
      EXPECT_EQ(run.Err, "");
    else
      EXPECT_EQ(run.Err.rfind(c.ErrStart, 0), 0u) << run.Err;
    if (c.Status == 2) {
      EXPECT_EQ(run.Out, "");
    }
  }

  TStreams full;
  full.OutToDevFull = true;
  const TRun unwritten = Spawn({"--batch", rows}, {"LC_ALL=C"}, full);
  EXPECT_EQ(unwritten.Status, 1);
  EXPECT_EQ(unwritten.Err, "skyhop-cli: cannot write to standard output: No space left on device\n");
  // Only the CSV header to write, and that fails.
  const std::string empty = WriteTemp("empty.csv", "");
  const TRun headerUnwritten = Spawn({"--batch", empty, "--format", "csv"}, {"LC_ALL=C"}, full);
  EXPECT_EQ(headerUnwritten.Status, 1);
  EXPECT_EQ(headerUnwritten.Err, "skyhop-cli: cannot write to standard output: No space left on device\n");
  std::remove(empty.c_str());
  std::remove(rows.c_str());
  std::remove(failing.c_str());
}

TEST(Batch, ProgressLineOnlyOnATerminalAndClearedAtTheEnd)
{
  const std::optional<TTerminal> terminal = OpenTerminal();
  if (!terminal)
    GTEST_SKIP() << "no pseudo-terminal";
  TStreams streams;
  streams.ErrTerminal = terminal->Path;
  // The input comes slowly, so the run lasts past the second after which the line shows.
  streams.Feed = [](int fd) {
    const std::string row = std::string(SampleRow) + "\n";
    for (int i = 0; i < 3; ++i) {
      ASSERT_EQ(write(fd, row.data(), row.size()), static_cast<ssize_t>(row.size()));
      std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
  };
  const TRun run = Spawn({"--batch", "-"}, {"LC_ALL=C"}, streams);
  const std::string shown = ReadAndCloseTerminal(*terminal);

  EXPECT_EQ(run.Status, 0);
  EXPECT_EQ(RowsAndIds(run.Out).size(), 3u);
  EXPECT_TRUE(std::regex_search(shown, std::regex("^\rskyhop-cli: [0-9]+ rows, [0-9]+ rows/s\x1b\\[K")))
      << testing::PrintToString(shown);
  EXPECT_EQ(shown.substr(shown.size() - 4), "\r\x1b[K") << testing::PrintToString(shown);
}

TEST(Batch, ProgressTotalCountsTheFileRows)
{
  // A line end in quotes is inside its row; empty lines and the header are no rows.
  const std::string path = WriteTemp("count.csv",
                                     "id,dest_locator,source_locator,flux,month\n"
                                     "\"two\nlines\",JO01,FN31,75,2\n\nb,JO01,FN31,75,2\nc,JO01,FN31,75,2");
  std::ostringstream shown;
  {
    TBatchProgress progress(shown, true);
    progress.CountRowsOf(path);
    progress.SetHeaderLine(true);
    progress.Update(1);
    EXPECT_EQ(shown.str(), "") << "not within the first second";
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    progress.Update(2);
    progress.Finish();
  }
  const std::regex expected("\rskyhop-cli: 2 / 3 rows, [0-9]+ rows/s\x1b\\[K\r\x1b\\[K");
  EXPECT_TRUE(std::regex_match(shown.str(), expected)) << testing::PrintToString(shown.str());

  std::ostringstream hidden;
  TBatchProgress off(hidden, false);
  off.CountRowsOf(path);
  off.Update(2);
  off.Finish();
  EXPECT_EQ(hidden.str(), "");
  std::remove(path.c_str());
}
