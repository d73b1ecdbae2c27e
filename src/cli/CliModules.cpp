/*
 * Loads a named entry point from a shared module. The module is looked for in a folder set at
 * build time relative to the program's own folder, or else beside the program. ProgramFolder finds
 * that folder through /proc/self/exe. LoadModuleEntry picks the file, checks that it can be read,
 * opens it with dlopen and looks up the symbol. Each failure fills failure with the path and a
 * reason from errno or from the loader.
 */
#include "cli/CliModules.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#ifndef SKYHOP_CLI_MODULE_DIR
#error "SKYHOP_CLI_MODULE_DIR: the installed module folder relative to the program's, from src/cli's CMakeLists.txt"
#endif

namespace {

// readlink does not end the text with a null, so its length is used. A result that fills all 4096
// bytes may have been cut short, so it counts as a failure. errno is set to ENAMETOOLONG so that
// the caller's strerror names a reason.
std::string ProgramFolder()
{
  std::vector<char> path(4096);
  const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
    if (length > 0)
      errno = ENAMETOOLONG;
    return {};
  }
  const std::string program(path.data(), static_cast<std::size_t>(length));
  const std::size_t slash = program.rfind('/');
  // A path with no slash gives an empty folder, which the caller treats as failure.
  return slash == std::string::npos ? std::string() : program.substr(0, slash);
}

}  // namespace

void* LoadModuleEntry(const char* fileName, const char* entryName, std::string& failure)
{
  const std::string folder = ProgramFolder();
  if (folder.empty()) {
    failure = std::string("cannot find the program's folder to load ") + fileName + " from: " + std::strerror(errno);
    return nullptr;
  }
  const std::filesystem::path installed =
      (std::filesystem::path(folder) / SKYHOP_CLI_MODULE_DIR / fileName).lexically_normal();
  const std::filesystem::path beside = std::filesystem::path(folder) / fileName;
  // The installed path is used unless it is missing and the file exists beside the program. When
  // neither exists, the message names the installed path.
  const std::string path = access(installed.c_str(), F_OK) != 0 && access(beside.c_str(), F_OK) == 0
                               ? beside.string()
                               : installed.string();

  // This check gives an errno reason, such as a missing file or a permission problem, before
  // dlopen, whose own text differs by loader.
  if (access(path.c_str(), R_OK) != 0) {
    failure = "cannot load '" + path + "': " + std::strerror(errno);
    return nullptr;
  }
  // RTLD_NOW resolves every symbol when the module opens, so a missing library fails here and not
  // partway through a run. RTLD_LOCAL keeps the module's symbols from being used to resolve later
  // loads.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    // The loader's own message starts with the file's name again.
    std::string reason = dlerror();
    if (reason.rfind(path + ": ", 0) == 0)
      reason.erase(0, path.size() + 2);
    failure = "cannot load '" + path + "': " + reason;
    return nullptr;
  }
  void* entry = dlsym(module, entryName);
  if (!entry) {
    failure = "cannot load '" + path + "': it has no " + entryName;
    // Only the module without the symbol is closed. On success the handle is dropped and the
    // module stays loaded.
    dlclose(module);
    return nullptr;
  }
  return entry;
}
