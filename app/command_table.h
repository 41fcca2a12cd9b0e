#pragma once

// The workbench's commands: every menu item, accelerator, toolbar button and
// board context-menu entry is a command id. The menus, the accelerators and
// the context menu are built from these tables, so one id always carries the
// same text and keys wherever it appears. The Chinese texts are marked for
// translation in the context "Menu"; menu_text() gives them in the interface
// language.

#include <span>
#include <string_view>

namespace gorvane::app {

// The ids the workbench's own code refers to.
enum Command : int {
  kExit = 105,
  kAbout = 104,
  kFindNext = 163,
  kFindMarks = 165,
  kFindStarts = 166,
  kFindComments = 167,
  kFindSamePositions = 168,
  kLastMove = 20001,
  kPreviousBranch = 20002,
  kNextBranch = 20003,
  kBackMove = 20004,
  kForwardMove = 20005,
  kFirstMove = 20006,
  kJumpForward = 20007,
  kJumpBack = 20008,
  kSolve = 32773,
  kNewFile = 32777,
  kStopPoint = 32802,
  kBoardColour = 32804,
  kRotateLeft = 32806,
  kRotate180 = 32807,
  kRotateRight = 32808,
  kFlipLeftRight = 32809,
  kFlip135 = 32810,
  kFlipUpDown = 32811,
  kFlip45 = 32812,
  kBackgroundColour = 32813,
  kBestMove = 32817,
  kVcfBackgroundColour = 32858,
  kVcfFontColour = 32859,
  kVctSettings = 32862,
  kShiftLeft = 32875,
  kShiftRight = 32876,
  kShiftUp = 32877,
  kShiftDown = 32878,
  kPass = 32880,
  kOpenFile = 32888,
  kSaveAs = 32890,
  kMergeFile = 32903,
  kSaveBranchAs = 32905,
  kSave = 32906,
  kFindPrevious = 32933,
  kFindMoveNumber = 32942,
  kAssociateFiles = 32945,
  kFaceUp = 32962,
  kFaceRight = 32963,
  kFaceDown = 32964,
  kFaceLeft = 32965,
  kMarkToggle = 32966,
  kStartToggle = 32967,
  kWritableToggle = 32968,
  kStopAll = 32973,
  kStopParent = 32974,
  kLastSearchNode = 32976,
  kNextBestMove = 32980,
  kCopyLine = 33134,
  kPasteLine = 33135,
  kToolBarFile = 33137,
  kToolBarEdit = 33138,
  kToolBarMove = 33139,
  kToolBarNavi = 33140,
  kToolBarSolv = 33141,
  kToolBarFind = 33142,
  kToolBarTran = 33143,
  kCommentTitle = 33145,
  kCommentBody = 33146,
  kCommentInfo = 33147,
  kFontBoardText = 33149,
  kFontStoneNum = 33150,
  kFontEditBox = 33151,
  kFontCoord = 33152,
  kBoardCoord = 33154,
  kBoardLines = 33155,
  kBoardStones = 33156,
  kBoardEdges = 33157,
  kBoardHearts = 33158,
  kBoardStoneNum = 33159,
  kCommentPanel = 33180,
  kTopmostWindow = 33181,
  kDrawMoveValue = 33184,
  kScanThisPosition = 33124,
  kScanAllBranches = 33125,
  kUndo = 33190,
  kRedo = 33191,
};

struct CommandEntry {
  int id;
  std::string_view text;
  std::string_view submenu;  // the popup inside the menu that holds it, or empty
  std::string_view keys;     // accelerators in Qt's portable form, ";" between them
};

struct MenuEntry {
  std::string_view title;
  std::span<const CommandEntry> commands;
  bool on_menu_bar;  // the game menu lives on its accelerators alone
};

std::span<const MenuEntry> menus();

// The board's context menu: command id and its English text.
struct ContextEntry {
  int id;
  std::string_view text;
  std::string_view submenu;
};
std::span<const ContextEntry> context_menu();

// The menu entry of id, or nullptr.
const CommandEntry* find_command(int id);

}  // namespace gorvane::app
