// Fuzz target: one record format's reader, chosen when the target is built
// (GORVANE_RECORD_FORMAT: 0 .pos, 1 .sgf, 2 .orc, 3 .zjr). What it reads
// must write as a library and read back to the same bytes; a game read from
// a .pos must write as a .pos again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "library/game_logs.h"
#include "library/lib_format.h"
#include "library/pos_format.h"
#include "library/sgf_format.h"

namespace {

enum Format { kPos, kSgf, kOrc, kZjr };
constexpr Format kFormat = Format(GORVANE_RECORD_FORMAT);

std::span<const std::uint8_t> as_bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace gorvane;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  PositionState read;
  ReadReport report;
  std::string error, pos;
  switch (kFormat) {
    case kPos:
      if (read_pos({data, size}, read, report, error) && !write_pos(read.moves, pos, error)) std::abort();
      break;
    case kSgf: read_sgf(text, read.root(), report); break;
    case kOrc: read_orc(text, read.root(), report); break;
    case kZjr: read_zjr(text, read.root(), report); break;
  }
  std::string first, second;
  if (!write_library(read.root(), first, error)) return 0;  // no line from the centre: refused, as it must be
  tree again;
  read_library(as_bytes(first), again, report);
  if (!write_library(again, second, error) || second != first) std::abort();
  return 0;
}
