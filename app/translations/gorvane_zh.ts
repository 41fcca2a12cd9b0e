<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>ContextMenu</name>
    <message>
        <source>BM</source>
        <translation>最好走法</translation>
    </message>
    <message>
        <source>NextBest</source>
        <translation>次好走法</translation>
    </message>
    <message>
        <source>Solve </source>
        <translation>解题</translation>
    </message>
    <message>
        <source>StopAll</source>
        <translation>停止全部计算</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上个分枝</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一手</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>下一手</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下一分枝</translation>
    </message>
    <message>
        <source>Current Branch</source>
        <translation>当前分枝</translation>
    </message>
    <message>
        <source>Slim</source>
        <translation>合并同型</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全谱</translation>
    </message>
    <message>
        <source>AttackMove</source>
        <translation>进攻着法</translation>
    </message>
    <message>
        <source>DefendMove</source>
        <translation>防守着法</translation>
    </message>
    <message>
        <source>SolveAttack</source>
        <translation>解决必胜</translation>
    </message>
    <message>
        <source>SolveDefend</source>
        <translation>解决必败</translation>
    </message>
    <message>
        <source>ScanAttack</source>
        <translation>扫描防守本局面</translation>
    </message>
    <message>
        <source>ScanDefend</source>
        <translation>扫描防守所有分枝</translation>
    </message>
    <message>
        <source>ScanSolveAttack</source>
        <translation>解决并扫描必胜</translation>
    </message>
    <message>
        <source>ScanSolveDefend</source>
        <translation>解决并扫描必败</translation>
    </message>
    <message>
        <source>FinaleCheckAttack</source>
        <translation>终结校验必胜谱</translation>
    </message>
    <message>
        <source>FinaleCheckDefend</source>
        <translation>终结校验必败谱</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>修理校验谱</translation>
    </message>
    <message>
        <source>Remove SpMove </source>
        <translation>删除特殊着法</translation>
    </message>
    <message>
        <source>Rena Applet</source>
        <translation>Rena Applet代码</translation>
    </message>
    <message>
        <source>Renlib Applet</source>
        <translation>Renlib Applet代码</translation>
    </message>
    <message>
        <source>2002Code</source>
        <translation>RENJU2002代码</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>拷贝</translation>
    </message>
    <message>
        <source>Input2002Code</source>
        <translation>输入RENJU2002代码</translation>
    </message>
    <message>
        <source>InputRenaCode</source>
        <translation>输入Rena代码</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>cannot read the link %1: %2</source>
        <translation>无法读取链接 %1：%2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>cannot save to %1: %2</source>
        <translation>无法保存到 %1：%2</translation>
    </message>
    <message>
        <source>cannot save as %1: %2</source>
        <translation>无法另存为 %1：%2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>无法把 %1 写入磁盘：%2</translation>
    </message>
    <message>
        <source>cannot flush the folder %1: %2</source>
        <translation>无法把文件夹 %1 写入磁盘：%2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>无法替换 %1：%2</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation>无法设置 %1 的权限：%2</translation>
    </message>
    <message>
        <source>cannot create a temporary file in %1: %2</source>
        <translation>无法在 %1 中创建临时文件：%2</translation>
    </message>
    <message>
        <source>cannot create directory %1: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>cannot list %1: %2</source>
        <translation>无法列出 %1 的内容：%2</translation>
    </message>
    <message>
        <source>%1 is too large (over 128 MiB)</source>
        <translation>%1 太大（超过 128 MiB）</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>%1: not a RenLib library (%2)</source>
        <translation>%1：不是 RenLib 棋谱（%2）</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>文件是空的</translation>
    </message>
    <message>
        <source>only %1 bytes</source>
        <translation>只有 %1 字节</translation>
    </message>
    <message>
        <source>it does not start with the RenLib header</source>
        <translation>文件开头没有 RenLib 文件头</translation>
    </message>
    <message>
        <source>not a .lib, .pos, .orc, .zjr, .sgf or .txt file</source>
        <translation>不是 .lib、.pos、.orc、.zjr、.sgf 或 .txt 文件</translation>
    </message>
    <message>
        <source>cannot make the backup of %1: %2</source>
        <translation>无法备份 %1：%2</translation>
    </message>
    <message>
        <source>too many unsaved copies of %1 in %2</source>
        <translation>%2 中 %1 的未保存副本太多</translation>
    </message>
    <message>
        <source>the library has no file name yet</source>
        <translation>棋谱还没有文件名</translation>
    </message>
    <message>
        <source>the library is empty</source>
        <translation>棋谱是空的</translation>
    </message>
    <message>
        <source>the name must end in .lib or .pos</source>
        <translation>文件名必须以 .lib 或 .pos 结尾</translation>
    </message>
    <message>
        <source>the name must end in .lib</source>
        <translation>文件名必须以 .lib 结尾</translation>
    </message>
    <message>
        <source>nothing was found</source>
        <translation>没有找到任何局面</translation>
    </message>
    <message>
        <source>%1 is being changed by another Gorvane: pid %2</source>
        <translation>%1 正被另一个 Gorvane 修改：进程号 %2</translation>
    </message>
    <message>
        <source>cannot make a file beside %1: %2</source>
        <translation>无法在 %1 旁边创建文件：%2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>无法锁定 %1：%2</translation>
    </message>
    <message>
        <source>it keeps being replaced</source>
        <translation>它不断被替换</translation>
    </message>
    <message>
        <source>a library file must start with the centre move h8</source>
        <translation>棋谱文件必须从天元 h8 开始</translation>
    </message>
    <message>
        <source>unknown code page &quot;%1&quot; (try GB18030, WINDOWS-1252 or UTF-8)</source>
        <translation>未知的代码页“%1”（可试 GB18030、WINDOWS-1252 或 UTF-8）</translation>
    </message>
    <message>
        <source>code page &quot;%1&quot; does not keep ASCII as it is, as library files need</source>
        <translation>代码页“%1”不能原样保留 ASCII 字符，而棋谱文件需要这样</translation>
    </message>
    <message>
        <source>some comments cannot be written in %1 and keep their %2 bytes</source>
        <translation>有些注释无法用 %1 写出，保留了原来的 %2 字节</translation>
    </message>
    <message>
        <source>some board texts cannot be written in %1 and keep their %2 bytes</source>
        <translation>有些盘面标记无法用 %1 写出，保留了原来的 %2 字节</translation>
    </message>
    <message>
        <source>lines deeper than 255 moves were cut</source>
        <translation>超过 255 手的分枝被截断</translation>
    </message>
    <message>
        <source>the file ends inside the node stream</source>
        <translation>文件在节点数据中间结束</translation>
    </message>
    <message>
        <source>further problems are not listed</source>
        <translation>其余问题不再列出</translation>
    </message>
    <message>
        <source>a pass or a move off the board ends its line</source>
        <translation>空着或棋盘外的着法结束了它所在的分枝</translation>
    </message>
    <message>
        <source>the code ends inside its tree</source>
        <translation>代码在树的中间结束</translation>
    </message>
    <message>
        <source>no tree code found: it starts with 78, the centre move</source>
        <translation>没有找到树代码：它以天元 78 开头</translation>
    </message>
    <message>
        <source>chat beyond 1024 bytes of a comment was dropped</source>
        <translation>注释里超过 1024 字节的聊天内容被丢弃</translation>
    </message>
    <message>
        <source>the comment of %1 was longer than 255 bytes: its end is not kept and will not be saved</source>
        <translation>%1 的注释超过 255 字节：超出的部分没有保留，也不会保存</translation>
    </message>
    <message>
        <source>a line of 10,240 bytes or more was skipped</source>
        <translation>跳过了一行 10240 字节或更长的内容</translation>
    </message>
    <message>
        <source>Error: a line of 10,240 bytes or more was skipped</source>
        <translation>错误：跳过了一行 10240 字节或更长的内容</translation>
    </message>
    <message>
        <source>unknow command: %1</source>
        <translation>无法识别的命令：%1</translation>
    </message>
    <message>
        <source>unknow e2: %1</source>
        <translation>无法识别的着法：%1</translation>
    </message>
    <message>
        <source>unknow error1: %1</source>
        <translation>无法识别的内容（一）：%1</translation>
    </message>
    <message>
        <source>unknow error2: %1</source>
        <translation>无法识别的内容（二）：%1</translation>
    </message>
    <message>
        <source>the position file is empty</source>
        <translation>局面文件是空的</translation>
    </message>
    <message>
        <source>the position file claims %1 moves; a board holds at most 225</source>
        <translation>局面文件声称有 %1 手；棋盘最多只有 225 手</translation>
    </message>
    <message>
        <source>the position file holds %1 of its %2 moves</source>
        <translation>局面文件只有其 %2 手中的 %1 手</translation>
    </message>
    <message>
        <source>move %1 is not a free board square; the game stops before it</source>
        <translation>第 %1 手不在棋盘的空点上；棋局在它之前结束</translation>
    </message>
    <message>
        <source>move %1 repeats a square; a position file cannot hold it</source>
        <translation>第 %1 手下在已有棋子的点上；局面文件无法保存它</translation>
    </message>
    <message>
        <source>move %1 is not on the board; a position file cannot hold it</source>
        <translation>第 %1 手不在棋盘上；局面文件无法保存它</translation>
    </message>
    <message>
        <source>The file is too big</source>
        <translation>文件太大</translation>
    </message>
    <message>
        <source>the code is longer than %1 characters</source>
        <translation>代码超过 %1 个字符</translation>
    </message>
    <message>
        <source>the code holds no move</source>
        <translation>代码里没有着法</translation>
    </message>
    <message>
        <source>the code was read up to character %1; what follows is not a move on a free square</source>
        <translation>代码读到第 %1 个字符；后面的内容不是空点上的着法</translation>
    </message>
    <message>
        <source>the game is longer than a library line can be</source>
        <translation>棋局比棋谱的一条分枝所能容纳的还长</translation>
    </message>
    <message>
        <source>not a move on the board: &apos;%1&apos;</source>
        <translation>不是棋盘上的着法：“%1”</translation>
    </message>
    <message>
        <source>square played twice: %1</source>
        <translation>同一点下了两次：%1</translation>
    </message>
    <message>
        <source>%1 wants a whole number from %2 to %3, not %4</source>
        <translation>%1 需要 %2 到 %3 之间的整数，而不是 %4</translation>
    </message>
    <message>
        <source>%1 wants a text of at most %2 bytes</source>
        <translation>%1 需要最多 %2 字节的文字</translation>
    </message>
    <message>
        <source>%1 wants one character (one byte) or none</source>
        <translation>%1 需要一个字符（一个字节）或空</translation>
    </message>
    <message>
        <source>%1: %2 %3 is out of its range %4 to %5; %6 is used</source>
        <translation>%1：%2 的值 %3 超出范围 %4 到 %5；改用 %6</translation>
    </message>
    <message>
        <source>%1 is over 1 MiB: only the values in its first 1 MiB were read</source>
        <translation>%1 超过 1 MiB：只读取了前 1 MiB 中的设置</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 是空的</translation>
    </message>
    <message>
        <source>%1 holds no settings: not a settings file, or in an unknown encoding</source>
        <translation>%1 中没有设置：不是设置文件，或编码未知</translation>
    </message>
    <message>
        <source>%1: %2 malformed or out-of-range value line(s) skipped</source>
        <translation>%1：跳过了 %2 行格式错误或超出范围的设置</translation>
    </message>
    <message>
        <source>%1: %2 unpaired UTF-16 surrogate(s) read as U+FFFD</source>
        <translation>%1：%2 个不成对的 UTF-16 代理字符读作 U+FFFD</translation>
    </message>
    <message>
        <source>no setting is named %1</source>
        <translation>没有名为 %1 的设置</translation>
    </message>
    <message>
        <source>CodePage: %1; GB18030 is used</source>
        <translation>CodePage：%1；改用 GB18030</translation>
    </message>
    <message>
        <source>Language: &quot;%1&quot; is neither zh nor en (nor empty, for the system&apos;s language); the system&apos;s language is used</source>
        <translation>Language：“%1”既不是 zh 也不是 en（也不是表示系统语言的空值）；使用系统语言</translation>
    </message>
    <message>
        <source>Language: the Chinese translation is missing from this build; some texts stay in English</source>
        <translation>Language：此版本缺少中文翻译；部分文字仍为英文</translation>
    </message>
    <message>
        <source>Language: the English translation is missing from this build; the menus stay in Chinese</source>
        <translation>Language：此版本缺少英文翻译；菜单仍为中文</translation>
    </message>
    <message>
        <source>the solver&apos;s hash tables could not be allocated</source>
        <translation>无法为求解器分配哈希表</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>START</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>SWAP COLOR</source>
        <translation>交换颜色</translation>
    </message>
    <message>
        <source>No X display: the game-client commands need an X11 session (Xorg or Xwayland) with the XTest extension.</source>
        <translation>没有 X 显示：游戏客户端命令需要带 XTest 扩展的 X11 会话（Xorg 或 Xwayland）。</translation>
    </message>
    <message>
        <source>cannot open the X display (DISPLAY is unset or the display is unreachable)</source>
        <translation>无法打开 X 显示（DISPLAY 未设置，或无法连接显示）</translation>
    </message>
    <message>
        <source>the X display has no XTest extension, which input synthesis needs</source>
        <translation>X 显示没有 XTest 扩展，无法模拟输入</translation>
    </message>
    <message>
        <source>the workbench runs without a display</source>
        <translation>程序在没有显示的环境中运行</translation>
    </message>
    <message>
        <source>the board does not read as empty: check the client&apos;s colours</source>
        <translation>读到的棋盘不是空的：请检查客户端的颜色</translation>
    </message>
    <message>
        <source>the opponent swapped: playing White</source>
        <translation>对手交换了：执白</translation>
    </message>
    <message>
        <source>new game: playing Black</source>
        <translation>新的一局：执黑</translation>
    </message>
    <message>
        <source>new game: playing White</source>
        <translation>新的一局：执白</translation>
    </message>
    <message>
        <source>seat taken (right side)</source>
        <translation>已坐下（右侧）</translation>
    </message>
    <message>
        <source>seat taken (left side)</source>
        <translation>已坐下（左侧）</translation>
    </message>
    <message>
        <source>START pressed</source>
        <translation>已按下“开始”</translation>
    </message>
    <message>
        <source>opening move %1 refused by the library</source>
        <translation>棋谱拒绝了开局着法 %1</translation>
    </message>
    <message>
        <source>the board changed while it was read: waiting</source>
        <translation>读取时棋盘发生了变化：等待中</translation>
    </message>
    <message>
        <source>the board could not be read: covered, changing or gone</source>
        <translation>无法读取棋盘：被遮挡、正在变化或已消失</translation>
    </message>
    <message>
        <source>the board could not be read (covered, changing or gone)</source>
        <translation>无法读取棋盘（被遮挡、正在变化或已消失）</translation>
    </message>
    <message>
        <source>the board (%1 black, %2 white) and the line (%3 moves) disagree</source>
        <translation>棋盘（黑 %1 子，白 %2 子）与当前分枝（%3 手）不一致</translation>
    </message>
    <message>
        <source>the board reads as a new game in the middle of one: waiting to be sure</source>
        <translation>对局中途读到了新棋局：等待确认</translation>
    </message>
    <message>
        <source>a new game</source>
        <translation>新的一局</translation>
    </message>
    <message>
        <source>the reply %1 is not on the board: clicked again</source>
        <translation>应着 %1 不在棋盘上：再次点击</translation>
    </message>
    <message>
        <source>no move for %1 s: %2</source>
        <translation>%1 秒没有着法：%2</translation>
    </message>
    <message>
        <source>swapped after the third move</source>
        <translation>第三手后交换</translation>
    </message>
    <message>
        <source>two offered fifth moves expected, the board shows %1 and %2</source>
        <translation>应有两个提供的第五手，棋盘上是 %1 和 %2</translation>
    </message>
    <message>
        <source>fifth move %1 kept, %2 removed</source>
        <translation>保留第五手 %1，去掉 %2</translation>
    </message>
    <message>
        <source>no black stone read at the opponent&apos;s move %1</source>
        <translation>对手的着法 %1 处没有读到黑子</translation>
    </message>
    <message>
        <source>no white stone read at the opponent&apos;s move %1</source>
        <translation>对手的着法 %1 处没有读到白子</translation>
    </message>
    <message>
        <source>the board does not hold the current line</source>
        <translation>棋盘与当前分枝不符</translation>
    </message>
    <message>
        <source>the library refused the opponent&apos;s move %1</source>
        <translation>棋谱拒绝了对手的着法 %1</translation>
    </message>
    <message>
        <source>opponent %1</source>
        <translation>对手 %1</translation>
    </message>
    <message>
        <source>the search answered %1, which is not a legal move on the board read: it is not clicked</source>
        <translation>搜索给出 %1，在读到的棋盘上不是合法着法：不点击</translation>
    </message>
    <message>
        <source>no reply found</source>
        <translation>没有找到应着</translation>
    </message>
    <message>
        <source>the board is covered: the reply is clicked when it shows again</source>
        <translation>棋盘被遮挡：重新显示时再点击应着</translation>
    </message>
    <message>
        <source>search reply %1</source>
        <translation>搜索应着 %1</translation>
    </message>
    <message>
        <source>book reply %1</source>
        <translation>棋谱应着 %1</translation>
    </message>
    <message>
        <source>no second fifth move found</source>
        <translation>没有找到第二个第五手</translation>
    </message>
    <message>
        <source>second fifth move %1</source>
        <translation>第二个第五手 %1</translation>
    </message>
    <message>
        <source>game over: %1</source>
        <translation>对局结束：%1</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>没有那个文件或目录</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>权限不够</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>不允许的操作</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>是一个目录</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>不是目录</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>设备上没有空间</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>超出磁盘配额</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>只读文件系统</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>文件名过长</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>符号链接的层数过多</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>打开的文件过多</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>输入/输出错误</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>无效的参数</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>设备或资源忙</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable</source>
        <translation>资源暂时不可用</translation>
    </message>
    <message>
        <source>Invalid cross-device link</source>
        <translation>无效的跨设备链接</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>新建文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合并文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合并文件夹里的文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存分枝为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最好走法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>次好走法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最好走法测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空着</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止当前点的计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止当前父节点计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止全部计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前分枝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合并同型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全谱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前盘面标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部盘面标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前注释</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部注释</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前非法着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部非法着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前没有盘面标记的着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部没有盘面标记的着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前不是防守的着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全谱不是防守的着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前较远距离着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全谱较远距离着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>较深的分枝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>节点少的分枝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前必败分枝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进攻着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动添加着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>防守着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解决必胜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解决必败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扫描防守本局面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扫描防守所有分枝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解决并扫描必胜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解决并扫描必败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>终结校验必胜谱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>终结校验必败谱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左移一格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平移</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右移一格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上移一格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下移一格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修理校验谱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加盘面标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>替换盘面标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>互换两手顺序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>插入着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读写</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>与文件关连</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第一手</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上个分枝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一手</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一手</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一分枝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最后一手</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上下翻转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>45度翻转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左右翻转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>135度翻转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旋转90度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旋转180度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逆转90度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>方向向左</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>方向向右</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>方向向上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>方向向下</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最后搜索节点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跳到下一同型节点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跳回上一同型节点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>普通标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>着法序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注释或盘面标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同型分枝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有盘面标记的局面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其他盘面标记的局面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黑多于两手的局面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白多于两手的局面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前进</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>后退</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分枝保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCF 设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCT 设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盘面标记设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCT 算法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盘面颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCF 背景颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VCF 字体颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盘面标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注释</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>坐标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盘面显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>格线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黑白子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>边线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>五星</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>走法序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注释显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>信息框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>注释框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工具条显示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导航</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平移旋转</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示选项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>窗口最前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查看着法得分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收集防守VCF的着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收集防守VCF的区域</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收集防守VC2的着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收集VCT攻击着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收集4隐藏着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收集3隐藏着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收集白攻击禁手着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收集黑解禁着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>类大小信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除中间谱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出中间谱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>好的冲三</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>好的冲四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>好的着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收集防守VCT着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>收集防守VCT区域</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>防守着法得分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盘面着法得分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rena Applet代码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rena UBB代码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renlib Applet代码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renlib UBB代码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RENJU2002代码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GetNumbers</source>
        <translation>着法序号代码</translation>
    </message>
    <message>
        <source>拷贝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入RENJU2002代码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入Rena代码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InputNumbers</source>
        <translation>输入着法序号</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主页</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>计算</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>游戏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查错</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>论坛</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重做</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start(Q)</source>
        <translation>开始(Q)</translation>
    </message>
    <message>
        <source>Stop(W)</source>
        <translation>停止(W)</translation>
    </message>
    <message>
        <source>Check Moves</source>
        <translation>检查着法</translation>
    </message>
    <message>
        <source>Check Last Move</source>
        <translation>检查最后一手</translation>
    </message>
    <message>
        <source>Check Start(Swap)</source>
        <translation>检查开局(交换)</translation>
    </message>
    <message>
        <source>Compute</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>SitDown</source>
        <translation>坐下</translation>
    </message>
    <message>
        <source>KillOtherWindow</source>
        <translation>关闭其他窗口</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>聊天</translation>
    </message>
    <message>
        <source>Emotion</source>
        <translation>表情</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>动作</translation>
    </message>
    <message>
        <source>Start(O)</source>
        <translation>开始(O)</translation>
    </message>
    <message>
        <source>Stop(P)</source>
        <translation>停止(P)</translation>
    </message>
    <message>
        <source>CheckMoves</source>
        <translation>检查着法</translation>
    </message>
    <message>
        <source>Start(B)</source>
        <translation>开始(B)</translation>
    </message>
    <message>
        <source>Stop(N)</source>
        <translation>停止(N)</translation>
    </message>
    <message>
        <source>ClickNew</source>
        <translation>点击新局</translation>
    </message>
    <message>
        <source>ClickPlay</source>
        <translation>点击开始</translation>
    </message>
    <message>
        <source>ClickCenter</source>
        <translation>点击天元</translation>
    </message>
    <message>
        <source>ClickSwapColor</source>
        <translation>点击交换颜色</translation>
    </message>
    <message>
        <source>SwapDialogOK</source>
        <translation>交换对话框确定</translation>
    </message>
    <message>
        <source>AddInitMoves</source>
        <translation>添加开局着法</translation>
    </message>
    <message>
        <source>SetInitMoves</source>
        <translation>设置开局着法</translation>
    </message>
    <message>
        <source>TakeMove</source>
        <translation>悔棋</translation>
    </message>
</context>
<context>
    <name>Ruling</name>
    <message>
        <source>不是禁手</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已有棋子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是禁手：成五</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>禁手：长连</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>禁手：同一条线上的四四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>禁手：四四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>禁手：三三（%1个真活三）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>可下</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有子</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成五</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长连</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>同一条线上的四四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三三</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>活三</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>冲四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>活四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一线四四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>五连</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>斜线（／）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>竖线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>斜线（＼）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>真活三：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>假活三：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有能成活四的点</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1可成活四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1是禁手（%2）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1会成五</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1成五</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1两处成五，同在一线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>六子或更多连成一线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>，</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>或</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%2（%3）：%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gorvane::app::AboutDialog</name>
    <message>
        <source>Gorvane-About</source>
        <translation>Gorvane-关于</translation>
    </message>
    <message>
        <source>Gorvane, a Renju workbench: a game-record library, a VCF and VCT solver and automatic library building.</source>
        <translation>Gorvane，连珠工作台：棋谱库、VCF 与 VCT 解题器和自动建谱。</translation>
    </message>
    <message>
        <source>Gorvane home page</source>
        <translation>Gorvane 主页</translation>
    </message>
    <message>
        <source>The rules of Renju</source>
        <translation>连珠规则</translation>
    </message>
    <message>
        <source>July 30, 2006</source>
        <translation>2006年7月30日</translation>
    </message>
</context>
<context>
    <name>gorvane::app::AddBoardTextDialog</name>
    <message>
        <source>Gorvane-Add Board Text</source>
        <translation>Gorvane-添加盘面标记</translation>
    </message>
    <message>
        <source>黑盘面标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白盘面标记</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gorvane::app::BoardTextDialog</name>
    <message>
        <source>黑胜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黑输</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黑禁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白胜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白输</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不搜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第一个搜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜完标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正搜标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gorvane-Board Text</source>
        <translation>Gorvane-盘面标记设置</translation>
    </message>
</context>
<context>
    <name>gorvane::app::BoardView</name>
    <message>
        <source>为什么？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gorvane::app::ChangeMovesDialog</name>
    <message>
        <source>Gorvane-Change Moves</source>
        <translation>Gorvane-互换两手顺序</translation>
    </message>
    <message>
        <source>着法序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>与着法序号</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gorvane::app::CommentPanel</name>
    <message>
        <source>注释 %1/%2 字节</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gorvane::app::EditBoardTextDialog</name>
    <message>
        <source>Gorvane-Edit Board Text</source>
        <translation>Gorvane-编辑盘面标记</translation>
    </message>
    <message>
        <source>%1/%2 字节</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gorvane::app::FindMoveDialog</name>
    <message>
        <source>Gorvane-Find Move</source>
        <translation>Gorvane-查找着法序号</translation>
    </message>
    <message>
        <source>输入着法序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序号为空查找所有结束局面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序号为0查找所有非法着法</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gorvane::app::FindTextDialog</name>
    <message>
        <source>Gorvane-Find Comment or Board Text</source>
        <translation>Gorvane-查找注释或盘面标记</translation>
    </message>
    <message>
        <source>注释</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盘面标记</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gorvane::app::InsertMovesDialog</name>
    <message>
        <source>Gorvane-Insert Moves</source>
        <translation>Gorvane-插入着法</translation>
    </message>
    <message>
        <source>列(A-O)</source>
        <translation>列(A-O)</translation>
    </message>
    <message>
        <source>行(1-15)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gorvane::app::LibraryCommands</name>
    <message>
        <source>lib files (*.lib)</source>
        <translation>lib 棋谱 (*.lib)</translation>
    </message>
    <message>
        <source>Choose folder to Readin Files</source>
        <translation>选择要读入文件的文件夹</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Choose folder to Save Files</source>
        <translation>选择保存文件的文件夹</translation>
    </message>
    <message>
        <source>find %1 marks</source>
        <translation>找到 %1 个普通标记</translation>
    </message>
    <message>
        <source>find %1 starts</source>
        <translation>找到 %1 个开始标记</translation>
    </message>
    <message>
        <source>find %1 comments</source>
        <translation>找到 %1 个注释</translation>
    </message>
    <message>
        <source>find %1 same positions</source>
        <translation>找到 %1 个同型局面</translation>
    </message>
    <message>
        <source>find %1 moves</source>
        <translation>找到 %1 个局面</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Nothing is found, so there is nothing to save: run a command of the Find menu first.</source>
        <translation>没有找到任何局面，所以没有可保存的：请先运行“查找”菜单里的命令。</translation>
    </message>
    <message>
        <source>this is  %1/%2 </source>
        <translation>这是第 %1/%2 个</translation>
    </message>
    <message>
        <source>%1 takes more than one byte in the library&apos;s code page; a board text holds single-byte characters.</source>
        <translation>%1 在棋谱的编码里多于一个字节；盘面标记只能是单字节字符。</translation>
    </message>
    <message>
        <source>Not exchanged: a move would meet a sibling with the same move</source>
        <translation>没有互换：换后的着法与同级的着法相同</translation>
    </message>
    <message>
        <source>Not inserted: the point is taken or already follows</source>
        <translation>没有插入：这个点已有棋子或已是后续着法</translation>
    </message>
    <message>
        <source>Not inserted: the lines below would grow too deep</source>
        <translation>没有插入：下面的分枝会太深</translation>
    </message>
    <message>
        <source>%1 transposed copies merged</source>
        <translation>合并了 %1 个同型分枝</translation>
    </message>
    <message>
        <source>Invalid file handle. Error</source>
        <translation>无效的文件句柄。错误</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>完成！</translation>
    </message>
    <message>
        <source>The found positions were not saved: %1</source>
        <translation>找到的局面没有保存：%1</translation>
    </message>
    <message>
        <source>The found branches were not saved: %1</source>
        <translation>找到的分枝没有保存：%1</translation>
    </message>
    <message>
        <source>正在查找…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除 %1 个盘面标记？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除 %1 个注释？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除 %1 个节点？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在删除…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在合并…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gorvane::app::MainWindow</name>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Some settings could not be read; they keep their defaults (see the details).</source>
        <translation>有些设置无法读取，保留默认值（见详细信息）。</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Navigate Branch</source>
        <translation>分枝导航</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Flip &amp; Rotate</source>
        <translation>翻转旋转</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>Solver</source>
        <translation>解题</translation>
    </message>
    <message>
        <source>A comment holds 255 bytes: the end of the text is not kept</source>
        <translation>注释最多 255 字节：超出的部分没有保留</translation>
    </message>
    <message>
        <source>Writable</source>
        <translation>读写</translation>
    </message>
    <message>
        <source>Level:%1</source>
        <translation>层数:%1</translation>
    </message>
    <message>
        <source>Nodes:%1</source>
        <translation>节点:%1</translation>
    </message>
    <message>
        <source>Code page of the library&apos;s comments and board texts</source>
        <translation>棋谱注释和盘面标记的编码</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>BestValue: %1 <byte value="xd"/>
BestLine:</source>
        <translation>最好得分: %1 <byte value="xd"/>
最好路线:</translation>
    </message>
    <message>
        <source><byte value="xd"/>
CurrentValue: %1<byte value="xd"/>
CurrentLine:</source>
        <translation><byte value="xd"/>
当前得分: %1<byte value="xd"/>
当前路线:</translation>
    </message>
    <message>
        <source>Paste or type a RENJU2002 code: per move a column and a row digit in hexadecimal (1-f, row 1 at the top), for example 8897a6 for H8 I9 J10.</source>
        <translation>粘贴或输入RENJU2002代码：每手一个列号和一个行号，都是十六进制数字（1-f，第1行在最上面），例如 8897a6 表示 H8 I9 J10。</translation>
    </message>
    <message>
        <source>Paste a Rena code, the tree code of a Rena applet or UBB code: hexadecimal from the centre move 78 on, for example [rena]780069005a40[/rena] or 780069005a40 for H8 I9 J10.</source>
        <translation>粘贴Rena代码，即Rena Applet或UBB代码里的树代码：从天元 78 开始的十六进制数字，例如 [rena]780069005a40[/rena] 或 780069005a40 表示 H8 I9 J10。</translation>
    </message>
    <message>
        <source>Paste or type move numbers: per move the number row × 16 + column (row 1 at the top), for example 136 121 106 for H8 I9 J10.</source>
        <translation>粘贴或输入着法序号：每手一个数，等于 行 × 16 + 列（第1行在最上面），例如 136 121 106 表示 H8 I9 J10。</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>The code was not read: %1</source>
        <translation>代码没有读入：%1</translation>
    </message>
    <message>
        <source>The code</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>The clipboard holds no RENJU2002 code: %1</source>
        <translation>剪贴板里没有RENJU2002代码：%1</translation>
    </message>
    <message>
        <source>The clipboard&apos;s code</source>
        <translation>剪贴板里的代码</translation>
    </message>
    <message>
        <source>Gorvane-Generate Rena Code</source>
        <translation>Gorvane-生成Rena代码</translation>
    </message>
    <message>
        <source>The code has copied to the Clipboard!</source>
        <translation>代码已复制到剪贴板！</translation>
    </message>
    <message>
        <source>Renju files (*.lib *.pos *.ren *.orc *.zjr *.sgf *.htm *.html *.txt)</source>
        <translation>连珠棋谱 (*.lib *.pos *.ren *.orc *.zjr *.sgf *.htm *.html *.txt)</translation>
    </message>
    <message>
        <source>lib files (*.lib)</source>
        <translation>lib 棋谱 (*.lib)</translation>
    </message>
    <message>
        <source>pos files (*.pos)</source>
        <translation>pos 棋谱 (*.pos)</translation>
    </message>
    <message>
        <source>%1 was read as follows:</source>
        <translation>%1 读入时有以下情况：</translation>
    </message>
    <message>
        <source>(%1 more in the details)</source>
        <translation>（另有 %1 条，见详细信息）</translation>
    </message>
    <message>
        <source>Code page</source>
        <translation>编码</translation>
    </message>
    <message>
        <source>Read the library&apos;s comments and board texts as:</source>
        <translation>按此编码读取棋谱的注释和盘面标记：</translation>
    </message>
    <message>
        <source>Do you want to save the file?</source>
        <translation>要保存文件吗？</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>The library was not saved: %1</source>
        <translation>棋谱没有保存：%1</translation>
    </message>
    <message>
        <source>Saved in %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Save Branch As</source>
        <translation>保存分枝为</translation>
    </message>
    <message>
        <source>The branch was not saved: %1</source>
        <translation>分枝没有保存：%1</translation>
    </message>
    <message>
        <source>Library files open with Gorvane</source>
        <translation>棋谱文件已关联到 Gorvane</translation>
    </message>
    <message>
        <source>The file association could not be written</source>
        <translation>无法写入文件关联</translation>
    </message>
    <message>
        <source>Win found</source>
        <translation>找到必胜</translation>
    </message>
    <message>
        <source>No win found</source>
        <translation>没有找到必胜</translation>
    </message>
    <message>
        <source>No move</source>
        <translation>没有着法</translation>
    </message>
    <message>
        <source>%1: %2 positions proved won for Black, %3 lost</source>
        <translation>%1：证明黑胜 %2 个局面，黑负 %3 个</translation>
    </message>
    <message>
        <source>%1: %2 positions proved won for White, %3 lost</source>
        <translation>%1：证明白胜 %2 个局面，白负 %3 个</translation>
    </message>
    <message>
        <source>%1

Read it as a library anyway?</source>
        <translation>%1

仍然作为棋谱库读入吗？</translation>
    </message>
    <message>
        <source>; %1 nodes deleted</source>
        <translation>；删除 %1 个节点</translation>
    </message>
    <message>
        <source>Positions %1, wins %2, losses %3</source>
        <translation>局面 %1，胜 %2，负 %3</translation>
    </message>
    <message>
        <source> BS=%1<byte value="xd"/>
 WS=%2<byte value="xd"/>
 Diff=%3</source>
        <translation> 黑分=%1<byte value="xd"/>
 白分=%2<byte value="xd"/>
 差=%3</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 个点</translation>
    </message>
    <message>
        <source>The intermediate records are cleared</source>
        <translation>中间谱已清除</translation>
    </message>
    <message>
        <source>%1 size is %2<byte value="xd"/>
</source>
        <translation>%1 大小为 %2 字节<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The intermediate records were not saved: %1</source>
        <translation>中间谱没有保存：%1</translation>
    </message>
    <message>
        <source>Home page: %1</source>
        <translation>主页：%1</translation>
    </message>
    <message>
        <source>No web browser could be started. The home page is at
%1
(select the address to copy it).</source>
        <translation>无法启动网页浏览器。主页地址是
%1
（选中地址即可复制）。</translation>
    </message>
    <message>
        <source>The settings were not saved: %1</source>
        <translation>设置没有保存：%1</translation>
    </message>
    <message>
        <source>正在生成代码…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run stopped: %1</source>
        <translation>运行中止：%1</translation>
    </message>
    <message>
        <source>%1: %2 position proved won for Black, %3 lost</source>
        <translation>%1：证明黑胜 %2 个局面，黑负 %3 个</translation>
    </message>
    <message>
        <source>%1: %2 position proved won for White, %3 lost</source>
        <translation>%1：证明白胜 %2 个局面，白负 %3 个</translation>
    </message>
    <message>
        <source>; %1 node deleted</source>
        <translation>；删除 %1 个节点</translation>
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
        <translation>本程序执：</translation>
    </message>
    <message>
        <source>黑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gorvane::app::RenaCodeDialog</name>
    <message>
        <source>Gorvane-Get Forum Rena Code</source>
        <translation>Gorvane-获取论坛Rena代码</translation>
    </message>
    <message>
        <source>选择背景颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新的位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gorvane::app::ReplaceBoardTextDialog</name>
    <message>
        <source>Gorvane-Replace Board Text</source>
        <translation>Gorvane-替换盘面标记</translation>
    </message>
    <message>
        <source>查找</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>替换</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gorvane::app::SettingsDialog</name>
    <message>
        <source>VCF 深度(0-9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连续两攻击着法距离(4-8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>防守与攻击着法距离(4-8) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VC2 深度(0-3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全面搜索深度(0-3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>攻击点个数(5-30)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最高级别(8-9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VC2 防守半经(2-3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进攻方防守VCF个数(3-10)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>进攻方防守VCT个数(5-20)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜杀时间(1-3600秒)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考虑少数进攻着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>考虑少数防守着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索前清空哈西表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检查上一层的VCF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>生成LIB文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>容错搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>序列剪枝法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最好着法剪枝法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>防守着法排序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示搜索状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此项无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每个局面搜索时间(秒计)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动解题深度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动解题循环次数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>盘面刷新时间(秒计)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动存盘时间(分钟计)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合并同型最大深度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>合并同型开始深度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加赢的分枝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除没有赢的分枝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索已有结果的分枝</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>冲四自动防守</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用同型标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动更新盘面标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动删除不是防守的着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动删除非法着法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min Number of Moves in LibFiles to Use</source>
        <translation>使用谱库的最少着法数</translation>
    </message>
    <message>
        <source>Seconds to Find VC2</source>
        <translation>寻找VC2的秒数</translation>
    </message>
    <message>
        <source>Seconds Compute Opposite VC2</source>
        <translation>计算对方VC2的秒数</translation>
    </message>
    <message>
        <source>Seconds Compute Opposite VC2 After Made move</source>
        <translation>落子后计算对方VC2的秒数</translation>
    </message>
    <message>
        <source>Seconds Total Time</source>
        <translation>总时间(秒)</translation>
    </message>
    <message>
        <source>3rd Move Swap Color</source>
        <translation>第3手交换</translation>
    </message>
    <message>
        <source>5th Move Make Two Moves</source>
        <translation>第5手打两点</translation>
    </message>
    <message>
        <source>QQ Table Right (Left) Side</source>
        <translation>QQ 桌位在右(左)侧</translation>
    </message>
    <message>
        <source>Using Openning Book</source>
        <translation>使用开局库</translation>
    </message>
    <message>
        <source>Full Rectangle Defend</source>
        <translation>全矩形防守</translation>
    </message>
    <message>
        <source>Partial Polygon Defend</source>
        <translation>部分多边形防守</translation>
    </message>
    <message>
        <source>Selective Method Defend</source>
        <translation>选择法防守</translation>
    </message>
    <message>
        <source>Neighbor Method Defend</source>
        <translation>邻近法防守</translation>
    </message>
    <message>
        <source>Selective Method Attack</source>
        <translation>选择法进攻</translation>
    </message>
    <message>
        <source>Neighbor Method Attack</source>
        <translation>邻近法进攻</translation>
    </message>
    <message>
        <source>Gorvane-Settings</source>
        <translation>Gorvane-设置</translation>
    </message>
    <message>
        <source>VCT</source>
        <translation>VCT</translation>
    </message>
    <message>
        <source>使用内存大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VC2 Defend</source>
        <translation>VC2 防守</translation>
    </message>
    <message>
        <source>VC2 Attack</source>
        <translation>VC2 进攻</translation>
    </message>
    <message>
        <source>AutoLib</source>
        <translation>自动建谱</translation>
    </message>
    <message>
        <source>BestMove</source>
        <translation>最好走法</translation>
    </message>
</context>
<context>
    <name>gorvane::app::TestDialog</name>
    <message>
        <source>极慢(推荐使用)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>很慢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>较慢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>稍慢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正常</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>稍快</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>较快</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最快(不推荐使用)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gorvane-Test </source>
        <translation>Gorvane-测试设置</translation>
    </message>
</context>
<context>
    <name>gorvane::app::TextEditDialog</name>
    <message>
        <source>Gorvane - Text Edit</source>
        <translation>Gorvane - 文本编辑</translation>
    </message>
</context>
<context>
    <name>gorvane::app::VcfSettingsDialog</name>
    <message>
        <source>Gorvane-VCF Solver Settings</source>
        <translation>Gorvane-VCF 设置</translation>
    </message>
    <message>
        <source>Maximum Search Depth</source>
        <translation>最大搜索深度</translation>
    </message>
    <message>
        <source>Hash Table size(K)</source>
        <translation>哈希表大小(K)</translation>
    </message>
    <message>
        <source>Minimum Attack Number Pruning</source>
        <translation>最少进攻数剪枝</translation>
    </message>
    <message>
        <source>Max Distance of Continuous Two Attack Moves</source>
        <translation>连续两攻击着法最大距离</translation>
    </message>
    <message>
        <source>VCF Serial Attack Prune Method</source>
        <translation>VCF 序列进攻剪枝法</translation>
    </message>
</context>
<context>
    <name>gorvane::app::ViewFoulDialog</name>
    <message>
        <source>禁</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>五</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>眠四</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>眠三</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gorvane-View Foul</source>
        <translation>Gorvane-显示着法</translation>
    </message>
    <message>
        <source>黑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>gorvane::app::ViewSettingDialog</name>
    <message>
        <source>Board ToolTip</source>
        <translation>盘面提示</translation>
    </message>
    <message>
        <source>Board Coordinats</source>
        <translation>盘面坐标</translation>
    </message>
    <message>
        <source>Board Lines</source>
        <translation>盘面格线</translation>
    </message>
    <message>
        <source>Board Stones</source>
        <translation>盘面黑白子</translation>
    </message>
    <message>
        <source>Board Edges</source>
        <translation>盘面边线</translation>
    </message>
    <message>
        <source>Board Hearts</source>
        <translation>盘面五星</translation>
    </message>
    <message>
        <source>Board Stone Num</source>
        <translation>盘面走法序号</translation>
    </message>
    <message>
        <source>Using Context Menu</source>
        <translation>使用右键菜单</translation>
    </message>
    <message>
        <source>Board Move Value</source>
        <translation>盘面着法得分</translation>
    </message>
    <message>
        <source>Gorvane-View Setting</source>
        <translation>Gorvane-显示选项</translation>
    </message>
    <message>
        <source>Max Num of Board Moves</source>
        <translation>盘面最多着法数</translation>
    </message>
</context>
</TS>
