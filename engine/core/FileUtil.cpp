#include "engine/core/FileUtil.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {
bool gFlushEnabled = true;
}  // namespace

void SetFileFlushEnabled(bool enabled) { gFlushEnabled = enabled; }

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool WriteFileAtomic(const std::filesystem::path& path, const std::string& contents,
                     const std::function<bool()>& beforeRename) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const std::string tmp = path.string() + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) {
    Log::Error("[FileUtil] Cannot write '" + tmp + "'");
    return false;
  }
  size_t off = 0;
  while (off < contents.size()) {
    ssize_t n = ::write(fd, contents.data() + off, contents.size() - off);
    if (n <= 0) {
      ::close(fd);
      Log::Error("[FileUtil] Write failed for '" + tmp + "'");
      return false;
    }
    off += static_cast<size_t>(n);
  }
  bool ok = !gFlushEnabled || ::fsync(fd) == 0;
  ::close(fd);
  if (!ok) {
    Log::Error("[FileUtil] Flush failed for '" + tmp + "'");
    return false;
  }
  if (beforeRename && !beforeRename()) return false;
  if (std::rename(tmp.c_str(), path.c_str()) != 0) {
    Log::Error("[FileUtil] Cannot replace '" + path.string() + "'");
    return false;
  }
  // Make the rename itself durable.
  if (gFlushEnabled && path.has_parent_path()) {
    int dfd = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
  }
  return true;
}

}  // namespace engine
