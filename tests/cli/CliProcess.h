#pragma once
// Running the built skyhop-cli as a process from a test: its exit status and what it wrote.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "SanitizerOptions.h"

extern char** environ;

struct TRun {
  int Status = -1;
  std::string Out;
  std::string Err;
};

inline std::string ReadFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A pseudo-terminal: its controlling side and the path of the side the program opens; nothing
// when none can be had.
struct TTerminal {
  int Master = -1;
  std::string Path;
};

inline std::optional<TTerminal> OpenTerminal()
{
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 || !ptsname(master)) {
    if (master >= 0)
      close(master);
    return std::nullopt;
  }
  return TTerminal{master, ptsname(master)};
}

// What the program wrote to the terminal, once it has gone (the terminal turns each newline into
// CR LF); closes it. Read gives what was written, then fails: EIO, or EAGAIN rather than waiting
// for ever if the program never opened the terminal. Whatever the program writes must fit in
// the terminal's buffer, as nothing reads it while the program runs.
inline std::string ReadAndCloseTerminal(const TTerminal& terminal)
{
  fcntl(terminal.Master, F_SETFL, fcntl(terminal.Master, F_GETFL) | O_NONBLOCK);
  std::string shown;
  char buffer[4096];
  ssize_t count = 0;
  while ((count = read(terminal.Master, buffer, sizeof buffer)) > 0)
    shown.append(buffer, static_cast<std::size_t>(count));
  close(terminal.Master);
  return shown;
}

// Starts the program with only the given environment variables (and the sanitizers') set and the
// given streams; false when it could not be started.
inline bool StartCli(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                     const posix_spawn_file_actions_t& actions, pid_t& pid)
{
  std::vector<std::string> argvText = {SKYHOP_CLI_PATH};
  argvText.insert(argvText.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& a : argvText)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> envText = WithSanitizerOptions(environment);
  std::vector<char*> envp;
  for (auto& e : envText)
    envp.push_back(e.data());
  envp.push_back(nullptr);
  // SIGPIPE as a shell leaves it, whatever this process does with it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  const bool started = posix_spawn(&pid, SKYHOP_CLI_PATH, &actions, &attributes, argv.data(), envp.data()) == 0;
  posix_spawnattr_destroy(&attributes);
  return started;
}
