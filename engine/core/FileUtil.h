#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// Writes through a temporary file that is flushed to disk and then renamed over `path`,
// so a crash at any point leaves either the old file or the new one, whole.
// `beforeRename` is a test seam: it runs after the temporary is written; returning false
// abandons the write as a crash would.
bool WriteFileAtomic(const std::filesystem::path& path, const std::string& contents,
                     const std::function<bool()>& beforeRename = {});

// Benchmark seam: with flushing off, WriteFileAtomic skips its two fsync calls (the write
// is then atomic but not durable). On by default; never turned off by the game.
void SetFileFlushEnabled(bool enabled);

}  // namespace engine
