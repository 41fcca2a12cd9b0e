/*
 * Holds the workbench's command tables as compile-time arrays: one array per menu, gathered in
 * menu order by kMenus, and a separate list for the board's context menu. QT_TRANSLATE_NOOP leaves
 * each literal unchanged, so the stored texts are untranslated source strings and translation
 * happens later through menu_text. The arrays have static storage, so the spans from menus() and
 * context_menu() and the pointers from find_command stay valid for the whole run. find_command
 * searches only the menu tables, never the context list.
 */
#include "app/command_table.h"

#include <QtGlobal>
#include <array>

namespace gorvane::app {
namespace {

// The first menu in kMenus, in display order. Its ids include kNewFile, kOpenFile, kMergeFile,
// kSave, kSaveAs, kSaveBranchAs and kExit (105). An empty keys string means the entry has no
// accelerator.
constexpr auto kFile = std::to_array<CommandEntry>({
    {32777, QT_TRANSLATE_NOOP("Menu", "新建文件"), "", "Ctrl+N"},
    {32888, QT_TRANSLATE_NOOP("Menu", "打开文件"), "", ""},
    {32903, QT_TRANSLATE_NOOP("Menu", "合并文件"), "", ""},
    {33105, QT_TRANSLATE_NOOP("Menu", "合并文件夹里的文件"), "", ""},
    {32906, QT_TRANSLATE_NOOP("Menu", "保存"), "", "F2"},
    {32890, QT_TRANSLATE_NOOP("Menu", "另存为"), "", ""},
    {32905, QT_TRANSLATE_NOOP("Menu", "保存分枝为"), "", ""},
    {105, QT_TRANSLATE_NOOP("Menu", "退出"), "", "Ctrl+E"},
});

// Holds kUndo and kRedo. The redo keys string holds two accelerators; the header gives ';' as the
// separator between them.
constexpr auto kEdit = std::to_array<CommandEntry>({
    {33190, QT_TRANSLATE_NOOP("Menu", "撤销"), "", "Ctrl+Z"},
    {33191, QT_TRANSLATE_NOOP("Menu", "重做"), "", "Ctrl+Y;Ctrl+Shift+Z"},
});

// Its ids include kBestMove, kNextBestMove, kSolve, kPass and the three stop commands kStopPoint,
// kStopParent and kStopAll. Four of these ids (32817, 32980, 32773, 32973) reappear in
// kContextMenu, whose entries carry their own text.
constexpr auto kCompute = std::to_array<CommandEntry>({
    {32817, QT_TRANSLATE_NOOP("Menu", "最好走法"), "", ""},
    {32980, QT_TRANSLATE_NOOP("Menu", "次好走法"), "", ""},
    {33062, QT_TRANSLATE_NOOP("Menu", "最好走法测试"), "", "Alt+T"},
    {32773, QT_TRANSLATE_NOOP("Menu", "解题"), "", "Ctrl+S"},
    {32880, QT_TRANSLATE_NOOP("Menu", "空着"), "", ""},
    {32802, QT_TRANSLATE_NOOP("Menu", "停止当前点的计算"), "", ""},
    {32974, QT_TRANSLATE_NOOP("Menu", "停止当前父节点计算"), "", ""},
    {32973, QT_TRANSLATE_NOOP("Menu", "停止全部计算"), "", "Ctrl+T"},
});

// Its MenuEntry sets on_menu_bar to false. Its texts are English literals, still marked in the
// "Menu" context. The same text can carry different ids, as "CheckMoves" does for 33075 and 33082,
// so a command is identified by its id and never by its text.
constexpr auto kGame = std::to_array<CommandEntry>({
    {33050, QT_TRANSLATE_NOOP("Menu", "Start(Q)"), "", "Alt+Q"},
    {33056, QT_TRANSLATE_NOOP("Menu", "Stop(W)"), "", "Alt+W"},
    {33057, QT_TRANSLATE_NOOP("Menu", "Check Moves"), "", ""},
    {33058, QT_TRANSLATE_NOOP("Menu", "Check Last Move"), "", ""},
    {33059, QT_TRANSLATE_NOOP("Menu", "Check Start(Swap)"), "", ""},
    {33051, QT_TRANSLATE_NOOP("Menu", "Compute"), "", ""},
    {33067, QT_TRANSLATE_NOOP("Menu", "SitDown"), "", ""},
    {33069, QT_TRANSLATE_NOOP("Menu", "KillOtherWindow"), "", ""},
    {33092, QT_TRANSLATE_NOOP("Menu", "Chat"), "", ""},
    {33093, QT_TRANSLATE_NOOP("Menu", "Emotion"), "", ""},
    {33095, QT_TRANSLATE_NOOP("Menu", "Action"), "", ""},
    {33077, QT_TRANSLATE_NOOP("Menu", "Start(O)"), "", "Alt+O"},
    {33078, QT_TRANSLATE_NOOP("Menu", "Stop(P)"), "", "Alt+P"},
    {33075, QT_TRANSLATE_NOOP("Menu", "CheckMoves"), "", ""},
    {33087, QT_TRANSLATE_NOOP("Menu", "Start(B)"), "", "Alt+B"},
    {33088, QT_TRANSLATE_NOOP("Menu", "Stop(N)"), "", "Alt+N"},
    {33082, QT_TRANSLATE_NOOP("Menu", "CheckMoves"), "", ""},
    {33083, QT_TRANSLATE_NOOP("Menu", "ClickNew"), "", ""},
    {33084, QT_TRANSLATE_NOOP("Menu", "ClickPlay"), "", ""},
    {33085, QT_TRANSLATE_NOOP("Menu", "ClickCenter"), "", ""},
    {33086, QT_TRANSLATE_NOOP("Menu", "ClickSwapColor"), "", ""},
    {33091, QT_TRANSLATE_NOOP("Menu", "SwapDialogOK"), "", ""},
    {33096, QT_TRANSLATE_NOOP("Menu", "AddInitMoves"), "", ""},
    {33097, QT_TRANSLATE_NOOP("Menu", "SetInitMoves"), "", ""},
    {33098, QT_TRANSLATE_NOOP("Menu", "TakeMove"), "", ""},
});

// A non-empty submenu names the popup inside this menu that holds the entry, and the listing
// prints it as menu/submenu. Submenu strings are marked for translation like the texts, which lets
// listed_commands pass them through menu_text. The entries also include the four shifts kShiftLeft
// to kShiftDown, the toggles kWritableToggle, kStartToggle and kMarkToggle, and kScanThisPosition
// and kScanAllBranches on Ctrl+F2 and F3.
constexpr auto kTools = std::to_array<CommandEntry>({
    {32894, QT_TRANSLATE_NOOP("Menu", "当前分枝"), QT_TRANSLATE_NOOP("Menu", "合并同型"), ""},
    {32895, QT_TRANSLATE_NOOP("Menu", "全谱"), QT_TRANSLATE_NOOP("Menu", "合并同型"), ""},
    {33117, QT_TRANSLATE_NOOP("Menu", "当前盘面标记"), QT_TRANSLATE_NOOP("Menu", "删除"), ""},
    {32899, QT_TRANSLATE_NOOP("Menu", "全部盘面标记"), QT_TRANSLATE_NOOP("Menu", "删除"), ""},
    {32900, QT_TRANSLATE_NOOP("Menu", "当前注释"), QT_TRANSLATE_NOOP("Menu", "删除"), ""},
    {32901, QT_TRANSLATE_NOOP("Menu", "全部注释"), QT_TRANSLATE_NOOP("Menu", "删除"), ""},
    {33111, QT_TRANSLATE_NOOP("Menu", "当前非法着法"), QT_TRANSLATE_NOOP("Menu", "删除"), ""},
    {33110, QT_TRANSLATE_NOOP("Menu", "全部非法着法"), QT_TRANSLATE_NOOP("Menu", "删除"), ""},
    {33100, QT_TRANSLATE_NOOP("Menu", "当前没有盘面标记的着法"), QT_TRANSLATE_NOOP("Menu", "删除"), ""},
    {33118, QT_TRANSLATE_NOOP("Menu", "全部没有盘面标记的着法"), QT_TRANSLATE_NOOP("Menu", "删除"), ""},
    {33108, QT_TRANSLATE_NOOP("Menu", "当前不是防守的着法"), QT_TRANSLATE_NOOP("Menu", "删除"), ""},
    {33109, QT_TRANSLATE_NOOP("Menu", "全谱不是防守的着法"), QT_TRANSLATE_NOOP("Menu", "删除"), ""},
    {33122, QT_TRANSLATE_NOOP("Menu", "当前较远距离着法"), QT_TRANSLATE_NOOP("Menu", "删除"), ""},
    {33123, QT_TRANSLATE_NOOP("Menu", "全谱较远距离着法"), QT_TRANSLATE_NOOP("Menu", "删除"), ""},
    {33074, QT_TRANSLATE_NOOP("Menu", "较深的分枝"), QT_TRANSLATE_NOOP("Menu", "删除"), ""},
    {33068, QT_TRANSLATE_NOOP("Menu", "节点少的分枝"), QT_TRANSLATE_NOOP("Menu", "删除"), ""},
    {33188, QT_TRANSLATE_NOOP("Menu", "当前必败分枝"), QT_TRANSLATE_NOOP("Menu", "删除"), ""},
    {32907, QT_TRANSLATE_NOOP("Menu", "进攻着法"), QT_TRANSLATE_NOOP("Menu", "自动添加着法"), ""},
    {32908, QT_TRANSLATE_NOOP("Menu", "防守着法"), QT_TRANSLATE_NOOP("Menu", "自动添加着法"), ""},
    {33103, QT_TRANSLATE_NOOP("Menu", "解决必胜"), QT_TRANSLATE_NOOP("Menu", "自动添加着法"), ""},
    {32975, QT_TRANSLATE_NOOP("Menu", "解决必败"), QT_TRANSLATE_NOOP("Menu", "自动添加着法"), ""},
    {33124, QT_TRANSLATE_NOOP("Menu", "扫描防守本局面"), QT_TRANSLATE_NOOP("Menu", "自动添加着法"), "Ctrl+F2"},
    {33125, QT_TRANSLATE_NOOP("Menu", "扫描防守所有分枝"), QT_TRANSLATE_NOOP("Menu", "自动添加着法"), "F3"},
    {33126, QT_TRANSLATE_NOOP("Menu", "解决并扫描必胜"), QT_TRANSLATE_NOOP("Menu", "自动添加着法"), ""},
    {33127, QT_TRANSLATE_NOOP("Menu", "解决并扫描必败"), QT_TRANSLATE_NOOP("Menu", "自动添加着法"), ""},
    {33128, QT_TRANSLATE_NOOP("Menu", "终结校验必胜谱"), QT_TRANSLATE_NOOP("Menu", "自动添加着法"), ""},
    {33129, QT_TRANSLATE_NOOP("Menu", "终结校验必败谱"), QT_TRANSLATE_NOOP("Menu", "自动添加着法"), ""},
    {32875, QT_TRANSLATE_NOOP("Menu", "左移一格"), QT_TRANSLATE_NOOP("Menu", "平移"), ""},
    {32876, QT_TRANSLATE_NOOP("Menu", "右移一格"), QT_TRANSLATE_NOOP("Menu", "平移"), ""},
    {32877, QT_TRANSLATE_NOOP("Menu", "上移一格"), QT_TRANSLATE_NOOP("Menu", "平移"), ""},
    {32878, QT_TRANSLATE_NOOP("Menu", "下移一格"), QT_TRANSLATE_NOOP("Menu", "平移"), ""},
    {32939, QT_TRANSLATE_NOOP("Menu", "修理校验谱"), "", ""},
    {32936, QT_TRANSLATE_NOOP("Menu", "添加盘面标记"), "", ""},
    {32943, QT_TRANSLATE_NOOP("Menu", "替换盘面标记"), "", ""},
    {32986, QT_TRANSLATE_NOOP("Menu", "互换两手顺序"), "", ""},
    {32987, QT_TRANSLATE_NOOP("Menu", "插入着法"), "", ""},
    {32968, QT_TRANSLATE_NOOP("Menu", "读写"), QT_TRANSLATE_NOOP("Menu", "设置"), ""},
    {32967, QT_TRANSLATE_NOOP("Menu", "开始"), QT_TRANSLATE_NOOP("Menu", "设置"), ""},
    {32966, QT_TRANSLATE_NOOP("Menu", "标记"), QT_TRANSLATE_NOOP("Menu", "设置"), ""},
    {32945, QT_TRANSLATE_NOOP("Menu", "与文件关连"), "", ""},
});

// Display order is array order, not id order: kFirstMove (20006) comes before kPreviousBranch
// (20002). The four branch and move steps each carry two accelerators, e.g. "Ctrl+Left;Alt+S" for
// kBackMove. kRotateRight (32808) is on Ctrl+Ins.
constexpr auto kMoves = std::to_array<CommandEntry>({
    {20006, QT_TRANSLATE_NOOP("Menu", "第一手"), "", "Ctrl+Home"},
    {20002, QT_TRANSLATE_NOOP("Menu", "上个分枝"), "", "Ctrl+Up;Alt+E"},
    {20004, QT_TRANSLATE_NOOP("Menu", "上一手"), "", "Ctrl+Left;Alt+S"},
    {20005, QT_TRANSLATE_NOOP("Menu", "下一手"), "", "Ctrl+Right;Alt+F"},
    {20003, QT_TRANSLATE_NOOP("Menu", "下一分枝"), "", "Ctrl+Down;Alt+D"},
    {20001, QT_TRANSLATE_NOOP("Menu", "最后一手"), "", "Ctrl+End"},
    {32811, QT_TRANSLATE_NOOP("Menu", "上下翻转"), "", ""},
    {32812, QT_TRANSLATE_NOOP("Menu", "45度翻转"), "", ""},
    {32809, QT_TRANSLATE_NOOP("Menu", "左右翻转"), "", ""},
    {32810, QT_TRANSLATE_NOOP("Menu", "135度翻转"), "", ""},
    {32808, QT_TRANSLATE_NOOP("Menu", "旋转90度"), "", "Ctrl+Ins"},
    {32807, QT_TRANSLATE_NOOP("Menu", "旋转180度"), "", ""},
    {32806, QT_TRANSLATE_NOOP("Menu", "逆转90度"), "", ""},
    {32965, QT_TRANSLATE_NOOP("Menu", "方向向左"), "", ""},
    {32963, QT_TRANSLATE_NOOP("Menu", "方向向右"), "", ""},
    {32962, QT_TRANSLATE_NOOP("Menu", "方向向上"), "", ""},
    {32964, QT_TRANSLATE_NOOP("Menu", "方向向下"), "", ""},
    {32976, QT_TRANSLATE_NOOP("Menu", "最后搜索节点"), "", ""},
    {20007, QT_TRANSLATE_NOOP("Menu", "跳到下一同型节点"), "", ""},
    {20008, QT_TRANSLATE_NOOP("Menu", "跳回上一同型节点"), "", ""},
});

// Its ids include the small ids 163 and 165 to 168 (kFindNext, kFindMarks, kFindStarts,
// kFindComments, kFindSamePositions), plus kFindPrevious and kFindMoveNumber. None of its entries
// has an accelerator.
constexpr auto kFind = std::to_array<CommandEntry>({
    {166, QT_TRANSLATE_NOOP("Menu", "开始标记"), "", ""},
    {165, QT_TRANSLATE_NOOP("Menu", "普通标记"), "", ""},
    {32942, QT_TRANSLATE_NOOP("Menu", "着法序号"), "", ""},
    {167, QT_TRANSLATE_NOOP("Menu", "注释或盘面标记"), "", ""},
    {168, QT_TRANSLATE_NOOP("Menu", "同型分枝"), "", ""},
    {32944, QT_TRANSLATE_NOOP("Menu", "没有盘面标记的局面"), "", ""},
    {33102, QT_TRANSLATE_NOOP("Menu", "其他盘面标记的局面"), "", ""},
    {33115, QT_TRANSLATE_NOOP("Menu", "黑多于两手的局面"), "", ""},
    {33116, QT_TRANSLATE_NOOP("Menu", "白多于两手的局面"), "", ""},
    {163, QT_TRANSLATE_NOOP("Menu", "前进"), "", ""},
    {32933, QT_TRANSLATE_NOOP("Menu", "后退"), "", ""},
    {32938, QT_TRANSLATE_NOOP("Menu", "保存"), "", ""},
    {33076, QT_TRANSLATE_NOOP("Menu", "分枝保存"), "", ""},
});

// The fonts group (33149 to 33152) maps to kFontBoardText to kFontCoord. The board display group
// (33154 to 33159) maps to kBoardCoord to kBoardStoneNum. The comment display group maps to
// kCommentTitle, kCommentBody and kCommentInfo, and the toolbar group to kToolBarFile to
// kToolBarTran. Entries 33152 and 33154 share the same text but sit in different submenus and
// carry different ids.
constexpr auto kSettings = std::to_array<CommandEntry>({
    {32840, QT_TRANSLATE_NOOP("Menu", "显示着法"), "", ""},
    {32983, QT_TRANSLATE_NOOP("Menu", "VCF 设置"), "", ""},
    {32862, QT_TRANSLATE_NOOP("Menu", "VCT 设置"), "", ""},
    {32914, QT_TRANSLATE_NOOP("Menu", "盘面标记设置"), "", ""},
    {32941, QT_TRANSLATE_NOOP("Menu", "测试设置"), "", ""},
    {33169, QT_TRANSLATE_NOOP("Menu", "VCT 算法"), "", ""},
    {32804, QT_TRANSLATE_NOOP("Menu", "盘面颜色"), "", ""},
    {32813, QT_TRANSLATE_NOOP("Menu", "背景颜色"), "", ""},
    {32858, QT_TRANSLATE_NOOP("Menu", "VCF 背景颜色"), "", ""},
    {32859, QT_TRANSLATE_NOOP("Menu", "VCF 字体颜色"), "", ""},
    {33149, QT_TRANSLATE_NOOP("Menu", "盘面标记"), QT_TRANSLATE_NOOP("Menu", "字体"), ""},
    {33150, QT_TRANSLATE_NOOP("Menu", "序号"), QT_TRANSLATE_NOOP("Menu", "字体"), ""},
    {33151, QT_TRANSLATE_NOOP("Menu", "注释"), QT_TRANSLATE_NOOP("Menu", "字体"), ""},
    {33152, QT_TRANSLATE_NOOP("Menu", "坐标"), QT_TRANSLATE_NOOP("Menu", "字体"), ""},
    {33154, QT_TRANSLATE_NOOP("Menu", "坐标"), QT_TRANSLATE_NOOP("Menu", "盘面显示"), ""},
    {33155, QT_TRANSLATE_NOOP("Menu", "格线"), QT_TRANSLATE_NOOP("Menu", "盘面显示"), ""},
    {33156, QT_TRANSLATE_NOOP("Menu", "黑白子"), QT_TRANSLATE_NOOP("Menu", "盘面显示"), ""},
    {33157, QT_TRANSLATE_NOOP("Menu", "边线"), QT_TRANSLATE_NOOP("Menu", "盘面显示"), ""},
    {33158, QT_TRANSLATE_NOOP("Menu", "五星"), QT_TRANSLATE_NOOP("Menu", "盘面显示"), ""},
    {33159, QT_TRANSLATE_NOOP("Menu", "走法序号"), QT_TRANSLATE_NOOP("Menu", "盘面显示"), ""},
    {33145, QT_TRANSLATE_NOOP("Menu", "标题"), QT_TRANSLATE_NOOP("Menu", "注释显示"), ""},
    {33146, QT_TRANSLATE_NOOP("Menu", "内容"), QT_TRANSLATE_NOOP("Menu", "注释显示"), ""},
    {33147, QT_TRANSLATE_NOOP("Menu", "信息框"), QT_TRANSLATE_NOOP("Menu", "注释显示"), ""},
    {33180, QT_TRANSLATE_NOOP("Menu", "注释框"), "", ""},
    {33137, QT_TRANSLATE_NOOP("Menu", "文件"), QT_TRANSLATE_NOOP("Menu", "工具条显示"), ""},
    {33138, QT_TRANSLATE_NOOP("Menu", "编辑"), QT_TRANSLATE_NOOP("Menu", "工具条显示"), ""},
    {33139, QT_TRANSLATE_NOOP("Menu", "序列"), QT_TRANSLATE_NOOP("Menu", "工具条显示"), ""},
    {33140, QT_TRANSLATE_NOOP("Menu", "导航"), QT_TRANSLATE_NOOP("Menu", "工具条显示"), ""},
    {33141, QT_TRANSLATE_NOOP("Menu", "解题"), QT_TRANSLATE_NOOP("Menu", "工具条显示"), ""},
    {33142, QT_TRANSLATE_NOOP("Menu", "查找"), QT_TRANSLATE_NOOP("Menu", "工具条显示"), ""},
    {33143, QT_TRANSLATE_NOOP("Menu", "平移旋转"), QT_TRANSLATE_NOOP("Menu", "工具条显示"), ""},
    {33104, QT_TRANSLATE_NOOP("Menu", "显示选项"), "", ""},
    {33181, QT_TRANSLATE_NOOP("Menu", "窗口最前"), "", ""},
    {33184, QT_TRANSLATE_NOOP("Menu", "查看着法得分"), "", ""},
});

// None of these ids has a name in the Command enum.
constexpr auto kDebug = std::to_array<CommandEntry>({
    {33065, QT_TRANSLATE_NOOP("Menu", "收集防守VCF的着法"), "", ""},
    {33066, QT_TRANSLATE_NOOP("Menu", "收集防守VCF的区域"), "", ""},
    {32887, QT_TRANSLATE_NOOP("Menu", "收集防守VC2的着法"), "", ""},
    {32884, QT_TRANSLATE_NOOP("Menu", "收集VCT攻击着法"), "", ""},
    {32992, QT_TRANSLATE_NOOP("Menu", "收集4隐藏着法"), "", ""},
    {33044, QT_TRANSLATE_NOOP("Menu", "收集3隐藏着法"), "", ""},
    {33039, QT_TRANSLATE_NOOP("Menu", "收集白攻击禁手着法"), "", ""},
    {33041, QT_TRANSLATE_NOOP("Menu", "收集黑解禁着法"), "", ""},
    {32979, QT_TRANSLATE_NOOP("Menu", "类大小信息"), "", ""},
    {32990, QT_TRANSLATE_NOOP("Menu", "删除中间谱"), "", ""},
    {32991, QT_TRANSLATE_NOOP("Menu", "输出中间谱"), "", ""},
    {32988, QT_TRANSLATE_NOOP("Menu", "好的冲三"), "", ""},
    {32989, QT_TRANSLATE_NOOP("Menu", "好的冲四"), "", ""},
    {33048, QT_TRANSLATE_NOOP("Menu", "好的着法"), "", ""},
    {33063, QT_TRANSLATE_NOOP("Menu", "收集防守VCT着法"), "", ""},
    {33064, QT_TRANSLATE_NOOP("Menu", "收集防守VCT区域"), "", ""},
    {33072, QT_TRANSLATE_NOOP("Menu", "防守着法得分"), "", ""},
    {33121, QT_TRANSLATE_NOOP("Menu", "盘面着法得分"), "", ""},
});

// kCopyLine (33134) takes Ctrl+C and kPasteLine (33135) takes Ctrl+V. The texts mix English and
// Chinese literals.
constexpr auto kForum = std::to_array<CommandEntry>({
    {32946, QT_TRANSLATE_NOOP("Menu", "Rena Applet代码"), "", ""},
    {32951, QT_TRANSLATE_NOOP("Menu", "Rena UBB代码"), "", ""},
    {32948, QT_TRANSLATE_NOOP("Menu", "Renlib Applet代码"), "", ""},
    {32952, QT_TRANSLATE_NOOP("Menu", "Renlib UBB代码"), "", ""},
    {32891, QT_TRANSLATE_NOOP("Menu", "RENJU2002代码"), "", ""},
    {33168, QT_TRANSLATE_NOOP("Menu", "GetNumbers"), "", ""},
    {33134, QT_TRANSLATE_NOOP("Menu", "拷贝"), "", "Ctrl+C"},
    {32892, QT_TRANSLATE_NOOP("Menu", "输入RENJU2002代码"), "", ""},
    {32953, QT_TRANSLATE_NOOP("Menu", "输入Rena代码"), "", ""},
    {33167, QT_TRANSLATE_NOOP("Menu", "InputNumbers"), "", ""},
    {33135, QT_TRANSLATE_NOOP("Menu", "粘贴"), "", "Ctrl+V"},
});

// kAbout (104) is on "Alt+?", and 32805 has no accelerator.
constexpr auto kHelp = std::to_array<CommandEntry>({
    {104, QT_TRANSLATE_NOOP("Menu", "关于"), "", "Alt+?"},
    {32805, QT_TRANSLATE_NOOP("Menu", "主页"), "", ""},
});

// Menu order is array order, and listed_commands and find_command both walk it from the first
// entry. The third field is on_menu_bar; only the fourth entry, the one holding kGame, sets it
// false. Each span refers to an array defined above this one, so those arrays must be declared
// before kMenus for this constexpr initialiser to compile.
constexpr auto kMenus = std::to_array<MenuEntry>({
    {QT_TRANSLATE_NOOP("Menu", "文件"), kFile, true},
    {QT_TRANSLATE_NOOP("Menu", "编辑"), kEdit, true},
    {QT_TRANSLATE_NOOP("Menu", "计算"), kCompute, true},
    {QT_TRANSLATE_NOOP("Menu", "游戏"), kGame, false},
    {QT_TRANSLATE_NOOP("Menu", "工具"), kTools, true},
    {QT_TRANSLATE_NOOP("Menu", "着法"), kMoves, true},
    {QT_TRANSLATE_NOOP("Menu", "查找"), kFind, true},
    {QT_TRANSLATE_NOOP("Menu", "设置"), kSettings, true},
    {QT_TRANSLATE_NOOP("Menu", "查错"), kDebug, true},
    {QT_TRANSLATE_NOOP("Menu", "论坛"), kForum, true},
    {QT_TRANSLATE_NOOP("Menu", "帮助"), kHelp, true},
});

// Each entry is an id, an English text in the "ContextMenu" translation context, and a submenu;
// 32894 and 32895 share the "Slim" popup. The texts differ from the menu texts for the same ids.
// Id 32897 has no entry in the menu tables, so find_command(32897) returns nullptr.
constexpr auto kContextMenu = std::to_array<ContextEntry>({
    {32817, QT_TRANSLATE_NOOP("ContextMenu", "BM"), ""},
    {32980, QT_TRANSLATE_NOOP("ContextMenu", "NextBest"), ""},
    {32773, QT_TRANSLATE_NOOP("ContextMenu", "Solve "), ""},
    {32973, QT_TRANSLATE_NOOP("ContextMenu", "StopAll"), ""},
    {20002, QT_TRANSLATE_NOOP("ContextMenu", "Up"), ""},
    {20004, QT_TRANSLATE_NOOP("ContextMenu", "Back"), ""},
    {20005, QT_TRANSLATE_NOOP("ContextMenu", "Forward"), ""},
    {20003, QT_TRANSLATE_NOOP("ContextMenu", "Down"), ""},
    {32894, QT_TRANSLATE_NOOP("ContextMenu", "Current Branch"), QT_TRANSLATE_NOOP("ContextMenu", "Slim")},
    {32895, QT_TRANSLATE_NOOP("ContextMenu", "All"), QT_TRANSLATE_NOOP("ContextMenu", "Slim")},
    {32907, QT_TRANSLATE_NOOP("ContextMenu", "AttackMove"), ""},
    {32908, QT_TRANSLATE_NOOP("ContextMenu", "DefendMove"), ""},
    {33103, QT_TRANSLATE_NOOP("ContextMenu", "SolveAttack"), ""},
    {32975, QT_TRANSLATE_NOOP("ContextMenu", "SolveDefend"), ""},
    {33124, QT_TRANSLATE_NOOP("ContextMenu", "ScanAttack"), ""},
    {33125, QT_TRANSLATE_NOOP("ContextMenu", "ScanDefend"), ""},
    {33126, QT_TRANSLATE_NOOP("ContextMenu", "ScanSolveAttack"), ""},
    {33127, QT_TRANSLATE_NOOP("ContextMenu", "ScanSolveDefend"), ""},
    {33128, QT_TRANSLATE_NOOP("ContextMenu", "FinaleCheckAttack"), ""},
    {33129, QT_TRANSLATE_NOOP("ContextMenu", "FinaleCheckDefend"), ""},
    {32939, QT_TRANSLATE_NOOP("ContextMenu", "Trim"), ""},
    {32897, QT_TRANSLATE_NOOP("ContextMenu", "Remove SpMove "), ""},
    {32946, QT_TRANSLATE_NOOP("ContextMenu", "Rena Applet"), ""},
    {32948, QT_TRANSLATE_NOOP("ContextMenu", "Renlib Applet"), ""},
    {32891, QT_TRANSLATE_NOOP("ContextMenu", "2002Code"), ""},
    {33134, QT_TRANSLATE_NOOP("ContextMenu", "Copy"), ""},
    {32892, QT_TRANSLATE_NOOP("ContextMenu", "Input2002Code"), ""},
    {32953, QT_TRANSLATE_NOOP("ContextMenu", "InputRenaCode"), ""},
    {33135, QT_TRANSLATE_NOOP("ContextMenu", "Paste"), ""},
});

}  // namespace

// Returns a view of kMenus without copying it.
std::span<const MenuEntry> menus() { return kMenus; }

std::span<const ContextEntry> context_menu() { return kContextMenu; }

// Searches linearly, menu by menu in kMenus order, and returns the first entry with the id.
// Example: find_command(33190) passes the first menu's 8 entries and returns the first entry of
// the second menu (kUndo). An id found in no menu, context-only ids included, gives nullptr.
const CommandEntry* find_command(int id) {
  for (const MenuEntry& menu : kMenus)
    for (const CommandEntry& entry : menu.commands)
      if (entry.id == id) return &entry;
  return nullptr;
}

}  // namespace gorvane::app
