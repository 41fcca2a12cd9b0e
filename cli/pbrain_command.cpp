// pbrain: Gorvane as a Gomocup engine on standard input and output. The
// protocol itself lives in PbrainSession; this reads the manager's lines,
// keeping no more of an overlong one than the session needs to refuse it.
// A reader thread takes the lines while the engine thinks, so that an END
// stops the thinking at once.

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <iostream>
#include <mutex>
#include <thread>

#include "cli/commands.h"
#include "cli/pbrain_session.h"

namespace gorvane::cli {
namespace {

// The next line of in, without its newline, cut one byte past the longest
// line the session takes; false at the end of the input.
bool read_line(std::istream& in, std::string& line) {
  line.clear();
  bool any = false;
  for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
    any = true;
    if (c == '\n') return true;
    if (line.size() <= kMaxPbrainLine) line += char(c);
  }
  return any;
}

bool is_end(const std::string& line) {
  std::string word;
  for (const char c : line) {
    if (c == ' ' || c == '\t' || c == '\r') {
      if (word.empty()) continue;
      break;
    }
    word += char(std::toupper(static_cast<unsigned char>(c)));
  }
  return word == "END";
}

// Reads the lines ahead of the session, up to END or the end of the input.
// Once END is read and only it is left to take, it asks the session to
// stop, again and again until the session has taken it, so that no search
// started meanwhile runs on.
class LineReader {
 public:
  LineReader(std::istream& in, PbrainSession& session) : thread_([this, &in, &session] { read(in, session); }) {}
  ~LineReader() {
    finished_.store(true);
    thread_.join();
  }

  // The next line; false at the end of the input.
  bool next(std::string& line) {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return !lines_.empty() || ended_; });
    if (lines_.empty()) return false;
    line = std::move(lines_.front());
    lines_.pop_front();
    return true;
  }

 private:
  void read(std::istream& in, PbrainSession& session) {
    bool end = false;
    for (std::string line; !end && read_line(in, line);) {
      end = is_end(line);
      const std::lock_guard lock(mutex_);
      lines_.push_back(std::move(line));
      ready_.notify_one();
    }
    {
      const std::lock_guard lock(mutex_);
      ended_ = true;
      ready_.notify_one();
    }
    while (end && !finished_.load()) {
      if (only_end_left()) session.request_stop();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  // The lines before END are answered in full; the one taken last is the
  // one END interrupts.
  bool only_end_left() {
    const std::lock_guard lock(mutex_);
    return lines_.size() <= 1;
  }

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::string> lines_;
  bool ended_ = false;
  std::atomic<bool> finished_{false};
  std::thread thread_;
};

int run_pbrain(const Context& context) {
  Settings settings;
  std::string error;
  if (!context.settings(settings, error)) return fail(error);
  settings.MadeRenlib = 0;
  PbrainSession session(settings);
  LineReader reader(std::cin, session);
  std::vector<std::string> answers;
  for (std::string line; reader.next(line);) {
    answers.clear();
    const bool more = session.feed(line, answers);
    for (const std::string& answer : answers) std::cout << answer << '\n';
    std::cout.flush();
    if (!more) break;
  }
  return kExitOk;
}

}  // namespace

void add_pbrain_command(CLI::App& app, const Context& context, Command& run) {
  auto* p = app.add_subcommand("pbrain", "Play as a Gomocup engine on standard input and output (Renju rules)");
  p->callback([&context, &run] { run = [&context] { return run_pbrain(context); }; });
}

}  // namespace gorvane::cli
