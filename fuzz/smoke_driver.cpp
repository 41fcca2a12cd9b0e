// Runs a fuzz target without libFuzzer: every file named on the command line
// (folders are listed), then deterministic mutations of each, so every build
// exercises the target on damaged input. Usage: DRIVER [-n MUTATIONS] PATH...

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;

class Random {
 public:
  // Xorshift never leaves an all-zero state, so OR-ing in 1 keeps the seed nonzero.
  explicit Random(std::uint64_t seed) : state_(seed | 1) {}
  std::uint64_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  // Returns 0 for n == 0 instead of dividing by zero.
  std::size_t below(std::size_t n) { return n ? std::size_t(next() % n) : 0; }

 private:
  std::uint64_t state_;
};

// One to four edits: flip, set, insert, delete or duplicate bytes, or cut the tail.
Bytes mutate(Bytes b, Random& random) {
  for (std::size_t edits = 1 + random.below(4); edits-- > 0;) {
    // The position may equal the size, so inserts and cuts can reach the end; cases that touch an
    // existing byte check at < size first.
    const std::size_t at = random.below(b.size() + 1);
    switch (random.below(6)) {
      case 0:
        if (at < b.size()) b[at] ^= std::uint8_t(1u << random.below(8));
        break;
      case 1:
        if (at < b.size()) b[at] = std::uint8_t(random.next());
        break;
      case 2: b.insert(b.begin() + std::ptrdiff_t(at), std::uint8_t(random.next())); break;
      case 3:
        if (at < b.size()) b.erase(b.begin() + std::ptrdiff_t(at));
        break;
      case 4: {
        // The length is bounded by the bytes after at and capped at 64: size 10 and at 7 give
        // below(4), so 0..3 bytes, and at + length stays within the buffer.
        const std::size_t length = random.below(std::min<std::size_t>(b.size() - std::min(at, b.size()), 64) + 1);
        const Bytes piece(b.begin() + std::ptrdiff_t(at), b.begin() + std::ptrdiff_t(at + length));
        b.insert(b.begin() + std::ptrdiff_t(at), piece.begin(), piece.end());
        break;
      }
      default: b.resize(at); break;
    }
  }
  return b;
}

void collect(const std::filesystem::path& path, std::vector<Bytes>& inputs) {
  std::error_code ec;
  // The error_code overloads keep unreadable paths from throwing; sorting fixes the order in which
  // inputs are collected.
  if (std::filesystem::is_directory(path, ec)) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(path, ec)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) collect(file, inputs);
    return;
  }
  std::ifstream in(path, std::ios::binary);
  if (in) inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t mutations = 2000;
  // These seeds keep the list nonempty, so the mutation loop always has an input to choose from.
  std::vector<Bytes> inputs = {{}, {0x78}, {0x78, 0x00}};
  for (int i = 1; i < argc; ++i) {
    // A trailing "-n" with no value is taken as a path.
    if (std::string(argv[i]) == "-n" && i + 1 < argc) mutations = std::strtoul(argv[++i], nullptr, 10);
    else collect(argv[i], inputs);
  }
  // A fixed seed makes the mutation run repeat exactly for the same inputs.
  Random random(0x9E3779B97F4A7C15u);
  std::size_t runs = 0;
  for (const Bytes& input : inputs) {
    LLVMFuzzerTestOneInput(input.data(), input.size());
    ++runs;
  }
  for (std::size_t i = 0; i < mutations; ++i) {
    // Mutants are always made from the collected inputs, never from earlier mutants.
    const Bytes b = mutate(inputs[random.below(inputs.size())], random);
    LLVMFuzzerTestOneInput(b.data(), b.size());
    ++runs;
  }
  std::printf("%zu inputs, %zu runs\n", inputs.size(), runs);
  return 0;
}
