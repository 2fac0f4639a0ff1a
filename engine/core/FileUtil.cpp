/*
 * Reads, replaces, moves and locks files through POSIX calls, reporting failure by return value.
 * WriteFileAtomic and RemoveStaleTemporaries share WriteTarget, TempPrefix and the suffix, so the
 * clean-up looks in the same folder for the same name pattern that the writer uses; change one and
 * the other must follow. The flush flag is the only state shared between calls.
 */
#include "engine/core/FileUtil.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
bool gFlushEnabled = true;
// The dot marks where the random part starts: "save.json" gives "save.json.", and a temporary is
// then named like "save.json.Ab12Cd.tmp".
std::string TempPrefix(const std::filesystem::path& path) { return path.filename().string() + "."; }
constexpr const char* cTempSuffix = ".tmp";

// rename replaces a symlink itself and not the file it points to, so the link is resolved first.
// If that fails, the path is used as given.
std::filesystem::path WriteTarget(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_symlink(path, ec)) return path;
  auto target = std::filesystem::weakly_canonical(path, ec);
  return ec ? path : target;
}
}  // namespace

void SetFileFlushEnabled(bool enabled) { gFlushEnabled = enabled; }

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

FileRead ReadRegularFile(const std::filesystem::path& path) {
  FileRead out;
  // Non-blocking, so a FIFO in the way cannot stall the open; fstat then refuses it.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    out.status = errno == ENOENT ? FileRead::Status::Missing : FileRead::Status::Unreadable;
    if (errno == EISDIR) out.status = FileRead::Status::NotRegular;
    return out;
  }
  struct stat st {};
  // Checks the open descriptor and not the path, so the file examined is the very one read below,
  // even if the name is changed in between.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    out.status = FileRead::Status::NotRegular;
    return out;
  }
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    // A signal interrupted the call before it read anything, so it is simply tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      out.status = FileRead::Status::Unreadable;
      return out;
    }
    if (n == 0) break;
    out.text.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  out.status = FileRead::Status::Ok;
  return out;
}

bool WriteFileAtomic(const std::filesystem::path& requested, const std::string& contents,
                     const std::function<bool()>& beforeRename) {
  const std::filesystem::path path = WriteTarget(requested);
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  // The temporary sits in the target's own folder because rename cannot cross file systems.
  std::string pattern = (path.parent_path() / (TempPrefix(path) + "XXXXXX")).string() + cTempSuffix;
  // mkstemps writes the chosen name over the X characters, so it needs a writable, null-terminated
  // buffer.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  int fd = ::mkstemps(name.data(), static_cast<int>(std::strlen(cTempSuffix)));
  if (fd < 0) {
    Log::Error("[FileUtil] Cannot write a temporary beside '" + path.string() + "': " + std::strerror(errno));
    return false;
  }
  const std::string tmp(name.data());
  auto fail = [&](const std::string& what) {
    const int err = errno;  // before the clean-up can change it
    ::close(fd);
    ::unlink(tmp.c_str());
    Log::Error("[FileUtil] " + what + " '" + path.string() + "': " + std::strerror(err));
    return false;
  };
  ::fchmod(fd, 0644);
  size_t off = 0;
  // write may take fewer bytes than asked. With 10000 bytes and a first write of 4096, off becomes
  // 4096 and the next call asks for the remaining 5904. Empty contents skip the loop and give an
  // empty file.
  while (off < contents.size()) {
    ssize_t n = ::write(fd, contents.data() + off, contents.size() - off);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail("Write failed for");
    off += static_cast<size_t>(n);
  }
  // Must come before the rename: otherwise the new name could reach the disk ahead of the data,
  // and a crash would leave a truncated file under it.
  if (gFlushEnabled && ::fsync(fd) != 0) return fail("Flush failed for");
  ::close(fd);
  if (beforeRename && !beforeRename()) return false;
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    Log::Error("[FileUtil] Cannot replace '" + path.string() + "': " + std::strerror(err));
    return false;
  }
  // Make the rename itself durable.
  if (gFlushEnabled && path.has_parent_path()) {
    // The file has already been replaced here, so a folder that cannot be opened or flushed does
    // not turn the result into a failure.
    int dfd = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
  }
  return true;
}

void RemoveStaleTemporaries(const std::filesystem::path& requested) {
  const std::filesystem::path path = WriteTarget(requested);
  const std::string prefix = TempPrefix(path);
  const std::string suffix = cTempSuffix;
  std::error_code ec;
  auto dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  for (auto& e : std::filesystem::directory_iterator(dir, ec)) {
    std::string n = e.path().filename().string();
    // The exact length keeps out longer names that share both ends. For "save.json" it is 10 + 6 +
    // 4 = 20, so "save.json.Ab12Cd.tmp" matches but "save.json.bak.Ab12Cd.tmp", with 24, does not.
    // A write to the same path still in progress would match too, so this must not run beside one.
    if (n.size() == prefix.size() + 6 + suffix.size() && n.starts_with(prefix) && n.ends_with(suffix) &&
        e.is_regular_file(ec))
      std::filesystem::remove(e.path(), ec);
  }
}

std::optional<std::filesystem::path> MoveAsideNumbered(const std::filesystem::path& path, const std::string& suffix,
                                                       std::string& error) {
  // With suffix ".bad", and both "save.json.bad" and "save.json.bad.1" taken, the third try gives
  // "save.json.bad.2".
  for (int n = 0; n < 10000; ++n) {
    std::filesystem::path aside = path;
    aside += suffix;
    if (n > 0) aside += "." + std::to_string(n);
    // link + unlink instead of rename: link never replaces an existing name.
    if (::link(path.c_str(), aside.c_str()) == 0) {
      // Until this unlink both names refer to the same file, so its contents are never without a
      // name. If it fails, the new name is taken back.
      if (::unlink(path.c_str()) == 0) return aside;
      error = std::strerror(errno);
      ::unlink(aside.c_str());
      return std::nullopt;
    }
    // Only a taken name is worth another number; other errors end the search at once.
    if (errno != EEXIST) {
      error = std::strerror(errno);
      return std::nullopt;
    }
  }
  error = "every backup name is taken";
  return std::nullopt;
}

std::optional<std::string> CheckWritableDirectory(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return "cannot create it: " + ec.message();
  if (!std::filesystem::is_directory(dir, ec)) return "it is not a folder";
  std::string pattern = (dir / ".write-test-XXXXXX").string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // Creating a real file also catches what permission bits do not show, such as a read-only file
  // system.
  int fd = ::mkstemp(name.data());
  if (fd < 0) return std::string("cannot write in it: ") + std::strerror(errno);
  ::close(fd);
  ::unlink(name.data());
  return std::nullopt;
}

std::optional<FolderLock> FolderLock::Acquire(const std::filesystem::path& dir, std::string& error) {
  auto file = dir / ".lock";
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot open '" + file.string() + "': " + std::strerror(errno);
    return std::nullopt;
  }
  // LOCK_NB makes a held lock fail at once instead of waiting. The lock belongs to the open
  // descriptor and not to the file's existence, so the kernel drops it when the process dies, and
  // a leftover ".lock" file blocks nobody.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    error = errno == EWOULDBLOCK ? "another instance is using '" + dir.string() + "'"
                                 : "cannot lock '" + file.string() + "': " + std::strerror(errno);
    ::close(fd);
    return std::nullopt;
  }
  return FolderLock(fd);
}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    // Closing the old descriptor releases the lock this object held before it takes over the other
    // one.
    if (_fd >= 0) ::close(_fd);
    _fd = other._fd;
    // Without this the source's destructor would close the descriptor, and so release the lock,
    // that now belongs here.
    other._fd = -1;
  }
  return *this;
}

FolderLock::~FolderLock() {
  if (_fd >= 0) ::close(_fd);
}

}  // namespace engine
