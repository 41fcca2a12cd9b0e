/*
 * Maps an English message from the core back to the wording it was made from, translates that
 * wording and puts the filled-in parts back. wordings() compiles each entry of kWordings once into
 * an anchored pattern with one capture per %n marker, and counts its literal characters. core_text
 * tries the patterns, keeps the match with the most literal characters, and runs each captured
 * part through core_text again so that nested wordings are translated too. filled then substitutes
 * the parts into the translation in a single pass, and core_wordings lists the same entries
 * untranslated.
 */
#include "app/core_text.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <vector>

#include "app/text_encoding.h"

namespace gorvane::app {
namespace {

// This must equal the context in every QT_TRANSLATE_NOOP entry of kWordings, or translate finds no
// entry and hands back the English wording.
constexpr const char* kContext = "CoreText";

// Every wording of a message the core may hand the window, as the core
// writes it; a part it fills in is %1, %2 ... in order.
constexpr const char* kWordings[] = {
    // Reading and writing files.
    QT_TRANSLATE_NOOP("CoreText", "cannot read %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "cannot read the link %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "cannot open %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "cannot write %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "cannot save to %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "cannot save as %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "cannot flush %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "cannot flush the folder %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "cannot replace %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "cannot set the permissions of %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "cannot create a temporary file in %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "cannot create directory %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "cannot list %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "%1 is too large (over 128 MiB)"),
    QT_TRANSLATE_NOOP("CoreText", "it is a folder"),
    // A note about one of several files, "a.lib: ...".
    QT_TRANSLATE_NOOP("CoreText", "%1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "not a regular file"),
    // The library file.
    QT_TRANSLATE_NOOP("CoreText", "%1: not a RenLib library (%2)"),
    QT_TRANSLATE_NOOP("CoreText", "the file is empty"),
    QT_TRANSLATE_NOOP("CoreText", "only %1 bytes"),
    QT_TRANSLATE_NOOP("CoreText", "it does not start with the RenLib header"),
    QT_TRANSLATE_NOOP("CoreText", "not a .lib, .pos, .orc, .zjr, .sgf or .txt file"),
    QT_TRANSLATE_NOOP("CoreText", "cannot make the backup of %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "too many unsaved copies of %1 in %2"),
    QT_TRANSLATE_NOOP("CoreText", "the library has no file name yet"),
    QT_TRANSLATE_NOOP("CoreText", "the library is empty"),
    QT_TRANSLATE_NOOP("CoreText", "the name must end in .lib or .pos"),
    QT_TRANSLATE_NOOP("CoreText", "the name must end in .lib"),
    QT_TRANSLATE_NOOP("CoreText", "nothing was found"),
    QT_TRANSLATE_NOOP("CoreText", "%1 is being changed by another Gorvane: pid %2"),
    QT_TRANSLATE_NOOP("CoreText", "cannot make a file beside %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "cannot lock %1: %2"),
    QT_TRANSLATE_NOOP("CoreText", "it keeps being replaced"),
    QT_TRANSLATE_NOOP("CoreText", "a library file must start with the centre move h8"),
    // Code pages.
    QT_TRANSLATE_NOOP("CoreText", "unknown code page \"%1\" (try GB18030, WINDOWS-1252 or UTF-8)"),
    QT_TRANSLATE_NOOP("CoreText", "code page \"%1\" does not keep ASCII as it is, as library files need"),
    QT_TRANSLATE_NOOP("CoreText", "some comments cannot be written in %1 and keep their %2 bytes"),
    QT_TRANSLATE_NOOP("CoreText", "some board texts cannot be written in %1 and keep their %2 bytes"),
    // What a reader could not take in.
    QT_TRANSLATE_NOOP("CoreText", "lines deeper than 255 moves were cut"),
    QT_TRANSLATE_NOOP("CoreText", "the file ends inside the node stream"),
    QT_TRANSLATE_NOOP("CoreText", "further problems are not listed"),
    QT_TRANSLATE_NOOP("CoreText", "a pass or a move off the board ends its line"),
    QT_TRANSLATE_NOOP("CoreText", "the code ends inside its tree"),
    QT_TRANSLATE_NOOP("CoreText", "no tree code found: it starts with 78, the centre move"),
    QT_TRANSLATE_NOOP("CoreText", "chat beyond 1024 bytes of a comment was dropped"),
    QT_TRANSLATE_NOOP("CoreText",
                      "the comment of %1 was longer than 255 bytes: its end is not kept and will not be saved"),
    QT_TRANSLATE_NOOP("CoreText", "a line of 10,240 bytes or more was skipped"),
    QT_TRANSLATE_NOOP("CoreText", "Error: a line of 10,240 bytes or more was skipped"),
    QT_TRANSLATE_NOOP("CoreText", "unknow command: %1"),
    QT_TRANSLATE_NOOP("CoreText", "unknow e2: %1"),
    QT_TRANSLATE_NOOP("CoreText", "unknow error1: %1"),
    QT_TRANSLATE_NOOP("CoreText", "unknow error2: %1"),
    QT_TRANSLATE_NOOP("CoreText", "the position file is empty"),
    QT_TRANSLATE_NOOP("CoreText", "the position file claims %1 moves; a board holds at most 225"),
    QT_TRANSLATE_NOOP("CoreText", "the position file holds %1 of its %2 moves"),
    QT_TRANSLATE_NOOP("CoreText", "move %1 is not a free board square; the game stops before it"),
    QT_TRANSLATE_NOOP("CoreText", "move %1 repeats a square; a position file cannot hold it"),
    QT_TRANSLATE_NOOP("CoreText", "move %1 is not on the board; a position file cannot hold it"),
    // Text codes and moves.
    QT_TRANSLATE_NOOP("CoreText", "The file is too big"),
    QT_TRANSLATE_NOOP("CoreText", "the code is longer than %1 characters"),
    QT_TRANSLATE_NOOP("CoreText", "the code holds no move"),
    QT_TRANSLATE_NOOP("CoreText", "the code was read up to character %1; what follows is not a move on a free square"),
    QT_TRANSLATE_NOOP("CoreText", "the game is longer than a library line can be"),
    QT_TRANSLATE_NOOP("CoreText", "not a move on the board: '%1'"),
    QT_TRANSLATE_NOOP("CoreText", "square played twice: %1"),
    // Settings.
    QT_TRANSLATE_NOOP("CoreText", "%1 wants a whole number from %2 to %3, not %4"),
    QT_TRANSLATE_NOOP("CoreText", "%1 wants a text of at most %2 bytes"),
    QT_TRANSLATE_NOOP("CoreText", "%1 wants one character (one byte) or none"),
    QT_TRANSLATE_NOOP("CoreText", "%1: %2 %3 is out of its range %4 to %5; %6 is used"),
    QT_TRANSLATE_NOOP("CoreText", "%1 is over 1 MiB: only the values in its first 1 MiB were read"),
    QT_TRANSLATE_NOOP("CoreText", "%1 is empty"),
    QT_TRANSLATE_NOOP("CoreText", "%1 holds no settings: not a settings file, or in an unknown encoding"),
    QT_TRANSLATE_NOOP("CoreText", "%1: %2 malformed or out-of-range value line(s) skipped"),
    QT_TRANSLATE_NOOP("CoreText", "%1: %2 unpaired UTF-16 surrogate(s) read as U+FFFD"),
    QT_TRANSLATE_NOOP("CoreText", "no setting is named %1"),
    QT_TRANSLATE_NOOP("CoreText", "CodePage: %1; GB18030 is used"),
    QT_TRANSLATE_NOOP("CoreText", "Language: \"%1\" is neither zh nor en (nor empty, for the system's language); "
                                  "the system's language is used"),
    QT_TRANSLATE_NOOP("CoreText", "Language: the Chinese translation is missing from this build; "
                                  "some texts stay in English"),
    QT_TRANSLATE_NOOP("CoreText", "Language: the English translation is missing from this build; "
                                  "the menus stay in Chinese"),
    // The solver.
    QT_TRANSLATE_NOOP("CoreText", "the solver's hash tables could not be allocated"),
    // The game clients.
    QT_TRANSLATE_NOOP("CoreText", "Info"),
    QT_TRANSLATE_NOOP("CoreText", "info"),
    QT_TRANSLATE_NOOP("CoreText", "START"),
    QT_TRANSLATE_NOOP("CoreText", "SWAP COLOR"),
    QT_TRANSLATE_NOOP("CoreText", "No X display: the game-client commands need an X11 session (Xorg or Xwayland) "
                                  "with the XTest extension."),
    QT_TRANSLATE_NOOP("CoreText", "cannot open the X display (DISPLAY is unset or the display is unreachable)"),
    QT_TRANSLATE_NOOP("CoreText", "the X display has no XTest extension, which input synthesis needs"),
    QT_TRANSLATE_NOOP("CoreText", "the workbench runs without a display"),
    QT_TRANSLATE_NOOP("CoreText", "the board does not read as empty: check the client's colours"),
    QT_TRANSLATE_NOOP("CoreText", "the opponent swapped: playing White"),
    QT_TRANSLATE_NOOP("CoreText", "new game: playing Black"),
    QT_TRANSLATE_NOOP("CoreText", "new game: playing White"),
    QT_TRANSLATE_NOOP("CoreText", "seat taken (right side)"),
    QT_TRANSLATE_NOOP("CoreText", "seat taken (left side)"),
    QT_TRANSLATE_NOOP("CoreText", "START pressed"),
    QT_TRANSLATE_NOOP("CoreText", "opening move %1 refused by the library"),
    QT_TRANSLATE_NOOP("CoreText", "the board changed while it was read: waiting"),
    QT_TRANSLATE_NOOP("CoreText", "the board could not be read: covered, changing or gone"),
    QT_TRANSLATE_NOOP("CoreText", "the board could not be read (covered, changing or gone)"),
    QT_TRANSLATE_NOOP("CoreText", "the board (%1 black, %2 white) and the line (%3 moves) disagree"),
    QT_TRANSLATE_NOOP("CoreText", "the board reads as a new game in the middle of one: waiting to be sure"),
    QT_TRANSLATE_NOOP("CoreText", "a new game"),
    QT_TRANSLATE_NOOP("CoreText", "the reply %1 is not on the board: clicked again"),
    QT_TRANSLATE_NOOP("CoreText", "no move for %1 s: %2"),
    QT_TRANSLATE_NOOP("CoreText", "swapped after the third move"),
    QT_TRANSLATE_NOOP("CoreText", "two offered fifth moves expected, the board shows %1 and %2"),
    QT_TRANSLATE_NOOP("CoreText", "fifth move %1 kept, %2 removed"),
    QT_TRANSLATE_NOOP("CoreText", "no black stone read at the opponent's move %1"),
    QT_TRANSLATE_NOOP("CoreText", "no white stone read at the opponent's move %1"),
    QT_TRANSLATE_NOOP("CoreText", "the board does not hold the current line"),
    QT_TRANSLATE_NOOP("CoreText", "the library refused the opponent's move %1"),
    QT_TRANSLATE_NOOP("CoreText", "opponent %1"),
    QT_TRANSLATE_NOOP("CoreText",
                      "the search answered %1, which is not a legal move on the board read: it is not clicked"),
    QT_TRANSLATE_NOOP("CoreText", "no reply found"),
    QT_TRANSLATE_NOOP("CoreText", "the board is covered: the reply is clicked when it shows again"),
    QT_TRANSLATE_NOOP("CoreText", "search reply %1"),
    QT_TRANSLATE_NOOP("CoreText", "book reply %1"),
    QT_TRANSLATE_NOOP("CoreText", "no second fifth move found"),
    QT_TRANSLATE_NOOP("CoreText", "second fifth move %1"),
    QT_TRANSLATE_NOOP("CoreText", "game over: %1"),
    // The C library's reasons (strerror) that files and folders give.
    QT_TRANSLATE_NOOP("CoreText", "No such file or directory"),
    QT_TRANSLATE_NOOP("CoreText", "Permission denied"),
    QT_TRANSLATE_NOOP("CoreText", "Operation not permitted"),
    QT_TRANSLATE_NOOP("CoreText", "Is a directory"),
    QT_TRANSLATE_NOOP("CoreText", "Not a directory"),
    QT_TRANSLATE_NOOP("CoreText", "No space left on device"),
    QT_TRANSLATE_NOOP("CoreText", "Disk quota exceeded"),
    QT_TRANSLATE_NOOP("CoreText", "Read-only file system"),
    QT_TRANSLATE_NOOP("CoreText", "File exists"),
    QT_TRANSLATE_NOOP("CoreText", "File name too long"),
    QT_TRANSLATE_NOOP("CoreText", "Too many levels of symbolic links"),
    QT_TRANSLATE_NOOP("CoreText", "Too many open files"),
    QT_TRANSLATE_NOOP("CoreText", "Input/output error"),
    QT_TRANSLATE_NOOP("CoreText", "Invalid argument"),
    QT_TRANSLATE_NOOP("CoreText", "Device or resource busy"),
    QT_TRANSLATE_NOOP("CoreText", "Resource temporarily unavailable"),
    QT_TRANSLATE_NOOP("CoreText", "Invalid cross-device link"),
};

// A compiled form of one kWordings entry, kept in the same order as that array.
struct Wording {
  // The English wording, used unchanged as the key for QCoreApplication::translate.
  const char* text;
  QRegularExpression pattern;  // the whole message, each part captured
  qsizetype fixed;             // characters outside the parts
};

// The list is built by the first call and reused after it. Initialising a function-local static is
// thread-safe in C++11.
const std::vector<Wording>& wordings() {
  static const std::vector<Wording> all = [] {
    // A marker is % followed by a single digit from 1 to 9, so %10 would be read as %1 followed by
    // a literal 0.
    static const QRegularExpression part("%[1-9]");
    std::vector<Wording> list;
    for (const char* text : kWordings) {
      const QString wording = QString::fromUtf8(text);
      // Anchoring at both ends makes a wording match only the whole message, never a piece of it.
      QString pattern = "^";
      qsizetype from = 0, fixed = 0;
      for (auto it = part.globalMatch(wording); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The literal text up to the marker is escaped so that characters such as ( or . match
        // themselves. Each marker becomes a lazy group, so a part needs at least one character and
        // an earlier part takes as little as it can.
        pattern += QRegularExpression::escape(wording.mid(from, m.capturedStart() - from)) + "(.+?)";
        // For "cannot read %1: %2" this adds 12 for "cannot read " and, after the loop, 2 for ":
        // ", so fixed is 14.
        fixed += m.capturedStart() - from;
        from = m.capturedEnd();
      }
      // This adds the literal tail after the last marker, or the whole wording when it has no
      // marker at all.
      pattern += QRegularExpression::escape(wording.mid(from)) + "$";
      fixed += wording.size() - from;
      // With DotMatchesEverythingOption a part may also span line breaks.
      list.push_back({text, QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption), fixed});
    }
    return list;
  }();
  return all;
}

// text with %1, %2 ... replaced by parts in one pass, so that a part that
// holds "%1" itself stays as it is.
QString filled(const QString& text, const QStringList& parts) {
  // The whole of text is scanned once and each part is appended as it stands, so a part is never
  // scanned again for markers.
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // n is the value of the next character as a digit. It is -1 at the last character or when the
    // next character is not a digit.
    const int n = i + 1 < text.size() ? text[i + 1].digitValue() : -1;
    // A % whose digit is 0 or larger than the number of parts is copied unchanged. With parts
    // {"a.lib", "x"}, "%1: %2" becomes "a.lib: x" and "%3" stays "%3".
    if (text[i] == '%' && n >= 1 && n <= parts.size()) {
      out += parts[n - 1];
      // This skips the digit that was just consumed together with the %.
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

QString core_text(std::string_view message) {
  // The message is first turned into a QString by text_of, and the patterns are matched against
  // that text.
  const QString text = text_of(message);
  // The wording that leaves the least to its parts: "the library is empty"
  // before "%1 is empty".
  const Wording* best = nullptr;
  QRegularExpressionMatch best_match;
  for (const Wording& w : wordings()) {
    // A wording is only tried when it has more literal characters than the best match so far. On a
    // tie the earlier entry is kept, and patterns that could not win are never run. Both "the
    // library is empty" (fixed 20) and "%1 is empty" (fixed 9) match the message "the library is
    // empty", and the first one wins.
    if (best && w.fixed <= best->fixed) continue;
    QRegularExpressionMatch m = w.pattern.match(text);
    if (!m.hasMatch()) continue;
    best = &w;
    best_match = m;
  }
  // A message that matches no wording is returned unchanged and untranslated.
  if (!best) return text;
  QStringList parts;
  // Every wording has some literal characters, so each part is shorter than the message and the
  // recursion ends. For "a.lib: cannot read b: Permission denied", only "%1: %2" matches the whole
  // message, giving the parts "a.lib" and "cannot read b: Permission denied". The second part then
  // matches "cannot read %1: %2", and its reason matches the strerror entry, so both are
  // translated.
  for (int i = 1; i <= best_match.lastCapturedIndex(); ++i) parts << core_text(best_match.captured(i).toStdString());
  // When no translation is loaded, translate returns the English wording, and the message comes
  // back rebuilt as it was.
  return filled(QCoreApplication::translate(kContext, best->text), parts);
}

// The entries in the order of kWordings, as UTF-8 decoded and not translated.
QStringList core_wordings() {
  QStringList list;
  for (const char* text : kWordings) list << QString::fromUtf8(text);
  return list;
}

}  // namespace gorvane::app
