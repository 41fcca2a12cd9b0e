// Reading and writing a library of about two million nodes, against copying
// its file, and the transposition search on it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/file_io.h"
#include "library/lib_format.h"
#include "library/position.h"
#include "bench/library/synthetic_library.h"

namespace {

using namespace gorvane;
namespace fs = std::filesystem;

// Children per node at each depth: 1 + 8 + 64 + ... about 1.9 million nodes.
constexpr std::array<int, 10> kFanout = {1, 8, 8, 6, 6, 5, 4, 4, 3, 2};

// The tree and its serialized bytes. Every read, copy and open benchmark works on these same
// bytes, and their byte counts come from them.
struct Library {
  PositionState position;
  std::string bytes;
  std::size_t nodes = 0;

  Library() {
    bench::grow_library(position.root(), kFanout);
    // recount() fills subtree_size, which the next line reads as the node count.
    position.root().recount();
    nodes = position.root().subtree_size;
    std::string error;
    write_library(position.root(), bytes, error);
  }
};

// The function-local static is built on the first call, which each benchmark makes before its
// timed loop, so growing and writing the tree is never timed.
Library& library() {
  static Library instance;
  return instance;
}

// A folder of this run's own, removed at exit: several builds may run their benchmarks at once.
struct BenchDir {
  // A random number makes the folder name differ between concurrent runs; remove_all takes an
  // error_code so a failed cleanup at exit does not throw.
  fs::path path = fs::temp_directory_path() / ("gorvane-bench-" + std::to_string(std::random_device{}()));
  BenchDir() { fs::create_directories(path); }
  ~BenchDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
};

fs::path bench_file(const char* name) {
  // Created on the first file request and destroyed at program exit, taking every bench file with
  // it.
  static const BenchDir dir;
  return dir.path / name;
}

void BM_WriteLibrary(benchmark::State& state) {
  const Library& lib = library();
  std::string out, error;
  for (auto _ : state) {
    write_library(lib.position.root(), out, error);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(std::int64_t(state.iterations() * lib.bytes.size()));
  state.counters["nodes"] = double(lib.nodes);
}

void BM_ReadLibrary(benchmark::State& state) {
  const Library& lib = library();
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(lib.bytes.data()), lib.bytes.size());
  for (auto _ : state) {
    // A fresh root each iteration, so read_library always fills an empty tree.
    auto root = std::make_unique<tree>();
    ReadReport report;
    read_library(bytes, *root, report);
    benchmark::DoNotOptimize(root->subtree_size);
    state.PauseTiming();  // freeing is measured on its own
    root.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations() * lib.bytes.size()));
  state.counters["node_bytes"] = double(sizeof(tree));  // pool slots carry no allocator header
}

void BM_FreeLibrary(benchmark::State& state) {
  const Library& lib = library();
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(lib.bytes.data()), lib.bytes.size());
  // The mirror of BM_ReadLibrary: reading is paused and only root.reset(), which tears down the
  // whole tree, is timed.
  for (auto _ : state) {
    state.PauseTiming();
    auto root = std::make_unique<tree>();
    ReadReport report;
    read_library(bytes, *root, report);
    state.ResumeTiming();
    root.reset();
  }
}

// The file operations, with copying the same file as the yardstick.
void BM_CopyFile(benchmark::State& state) {
  const Library& lib = library();
  std::string error;
  // The source file is written once, untimed; after the first copy, overwrite_existing makes each
  // copy replace the previous one.
  write_file_atomically(bench_file("gorvane-bench.lib"), lib.bytes, error);
  for (auto _ : state)
    fs::copy_file(bench_file("gorvane-bench.lib"), bench_file("gorvane-bench-copy.lib"),
                  fs::copy_options::overwrite_existing);
  state.SetBytesProcessed(std::int64_t(state.iterations() * lib.bytes.size()));
}

void BM_SaveLibraryFile(benchmark::State& state) {
  const Library& lib = library();
  std::string out, error;
  for (auto _ : state) {
    // Both serializing the tree and the atomic write are timed; out is reused between iterations.
    write_library(lib.position.root(), out, error);
    write_file_atomically(bench_file("gorvane-bench-save.lib"), out, error);
  }
  state.SetBytesProcessed(std::int64_t(state.iterations() * lib.bytes.size()));
}

void BM_OpenLibraryFile(benchmark::State& state) {
  const Library& lib = library();
  std::string error;
  write_file_atomically(bench_file("gorvane-bench.lib"), lib.bytes, error);
  std::vector<std::uint8_t> bytes;
  for (auto _ : state) {
    // The bytes vector is reused between iterations. The tree on the stack is destroyed at the end
    // of each iteration, so here, unlike BM_ReadLibrary, freeing is inside the timing.
    read_whole_file(bench_file("gorvane-bench.lib"), bytes, error);
    tree root;
    ReadReport report;
    read_library(bytes, root, report);
    benchmark::DoNotOptimize(root.subtree_size);
  }
  state.SetBytesProcessed(std::int64_t(state.iterations() * lib.bytes.size()));
}

// The candidates at a node eight moves deep: all eight symmetries, the
// equal positions and those with one stone more.
void BM_TranspositionCandidates(benchmark::State& state) {
  PositionState& p = library().position;
  // From first_move, eight steps along first children reach a node eight moves deep on the
  // remembered line. The shared position stays there afterwards.
  p.first_move();
  for (int i = 0; i < 8; ++i) {
    p.current->first_child->select();
    p.next_move();
  }
  for (auto _ : state) {
    // Fills p.table.candidates, whose size after the last iteration becomes the counter.
    find_candidates(*p.current, p.moves, p.table);
    benchmark::DoNotOptimize(p.table.candidates.size());
  }
  state.counters["candidates"] = double(p.table.candidates.size());
}

BENCHMARK(BM_WriteLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FreeLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLibraryFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLibraryFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TranspositionCandidates)->Unit(benchmark::kMicrosecond);

}  // namespace
