// Fuzz target: the settings-file reader. Whatever the file holds, every
// number it gives is within its setting's range.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace gorvane;
  std::vector<std::string> problems;
  const Settings settings =
      parse_settings(std::string_view(reinterpret_cast<const char*>(data), size), "settings.reg", problems);
  for (const SettingField& field : kSettingFields) {
    const auto range = setting_range(field.name);
    if (!range) continue;
    // Each field holds a member pointer in a variant; only integral members other than char yield
    // their stored value, and every other kind reads as 0 for the range test.
    const std::int64_t value = std::visit(
        [&](auto member) -> std::int64_t {
          if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(settings.*member)>> &&
                        !std::is_same_v<std::remove_cvref_t<decltype(settings.*member)>, char>)
            return settings.*member;
          else
            return 0;
        },
        field.member);
    // Aborting makes an out-of-range setting a crash that libFuzzer, or the smoke driver, reports.
    if (value < range->min || value > range->max) std::abort();
  }
  return 0;
}
