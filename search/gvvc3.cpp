#include "search/gvvc3.h"

#include <algorithm>
#include <limits>

#include "engine/forbidden.h"
#include "engine/keys.h"

namespace gorvane {
namespace {

// The key tables take 3 * 512 + 6 draws of the fixed seed; the salts come
// after them so they never repeat a stone's key.
constexpr int kKeyTableDraws = 3 * 512 + 6;

}  // namespace

GVVC3::GVVC3(const Settings& settings)
    : settings_(settings), vcf_(settings), keys_(&keys()), frames_(kFrameCount), eval_lists_(8), eval_candidates_(8) {
  table_.prepare(settings.VC3HashTableSize);
  for (auto& record : records_) record = std::make_unique<tree>();
  KeyGenerator generator;
  for (int i = 0; i < kKeyTableDraws; ++i) generator.draw();
  for (Color c : {Black, White}) {
    salt64_[c] = generator.draw64();
    salt32_[c] = generator.draw();
  }
  board_.reset();
}

GVVC3::~GVVC3() = default;

void GVVC3::clear_record_trees() {
  for (auto& record : records_) record->free_subtree();
}

Square GVVC3::load(const MOVESET& game) {
  board_.reset();
  threats_.list[Black].clear();
  threats_.list[White].clear();
  Square five = kNoSquare;
  for (int i = 0; i < game.count; ++i) {
    const Square sq = item_square(game[i]);
    if (!on_board(sq) || !board_.is_empty(sq)) continue;
    five = load_stone(board_, threats_, i % 2 == 0 ? Black : White, sq);
  }
  stones_ = game.count;
  values_.reset(board_);
  return five;
}

// With a node limit the nodes, not the clock, end the computation.
// A partner follows its leader's stop requests, also one made just before
// it started.
void GVVC3::start_clock(std::int64_t budget_ms) {
  vcf_.control().start(node_limit ? std::numeric_limits<std::int64_t>::max() : budget_ms, node_limit);
  if (leader_ && leader_->stopped()) request_stop();
}

// A new budget for the next part of a computation: a stop asked for so far
// still holds.
void GVVC3::restart_clock(std::int64_t budget_ms) {
  const bool stop = stopped();
  start_clock(budget_ms);
  if (stop) request_stop();
}

// The VCT table is forgotten by a new epoch: entries are replaced whatever
// they hold, so one of an earlier epoch, never matched again, leaves the
// search exactly as a cleared table would. Only a new size, or the epochs
// running out, clears it for real.
int GVVC3::prepare_tables() {
  const bool same_size = table_.ready() && table_.exponent() == settings_.VC3HashTableSize;
  if (!same_size || ++table_epoch_ == 0) {
    table_epoch_ = 0;
    if (table_.prepare(settings_.VC3HashTableSize) != 0) return kTableAllocationFailed;
  }
  return vcf_.prepare_table(settings_.VC4HashTableSize);
}

bool GVVC3::has_vcf(Color c, const MOVESET& threats, int depth, int stones, Line* line, Square centre,
                    Square forced) {
  return vcf_line(vcf_.search(c, board_, depth, centre, line != nullptr, stones, threats, board_.key64(),
                              board_.key32(), forced),
                  line);
}

bool GVVC3::has_exact_vcf(Color c, const MOVESET& threats, int depth, int stones, Line* line, Square forced) {
  return vcf_line(vcf_.search_exact(c, board_, depth, line != nullptr, stones, threats, board_.key64(),
                                    board_.key32(), forced),
                  line);
}

int GVVC3::exact_vcf(Color c, const MOVESET& threats, int depth, int stones, Square forced) {
  return vcf_.search_exact(c, board_, depth, false, stones, threats, board_.key64(), board_.key32(), forced);
}

bool GVVC3::vcf_line(int result, Line* line) const {
  if (result != kVcfFound) return false;
  if (line) {
    line->length = vcf_.solution_length();
    for (int i = 0; i < line->length; ++i) {
      line->attack[std::size_t(i)] = vcf_.solution(i).attack;
      line->defence[std::size_t(i)] = vcf_.solution(i).defence;
    }
  }
  return true;
}

void GVVC3::finish_list(MOVESET& out) const {
  if (out.count > kMaxResults) out.count = kMaxResults;
}

void GVVC3::show_line(int index, Square sq) {
  if (index + 1 >= int(current_line_.size())) return;
  current_line_[std::size_t(index)].store(sq, std::memory_order_relaxed);
  current_line_[std::size_t(index + 1)].store(kNoSquare, std::memory_order_relaxed);
}

SearchStatus GVVC3::status() const {
  SearchStatus s;
  s.nodes = nodes();
  s.level = level();
  s.best_value = best_value();
  s.current_value = current_value_.load(std::memory_order_relaxed);
  s.best_move = best_move();
  s.current_move = current_move();
  for (const auto& sq : best_line_) {
    const Square v = sq.load(std::memory_order_relaxed);
    if (!v) break;
    s.best_line.push_back(v);
  }
  for (const auto& sq : current_line_) {
    const Square v = sq.load(std::memory_order_relaxed);
    if (!v) break;
    s.current_line.push_back(v);
  }
  s.elapsed_ms = vcf_.control().elapsed_ms();
  return s;
}

// ---- Board-only entry points ------------------------------------------------

int GVVC3::GetForbiddenSquares(const MOVESET& game, MOVESET& out) {
  load(game);
  out.clear();
  for (int sq = 17; sq < 256; ++sq)
    if (board_.cell(sq) == EmptyCell && forbidden(board_, Square(sq)) != kAllowed) out.push(std::uint32_t(sq));
  finish_list(out);
  return 0;
}

int GVVC3::IsLastMoveForbidden(const MOVESET& game) {
  if (game.count % 2 == 0) return 0;
  MOVESET before;
  for (int i = 0; i + 1 < game.count; ++i) before.push(game[i]);
  load(before);
  const Square last = item_square(game.last());
  return on_board(last) && board_.is_empty(last) && forbidden(board_, last) != kAllowed ? 1 : 0;
}

int GVVC3::GetSquareScores(const MOVESET& game, SquareScores& out) {
  load(game);
  const Color s = side_to_move(game);
  out.fill(0);
  for (int sq = 17; sq < 256; ++sq)
    if (board_.cell(sq) == EmptyCell)
      out[std::size_t(sq)] = 2 * board_.square_value(Square(sq), s) + board_.square_value(Square(sq), opponent(s));
  return 0;
}

int GVVC3::side_value(Color c) const { return values_.sum(c) / 128; }

int GVVC3::GetBoardScore(const MOVESET& game, Color c) {
  load(game);
  return side_value(c);
}

}  // namespace gorvane
