// Replacing a file whole: through symbolic links the file they lead to, never the link, and a
// failure that names what failed.

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/ReplaceFile.h"

namespace {

// A fresh folder of its own per test process; removed with all it holds.
class TFolder {
public:
  TFolder()
  {
    // mkdtemp rewrites the six X's in place, so the path lives in a writable string; on failure
    // the path is cleared, and each test asserts it is not empty before use.
    FPath = testing::TempDir() + "skyhop_replace_XXXXXX";
    if (!mkdtemp(FPath.data()))
      FPath.clear();
  }
  ~TFolder()
  {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(FPath, ignored);
  }
  const std::string& Path() const { return FPath; }
  std::string operator/(const std::string& name) const { return FPath + "/" + name; }

private:
  std::string FPath;
};

std::string Contents(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The stream is false only when the file could not be opened, so a missing file gives "(none)",
  // which never equals expected contents such as "new".
  return in ? text.str() : "(none)";
}

std::string LinkTarget(const std::string& path)
{
  char target[4096];
  // readlink writes no terminating NUL, so the string is built from the returned length; a path
  // that is missing or not a link gives "(no link)".
  const ssize_t length = readlink(path.c_str(), target, sizeof target);
  return length < 0 ? "(no link)" : std::string(target, static_cast<std::size_t>(length));
}

// Every name under the folder, subfolders included, as "sub/name".
std::vector<std::string> Entries(const std::string& folder, const std::string& prefix = "")
{
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name == "." || name == "..")
        continue;
      names.push_back(prefix + name);
      struct stat status {};
      // lstat, not stat, so a link to a folder such as "dir" is listed once but not descended
      // into, and its target's files are not counted twice.
      if (lstat((folder + "/" + name).c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        for (const std::string& inner : Entries(folder + "/" + name, prefix + name + "/"))
          names.push_back(inner);
    }
    closedir(dir);
  }
  // Sorted so that two listings compare equal whatever order readdir returns the names in.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReplaceFile, LinksLeadToTheFileThatIsReplacedAndStay)
{
  struct TCase {
    const char* Name;
    std::vector<std::pair<std::string, std::string>> Links;  // name, target ("@" is the folder)
    std::vector<std::string> Folders;
    std::string Given;
    std::string Written;  // where the bytes end up; empty when the write fails
    int Error;
  };
  const TCase cases[] = {
      {"a new file", {}, {}, "new.png", "new.png", 0},
      {"a link to a file beside it", {{"link.png", "old.png"}}, {}, "link.png", "old.png", 0},
      {"a link into a subfolder", {{"link.png", "sub/old.png"}}, {"sub"}, "link.png", "sub/old.png", 0},
      {"a link out of a subfolder", {{"sub/link.png", "../old.png"}}, {"sub"}, "sub/link.png", "old.png", 0},
      {"a link that leads nowhere yet", {{"link.png", "made.png"}}, {}, "link.png", "made.png", 0},
      {"an absolute link that leads nowhere yet", {{"link.png", "@/sub/made.png"}}, {"sub"}, "link.png",
       "sub/made.png", 0},
      {"a chain ending nowhere yet", {{"one.png", "two.png"}, {"two.png", "sub/made.png"}}, {"sub"}, "one.png",
       "sub/made.png", 0},
      {"a link through a linked folder", {{"dir", "sub"}, {"link.png", "dir/made.png"}}, {"sub"}, "link.png",
       "sub/made.png", 0},
      {"a loop", {{"a.png", "b.png"}, {"b.png", "a.png"}}, {}, "a.png", "", ELOOP},
      {"a link to itself", {{"a.png", "a.png"}}, {}, "a.png", "", ELOOP},
      {"a link into a missing folder", {{"link.png", "missing/made.png"}}, {}, "link.png", "", ENOENT},
  };
  for (const TCase& c : cases) {
    const TFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    for (const std::string& sub : c.Folders)
      ASSERT_EQ(mkdir((folder / sub).c_str(), 0777), 0);
    std::ofstream(folder / "old.png") << "old";
    std::ofstream(folder / "sub/old.png") << "old";  // only where sub exists
    for (const auto& [name, target] : c.Links) {
      // A target starting with "@" becomes the folder's absolute path plus the rest, giving an
      // absolute link; the check below applies the same mapping.
      const std::string to = target[0] == '@' ? folder.Path() + target.substr(1) : target;
      ASSERT_EQ(symlink(to.c_str(), (folder / name).c_str()), 0) << c.Name;
    }
    // Taken before the write, so the final listing shows that no temporary file is left and no
    // link was replaced by a plain file.
    const std::vector<std::string> before = Entries(folder.Path());

    const TReplaceResult result = ReplaceFileContents(folder / c.Given, "new");
    EXPECT_EQ(result.Error, c.Error) << c.Name << ": " << result.Reason;
    if (!c.Written.empty()) {
      EXPECT_EQ(Contents(folder / c.Written), "new") << c.Name;
    }
    // The links are as they were, and nothing else is left beside the file written.
    for (const auto& [name, target] : c.Links)
      EXPECT_EQ(LinkTarget(folder / name), target[0] == '@' ? folder.Path() + target.substr(1) : target) << c.Name;
    std::vector<std::string> expected = before;
    // Only a file that did not exist before is added: for "a link that leads nowhere yet",
    // {link.png, old.png} becomes {link.png, made.png, old.png}, while replacing old.png leaves
    // the names unchanged.
    if (!c.Written.empty() && std::find(before.begin(), before.end(), c.Written) == before.end())
      expected.push_back(c.Written);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(folder.Path()), expected) << c.Name;
  }
}

// Run as nobody when we are root, whom no folder refuses.
TReplaceResult ReplaceAsAnotherUser(const std::string& path)
{
  // Root passes every permission check, so only as root does the call move into a child that drops
  // to another user.
  if (getuid() != 0)
    return ReplaceFileContents(path, "new");
  int ends[2];
  if (pipe(ends) != 0)
    return {-1, "no pipe"};
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    TReplaceResult result{-1, "cannot become nobody"};
    // The group is set first, because once the user id is no longer root setgid would be refused.
    if (setgid(65534) == 0 && setuid(65534) == 0)
      result = ReplaceFileContents(path, "new");
    // Sent as "error\nreason"; the parent splits at the first newline, so the reason may contain
    // anything after it.
    const std::string message = std::to_string(result.Error) + "\n" + result.Reason;
    const ssize_t written = write(ends[1], message.data(), message.size());
    // _exit skips exit handlers and test teardown in the forked copy; the status only reports a
    // failed write and is not read.
    _exit(written < 0);
  }
  // The parent closes its write end so that read returns end-of-file once the child has exited.
  close(ends[1]);
  std::string message;
  char buffer[512];
  for (ssize_t count = 0; (count = read(ends[0], buffer, sizeof buffer)) > 0;)
    message.append(buffer, static_cast<std::size_t>(count));
  close(ends[0]);
  waitpid(child, nullptr, 0);
  const std::size_t newline = message.find('\n');
  if (newline == std::string::npos)
    return {-1, "no answer"};
  return {std::stoi(message.substr(0, newline)), message.substr(newline + 1)};
}

TEST(ReplaceFile, AFolderThatTakesNoNewFileIsNamed)
{
  const TFolder folder;
  ASSERT_EQ(mkdir((folder / "locked").c_str(), 0755), 0);
  std::ofstream(folder / "locked/chart.png") << "old";
  ASSERT_EQ(chmod((folder / "locked/chart.png").c_str(), 0666), 0);
  ASSERT_EQ(chmod(folder.Path().c_str(), 0755), 0);
  // The file is writable by anyone, but the folder takes no new entries, so a failure here shows
  // the replacement creates a new file in the folder rather than writing the old one in place.
  ASSERT_EQ(chmod((folder / "locked").c_str(), 0555), 0);

  const TReplaceResult locked = ReplaceAsAnotherUser(folder / "locked/chart.png");
  EXPECT_EQ(locked.Error, EACCES);
  EXPECT_EQ(locked.Reason, "cannot create a file in '" + (folder / "locked") + "': " + std::strerror(EACCES));
  // A failed replacement leaves the old contents untouched.
  EXPECT_EQ(Contents(folder / "locked/chart.png"), "old");

  const std::pair<std::string, std::string> cases[] = {
      {folder / "missing/chart.png",
       "cannot create a file in '" + (folder / "missing") + "': " + std::strerror(ENOENT)},
      {folder.Path(), std::strerror(EISDIR)},
      // The file is there; its folder makes none.
      {"/proc/version", "cannot create a file in '/proc': its file system takes no new files"},
  };
  for (const auto& [path, reason] : cases)
    EXPECT_EQ(ReplaceFileContents(path, "new").Reason, reason) << path;
}

}  // namespace
