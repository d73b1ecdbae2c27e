// Times two command lines run in turn, A B A B ..., so that a busy spell on the machine falls on
// both sides alike, and compares them: wall-clock time, CPU time and peak memory of each child.
//   usage: skyhop-bench-pairs [--runs N] [--warmup N] [--names A B] [--max-ratio R]
//                             [--max-peak-mb MB] COMMAND_A COMMAND_B
// A command is split at spaces (no quoting); its output goes to /dev/null. --max-ratio limits the
// median of the pairs' ratios A/B, --max-peak-mb side A's peak memory. Exit status 1 when a child
// fails or cannot start, 2 for a usage error; a missed limit is printed, not an error.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct TRun {
  double WallMs;
  double CpuMs;
  double PeakMb;
};

struct TSide {
  std::string Name;
  std::string Command;
  std::vector<std::string> Words;
  std::vector<TRun> Runs;
};

double Ms(const timeval& t)
{
  return t.tv_sec * 1e3 + t.tv_usec / 1e3;
}

double Median(std::vector<double> values)
{
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <typename Field>
std::vector<double> Column(const TSide& side, Field field)
{
  std::vector<double> values;
  for (const TRun& run : side.Runs)
    values.push_back(run.*field);
  return values;
}

double Fastest(const TSide& side)
{
  const std::vector<double> walls = Column(side, &TRun::WallMs);
  return *std::min_element(walls.begin(), walls.end());
}

double Peak(const TSide& side)
{
  const std::vector<double> peaks = Column(side, &TRun::PeakMb);
  return *std::max_element(peaks.begin(), peaks.end());
}

// This process's own peak (VmHWM). Not getrusage: its figure starts from the peak of whatever
// spawned this process, for the reason given in main.
double OwnPeakMb()
{
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status)
    return 0;
  char line[256];
  long kb = 0;
  while (std::fgets(line, sizeof line, status))
    if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1)
      break;
  std::fclose(status);
  return kb / 1024.0;
}

[[noreturn]] void Fail(const std::string& message)
{
  std::fprintf(stderr, "skyhop-bench-pairs: %s\n", message.c_str());
  std::exit(1);
}

TRun RunOnce(const TSide& side, const std::string& run)
{
  std::vector<char*> argv;
  for (const std::string& word : side.Words)
    argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

  timespec start{}, end{};
  clock_gettime(CLOCK_MONOTONIC, &start);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  if (error != 0)
    Fail("cannot start '" + side.Command + "': " + std::strerror(error));
  int status = 0;
  rusage usage{};
  while (wait4(pid, &status, 0, &usage) < 0)
    if (errno != EINTR)
      Fail("wait4: " + std::string(std::strerror(errno)));
  clock_gettime(CLOCK_MONOTONIC, &end);
  posix_spawn_file_actions_destroy(&actions);

  const std::string which = "'" + side.Command + "' (" + run + ")";
  if (WIFSIGNALED(status))
    Fail(which + " was killed by signal " + std::to_string(WTERMSIG(status)));
  if (WEXITSTATUS(status) != 0)
    Fail(which + " exited with status " + std::to_string(WEXITSTATUS(status)));
  return {(end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6,
          Ms(usage.ru_utime) + Ms(usage.ru_stime), usage.ru_maxrss / 1024.0};
}

std::vector<std::string> Words(const std::string& command)
{
  std::vector<std::string> words;
  for (std::size_t end = 0, start; (start = command.find_first_not_of(' ', end)) != std::string::npos;) {
    end = command.find(' ', start);
    words.push_back(command.substr(start, end - start));
  }
  return words;
}

[[noreturn]] void Usage()
{
  std::fprintf(stderr, "usage: skyhop-bench-pairs [--runs N] [--warmup N] [--names A B] [--max-ratio R] "
                       "[--max-peak-mb MB] COMMAND_A COMMAND_B\n");
  std::exit(2);
}

double Number(const char* text, double least)
{
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text || *end != '\0' || !(value >= least))
    Usage();
  return value;
}

const char* Verdict(double value, double limit)
{
  return value <= limit ? "met" : "MISSED";
}

} // namespace

int main(int argc, char** argv)
{
  int runs = 40, warmup = 3;
  double maxRatio = 0, maxPeakMb = 0;
  TSide a, b;
  std::vector<std::string> commands;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--runs" && hasValue)
      runs = static_cast<int>(Number(argv[++i], 1));
    else if (arg == "--warmup" && hasValue)
      warmup = static_cast<int>(Number(argv[++i], 0));
    else if (arg == "--max-ratio" && hasValue)
      maxRatio = Number(argv[++i], 0);
    else if (arg == "--max-peak-mb" && hasValue)
      maxPeakMb = Number(argv[++i], 0);
    else if (arg == "--names" && i + 2 < argc) {
      a.Name = argv[++i];
      b.Name = argv[++i];
    } else if (arg.rfind("--", 0) == 0)
      Usage();
    else
      commands.push_back(arg);
  }
  if (commands.size() != 2)
    Usage();
  for (auto [side, command] : {std::pair{&a, commands[0]}, std::pair{&b, commands[1]}}) {
    side->Command = command;
    side->Words = Words(command);
    if (side->Words.empty())
      Usage();
    if (side->Name.empty())
      side->Name = command;
  }

  for (int i = 1; i <= warmup; ++i) {
    RunOnce(a, "warm-up run " + std::to_string(i));
    RunOnce(b, "warm-up run " + std::to_string(i));
  }
  std::vector<double> ratios;
  for (int i = 1; i <= runs; ++i) {
    a.Runs.push_back(RunOnce(a, "run " + std::to_string(i)));
    b.Runs.push_back(RunOnce(b, "run " + std::to_string(i)));
    ratios.push_back(a.Runs.back().WallMs / b.Runs.back().WallMs);
  }

  // A spawned child shares this process's memory until its exec, which keeps that as the
  // child's high-water mark: the peaks below include this process's own.
  std::printf("%s against %s: %d pairs after %d warm-up runs each; this process %.1f MB\n", a.Name.c_str(),
              b.Name.c_str(), runs, warmup, OwnPeakMb());
  const char* ratioName = "ratio (median of pairs)";
  const int width = static_cast<int>(std::max({std::strlen(ratioName), a.Name.size(), b.Name.size()}));
  std::printf("  %-*s %10s %10s %10s %9s\n", width, "ms, MB", "median", "fastest", "median CPU", "peak");
  for (const TSide* side : {&a, &b})
    std::printf("  %-*s %10.2f %10.2f %10.2f %9.1f\n", width, side->Name.c_str(),
                Median(Column(*side, &TRun::WallMs)), Fastest(*side), Median(Column(*side, &TRun::CpuMs)),
                Peak(*side));
  const double ratio = Median(ratios);
  std::printf("  %-*s %10.2f %10.2f %10.2f\n", width, ratioName, ratio, Fastest(a) / Fastest(b),
              Median(Column(a, &TRun::CpuMs)) / Median(Column(b, &TRun::CpuMs)));
  if (maxRatio > 0)
    std::printf("  limit: median ratio <= %g: %s\n", maxRatio, Verdict(ratio, maxRatio));
  if (maxPeakMb > 0)
    std::printf("  limit: peak of %s <= %g MB: %s\n", a.Name.c_str(), maxPeakMb, Verdict(Peak(a), maxPeakMb));
  return 0;
}
