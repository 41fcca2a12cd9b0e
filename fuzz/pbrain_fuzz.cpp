// Fuzz target: the Gomocup protocol, one input line a manager's line. Turns
// think for a millisecond, so that a run covers many games; every answer
// must be a protocol line.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/pbrain_session.h"

namespace {

constexpr int kMaxLines = 400;

bool protocol_answer(const std::string& answer) {
  for (const std::string_view start : {"OK", "ERROR ", "UNKNOWN ", "MESSAGE ", "name="})
    if (answer.starts_with(start)) return true;
  const auto comma = answer.find(',');
  if (comma == std::string::npos) return false;
  const int x = std::atoi(answer.c_str()), y = std::atoi(answer.c_str() + comma + 1);
  return x >= 0 && x < 15 && y >= 0 && y < 15;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace gorvane;
  Settings settings;
  settings.VC3HashTableSize = 0;
  settings.VC4HashTableSize = 0;
  settings.MadeRenlib = 0;
  cli::PbrainSession session(settings, 1);
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> answers;
  for (int lines = 0; !text.empty() && lines < kMaxLines; ++lines) {
    const auto end = std::min(text.find('\n'), text.size());
    answers.clear();
    const bool more = session.feed(text.substr(0, end), answers);
    for (const std::string& answer : answers)
      if (!protocol_answer(answer)) std::abort();
    if (!more) break;
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return 0;
}
