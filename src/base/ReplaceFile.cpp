#include "base/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace {

// As many as the kernel follows in one path before it gives up with ELOOP.
constexpr int MaxLinks = 40;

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

// The folder part of a path, "/" included; empty for a bare name.
std::string FolderOf(const std::string& path)
{
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The folder as a message names it.
std::string FolderName(const std::string& folder)
{
  if (folder.empty())
    return ".";
  return folder.size() > 1 ? folder.substr(0, folder.size() - 1) : folder;
}

// Where the path's symbolic links lead, followed as open follows them, the last one also when
// its target does not exist yet; 0 or the errno.
int FollowLinks(std::string& path)
{
  for (int links = 0;; ++links) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
      return errno == ENOENT ? 0 : errno;  // nothing there yet: the file is made at path
    if (!S_ISLNK(status.st_mode))
      return 0;
    if (links == MaxLinks)
      return ELOOP;
    std::vector<char> target(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 255) + 1);
    const ssize_t length = readlink(path.c_str(), target.data(), target.size());
    if (length < 0)
      return errno;
    if (static_cast<std::size_t>(length) == target.size())
      return ENAMETOOLONG;  // the link changed under us; a longer one is no file to write
    const std::string leadsTo(target.data(), static_cast<std::size_t>(length));
    path = leadsTo[0] == '/' ? leadsTo : FolderOf(path) + leadsTo;
  }
}

TReplaceResult Failure(int error) { return {error, std::strerror(error)}; }

// A step on the folder failed: name it. A folder that exists and still says there is no such
// file is one whose file system makes no files (/proc, /sys).
TReplaceResult FolderFailure(int error, const char* step, const std::string& folder)
{
  struct stat status {};
  const bool exists = stat(folder.empty() ? "." : folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
  const std::string why = error == ENOENT && exists ? "its file system takes no new files" : std::strerror(error);
  return {error, std::string(step) + " '" + FolderName(folder) + "': " + why};
}

}  // namespace

TReplaceResult ReplaceFileContents(const std::string& givenPath, std::string_view bytes)
{
  // The link stays and its file is replaced: /dev/stdout redirected to a file must not become a
  // file itself.
  std::string path = givenPath;
  if (const int error = FollowLinks(path))
    return Failure(error);
  struct stat target {};
  const bool exists = stat(path.c_str(), &target) == 0;
  if (exists) {
    if (S_ISDIR(target.st_mode))
      return Failure(EISDIR);
    if (!S_ISREG(target.st_mode)) {
      const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
      const int error = fd < 0 ? errno : WriteAndClose(fd, bytes);
      return error ? Failure(error) : TReplaceResult{};
    }
  }

  // Hidden and in the same folder, so that the rename stays on one file system.
  const std::string folder = FolderOf(path);
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    // One left behind by a killed run with the same process id only moves us on to the next name.
    temporary = folder + ".skyhop-" + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".tmp";
    // 0666 so that the umask gives the file the permissions any new file would get.
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST)
      return FolderFailure(errno, "cannot create a file in", folder);
  }
  if (fd < 0)
    return Failure(EEXIST);
  // The new file keeps the old one's permissions.
  if (exists)
    fchmod(fd, target.st_mode & 07777);
  if (const int error = WriteAndClose(fd, bytes)) {
    unlink(temporary.c_str());
    return Failure(error);
  }
  if (rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    unlink(temporary.c_str());
    return FolderFailure(error, "cannot rename the new file in", folder);
  }
  return {};
}
