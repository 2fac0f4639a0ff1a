#pragma once
// Shared body of the save record fuzz targets: any bytes as a stored text. Reading either
// succeeds or throws the reader's JsonReadError (anything else is a finding), and a record
// that was read writes a text that reads back into the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/JsonSerializer.h"
#include "engine/core/Log.h"

template <class Read, class Write>
int FuzzSaveRecord(const std::uint8_t* data, std::size_t size, Read read, Write write) {
  static const bool quiet = (engine::Log::SetConsoleEnabled(false), true);
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    auto record = read(text);
    if (!record) return 0;
    const std::string once = write(*record);
    auto again = read(once);
    if (!again || write(*again) != once) std::abort();
  } catch (const Quenzo::ClientServerShared::JsonReadError&) {
  }
  return 0;
}
