#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// Reads a file that must be a regular file (after symlinks). A FIFO, device or folder in
// its place is refused without opening it for blocking reads.
struct FileRead {
  enum class Status { Ok, Missing, NotRegular, Unreadable };
  Status status = Status::Missing;
  std::string text;
};
FileRead ReadRegularFile(const std::filesystem::path& path);

// Writes through a temporary file (unique name beside the target) that is flushed to disk
// and then renamed over `path`, so a crash at any point leaves either the old file or the
// new one, whole. A symlink at `path` is written through to its target. A failed write
// removes its temporary. `beforeRename` is a test seam: it runs after the temporary is
// written; returning false abandons the write as a crash would (the temporary stays).
bool WriteFileAtomic(const std::filesystem::path& path, const std::string& contents,
                     const std::function<bool()>& beforeRename = {});

// Removes temporaries that WriteFileAtomic(path) left behind when a process died.
void RemoveStaleTemporaries(const std::filesystem::path& path);

// Renames `path` to "<path><suffix>", or "<path><suffix>.N" for the first N not taken;
// never replaces an existing file. None when the move failed (the file stays where it was).
std::optional<std::filesystem::path> MoveAsideNumbered(const std::filesystem::path& path, const std::string& suffix,
                                                       std::string& error);

// Creates `dir` when missing and proves it writable by creating a file in it.
// None when usable, else why not.
std::optional<std::string> CheckWritableDirectory(const std::filesystem::path& dir);

// An exclusive advisory lock on a folder (a ".lock" file in it), held for the object's life,
// so two processes never share one data folder.
class FolderLock {
 public:
  // None (with `error` set) when another process holds the lock or it cannot be taken.
  static std::optional<FolderLock> Acquire(const std::filesystem::path& dir, std::string& error);
  FolderLock(FolderLock&& other) noexcept : _fd(other._fd) { other._fd = -1; }
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int fd) : _fd(fd) {}
  int _fd = -1;
};

// Benchmark seam: with flushing off, WriteFileAtomic skips its two fsync calls (the write
// is then atomic but not durable). On by default; never turned off by the game.
void SetFileFlushEnabled(bool enabled);

}  // namespace engine
