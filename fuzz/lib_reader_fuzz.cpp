// Fuzz target: the .lib reader. Whatever it reads must write, and what it
// writes must read back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "library/lib_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace gorvane;
  tree root;
  ReadReport report;
  read_library({data, size}, root, report);

  std::string first, second, error;
  if (!write_library(root, first, error)) return 0;  // no line from the centre: refused, as it must be
  tree again;
  read_library({reinterpret_cast<const std::uint8_t*>(first.data()), first.size()}, again, report);
  if (!write_library(again, second, error) || second != first) std::abort();
  return 0;
}
