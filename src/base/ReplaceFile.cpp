#include "base/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <string>

namespace {

int WriteAll(int fd, std::string_view bytes)
{
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int WriteAndClose(int fd, std::string_view bytes)
{
  int error = WriteAll(fd, bytes);
  // Some file systems report a failed write only at close.
  if (close(fd) != 0 && error == 0)
    error = errno;
  return error;
}

}  // namespace

int ReplaceFileContents(const std::string& givenPath, std::string_view bytes)
{
  std::string path = givenPath;
  struct stat target {};
  const bool exists = stat(path.c_str(), &target) == 0;
  if (exists) {
    if (S_ISDIR(target.st_mode))
      return EISDIR;
    if (!S_ISREG(target.st_mode)) {
      const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
      return fd < 0 ? errno : WriteAndClose(fd, bytes);
    }
    // Through a symbolic link the file it leads to is replaced, never the link: /dev/stdout
    // redirected to a file must not become a file itself.
    char* real = realpath(path.c_str(), nullptr);
    if (!real)
      return errno;
    path = real;
    std::free(real);
  }

  // Hidden and in the same directory, so that the rename stays on one file system.
  const std::size_t slash = path.rfind('/');
  const std::string directory = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    // One left behind by a killed run with the same process id only moves us on to the next name.
    temporary = directory + ".skyhop-" + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
    // 0666 so that the umask gives the file the permissions any new file would get.
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST)
      return errno;
  }
  if (fd < 0)
    return EEXIST;
  // The new file keeps the old one's permissions.
  if (exists)
    fchmod(fd, target.st_mode & 07777);
  int error = WriteAndClose(fd, bytes);
  if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0)
    error = errno;
  if (error != 0)
    unlink(temporary.c_str());
  return error;
}
