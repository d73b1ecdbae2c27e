#pragma once
// Running the built skyhop-cli as a process from a test: its exit status and what it wrote.

#include <spawn.h>
#include <sys/types.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// Starts the program with only the given environment variables set and the given streams;
// false when it could not be started.
inline bool StartCli(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                     const posix_spawn_file_actions_t& actions, pid_t& pid)
{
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
  return posix_spawn(&pid, SKYHOP_CLI_PATH, &actions, nullptr, argv.data(), envp.data()) == 0;
}
