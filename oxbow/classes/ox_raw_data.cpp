/*
 * Keeps a process-wide table from names to byte spans, guarded by one mutex. Names are stored
 * lowered by AsciiLower, so registration and lookup both ignore ASCII case. Only spans are stored,
 * so each one points at the caller's bytes.
 */
#include "oxbow/classes/ox_raw_data.h"

#include <mutex>
#include <string>
#include <unordered_map>

#include "oxbow/classes/ox_unicode.h"

namespace oxbow {
namespace {

struct RawDataTable {
  std::mutex mutex;
  std::unordered_map<std::string, std::span<const uint8_t>> blocks;
};

RawDataTable& Table() {
  static RawDataTable table;
  return table;
}

}  // namespace

void RegisterRawData(std::string_view name, std::span<const uint8_t> data) {
  RawDataTable& table = Table();
  std::lock_guard lock(table.mutex);
  if (data.empty())
    table.blocks.erase(AsciiLower(name));
  else
    table.blocks[AsciiLower(name)] = data;
}

std::optional<std::span<const uint8_t>> FindRawData(std::string_view name) {
  RawDataTable& table = Table();
  std::lock_guard lock(table.mutex);
  auto it = table.blocks.find(AsciiLower(name));
  if (it == table.blocks.end()) return std::nullopt;
  return it->second;
}

}  // namespace oxbow
