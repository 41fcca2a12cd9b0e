<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ContextMenu</name>
    <message>
        <source>BM</source>
        <translation>BM</translation>
    </message>
    <message>
        <source>NextBest</source>
        <translation>NextBest</translation>
    </message>
    <message>
        <source>Solve </source>
        <translation>Solve </translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>StopAll</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Current Branch</source>
        <translation>Current Branch</translation>
    </message>
    <message>
        <source>Slim</source>
        <translation>Slim</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>AttackMove</source>
        <translation>AttackMove</translation>
    </message>
    <message>
        <source>DefendMove</source>
        <translation>DefendMove</translation>
    </message>
    <message>
        <source>SolveAttack</source>
        <translation>SolveAttack</translation>
    </message>
    <message>
        <source>SolveDefend</source>
        <translation>SolveDefend</translation>
    </message>
    <message>
        <source>ScanAttack</source>
        <translation>ScanAttack</translation>
    </message>
    <message>
        <source>ScanDefend</source>
        <translation>ScanDefend</translation>
    </message>
    <message>
        <source>ScanSolveAttack</source>
        <translation>ScanSolveAttack</translation>
    </message>
    <message>
        <source>ScanSolveDefend</source>
        <translation>ScanSolveDefend</translation>
    </message>
    <message>
        <source>FinaleCheckAttack</source>
        <translation>FinaleCheckAttack</translation>
    </message>
    <message>
        <source>FinaleCheckDefend</source>
        <translation>FinaleCheckDefend</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Remove SpMove </source>
        <translation>Remove SpMove </translation>
    </message>
    <message>
        <source>Rena Applet</source>
        <translation>Rena Applet</translation>
    </message>
    <message>
        <source>Renlib Applet</source>
        <translation>Renlib Applet</translation>
    </message>
    <message>
        <source>2002Code</source>
        <translation>2002Code</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Input2002Code</source>
        <translation>Input2002Code</translation>
    </message>
    <message>
        <source>InputRenaCode</source>
        <translation>InputRenaCode</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the link %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot save to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot save as %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot flush the folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create a temporary file in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create directory %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot list %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large (over 128 MiB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not a RenLib library (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it does not start with the RenLib header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a .lib, .pos, .orc, .zjr, .sgf or .txt file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make the backup of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many unsaved copies of %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the library has no file name yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the library is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name must end in .lib or .pos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name must end in .lib</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nothing was found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is being changed by another Gorvane: pid %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot make a file beside %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it keeps being replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a library file must start with the centre move h8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown code page &quot;%1&quot; (try GB18030, WINDOWS-1252 or UTF-8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>code page &quot;%1&quot; does not keep ASCII as it is, as library files need</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>some comments cannot be written in %1 and keep their %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>some board texts cannot be written in %1 and keep their %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lines deeper than 255 moves were cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends inside the node stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>further problems are not listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a pass or a move off the board ends its line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the code ends inside its tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no tree code found: it starts with 78, the centre move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>chat beyond 1024 bytes of a comment was dropped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the comment of %1 was longer than 255 bytes: its end is not kept and will not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a line of 10,240 bytes or more was skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: a line of 10,240 bytes or more was skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknow command: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknow e2: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknow error1: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknow error2: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the position file is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the position file claims %1 moves; a board holds at most 225</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the position file holds %1 of its %2 moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move %1 is not a free board square; the game stops before it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move %1 repeats a square; a position file cannot hold it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>move %1 is not on the board; a position file cannot hold it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too big</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the code is longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the code holds no move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the code was read up to character %1; what follows is not a move on a free square</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game is longer than a library line can be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a move on the board: &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square played twice: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wants a whole number from %2 to %3, not %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wants a text of at most %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wants one character (one byte) or none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 %3 is out of its range %4 to %5; %6 is used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is over 1 MiB: only the values in its first 1 MiB were read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no settings: not a settings file, or in an unknown encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 malformed or out-of-range value line(s) skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 unpaired UTF-16 surrogate(s) read as U+FFFD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no setting is named %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CodePage: %1; GB18030 is used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language: &quot;%1&quot; is neither zh nor en (nor empty, for the system&apos;s language); the system&apos;s language is used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language: the Chinese translation is missing from this build; some texts stay in English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language: the English translation is missing from this build; the menus stay in Chinese</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the solver&apos;s hash tables could not be allocated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished">Info</translation>
    </message>
    <message>
        <source>info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SWAP COLOR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No X display: the game-client commands need an X11 session (Xorg or Xwayland) with the XTest extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open the X display (DISPLAY is unset or the display is unreachable)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the X display has no XTest extension, which input synthesis needs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the workbench runs without a display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the board does not read as empty: check the client&apos;s colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the opponent swapped: playing White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new game: playing Black</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new game: playing White</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seat taken (right side)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seat taken (left side)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opening move %1 refused by the library</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the board changed while it was read: waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the board could not be read: covered, changing or gone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the board could not be read (covered, changing or gone)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the board (%1 black, %2 white) and the line (%3 moves) disagree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the board reads as a new game in the middle of one: waiting to be sure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a new game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the reply %1 is not on the board: clicked again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no move for %1 s: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>swapped after the third move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two offered fifth moves expected, the board shows %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fifth move %1 kept, %2 removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no black stone read at the opponent&apos;s move %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no white stone read at the opponent&apos;s move %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the board does not hold the current line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the library refused the opponent&apos;s move %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opponent %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the search answered %1, which is not a legal move on the board read: it is not clicked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no reply found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the board is covered: the reply is clicked when it shows again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>search reply %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>book reply %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no second fifth move found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second fifth move %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game over: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>新建文件</source>
        <translation>New File</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open File</translation>
    </message>
    <message>
        <source>合并文件</source>
        <translation>Merge File</translation>
    </message>
    <message>
        <source>合并文件夹里的文件</source>
        <translation>Merge Files in Folder</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>保存分枝为</source>
        <translation>Save Branch As</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>最好走法</source>
        <translation>BM</translation>
    </message>
    <message>
        <source>次好走法</source>
        <translation>NextBest</translation>
    </message>
    <message>
        <source>最好走法测试</source>
        <translation>BM Test</translation>
    </message>
    <message>
        <source>解题</source>
        <translation>Solve</translation>
    </message>
    <message>
        <source>空着</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>停止当前点的计算</source>
        <translation>Stop Current Point</translation>
    </message>
    <message>
        <source>停止当前父节点计算</source>
        <translation>Stop Current Parent</translation>
    </message>
    <message>
        <source>停止全部计算</source>
        <translation>StopAll</translation>
    </message>
    <message>
        <source>当前分枝</source>
        <translation>Current Branch</translation>
    </message>
    <message>
        <source>合并同型</source>
        <translation>Slim</translation>
    </message>
    <message>
        <source>全谱</source>
        <translation>All</translation>
    </message>
    <message>
        <source>当前盘面标记</source>
        <translation>Board Texts in Current Branch</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>全部盘面标记</source>
        <translation>All Board Texts</translation>
    </message>
    <message>
        <source>当前注释</source>
        <translation>Comments in Current Branch</translation>
    </message>
    <message>
        <source>全部注释</source>
        <translation>All Comments</translation>
    </message>
    <message>
        <source>当前非法着法</source>
        <translation>Illegal Moves in Current Branch</translation>
    </message>
    <message>
        <source>全部非法着法</source>
        <translation>All Illegal Moves</translation>
    </message>
    <message>
        <source>当前没有盘面标记的着法</source>
        <translation>Moves Without Board Text in Current Branch</translation>
    </message>
    <message>
        <source>全部没有盘面标记的着法</source>
        <translation>All Moves Without Board Text</translation>
    </message>
    <message>
        <source>当前不是防守的着法</source>
        <translation>Non-Defending Moves in Current Branch</translation>
    </message>
    <message>
        <source>全谱不是防守的着法</source>
        <translation>All Non-Defending Moves</translation>
    </message>
    <message>
        <source>当前较远距离着法</source>
        <translation>Distant Moves in Current Branch</translation>
    </message>
    <message>
        <source>全谱较远距离着法</source>
        <translation>All Distant Moves</translation>
    </message>
    <message>
        <source>较深的分枝</source>
        <translation>Deeper Branches</translation>
    </message>
    <message>
        <source>节点少的分枝</source>
        <translation>Branches With Few Nodes</translation>
    </message>
    <message>
        <source>当前必败分枝</source>
        <translation>Lost Branches in Current Branch</translation>
    </message>
    <message>
        <source>进攻着法</source>
        <translation>AttackMove</translation>
    </message>
    <message>
        <source>自动添加着法</source>
        <translation>AutoAddMove</translation>
    </message>
    <message>
        <source>防守着法</source>
        <translation>DefendMove</translation>
    </message>
    <message>
        <source>解决必胜</source>
        <translation>SolveAttack</translation>
    </message>
    <message>
        <source>解决必败</source>
        <translation>SolveDefend</translation>
    </message>
    <message>
        <source>扫描防守本局面</source>
        <translation>ScanAttack</translation>
    </message>
    <message>
        <source>扫描防守所有分枝</source>
        <translation>ScanDefend</translation>
    </message>
    <message>
        <source>解决并扫描必胜</source>
        <translation>ScanSolveAttack</translation>
    </message>
    <message>
        <source>解决并扫描必败</source>
        <translation>ScanSolveDefend</translation>
    </message>
    <message>
        <source>终结校验必胜谱</source>
        <translation>FinaleCheckAttack</translation>
    </message>
    <message>
        <source>终结校验必败谱</source>
        <translation>FinaleCheckDefend</translation>
    </message>
    <message>
        <source>左移一格</source>
        <translation>Left One Point</translation>
    </message>
    <message>
        <source>平移</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>右移一格</source>
        <translation>Right One Point</translation>
    </message>
    <message>
        <source>上移一格</source>
        <translation>Up One Point</translation>
    </message>
    <message>
        <source>下移一格</source>
        <translation>Down One Point</translation>
    </message>
    <message>
        <source>修理校验谱</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>添加盘面标记</source>
        <translation>Add Board Text</translation>
    </message>
    <message>
        <source>替换盘面标记</source>
        <translation>Replace Board Text</translation>
    </message>
    <message>
        <source>互换两手顺序</source>
        <translation>Change Moves</translation>
    </message>
    <message>
        <source>插入着法</source>
        <translation>Insert Moves</translation>
    </message>
    <message>
        <source>读写</source>
        <translation>Writable</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>开始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>标记</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>与文件关连</source>
        <translation>Associate Files</translation>
    </message>
    <message>
        <source>第一手</source>
        <translation>First Move</translation>
    </message>
    <message>
        <source>上个分枝</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>上一手</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>下一手</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>下一分枝</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>最后一手</source>
        <translation>Last Move</translation>
    </message>
    <message>
        <source>上下翻转</source>
        <translation>Flip Up-Down</translation>
    </message>
    <message>
        <source>45度翻转</source>
        <translation>Flip 45°</translation>
    </message>
    <message>
        <source>左右翻转</source>
        <translation>Flip Left-Right</translation>
    </message>
    <message>
        <source>135度翻转</source>
        <translation>Flip 135°</translation>
    </message>
    <message>
        <source>旋转90度</source>
        <translation>Rotate 90°</translation>
    </message>
    <message>
        <source>旋转180度</source>
        <translation>Rotate 180°</translation>
    </message>
    <message>
        <source>逆转90度</source>
        <translation>Rotate Back 90°</translation>
    </message>
    <message>
        <source>方向向左</source>
        <translation>Face Left</translation>
    </message>
    <message>
        <source>方向向右</source>
        <translation>Face Right</translation>
    </message>
    <message>
        <source>方向向上</source>
        <translation>Face Up</translation>
    </message>
    <message>
        <source>方向向下</source>
        <translation>Face Down</translation>
    </message>
    <message>
        <source>最后搜索节点</source>
        <translation>Last Search Node</translation>
    </message>
    <message>
        <source>跳到下一同型节点</source>
        <translation>Next Same Position</translation>
    </message>
    <message>
        <source>跳回上一同型节点</source>
        <translation>Previous Same Position</translation>
    </message>
    <message>
        <source>开始标记</source>
        <translation>Start Marks</translation>
    </message>
    <message>
        <source>普通标记</source>
        <translation>Marks</translation>
    </message>
    <message>
        <source>着法序号</source>
        <translation>Move Number</translation>
    </message>
    <message>
        <source>注释或盘面标记</source>
        <translation>Comment or Board Text</translation>
    </message>
    <message>
        <source>同型分枝</source>
        <translation>Same Positions</translation>
    </message>
    <message>
        <source>没有盘面标记的局面</source>
        <translation>Positions Without Board Text</translation>
    </message>
    <message>
        <source>其他盘面标记的局面</source>
        <translation>Positions With Other Board Texts</translation>
    </message>
    <message>
        <source>黑多于两手的局面</source>
        <translation>Black More Than Two Moves Ahead</translation>
    </message>
    <message>
        <source>白多于两手的局面</source>
        <translation>White More Than Two Moves Ahead</translation>
    </message>
    <message>
        <source>前进</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>分枝保存</source>
        <translation>Save as Branches</translation>
    </message>
    <message>
        <source>显示着法</source>
        <translation>View Foul</translation>
    </message>
    <message>
        <source>VCF 设置</source>
        <translation>VCF Settings</translation>
    </message>
    <message>
        <source>VCT 设置</source>
        <translation>VCT Settings</translation>
    </message>
    <message>
        <source>盘面标记设置</source>
        <translation>Board Text Settings</translation>
    </message>
    <message>
        <source>测试设置</source>
        <translation>Test Settings</translation>
    </message>
    <message>
        <source>VCT 算法</source>
        <translation>VCT Algorithm</translation>
    </message>
    <message>
        <source>盘面颜色</source>
        <translation>Board Colour</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Background Colour</translation>
    </message>
    <message>
        <source>VCF 背景颜色</source>
        <translation>VCF Background Colour</translation>
    </message>
    <message>
        <source>VCF 字体颜色</source>
        <translation>VCF Text Colour</translation>
    </message>
    <message>
        <source>盘面标记</source>
        <translation>Board Texts</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Fonts</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>Move Numbers</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>Comments</translation>
    </message>
    <message>
        <source>坐标</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>盘面显示</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>格线</source>
        <translation>Grid Lines</translation>
    </message>
    <message>
        <source>黑白子</source>
        <translation>Stones</translation>
    </message>
    <message>
        <source>边线</source>
        <translation>Edges</translation>
    </message>
    <message>
        <source>五星</source>
        <translation>Star Points</translation>
    </message>
    <message>
        <source>走法序号</source>
        <translation>Move Numbers</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>注释显示</source>
        <translation>Comment Boxes</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>信息框</source>
        <translation>Info Box</translation>
    </message>
    <message>
        <source>注释框</source>
        <translation>Comment Panel</translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>工具条显示</source>
        <translation>Toolbars</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>序列</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>导航</source>
        <translation>Navigate</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>平移旋转</source>
        <translation>Flip &amp; Rotate</translation>
    </message>
    <message>
        <source>显示选项</source>
        <translation>View Settings</translation>
    </message>
    <message>
        <source>窗口最前</source>
        <translation>Always on Top</translation>
    </message>
    <message>
        <source>查看着法得分</source>
        <translation>Show Move Values</translation>
    </message>
    <message>
        <source>收集防守VCF的着法</source>
        <translation>Collect VCF Defence Moves</translation>
    </message>
    <message>
        <source>收集防守VCF的区域</source>
        <translation>Collect VCF Defence Area</translation>
    </message>
    <message>
        <source>收集防守VC2的着法</source>
        <translation>Collect VC2 Defence Moves</translation>
    </message>
    <message>
        <source>收集VCT攻击着法</source>
        <translation>Collect VCT Attack Moves</translation>
    </message>
    <message>
        <source>收集4隐藏着法</source>
        <translation>Collect Hidden Fours</translation>
    </message>
    <message>
        <source>收集3隐藏着法</source>
        <translation>Collect Hidden Threes</translation>
    </message>
    <message>
        <source>收集白攻击禁手着法</source>
        <translation>Collect White Attacks on Forbidden Points</translation>
    </message>
    <message>
        <source>收集黑解禁着法</source>
        <translation>Collect Black Moves Releasing Forbidden Points</translation>
    </message>
    <message>
        <source>类大小信息</source>
        <translation>Record Sizes</translation>
    </message>
    <message>
        <source>删除中间谱</source>
        <translation>Clear Intermediate Records</translation>
    </message>
    <message>
        <source>输出中间谱</source>
        <translation>Write Intermediate Records</translation>
    </message>
    <message>
        <source>好的冲三</source>
        <translation>Good Threes</translation>
    </message>
    <message>
        <source>好的冲四</source>
        <translation>Good Fours</translation>
    </message>
    <message>
        <source>好的着法</source>
        <translation>Good Moves</translation>
    </message>
    <message>
        <source>收集防守VCT着法</source>
        <translation>Collect VCT Defence Moves</translation>
    </message>
    <message>
        <source>收集防守VCT区域</source>
        <translation>Collect VCT Defence Area</translation>
    </message>
    <message>
        <source>防守着法得分</source>
        <translation>Defence Move Scores</translation>
    </message>
    <message>
        <source>盘面着法得分</source>
        <translation>Board Move Scores</translation>
    </message>
    <message>
        <source>Rena Applet代码</source>
        <translation>Rena Applet</translation>
    </message>
    <message>
        <source>Rena UBB代码</source>
        <translation>Rena UBB</translation>
    </message>
    <message>
        <source>Renlib Applet代码</source>
        <translation>Renlib Applet</translation>
    </message>
    <message>
        <source>Renlib UBB代码</source>
        <translation>Renlib UBB</translation>
    </message>
    <message>
        <source>RENJU2002代码</source>
        <translation>2002Code</translation>
    </message>
    <message>
        <source>GetNumbers</source>
        <translation>GetNumbers</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>输入RENJU2002代码</source>
        <translation>Input2002Code</translation>
    </message>
    <message>
        <source>输入Rena代码</source>
        <translation>InputRenaCode</translation>
    </message>
    <message>
        <source>InputNumbers</source>
        <translation>InputNumbers</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>主页</source>
        <translation>Home Page</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>游戏</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>工具</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>着法</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>查错</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>论坛</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Start(Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop(W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Last Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Start(Swap)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SitDown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KillOtherWindow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emotion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start(O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop(P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CheckMoves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start(B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop(N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClickNew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClickPlay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClickCenter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ClickSwapColor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SwapDialogOK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AddInitMoves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SetInitMoves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TakeMove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Ruling</name>
    <message>
        <source>不是禁手</source>
        <translation>not forbidden</translation>
    </message>
    <message>
        <source>已有棋子</source>
        <translation>occupied</translation>
    </message>
    <message>
        <source>不是禁手：成五</source>
        <translation>not forbidden: five</translation>
    </message>
    <message>
        <source>禁手：长连</source>
        <translation>forbidden: overline</translation>
    </message>
    <message>
        <source>禁手：同一条线上的四四</source>
        <translation>forbidden: four-four in one line</translation>
    </message>
    <message>
        <source>禁手：四四</source>
        <translation>forbidden: double four</translation>
    </message>
    <message>
        <source>禁手：三三（%1个真活三）</source>
        <translation>forbidden: double three (%1 real threes)</translation>
    </message>
    <message>
        <source>可下</source>
        <translation>allowed</translation>
    </message>
    <message>
        <source>有子</source>
        <translation>occupied</translation>
    </message>
    <message>
        <source>成五</source>
        <translation>five</translation>
    </message>
    <message>
        <source>长连</source>
        <translation>overline</translation>
    </message>
    <message>
        <source>同一条线上的四四</source>
        <translation>four-four in one line</translation>
    </message>
    <message>
        <source>四四</source>
        <translation>double four</translation>
    </message>
    <message>
        <source>三三</source>
        <translation>double three</translation>
    </message>
    <message>
        <source>活三</source>
        <translation>three</translation>
    </message>
    <message>
        <source>冲四</source>
        <translation>four</translation>
    </message>
    <message>
        <source>活四</source>
        <translation>straight four</translation>
    </message>
    <message>
        <source>一线四四</source>
        <translation>four-four in one line</translation>
    </message>
    <message>
        <source>五连</source>
        <translation>five</translation>
    </message>
    <message>
        <source>横线</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>斜线（／）</source>
        <translation>diagonal (/)</translation>
    </message>
    <message>
        <source>竖线</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>斜线（＼）</source>
        <translation>diagonal (\)</translation>
    </message>
    <message>
        <source>真活三：%1</source>
        <translation>a real three: %1</translation>
    </message>
    <message>
        <source>假活三：%1</source>
        <translation>not a real three: %1</translation>
    </message>
    <message>
        <source>没有能成活四的点</source>
        <translation>no square makes it a straight four</translation>
    </message>
    <message>
        <source>%1可成活四</source>
        <translation>%1 makes a straight four</translation>
    </message>
    <message>
        <source>%1是禁手（%2）</source>
        <translation>%1 is forbidden (%2)</translation>
    </message>
    <message>
        <source>%1会成五</source>
        <translation>%1 would make a five</translation>
    </message>
    <message>
        <source>%1成五</source>
        <translation>a five at %1</translation>
    </message>
    <message>
        <source>%1两处成五，同在一线</source>
        <translation>two fives at %1 in one line</translation>
    </message>
    <message>
        <source>六子或更多连成一线</source>
        <translation>six or more in a row</translation>
    </message>
    <message>
        <source>，</source>
        <translation> and </translation>
    </message>
    <message>
        <source>或</source>
        <translation> or </translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1%2（%3）：%4</source>
        <translation>%1 %2 (%3): %4</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>gorvane::app::AboutDialog</name>
    <message>
        <source>Gorvane-About</source>
        <translation>Gorvane-About</translation>
    </message>
    <message>
        <source>Gorvane, a Renju workbench: a game-record library, a VCF and VCT solver and automatic library building.</source>
        <translation>Gorvane, a Renju workbench: a game-record library, a VCF and VCT solver and automatic library building.</translation>
    </message>
    <message>
        <source>Gorvane home page</source>
        <translation>Gorvane home page</translation>
    </message>
    <message>
        <source>The rules of Renju</source>
        <translation>The rules of Renju</translation>
    </message>
    <message>
        <source>July 30, 2006</source>
        <translation>July 30, 2006</translation>
    </message>
</context>
<context>
    <name>gorvane::app::AddBoardTextDialog</name>
    <message>
        <source>Gorvane-Add Board Text</source>
        <translation>Gorvane-Add Board Text</translation>
    </message>
    <message>
        <source>黑盘面标记</source>
        <translation>Black board text</translation>
    </message>
    <message>
        <source>白盘面标记</source>
        <translation>White board text</translation>
    </message>
</context>
<context>
    <name>gorvane::app::BoardTextDialog</name>
    <message>
        <source>黑胜</source>
        <translation>Black wins</translation>
    </message>
    <message>
        <source>黑输</source>
        <translation>Black loses</translation>
    </message>
    <message>
        <source>黑禁</source>
        <translation>Black foul</translation>
    </message>
    <message>
        <source>白胜</source>
        <translation>White wins</translation>
    </message>
    <message>
        <source>白输</source>
        <translation>White loses</translation>
    </message>
    <message>
        <source>未知</source>
        <translation>No result</translation>
    </message>
    <message>
        <source>平</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>不搜</source>
        <translation>Do not search</translation>
    </message>
    <message>
        <source>第一个搜</source>
        <translation>Search first</translation>
    </message>
    <message>
        <source>搜完标记</source>
        <translation>Search finished</translation>
    </message>
    <message>
        <source>正搜标记</source>
        <translation>Being searched</translation>
    </message>
    <message>
        <source>Gorvane-Board Text</source>
        <translation>Gorvane-Board Text</translation>
    </message>
</context>
<context>
    <name>gorvane::app::BoardView</name>
    <message>
        <source>为什么？</source>
        <translation>Why?</translation>
    </message>
</context>
<context>
    <name>gorvane::app::ChangeMovesDialog</name>
    <message>
        <source>Gorvane-Change Moves</source>
        <translation>Gorvane-Change Moves</translation>
    </message>
    <message>
        <source>着法序号</source>
        <translation>Move number</translation>
    </message>
    <message>
        <source>与着法序号</source>
        <translation>Swap with move number</translation>
    </message>
</context>
<context>
    <name>gorvane::app::CommentPanel</name>
    <message>
        <source>注释 %1/%2 字节</source>
        <translation>Comment %1/%2 bytes</translation>
    </message>
</context>
<context>
    <name>gorvane::app::EditBoardTextDialog</name>
    <message>
        <source>Gorvane-Edit Board Text</source>
        <translation>Gorvane-Edit Board Text</translation>
    </message>
    <message>
        <source>%1/%2 字节</source>
        <translation>%1/%2 bytes</translation>
    </message>
</context>
<context>
    <name>gorvane::app::FindMoveDialog</name>
    <message>
        <source>Gorvane-Find Move</source>
        <translation>Gorvane-Find Move</translation>
    </message>
    <message>
        <source>输入着法序号</source>
        <translation>Enter move number</translation>
    </message>
    <message>
        <source>序号为空查找所有结束局面</source>
        <translation>Empty number: find all end positions</translation>
    </message>
    <message>
        <source>序号为0查找所有非法着法</source>
        <translation>Number 0: find all illegal moves</translation>
    </message>
</context>
<context>
    <name>gorvane::app::FindTextDialog</name>
    <message>
        <source>Gorvane-Find Comment or Board Text</source>
        <translation>Gorvane-Find Comment or Board Text</translation>
    </message>
    <message>
        <source>注释</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>盘面标记</source>
        <translation>Board text</translation>
    </message>
</context>
<context>
    <name>gorvane::app::InsertMovesDialog</name>
    <message>
        <source>Gorvane-Insert Moves</source>
        <translation>Gorvane-Insert Moves</translation>
    </message>
    <message>
        <source>列(A-O)</source>
        <translation>Column (A-O)</translation>
    </message>
    <message>
        <source>行(1-15)</source>
        <translation>Row (1-15)</translation>
    </message>
</context>
<context>
    <name>gorvane::app::LibraryCommands</name>
    <message>
        <source>删除 %1 个节点？</source>
        <translation>Delete %1 nodes?</translation>
    </message>
    <message>
        <source>删除 %1 个盘面标记？</source>
        <translation>Delete %1 board texts?</translation>
    </message>
    <message>
        <source>删除 %1 个注释？</source>
        <translation>Delete %1 comments?</translation>
    </message>
    <message>
        <source>正在删除…</source>
        <translation>Deleting…</translation>
    </message>
    <message>
        <source>正在查找…</source>
        <translation>Finding…</translation>
    </message>
    <message>
        <source>正在合并…</source>
        <translation>Merging…</translation>
    </message>
    <message>
        <source>lib files (*.lib)</source>
        <translation>lib files (*.lib)</translation>
    </message>
    <message>
        <source>Choose folder to Readin Files</source>
        <translation>Choose folder to Readin Files</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Choose folder to Save Files</source>
        <translation>Choose folder to Save Files</translation>
    </message>
    <message>
        <source>find %1 marks</source>
        <translation>find %1 marks</translation>
    </message>
    <message>
        <source>find %1 starts</source>
        <translation>find %1 starts</translation>
    </message>
    <message>
        <source>find %1 comments</source>
        <translation>find %1 comments</translation>
    </message>
    <message>
        <source>find %1 same positions</source>
        <translation>find %1 same positions</translation>
    </message>
    <message>
        <source>find %1 moves</source>
        <translation>find %1 moves</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Nothing is found, so there is nothing to save: run a command of the Find menu first.</source>
        <translation>Nothing is found, so there is nothing to save: run a command of the Find menu first.</translation>
    </message>
    <message>
        <source>this is  %1/%2 </source>
        <translation>this is  %1/%2 </translation>
    </message>
    <message>
        <source>%1 takes more than one byte in the library&apos;s code page; a board text holds single-byte characters.</source>
        <translation>%1 takes more than one byte in the library&apos;s code page; a board text holds single-byte characters.</translation>
    </message>
    <message>
        <source>Not exchanged: a move would meet a sibling with the same move</source>
        <translation>Not exchanged: a move would meet a sibling with the same move</translation>
    </message>
    <message>
        <source>Not inserted: the point is taken or already follows</source>
        <translation>Not inserted: the point is taken or already follows</translation>
    </message>
    <message>
        <source>Not inserted: the lines below would grow too deep</source>
        <translation>Not inserted: the lines below would grow too deep</translation>
    </message>
    <message>
        <source>%1 transposed copies merged</source>
        <translation>%1 transposed copies merged</translation>
    </message>
    <message>
        <source>Invalid file handle. Error</source>
        <translation>Invalid file handle. Error</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Done!</translation>
    </message>
    <message>
        <source>The found positions were not saved: %1</source>
        <translation>The found positions were not saved: %1</translation>
    </message>
    <message>
        <source>The found branches were not saved: %1</source>
        <translation>The found branches were not saved: %1</translation>
    </message>
</context>
<context>
    <name>gorvane::app::MainWindow</name>
    <message>
        <source>Gorvane-Generate Rena Code</source>
        <translation>Gorvane-Generate Rena Code</translation>
    </message>
    <message>
        <source>The code has copied to the Clipboard!</source>
        <translation>The code has copied to the Clipboard!</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Save Branch As</source>
        <translation>Save Branch As</translation>
    </message>
    <message>
        <source>No move</source>
        <translation>No move</translation>
    </message>
    <message>
        <source>The intermediate records are cleared</source>
        <translation>The intermediate records are cleared</translation>
    </message>
    <message>
        <source>The intermediate records were not saved: %1</source>
        <translation>The intermediate records were not saved: %1</translation>
    </message>
    <message>
        <source>正在生成代码…</source>
        <translation>Building the code…</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Some settings could not be read; they keep their defaults (see the details).</source>
        <translation>Some settings could not be read; they keep their defaults (see the details).</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Navigate</translation>
    </message>
    <message>
        <source>Navigate Branch</source>
        <translation>Navigate Branch</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Flip &amp; Rotate</source>
        <translation>Flip &amp; Rotate</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Solver</source>
        <translation>Solver</translation>
    </message>
    <message>
        <source>A comment holds 255 bytes: the end of the text is not kept</source>
        <translation>A comment holds 255 bytes: the end of the text is not kept</translation>
    </message>
    <message>
        <source>Writable</source>
        <translation>Writable</translation>
    </message>
    <message>
        <source>Level:%1</source>
        <translation>Level:%1</translation>
    </message>
    <message>
        <source>Nodes:%1</source>
        <translation>Nodes:%1</translation>
    </message>
    <message>
        <source>Code page of the library&apos;s comments and board texts</source>
        <translation>Code page of the library&apos;s comments and board texts</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Read only</translation>
    </message>
    <message>
        <source>BestValue: %1 <byte value="xd"/>
BestLine:</source>
        <translation>BestValue: %1 <byte value="xd"/>
BestLine:</translation>
    </message>
    <message>
        <source><byte value="xd"/>
CurrentValue: %1<byte value="xd"/>
CurrentLine:</source>
        <translation><byte value="xd"/>
CurrentValue: %1<byte value="xd"/>
CurrentLine:</translation>
    </message>
    <message>
        <source>Paste or type a RENJU2002 code: per move a column and a row digit in hexadecimal (1-f, row 1 at the top), for example 8897a6 for H8 I9 J10.</source>
        <translation>Paste or type a RENJU2002 code: per move a column and a row digit in hexadecimal (1-f, row 1 at the top), for example 8897a6 for H8 I9 J10.</translation>
    </message>
    <message>
        <source>Paste a Rena code, the tree code of a Rena applet or UBB code: hexadecimal from the centre move 78 on, for example [rena]780069005a40[/rena] or 780069005a40 for H8 I9 J10.</source>
        <translation>Paste a Rena code, the tree code of a Rena applet or UBB code: hexadecimal from the centre move 78 on, for example [rena]780069005a40[/rena] or 780069005a40 for H8 I9 J10.</translation>
    </message>
    <message>
        <source>Paste or type move numbers: per move the number row × 16 + column (row 1 at the top), for example 136 121 106 for H8 I9 J10.</source>
        <translation>Paste or type move numbers: per move the number row × 16 + column (row 1 at the top), for example 136 121 106 for H8 I9 J10.</translation>
    </message>
    <message>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <source>The code was not read: %1</source>
        <translation>The code was not read: %1</translation>
    </message>
    <message>
        <source>The code</source>
        <translation>The code</translation>
    </message>
    <message>
        <source>The clipboard holds no RENJU2002 code: %1</source>
        <translation>The clipboard holds no RENJU2002 code: %1</translation>
    </message>
    <message>
        <source>The clipboard&apos;s code</source>
        <translation>The clipboard&apos;s code</translation>
    </message>
    <message>
        <source>Renju files (*.lib *.pos *.ren *.orc *.zjr *.sgf *.htm *.html *.txt)</source>
        <translation>Renju files (*.lib *.pos *.ren *.orc *.zjr *.sgf *.htm *.html *.txt)</translation>
    </message>
    <message>
        <source>lib files (*.lib)</source>
        <translation>lib files (*.lib)</translation>
    </message>
    <message>
        <source>pos files (*.pos)</source>
        <translation>pos files (*.pos)</translation>
    </message>
    <message>
        <source>%1 was read as follows:</source>
        <translation>%1 was read as follows:</translation>
    </message>
    <message>
        <source>(%1 more in the details)</source>
        <translation>(%1 more in the details)</translation>
    </message>
    <message>
        <source>Code page</source>
        <translation>Code page</translation>
    </message>
    <message>
        <source>Read the library&apos;s comments and board texts as:</source>
        <translation>Read the library&apos;s comments and board texts as:</translation>
    </message>
    <message>
        <source>Do you want to save the file?</source>
        <translation>Do you want to save the file?</translation>
    </message>
    <message>
        <source>The library was not saved: %1</source>
        <translation>The library was not saved: %1</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>Saved in %1</translation>
    </message>
    <message>
        <source>The branch was not saved: %1</source>
        <translation>The branch was not saved: %1</translation>
    </message>
    <message>
        <source>Library files open with Gorvane</source>
        <translation>Library files open with Gorvane</translation>
    </message>
    <message>
        <source>The file association could not be written</source>
        <translation>The file association could not be written</translation>
    </message>
    <message>
        <source>Win found</source>
        <translation>Win found</translation>
    </message>
    <message>
        <source>No win found</source>
        <translation>No win found</translation>
    </message>
    <message>
        <source>%1: %2 positions proved won for Black, %3 lost</source>
        <translation>%1: %2 positions proved won for Black, %3 lost</translation>
    </message>
    <message>
        <source>%1: %2 positions proved won for White, %3 lost</source>
        <translation>%1: %2 positions proved won for White, %3 lost</translation>
    </message>
    <message>
        <source>%1

Read it as a library anyway?</source>
        <translation>%1

Read it as a library anyway?</translation>
    </message>
    <message>
        <source>; %1 nodes deleted</source>
        <translation>; %1 nodes deleted</translation>
    </message>
    <message>
        <source>Positions %1, wins %2, losses %3</source>
        <translation>Positions %1, wins %2, losses %3</translation>
    </message>
    <message>
        <source> BS=%1<byte value="xd"/>
 WS=%2<byte value="xd"/>
 Diff=%3</source>
        <translation> BS=%1<byte value="xd"/>
 WS=%2<byte value="xd"/>
 Diff=%3</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>%1 size is %2<byte value="xd"/>
</source>
        <translation>%1 size is %2<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>Home page: %1</translation>
    </message>
    <message>
        <source>No web browser could be started. The home page is at
%1
(select the address to copy it).</source>
        <translation>No web browser could be started. The home page is at
%1
(select the address to copy it).</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>The settings were not saved: %1</translation>
    </message>
    <message>
        <source>The run stopped: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 position proved won for Black, %3 lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2 position proved won for White, %3 lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 node deleted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gorvane::app::OrcColourDialog</name>
    <message>
        <source>Gorvane-ORC</source>
        <translation>Gorvane-ORC</translation>
    </message>
    <message>
        <source>The system plays:</source>
        <translation>The system plays:</translation>
    </message>
    <message>
        <source>黑</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
</context>
<context>
    <name>gorvane::app::RenaCodeDialog</name>
    <message>
        <source>Gorvane-Get Forum Rena Code</source>
        <translation>Gorvane-Get Forum Rena Code</translation>
    </message>
    <message>
        <source>选择背景颜色</source>
        <translation>Choose background colour</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>显示序号</source>
        <translation>Show move numbers</translation>
    </message>
    <message>
        <source>新的位置</source>
        <translation>New position</translation>
    </message>
    <message>
        <source>编辑</source>
        <translation>Edit</translation>
    </message>
</context>
<context>
    <name>gorvane::app::ReplaceBoardTextDialog</name>
    <message>
        <source>Gorvane-Replace Board Text</source>
        <translation>Gorvane-Replace Board Text</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
</context>
<context>
    <name>gorvane::app::SettingsDialog</name>
    <message>
        <source>VCF 深度(0-9)</source>
        <translation>VCF depth (0-9)</translation>
    </message>
    <message>
        <source>连续两攻击着法距离(4-8)</source>
        <translation>Distance between successive attacks (4-8)</translation>
    </message>
    <message>
        <source>防守与攻击着法距离(4-8) </source>
        <translation>Distance from defence to attack (4-8)</translation>
    </message>
    <message>
        <source>VC2 深度(0-3)</source>
        <translation>VC2 depth (0-3)</translation>
    </message>
    <message>
        <source>全面搜索深度(0-3)</source>
        <translation>Full-width search depth (0-3)</translation>
    </message>
    <message>
        <source>攻击点个数(5-30)</source>
        <translation>Attacking moves tried (5-30)</translation>
    </message>
    <message>
        <source>最高级别(8-9)</source>
        <translation>Highest level (8-9)</translation>
    </message>
    <message>
        <source>VC2 防守半经(2-3)</source>
        <translation>VC2 defence radius (2-3)</translation>
    </message>
    <message>
        <source>进攻方防守VCF个数(3-10)</source>
        <translation>Attacker&apos;s VCF defences tried (3-10)</translation>
    </message>
    <message>
        <source>进攻方防守VCT个数(5-20)</source>
        <translation>Attacker&apos;s VCT defences tried (5-20)</translation>
    </message>
    <message>
        <source>搜杀时间(1-3600秒)</source>
        <translation>Solving time (1-3600 s)</translation>
    </message>
    <message>
        <source>考虑少数进攻着法</source>
        <translation>Consider fewer attacking moves</translation>
    </message>
    <message>
        <source>考虑少数防守着法</source>
        <translation>Consider fewer defending moves</translation>
    </message>
    <message>
        <source>搜索前清空哈西表</source>
        <translation>Clear hash tables before searching</translation>
    </message>
    <message>
        <source>检查上一层的VCF</source>
        <translation>Check the VCF of the level above</translation>
    </message>
    <message>
        <source>生成LIB文件</source>
        <translation>Build the result into the library</translation>
    </message>
    <message>
        <source>容错搜索</source>
        <translation>Error-tolerant search</translation>
    </message>
    <message>
        <source>序列剪枝法</source>
        <translation>Series pruning</translation>
    </message>
    <message>
        <source>最好着法剪枝法</source>
        <translation>Best-move pruning</translation>
    </message>
    <message>
        <source>防守着法排序</source>
        <translation>Sort defending moves</translation>
    </message>
    <message>
        <source>显示搜索状态</source>
        <translation>Show search status</translation>
    </message>
    <message>
        <source>此项无效</source>
        <translation>This option has no effect</translation>
    </message>
    <message>
        <source>每个局面搜索时间(秒计)</source>
        <translation>Search time per position (s)</translation>
    </message>
    <message>
        <source>自动解题深度</source>
        <translation>Auto-solve depth</translation>
    </message>
    <message>
        <source>自动解题循环次数</source>
        <translation>Auto-solve rounds</translation>
    </message>
    <message>
        <source>盘面刷新时间(秒计)</source>
        <translation>Board refresh interval (s)</translation>
    </message>
    <message>
        <source>自动存盘时间(分钟计)</source>
        <translation>Autosave interval (min)</translation>
    </message>
    <message>
        <source>合并同型最大深度</source>
        <translation>Merge transpositions up to depth</translation>
    </message>
    <message>
        <source>合并同型开始深度</source>
        <translation>Merge transpositions from depth</translation>
    </message>
    <message>
        <source>添加赢的分枝</source>
        <translation>Add winning branches</translation>
    </message>
    <message>
        <source>删除没有赢的分枝</source>
        <translation>Delete branches without a win</translation>
    </message>
    <message>
        <source>搜索已有结果的分枝</source>
        <translation>Search branches with known results</translation>
    </message>
    <message>
        <source>冲四自动防守</source>
        <translation>Defend fours automatically</translation>
    </message>
    <message>
        <source>使用同型标记</source>
        <translation>Use results of transpositions</translation>
    </message>
    <message>
        <source>自动更新盘面标记</source>
        <translation>Update board texts automatically</translation>
    </message>
    <message>
        <source>自动删除不是防守的着法</source>
        <translation>Remove non-defending moves automatically</translation>
    </message>
    <message>
        <source>自动删除非法着法</source>
        <translation>Remove illegal moves automatically</translation>
    </message>
    <message>
        <source>Min Number of Moves in LibFiles to Use</source>
        <translation>Min Number of Moves in LibFiles to Use</translation>
    </message>
    <message>
        <source>Seconds to Find VC2</source>
        <translation>Seconds to Find VC2</translation>
    </message>
    <message>
        <source>Seconds Compute Opposite VC2</source>
        <translation>Seconds Compute Opposite VC2</translation>
    </message>
    <message>
        <source>Seconds Compute Opposite VC2 After Made move</source>
        <translation>Seconds Compute Opposite VC2 After Made move</translation>
    </message>
    <message>
        <source>Seconds Total Time</source>
        <translation>Seconds Total Time</translation>
    </message>
    <message>
        <source>3rd Move Swap Color</source>
        <translation>3rd Move Swap Color</translation>
    </message>
    <message>
        <source>5th Move Make Two Moves</source>
        <translation>5th Move Make Two Moves</translation>
    </message>
    <message>
        <source>QQ Table Right (Left) Side</source>
        <translation>QQ Table Right (Left) Side</translation>
    </message>
    <message>
        <source>Using Openning Book</source>
        <translation>Using Openning Book</translation>
    </message>
    <message>
        <source>Full Rectangle Defend</source>
        <translation>Full Rectangle Defend</translation>
    </message>
    <message>
        <source>Partial Polygon Defend</source>
        <translation>Partial Polygon Defend</translation>
    </message>
    <message>
        <source>Selective Method Defend</source>
        <translation>Selective Method Defend</translation>
    </message>
    <message>
        <source>Neighbor Method Defend</source>
        <translation>Neighbor Method Defend</translation>
    </message>
    <message>
        <source>Selective Method Attack</source>
        <translation>Selective Method Attack</translation>
    </message>
    <message>
        <source>Neighbor Method Attack</source>
        <translation>Neighbor Method Attack</translation>
    </message>
    <message>
        <source>Gorvane-Settings</source>
        <translation>Gorvane-Settings</translation>
    </message>
    <message>
        <source>VCT</source>
        <translation>VCT</translation>
    </message>
    <message>
        <source>使用内存大小</source>
        <translation>Memory size</translation>
    </message>
    <message>
        <source>VC2 Defend</source>
        <translation>VC2 Defend</translation>
    </message>
    <message>
        <source>VC2 Attack</source>
        <translation>VC2 Attack</translation>
    </message>
    <message>
        <source>AutoLib</source>
        <translation>AutoLib</translation>
    </message>
    <message>
        <source>BestMove</source>
        <translation>BestMove</translation>
    </message>
</context>
<context>
    <name>gorvane::app::TestDialog</name>
    <message>
        <source>极慢(推荐使用)</source>
        <translation>Slowest (recommended)</translation>
    </message>
    <message>
        <source>很慢</source>
        <translation>Very slow</translation>
    </message>
    <message>
        <source>较慢</source>
        <translation>Slower</translation>
    </message>
    <message>
        <source>稍慢</source>
        <translation>Slightly slow</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>稍快</source>
        <translation>Slightly fast</translation>
    </message>
    <message>
        <source>较快</source>
        <translation>Faster</translation>
    </message>
    <message>
        <source>最快(不推荐使用)</source>
        <translation>Fastest (not recommended)</translation>
    </message>
    <message>
        <source>Gorvane-Test </source>
        <translation>Gorvane-Test </translation>
    </message>
</context>
<context>
    <name>gorvane::app::TextEditDialog</name>
    <message>
        <source>Gorvane - Text Edit</source>
        <translation>Gorvane - Text Edit</translation>
    </message>
</context>
<context>
    <name>gorvane::app::VcfSettingsDialog</name>
    <message>
        <source>Gorvane-VCF Solver Settings</source>
        <translation>Gorvane-VCF Solver Settings</translation>
    </message>
    <message>
        <source>Maximum Search Depth</source>
        <translation>Maximum Search Depth</translation>
    </message>
    <message>
        <source>Hash Table size(K)</source>
        <translation>Hash Table size(K)</translation>
    </message>
    <message>
        <source>Minimum Attack Number Pruning</source>
        <translation>Minimum Attack Number Pruning</translation>
    </message>
    <message>
        <source>Max Distance of Continuous Two Attack Moves</source>
        <translation>Max Distance of Continuous Two Attack Moves</translation>
    </message>
    <message>
        <source>VCF Serial Attack Prune Method</source>
        <translation>VCF Serial Attack Prune Method</translation>
    </message>
</context>
<context>
    <name>gorvane::app::ViewFoulDialog</name>
    <message>
        <source>禁</source>
        <translation>Forbidden</translation>
    </message>
    <message>
        <source>五</source>
        <translation>Five</translation>
    </message>
    <message>
        <source>四</source>
        <translation>Four</translation>
    </message>
    <message>
        <source>眠四</source>
        <translation>Closed four</translation>
    </message>
    <message>
        <source>三</source>
        <translation>Three</translation>
    </message>
    <message>
        <source>眠三</source>
        <translation>Closed three</translation>
    </message>
    <message>
        <source>二</source>
        <translation>Two</translation>
    </message>
    <message>
        <source>Gorvane-View Foul</source>
        <translation>Gorvane-View Foul</translation>
    </message>
    <message>
        <source>黑</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
</context>
<context>
    <name>gorvane::app::ViewSettingDialog</name>
    <message>
        <source>Board ToolTip</source>
        <translation>Board ToolTip</translation>
    </message>
    <message>
        <source>Board Coordinats</source>
        <translation>Board Coordinats</translation>
    </message>
    <message>
        <source>Board Lines</source>
        <translation>Board Lines</translation>
    </message>
    <message>
        <source>Board Stones</source>
        <translation>Board Stones</translation>
    </message>
    <message>
        <source>Board Edges</source>
        <translation>Board Edges</translation>
    </message>
    <message>
        <source>Board Hearts</source>
        <translation>Board Hearts</translation>
    </message>
    <message>
        <source>Board Stone Num</source>
        <translation>Board Stone Num</translation>
    </message>
    <message>
        <source>Using Context Menu</source>
        <translation>Using Context Menu</translation>
    </message>
    <message>
        <source>Board Move Value</source>
        <translation>Board Move Value</translation>
    </message>
    <message>
        <source>Gorvane-View Setting</source>
        <translation>Gorvane-View Setting</translation>
    </message>
    <message>
        <source>Max Num of Board Moves</source>
        <translation>Max Num of Board Moves</translation>
    </message>
</context>
</TS>
