#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace gorvane {

// A font as text: the thirteen LOGFONT numbers, comma-separated, then the face name.
inline constexpr std::string_view kDefaultFont = "-13,0,0,0,700,0,0,0,0,1,2,1,34,System";

// The machine's cores, within 1 to 64.
std::int32_t default_threads();

// Every user setting. Members carry the value names of the registry key the settings file
// stands in for (HKEY_CURRENT_USER\Software\Gorvane\July 30, 2006), so the names stay greppable
// across both; kSettingFields records where a stored name differs.
struct Settings {
  // Solver.
  std::int32_t VC3HashTableSize = 8;
  std::int32_t VC4HashTableSize = 8;
  std::int32_t MaxVcfDepth = 7;
  // 7 rather than 6, and the VCT series prune off: on tsume puzzles won by
  // threes (about 500) the narrower search missed one win in six, the wider
  // one about one in twelve, in the same total time. Both old values stay
  // available.
  std::int32_t Attack2AttackDist = 7;
  std::int32_t Defend2AttackDist = 6;
  std::int32_t MaxVC2SearchDepth = 1;
  std::int32_t MaxVctFullSearchDepth = 3;
  std::int32_t MaxAttackMoveNum = 30;
  std::int32_t MaxLevel = 8;
  std::int32_t SearchLessAttackMoves = 0;
  std::int32_t SearchLessDefendMoves = 0;
  std::int32_t VC2DefendMethod = 1;
  std::int32_t VC2AttackMethod = 0;
  std::int32_t ClearHashTable = 1;
  std::int32_t CheckUpperLevelVC4 = 0;
  std::int32_t MadeRenlib = 1;
  std::int32_t AllowErrorSearch = 0;
  std::int32_t DefendVC2Radius = 2;
  std::int32_t AttackSideDefendVC4Num = 10;
  std::int32_t AttackSideDefendVC3Num = 20;
  std::int32_t VCFPruneNum = 6;
  std::int32_t VCFAttackRadius = 6;
  std::int32_t VCFSeriesPruneMethod = 1;
  std::int32_t VCFMaxDepth = 100;
  std::int32_t VCFConfirmNodes = 4'000'000;
  std::int32_t VCFSolveMilliseconds = 10'000;
  std::int32_t VC3SeriesPruneMethod = 0;
  std::int32_t VC3BestMovePruneMethod = 1;
  std::int32_t VC3SolveTime = 1000;
  // Searches run side by side by the best-move driver, each its own solver
  // with its own widths (1 is the level-limited search alone); a run with a
  // node budget always uses one.
  std::int32_t Threads = default_threads();
  // 1: when the levels end unproved with time left, the driver goes on with
  // wider and deeper passes until the time is spent; 0: it stops there.
  std::int32_t VC3WiderPass = 1;
  std::int32_t SortDefendMoves = 0;
  std::int32_t ShowStatus = 1;
  std::int32_t ShowWarning = 1;

  // Library automation.
  std::int32_t DiagramSearchSeconds = 4;
  std::int32_t AutoLibDepth = 3;
  std::int32_t AutoLibNumLoops = 3;
  std::int32_t ScreenRefreshSeconds = 1;
  std::int32_t AutoSaveMinutes = 0;
  std::int32_t AddWinBranchs = 1;
  std::int32_t DeleteNotWinMoves = 0;
  std::int32_t SearchKnownMoves = 0;
  std::int32_t AutoDefendFive = 1;
  std::int32_t UsingSPResult = 1;
  std::int32_t SlimMaxDepth = 10;
  std::int32_t SlimMinDepth = 0;
  std::int32_t AutoUpdateBoardText = 0;
  std::int32_t AutoRemoveNotDefendMoves = 0;
  std::int32_t AutoRemoveIllegalMoves = 1;

  // Game play.
  std::int32_t ThirdSwapColor = 1;
  std::int32_t FifthTwoMoves = 1;
  std::int32_t QQTableRightSide = 0;
  std::int32_t UsingOpeningBook = 1;
  std::int32_t MinNumLibMoves = 100;
  std::int32_t VC2SecondTime = 10;
  std::int32_t OppoVC2SecondTime = 10;
  std::int32_t OppoVC2SecondTimeAfter = 10;
  std::int32_t TotalSecondTime = 840;

  // View and window. Colours are COLORREFs: red in the lowest byte, then green, then blue.
  std::int32_t ViewBoardToolTip = 0;
  std::int32_t ViewBoardCoord = 1;
  std::int32_t ViewBoardLines = 1;
  std::int32_t ViewBoardStones = 1;
  std::int32_t ViewBoardEdges = 1;
  std::int32_t ViewBoardHearts = 1;
  std::int32_t ViewBoardStoneNum = 1;
  std::int32_t UsingContextMenu = 0;
  std::int32_t DrawMoveValue = 0;
  std::int32_t ViewNumBoardMove = 0;
  std::uint32_t BoardRGB = 0x5BD6F9;
  std::uint32_t BoardBackGroundRGB = 0;
  std::uint32_t VCF_BackGroundRGB = 0x00FFFF;
  std::uint32_t VCF_FontRGB = 0x0000FF;
  std::string FontStoneNum{kDefaultFont};
  std::string FontBoardText{kDefaultFont};
  std::string FontCoord{kDefaultFont};
  std::string FontEditBox{kDefaultFont};
  // The code page of comments and board texts in library files that are not
  // UTF-8 (an iconv name: GB18030 for most Chinese libraries, WINDOWS-1252
  // for many European ones).
  std::string CodePage{"GB18030"};
  // The workbench's interface language: "zh" (the menus' Chinese as
  // written), "en", or empty to follow the user's locale.
  std::string Language;
  std::int32_t ThreadPriority = 0;
  std::int32_t ViewTopestWindow = 0;
  std::int32_t ViewToolBarFile = 1;
  std::int32_t ViewToolBarEdit = 1;
  std::int32_t ViewToolBarMove = 1;
  std::int32_t ViewToolBarNavi = 1;
  std::int32_t ViewToolBarTran = 1;
  std::int32_t ViewToolBarSolv = 1;
  std::int32_t ViewToolBarFind = 1;
  std::int32_t ViewCommentTitle = 1;
  std::int32_t ViewCommentBody = 1;
  std::int32_t ViewCommentInfo = 1;
  std::int32_t ViewComment = 1;
  std::int32_t nVSplitterPosRatio = 632;
  std::int32_t nSplitterPosRatioA = 524;
  std::int32_t nSplitterPosRatioB = 512;
  std::int32_t SizeX = 700;
  std::int32_t SizeY = 600;

  // One-byte marks written on the board for search results; '\0' writes nothing.
  char BoardTextBlackWin = 'a';
  char BoardTextBlackLose = 'c';
  char BoardTextBlackFoul = 'x';
  char BoardTextWhiteWin = 'a';
  char BoardTextWhiteLose = 'c';
  char BoardTextNoResult = '\0';
  char BoardTextDraw = 'B';
  char BoardTextNotSearch = 'T';
  char BoardTextFirstSearch = '!';
  char BoardTextFinishSearch = 'e';
  char BoardTextCurrentSearch = 'i';

  bool operator==(const Settings&) const = default;
};

// The member a setting lives in; its type decides how the value is stored: a 32-bit integer
// (signed, or unsigned for colours) as a dword, a font as its text, a board text as zero or
// one byte.
using SettingMember = std::variant<std::int32_t Settings::*, std::uint32_t Settings::*,
                                   std::string Settings::*, char Settings::*>;

struct SettingField {
  std::string_view name;  // value name in the settings file
  SettingMember member;
};

// Every setting, in the order they are saved. Load, save and assign_setting all walk this table.
inline constexpr auto kSettingFields = std::to_array<SettingField>({
    {"VC3HashTableSize", &Settings::VC3HashTableSize},
    {"VC4HashTableSize", &Settings::VC4HashTableSize},
    {"MaxVcfDepth", &Settings::MaxVcfDepth},
    {"Attack2AttackDist", &Settings::Attack2AttackDist},
    {"Defend2AttackDist", &Settings::Defend2AttackDist},
    {"MaxVC2SearchDepth", &Settings::MaxVC2SearchDepth},
    {"MaxVctFullSearchDepth", &Settings::MaxVctFullSearchDepth},
    {"MaxAttackMoveNum", &Settings::MaxAttackMoveNum},
    {"MaxLevel", &Settings::MaxLevel},
    {"SearchLessAttackMoves", &Settings::SearchLessAttackMoves},
    {"SearchLessDefendMoves", &Settings::SearchLessDefendMoves},
    {"VC2DefendMethod", &Settings::VC2DefendMethod},
    {"VC2AttackMethod", &Settings::VC2AttackMethod},
    {"ClearHashTable", &Settings::ClearHashTable},
    {"CheckUpperLevelVC4", &Settings::CheckUpperLevelVC4},
    {"MadeRenlib", &Settings::MadeRenlib},
    {"AllowErrorSearch", &Settings::AllowErrorSearch},
    {"DefendVC2Radius", &Settings::DefendVC2Radius},
    {"AttackSideDefendVC4Num", &Settings::AttackSideDefendVC4Num},
    {"AttackSideDefendVC3Num", &Settings::AttackSideDefendVC3Num},
    {"VCFPruneNum", &Settings::VCFPruneNum},
    {"VCFAttackRadius", &Settings::VCFAttackRadius},
    {"VCFSeriesPruneMethod", &Settings::VCFSeriesPruneMethod},
    {"VCFMaxDepth", &Settings::VCFMaxDepth},
    {"VCFConfirmNodes", &Settings::VCFConfirmNodes},
    {"VCFSolveMilliseconds", &Settings::VCFSolveMilliseconds},
    {"VC3SeriesPruneMethod", &Settings::VC3SeriesPruneMethod},
    {"VC3BestMovePruneMethod", &Settings::VC3BestMovePruneMethod},
    {"VC3SolveTime", &Settings::VC3SolveTime},
    {"Threads", &Settings::Threads},
    {"VC3WiderPass", &Settings::VC3WiderPass},
    {"SortDefendMoves", &Settings::SortDefendMoves},
    {"ShowStatus", &Settings::ShowStatus},
    {"ShowWarning", &Settings::ShowWarning},

    {"DiagramSearchSeconds", &Settings::DiagramSearchSeconds},
    {"AutoLibDepth", &Settings::AutoLibDepth},
    {"AutoLibNumLoops", &Settings::AutoLibNumLoops},
    {"ScreenRefreshSeconds", &Settings::ScreenRefreshSeconds},
    {"AutoSaveMinutes", &Settings::AutoSaveMinutes},
    {"AddWinBranchs", &Settings::AddWinBranchs},
    {"DeleteNotWinMoves", &Settings::DeleteNotWinMoves},
    {"GVSETTINGS::SearchKnownMoves", &Settings::SearchKnownMoves},
    {"GVSETTINGS::AutoDefendFive", &Settings::AutoDefendFive},
    {"UsingSPResult", &Settings::UsingSPResult},
    {"SlimMaxDepth", &Settings::SlimMaxDepth},
    {"SlimMinDepth", &Settings::SlimMinDepth},
    {"AutoUpdateBoardText", &Settings::AutoUpdateBoardText},
    {"AutoRemoveNotDefendMoves", &Settings::AutoRemoveNotDefendMoves},
    {"AutoRemoveIllegalMoves", &Settings::AutoRemoveIllegalMoves},

    {"ThirdSwapColor", &Settings::ThirdSwapColor},
    {"FifthTwoMoves", &Settings::FifthTwoMoves},
    {"QQTableRightSide", &Settings::QQTableRightSide},
    {"UsingOpeningBook", &Settings::UsingOpeningBook},
    {"MinNumLibMoves", &Settings::MinNumLibMoves},
    {"VC2SecondTime", &Settings::VC2SecondTime},
    {"OppoVC2SecondTime", &Settings::OppoVC2SecondTime},
    {"OppoVC2SecondTimeAfter", &Settings::OppoVC2SecondTimeAfter},
    {"TotalSecondTime", &Settings::TotalSecondTime},

    {"ViewBoardToolTip", &Settings::ViewBoardToolTip},
    {"ViewBoardCoord", &Settings::ViewBoardCoord},
    {"ViewBoardLines", &Settings::ViewBoardLines},
    {"ViewBoardStones", &Settings::ViewBoardStones},
    {"ViewBoardEdges", &Settings::ViewBoardEdges},
    {"ViewBoardHearts", &Settings::ViewBoardHearts},
    {"ViewBoardStoneNum", &Settings::ViewBoardStoneNum},
    {"UsingContextMenu", &Settings::UsingContextMenu},
    {"DrawMoveValue", &Settings::DrawMoveValue},
    {"ViewNumBoardMove", &Settings::ViewNumBoardMove},
    {"BoardRGB", &Settings::BoardRGB},
    {"BoardBackGroundRGB", &Settings::BoardBackGroundRGB},
    {"VCF_BackGroundRGB", &Settings::VCF_BackGroundRGB},
    {"VCF_FontRGB", &Settings::VCF_FontRGB},
    {"FontStoneNum", &Settings::FontStoneNum},
    {"FontBoardText", &Settings::FontBoardText},
    {"FontCoord", &Settings::FontCoord},
    {"FontEditBox", &Settings::FontEditBox},
    {"CodePage", &Settings::CodePage},
    {"Language", &Settings::Language},
    {"ThreadPriority", &Settings::ThreadPriority},
    {"ViewTopestWindow", &Settings::ViewTopestWindow},
    {"ViewToolBarFile", &Settings::ViewToolBarFile},
    {"ViewToolBarEdit", &Settings::ViewToolBarEdit},
    {"ViewToolBarMove", &Settings::ViewToolBarMove},
    {"ViewToolBarNavi", &Settings::ViewToolBarNavi},
    {"ViewToolBarTran", &Settings::ViewToolBarTran},
    {"ViewToolBarSolv", &Settings::ViewToolBarSolv},
    {"ViewToolBarFind", &Settings::ViewToolBarFind},
    {"ViewCommentTitle", &Settings::ViewCommentTitle},
    {"ViewCommentBody", &Settings::ViewCommentBody},
    {"ViewCommentInfo", &Settings::ViewCommentInfo},
    {"ViewComment", &Settings::ViewComment},
    {"nVSplitterPosRatio", &Settings::nVSplitterPosRatio},
    {"nSplitterPosRatioA", &Settings::nSplitterPosRatioA},
    {"nSplitterPosRatioB", &Settings::nSplitterPosRatioB},
    {"SizeX", &Settings::SizeX},
    {"SizeY", &Settings::SizeY},

    {"BoardTextBlackWin", &Settings::BoardTextBlackWin},
    {"BoardTextBlackLose", &Settings::BoardTextBlackLose},
    {"BoardTextBlackFoul", &Settings::BoardTextBlackFoul},
    {"BoardTextWhiteWin", &Settings::BoardTextWhiteWin},
    {"BoardTextWhiteLose", &Settings::BoardTextWhiteLose},
    {"BoardTextNoResult", &Settings::BoardTextNoResult},
    {"BoardTextDraw", &Settings::BoardTextDraw},
    {"BoardTextNotSearch", &Settings::BoardTextNotSearch},
    {"BoardTextFirstSearch", &Settings::BoardTextFirstSearch},
    {"BBoardTextFinishSearch", &Settings::BoardTextFinishSearch},  // the double B is what old files hold
    {"BoardTextCurrentSearch", &Settings::BoardTextCurrentSearch},
});

// The values a number setting may take, both ends included. Every dword setting has one: the
// ranges the dialogs print where they print one, else what the code that uses it can run with.
// Flags are 0 or 1; colours are COLORREFs.
struct SettingRange {
  std::string_view name;  // value name in the settings file
  std::int64_t min;
  std::int64_t max;
};

inline constexpr std::int64_t kMaxColour = 0xFFFFFF;

inline constexpr auto kSettingRanges = std::to_array<SettingRange>({
    {"VC3HashTableSize", 0, 15},
    {"VC4HashTableSize", 0, 15},
    {"MaxVcfDepth", 0, 9},
    {"Attack2AttackDist", 4, 8},
    {"Defend2AttackDist", 4, 8},
    {"MaxVC2SearchDepth", 0, 3},
    {"MaxVctFullSearchDepth", 0, 3},
    {"MaxAttackMoveNum", 5, 30},
    {"MaxLevel", 8, 9},
    {"SearchLessAttackMoves", 0, 1},
    {"SearchLessDefendMoves", 0, 1},
    {"VC2DefendMethod", 0, 3},
    {"VC2AttackMethod", 0, 1},
    {"ClearHashTable", 0, 1},
    {"CheckUpperLevelVC4", 0, 1},
    {"MadeRenlib", 0, 1},
    {"AllowErrorSearch", 0, 1},
    {"DefendVC2Radius", 2, 3},
    {"AttackSideDefendVC4Num", 3, 10},
    {"AttackSideDefendVC3Num", 5, 20},
    {"VCFPruneNum", 0, 15},
    {"VCFAttackRadius", 0, 15},
    {"VCFSeriesPruneMethod", 0, 1},
    {"VCFMaxDepth", 0, 100},
    {"VCFConfirmNodes", 1, 2'147'483'647},
    {"VCFSolveMilliseconds", 1, 3'600'000},
    {"VC3SeriesPruneMethod", 0, 1},
    {"VC3BestMovePruneMethod", 0, 1},
    {"VC3SolveTime", 1, 3600},
    {"Threads", 1, 64},
    {"VC3WiderPass", 0, 1},
    {"SortDefendMoves", 0, 1},
    {"ShowStatus", 0, 1},
    {"ShowWarning", 0, 1},

    {"DiagramSearchSeconds", 1, 3600},
    {"AutoLibDepth", 0, 112},
    {"AutoLibNumLoops", 1, 100},
    {"ScreenRefreshSeconds", 0, 3600},
    {"AutoSaveMinutes", 0, 1440},
    {"AddWinBranchs", 0, 1},
    {"DeleteNotWinMoves", 0, 1},
    {"GVSETTINGS::SearchKnownMoves", 0, 1},
    {"GVSETTINGS::AutoDefendFive", 0, 1},
    {"UsingSPResult", 0, 1},
    {"SlimMaxDepth", 0, 225},
    {"SlimMinDepth", 0, 225},
    {"AutoUpdateBoardText", 0, 1},
    {"AutoRemoveNotDefendMoves", 0, 1},
    {"AutoRemoveIllegalMoves", 0, 1},

    {"ThirdSwapColor", 0, 1},
    {"FifthTwoMoves", 0, 1},
    {"QQTableRightSide", 0, 1},
    {"UsingOpeningBook", 0, 1},
    {"MinNumLibMoves", 0, 100'000'000},
    {"VC2SecondTime", 1, 3600},
    {"OppoVC2SecondTime", 1, 3600},
    {"OppoVC2SecondTimeAfter", 1, 3600},
    {"TotalSecondTime", 0, 86'400},

    {"ViewBoardToolTip", 0, 1},
    {"ViewBoardCoord", 0, 1},
    {"ViewBoardLines", 0, 1},
    {"ViewBoardStones", 0, 1},
    {"ViewBoardEdges", 0, 1},
    {"ViewBoardHearts", 0, 1},
    {"ViewBoardStoneNum", 0, 1},
    {"UsingContextMenu", 0, 1},
    {"DrawMoveValue", 0, 1},
    {"ViewNumBoardMove", 0, 225},
    {"BoardRGB", 0, kMaxColour},
    {"BoardBackGroundRGB", 0, kMaxColour},
    {"VCF_BackGroundRGB", 0, kMaxColour},
    {"VCF_FontRGB", 0, kMaxColour},
    {"ThreadPriority", 0, 7},
    {"ViewTopestWindow", 0, 1},
    {"ViewToolBarFile", 0, 1},
    {"ViewToolBarEdit", 0, 1},
    {"ViewToolBarMove", 0, 1},
    {"ViewToolBarNavi", 0, 1},
    {"ViewToolBarTran", 0, 1},
    {"ViewToolBarSolv", 0, 1},
    {"ViewToolBarFind", 0, 1},
    {"ViewCommentTitle", 0, 1},
    {"ViewCommentBody", 0, 1},
    {"ViewCommentInfo", 0, 1},
    {"ViewComment", 0, 1},
    {"nVSplitterPosRatio", 0, 1024},
    {"nSplitterPosRatioA", 0, 1024},
    {"nSplitterPosRatioB", 0, 1024},
    {"SizeX", 100, 16384},
    {"SizeY", 100, 16384},
});

// The range of a number setting, by name as assign_setting takes it; nullopt for a text
// setting or an unknown name.
std::optional<SettingRange> setting_range(std::string_view name);

// The range of a number setting by its member, which must be one of kSettingFields.
SettingRange setting_range(std::int32_t Settings::*member);

// $GORVANE_SETTINGS when set and non-empty, else Gorvane/settings.reg under the XDG config
// directory ($XDG_CONFIG_HOME when absolute, else $HOME/.config).
std::filesystem::path default_settings_path();

// Reads a settings file: 8-bit text taken byte for byte, or UTF-16 with a byte-order mark as
// regedit exports it, whose strings are kept as UTF-8. A missing or unreadable file gives the
// defaults; a value that is missing, malformed or of the wrong type keeps its default while the
// others still load; of a file over 1 MiB the values in its first MiB load. A number outside its
// range is replaced by the nearest value within it. Appends one line to problems for each thing
// the user should hear of (unreadable, cut short, not a settings file, lines skipped, each value
// out of range); a missing file is a first run and adds none.
Settings load_settings(const std::filesystem::path& path, std::vector<std::string>& problems);
Settings load_settings(const std::filesystem::path& path);

// The same from the file's bytes, the problems named after name.
Settings parse_settings(std::string_view bytes, const std::string& name, std::vector<std::string>& problems);

// Replaces the file at path with every setting, creating its directory if needed, as
// write_file_atomically does: through a symbolic link, keeping the permission bits, and leaving
// the old file as it was unless the new one is complete. On failure returns false and says why
// in error.
bool save_settings(const Settings& settings, const std::filesystem::path& path, std::string& error);

// Sets one setting from text, as typed on a command line. Names are matched as in the settings
// file (ASCII case ignored), and the two GVSETTINGS:: flags may drop the prefix. A dword takes
// decimal, or 0x and 1 to 8 hex digits, within its range; a font takes its text (up to 127
// bytes); a board text takes zero or one byte. False, with settings untouched and the reason in
// error, for an unknown name or a malformed or out-of-range value.
bool assign_setting(Settings& settings, std::string_view name, std::string_view value, std::string& error);

// The setting's value as assign_setting would take it back (colours as 0x hex); nullopt for an
// unknown name.
std::optional<std::string> setting_text(const Settings& settings, std::string_view name);

// A font text taken apart. The face name is everything after the thirteenth comma.
struct FontDescription {
  std::int32_t height = 0;
  std::int32_t width = 0;
  std::int32_t escapement = 0;
  std::int32_t orientation = 0;
  std::int32_t weight = 0;
  std::int32_t italic = 0;
  std::int32_t underline = 0;
  std::int32_t strike_out = 0;
  std::int32_t charset = 0;
  std::int32_t out_precision = 0;
  std::int32_t clip_precision = 0;
  std::int32_t quality = 0;
  std::int32_t pitch_and_family = 0;
  std::string face_name;

  bool operator==(const FontDescription&) const = default;
};

// nullopt unless the text starts with thirteen comma-terminated decimal integers.
std::optional<FontDescription> parse_font(std::string_view text);

}  // namespace gorvane
