/*
 * Dispatches a game-menu command id to the auto-play loops and the three clients, and reports back
 * what the window must do afterwards. run() takes the reply-on-demand command first, because it
 * needs no client. Without a display, run() answers client commands with a one-time notice.
 * Otherwise it tries the QQ, ORC and BlackStone tables in that order. Each table starts from a
 * result marked handled and clears the flag in its default branch, so the first table that knows
 * the id wins. Diagnostic commands turn probe readings into message boxes through joined().
 */
#include "clients/game_menu.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace gorvane::clients {
namespace {

// Where the window is asked to put the main window when QQ or BlackStone starts; starting ORC asks
// for no move.
constexpr std::pair<int, int> kQqMainWindowPlace{730, 30};
constexpr std::pair<int, int> kBlackStoneMainWindowPlace{410, 0};

// Holds every id of the three tables, and nothing else but kCompute's fellows, so that without a
// display exactly these ids come back handled and earn the notice. An id added to a table but not
// here would pass through unhandled.
bool is_client_command(int id) {
  constexpr int kIds[] = {kQqStart, kQqStop, kQqCheckMoves, kQqCheckLastMove, kQqCheckStart, kCompute, kQqSitDown,
                          kQqKillOtherWindow, kQqChat, kQqEmotion, kQqAction, kOrcStart, kOrcStop, kOrcCheckMoves,
                          kBlackStoneStart, kBlackStoneStop, kBlackStoneCheckMoves, kBlackStoneClickNew,
                          kBlackStoneClickPlay, kBlackStoneClickCenter, kBlackStoneClickSwapColor,
                          kBlackStoneSwapDialogOk, kBlackStoneAddInitMoves, kBlackStoneSetInitMoves,
                          kBlackStoneTakeMove};
  return std::find(std::begin(kIds), std::end(kIds), id) != std::end(kIds);
}

// A fresh result with the given handled flag and every other field at its default: no placement,
// no restore, no redraw, no messages.
GameCommandResult handled(bool is_game_command) {
  GameCommandResult result;
  result.handled = is_game_command;
  return result;
}

// Each value is widened to long long before printing, so every format uses %lld whatever T is; a
// field longer than 31 characters is cut by the 32-byte buffer. For example, {7, 42} with "%10lld,
// " gives two right-aligned ten-wide numbers, each followed by a comma and a space.
template <class T>
std::string joined(const std::vector<T>& values, const char* format) {
  std::string text;
  char field[32];
  for (const T value : values) {
    std::snprintf(field, sizeof field, format, static_cast<long long>(value));
    text += field;
  }
  return text;
}

}  // namespace

// has_display_ is read from the argument before desktop_ moves it, which depends on the members
// being declared in this order. A null desktop is replaced by an EmptyDesktop, so play_ always
// binds to a live desktop.
GameMenu::GameMenu(std::unique_ptr<Desktop> desktop, GVVC3& solver, PositionState& position,
                   const Settings& settings, AutoPlayHost& host)
    : has_display_(desktop != nullptr),
      desktop_(desktop ? std::move(desktop) : std::make_unique<EmptyDesktop>()),
      play_(*desktop_, solver, position, settings, host) {}

GameCommandResult GameMenu::run(int id) {
  // The reply on demand works on the current position alone, so it runs even without a display;
  // its return value decides the redraw.
  if (id == kBestMoveTest) {
    GameCommandResult result = handled(true);
    result.position_changed = play_.reply_on_demand();
    return result;
  }
  if (!has_display_) {
    // Nothing a client command does could reach a client: say so, once.
    GameCommandResult quiet = handled(is_client_command(id));
    // The notice goes out only on the first client command. An unknown id neither adds it nor sets
    // the flag, so that id stays unhandled and the notice stays pending.
    if (quiet.handled && !told_no_display_) quiet.messages.push_back({"Info", std::string(kNoDisplayMessage)});
    told_no_display_ = told_no_display_ || quiet.handled;
    return quiet;
  }
  // An id that none of the tables knows ends as the BlackStone table's unhandled result.
  GameCommandResult result = run_qq(id);
  if (!result.handled) result = run_orc(id);
  if (!result.handled) result = run_blackstone(id);
  return result;
}

GameCommandResult GameMenu::run_qq(int id) {
  GameCommandResult result = handled(true);
  QqClient& qq = play_.qq();
  switch (id) {
    case kQqStart:
      play_.start(ClientKind::Qq);
      result.place_main_window = kQqMainWindowPlace;
      break;
    case kQqStop: play_.stop(ClientKind::Qq); break;
    // An empty list, meaning no lobby was read, shows no message.
    case kQqCheckMoves: {
      const std::vector<std::int64_t> values = qq.check_moves();
      if (!values.empty()) result.messages.push_back({"info", joined(values, "%10lld, ")});
      break;
    }
    case kQqCheckLastMove: qq.mark_last_moves(); break;
    case kQqCheckStart:
      // The START and SWAP COLOR probe averages go in separate boxes; nothing is shown when the
      // game window is missing.
      if (const auto probes = qq.button_probes()) {
        result.messages.push_back({"START", joined(std::vector<int>{probes->first}, "%5lld   ")});
        result.messages.push_back({"SWAP COLOR", joined(std::vector<int>{probes->second}, "%5lld   ")});
      }
      break;
    // kCompute counts as handled but does nothing, which keeps it from reaching the other tables.
    case kCompute: break;
    case kQqSitDown: play_.sit_down(); break;
    case kQqKillOtherWindow:
      qq.arrange();
      // arrange() leaves the QQ window topmost, so the window is asked to bring the workbench back
      // on top.
      result.restore_main_window = true;
      break;
    case kQqChat: qq.chat(); break;
    case kQqEmotion: qq.emotion(); break;
    case kQqAction: qq.action(0); break;
    default: result.handled = false;
  }
  return result;
}

GameCommandResult GameMenu::run_orc(int id) {
  GameCommandResult result = handled(true);
  switch (id) {
    case kOrcStart: play_.start(ClientKind::Orc); break;
    case kOrcStop: play_.stop(ClientKind::Orc); break;
    case kOrcCheckMoves: {
      const std::vector<std::uint32_t> colours = play_.orc().probe_colours();
      // The colours are 0x00BBGGRR values printed in decimal, eight wide.
      if (!colours.empty()) result.messages.push_back({"i", joined(colours, "%8lld,")});
      break;
    }
    default: result.handled = false;
  }
  return result;
}

GameCommandResult GameMenu::run_blackstone(int id) {
  GameCommandResult result = handled(true);
  BsClient& blackstone = play_.blackstone();
  switch (id) {
    case kBlackStoneStart:
      play_.start(ClientKind::BlackStone);
      result.place_main_window = kBlackStoneMainWindowPlace;
      break;
    case kBlackStoneStop: play_.stop(ClientKind::BlackStone); break;
    case kBlackStoneCheckMoves: blackstone.outline_stones(); break;
    case kBlackStoneClickNew: blackstone.click_new(); break;
    case kBlackStoneClickPlay: blackstone.click_play(); break;
    case kBlackStoneClickCenter: blackstone.click_centre(); break;
    case kBlackStoneClickSwapColor: blackstone.click_swap_colour(); break;
    case kBlackStoneSwapDialogOk:
      // The OK click is sent only when the dialog is there; the command counts as handled either
      // way.
      if (blackstone.swap_dialog_present()) blackstone.confirm_swap_dialog();
      break;
    case kBlackStoneAddInitMoves:
      play_.add_opening_moves();
      // Adding opening moves changes the position, so the board is redrawn; setting them asks for
      // no redraw.
      result.position_changed = true;
      break;
    case kBlackStoneSetInitMoves: play_.set_opening_moves(); break;
    case kBlackStoneTakeMove: blackstone.click_take_move(); break;
    default: result.handled = false;
  }
  return result;
}

}  // namespace gorvane::clients
