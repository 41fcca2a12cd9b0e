// Stepping through a library of over a million nodes in the workbench: each
// navigation command with the board's redraw (continuations, transpositions,
// counts, comment and scores, then the paint), measured on the real window.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/board_view.h"
#include "app/command_table.h"
#include "app/main_window.h"
#include "bench/library/synthetic_library.h"

namespace {

using namespace gorvane;
using namespace gorvane::app;

// Children per node at each depth: about 1.35 million nodes.
constexpr std::array<int, 10> kFanout = {1, 8, 8, 6, 6, 5, 4, 4, 3, 1};

struct Workbench {
  QTemporaryDir dir;  // the window saves its settings here
  Settings settings;
  std::unique_ptr<MainWindow> window;
  std::size_t nodes = 0;

  Workbench() {
    const std::filesystem::path path = dir.filePath("settings.reg").toStdString();
    window = std::make_unique<MainWindow>(settings, path, TextEncoding());
    window->ask = [](const QString&) { return QMessageBox::No; };
    PositionState& position = window->document().position;
    nodes = bench::grow_library(position.root(), kFanout);
    position.root().recount();
    // The remembered line: every node's first child, down to a leaf.
    for (tree* node = &position.root(); node->first_child; node = node->first_child) node->first_child->select();
    window->resize(900, 700);
    window->show();
    QApplication::processEvents();
  }
};

// Built on first use and gone before the application object.
std::unique_ptr<Workbench> the_workbench;

Workbench& workbench() {
  if (!the_workbench) the_workbench = std::make_unique<Workbench>();
  return *the_workbench;
}

// Down the remembered line to its end and back to the root, one step a time.
void BM_StepAndRedraw(benchmark::State& state) {
  Workbench& w = workbench();
  MainWindow& window = *w.window;
  window.dispatch(kFirstMove);
  int direction = kForwardMove;
  for (auto _ : state) {
    const int depth = window.document().position.moves.count;
    if (depth == 0) direction = kForwardMove;
    if (depth == int(kFanout.size())) direction = kBackMove;
    window.dispatch(direction);
    window.board().repaint();
  }
  state.counters["nodes"] = double(w.nodes);
}
BENCHMARK(BM_StepAndRedraw)->Unit(benchmark::kMillisecond);

// Jumps between the branching points of the line and back.
void BM_BranchJumpAndRedraw(benchmark::State& state) {
  MainWindow& window = *workbench().window;
  window.dispatch(kFirstMove);
  bool down = true;
  for (auto _ : state) {
    window.dispatch(down ? kNextBranch : kPreviousBranch);
    window.board().repaint();
    const int depth = window.document().position.moves.count;
    if (depth == int(kFanout.size())) down = false;
    if (depth == 0) down = true;
  }
}
BENCHMARK(BM_BranchJumpAndRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  the_workbench.reset();
  return 0;
}
