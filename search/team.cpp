// Best-move searches run side by side: this solver's own search and its
// partners', each a solver of its own.

#include <algorithm>
#include <thread>
#include <vector>

#include "search/gvvc3.h"
#include "search/variants.h"

namespace gorvane {

void GVVC3::request_stop() {
  vcf_.control().request_stop();
  stop_partners();
}

void GVVC3::stop_partners() {
  const std::lock_guard lock(partners_mutex_);
  for (auto& partner : partners_) partner->request_stop();
}

// Partners are kept between computations; new settings or another kind of
// team make new ones.
void GVVC3::prepare_partners(int count, bool wider) {
  const std::lock_guard lock(partners_mutex_);
  const Settings wanted = partner_search(settings_, wider);
  if (!partners_.empty() && !(partners_.front()->settings() == wanted)) partners_.clear();
  partners_.resize(std::min(partners_.size(), std::size_t(count)));
  while (int(partners_.size()) < count) {
    partners_.push_back(std::make_unique<GVVC3>(wanted));
    partners_.back()->leader_ = this;
  }
}

int GVVC3::team_best_move(int threads, const MOVESET& game, MOVESET& out) {
  // A win-only question is shared out at the root; a best move has one
  // wider search beside it, which shares nothing.
  const bool shared = computation_mode == kModeSolve || computation_mode == kModeWinOnly;
  if (!shared) threads = 2;
  prepare_partners(threads - 1, !shared);
  team_size_ = threads;
  beside_wider_ = !shared;
  if (shared) {
    if (!claims_) claims_ = std::make_unique<RootClaims>();
    claims_->clear();
  }
  RootClaims* claims = shared ? claims_.get() : nullptr;
  const std::int64_t left = std::max<std::int64_t>(time_limit_ms - vcf_.control().elapsed_ms(), 0);
  std::vector<MOVESET> answers(partners_.size());
  std::vector<std::thread> workers;
  for (std::size_t i = 0; i < partners_.size(); ++i) {
    GVVC3& partner = *partners_[i];
    partner.computation_mode = computation_mode;
    partner.time_limit_ms = left;
    partner.node_limit = 0;
    partner.game_clock_seconds = game_clock_seconds;
    partner.excluded = excluded;
    partner.root_claims_ = claims;
    workers.emplace_back([this, &partner, &game, &answer = answers[i]] {
      partner.GetBestMove(game, answer);
      if (partner.result_flag() == kWinFound) vcf_.control().request_stop();
    });
  }
  root_claims_ = claims;
  load(game);
  const int move = run_driver(settings_.MaxLevel, game, out, settings_.MadeRenlib != 0, true);
  root_claims_ = nullptr;
  beside_wider_ = false;
  // Sharing out, the partners still search moves of this search's passes:
  // they are waited for unless the answer is already proved.
  if (!shared || result_flag_ == kWinFound || move == kTableAllocationFailed) stop_partners();
  for (std::thread& worker : workers) worker.join();

  std::uint32_t nodes = this->nodes();
  for (const auto& partner : partners_) {
    nodes += partner->nodes();
    partner->root_claims_ = nullptr;
  }
  nodes_.store(nodes, std::memory_order_relaxed);
  if (move == kTableAllocationFailed || result_flag_ == kWinFound) return move;
  for (std::size_t i = 0; i < partners_.size(); ++i)
    if (partners_[i]->result_flag() == kWinFound) {
      answered_by_ = int(i) + 1;
      take_over(*partners_[i], answers[i], out);
      return best_move();
    }
  return move;
}

// A partner's proof becomes this solver's answer: its move, line, flag and
// record trees.
void GVVC3::take_over(GVVC3& partner, const MOVESET& partner_out, MOVESET& out) {
  result_flag_ = partner.result_flag_;
  out = partner_out;
  root_moves_ = partner.root_moves_;
  best_move_.store(partner.best_move(), std::memory_order_relaxed);
  best_value_.store(partner.best_value(), std::memory_order_relaxed);
  level_.store(partner.level(), std::memory_order_relaxed);
  for (std::size_t i = 0; i < best_line_.size(); ++i)
    best_line_[i].store(partner.best_line_[i].load(std::memory_order_relaxed), std::memory_order_relaxed);
  std::swap(records_, partner.records_);
}

}  // namespace gorvane
