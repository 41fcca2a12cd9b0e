// Fuzz target: every reader of text and of the other record formats, each
// fed the same input: the RENJU2002 and move-number codes, the hexadecimal
// tree code (with its encoder run over the result), SGF, the two game logs
// and position files.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "library/game_logs.h"
#include "library/pos_format.h"
#include "library/sgf_format.h"
#include "library/text_codes.h"
#include "library/tree_code.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace gorvane;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ReadReport report;
  std::string error;

  PositionState codes;
  play_game(codes, decode_renju2002(text), error);
  play_game(codes, decode_move_numbers(text), error);

  PositionState decoded;
  if (input_tree_code(decoded, text, report, error)) {
    tree* deepest = &decoded.root();
    while (deepest->first_child) deepest = deepest->first_child;
    decoded.go_to_node(*deepest, 0);
    encode_tree_code(*decoded.current, decoded.moves);
  }

  PositionState records;
  read_sgf(text, records.root(), report);
  read_orc(text, records.root(), report);
  read_zjr(text, records.root(), report);
  read_pos({data, size}, records, report, error);
  return 0;
}
