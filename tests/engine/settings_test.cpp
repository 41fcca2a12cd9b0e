/*
 * Tests the settings module: reading and writing its regedit-style text file, defaults, clamping
 * of out-of-range numbers with reported problems, the one-mebibyte read limit, UTF-16 input,
 * cutting long fonts, the environment-driven default path, assign_setting's checks and font
 * parsing. The SettingsFileTest fixture gives each test a fresh, randomly named temporary
 * directory and removes it afterwards. Its helpers write raw bytes to one fixed file, read files
 * back, round-trip a Settings through save_settings and load_settings, and snapshot the directory
 * tree. PrintTo makes gtest failures list only the fields that differ from a default Settings.
 */
#include "engine/settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <set>
#include <vector>

namespace gorvane {

// Failures show only the settings that differ from the defaults.
void PrintTo(const Settings& settings, std::ostream* out) {
  // A default Settings is built on each call, and each field is compared through its text form. A
  // field that is absent from kSettingFields can never show up in this output.
  const Settings defaults;
  *out << '{';
  for (const SettingField& field : kSettingFields)
    if (setting_text(settings, field.name) != setting_text(defaults, field.name))
      *out << ' ' << field.name << "=\"" << *setting_text(settings, field.name) << '"';
  *out << " }";
}

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Every saved file must start with this header, and tests put it in front of hand-written lines.
// It uses bare \n line ends, whereas the loader test below uses \r\n.
constexpr std::string_view kHead =
    "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Gorvane\\July 30, 2006]\n";

// A font text of exactly size bytes.
std::string font_of_size(std::size_t size) {
  std::string font(kDefaultFont);
  // resize pads with 'F' or cuts the default font to exactly size bytes. Tests use 127 bytes,
  // which is accepted, and 128 bytes, which is refused or treated as malformed.
  font.resize(size, 'F');
  return font;
}

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    // Two random_device draws make the directory name unlikely to clash with another run that uses
    // the same temporary directory.
    dir_ = fs::temp_directory_path() /
           ("gorvane_settings_" + std::to_string(random()) + "_" + std::to_string(random()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  fs::path write_file(std::string_view content) const {
    const auto path = dir_ / "settings.reg";
    // Binary mode writes \r, NUL and high bytes exactly as given. The temporary stream closes at
    // the end of this statement, so the whole content is on disk before the path is returned. Each
    // call overwrites the same settings.reg.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  static std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as raw bytes, with no line-end translation.
    return {std::istreambuf_iterator<char>(in), {}};
  }

  Settings save_and_load(const Settings& settings) const {
    const auto path = dir_ / "settings.reg";
    std::string error;
    // EXPECT rather than ASSERT, because ASSERT cannot return from a function with a result. A
    // failed save still goes on to load, and the later comparison then fails.
    EXPECT_TRUE(save_settings(settings, path, error)) << error;
    return load_settings(path);
  }

  std::set<fs::path> tree() const {
    std::set<fs::path> paths;
    // Records every file and directory below dir_. A failed save is checked for leftovers by
    // comparing two of these snapshots.
    for (const auto& entry : fs::recursive_directory_iterator(dir_)) paths.insert(entry.path());
    return paths;
  }

  fs::path dir_;
};

TEST_F(SettingsFileTest, MissingFileGivesDefaults) {
  const Settings loaded = load_settings(dir_ / "absent.reg");
  EXPECT_EQ(loaded, Settings{});
  EXPECT_EQ(loaded.MaxVcfDepth, 7);
  EXPECT_EQ(loaded.BoardRGB, 0x5BD6F9u);
  EXPECT_EQ(loaded.FontCoord, "-13,0,0,0,700,0,0,0,0,1,2,1,34,System");
  // A board character of '\0' is the default here, and it is saved as an empty string (see the
  // saving test).
  EXPECT_EQ(loaded.BoardTextNoResult, '\0');
  EXPECT_EQ(loaded.BoardTextFinishSearch, 'e');
}

TEST_F(SettingsFileTest, SaveThenLoadKeepsEveryKindOfValue) {
  Settings changed;
  changed.MaxLevel = 9;
  // The values test the limits: the largest int32, a colour at 0xFFFFFF, and fonts whose face
  // names are non-ASCII, contain commas, or hold a quote, a backslash and a tab that need
  // escaping. The board characters include '\0', '"', 0x7f and a lone high byte.
  changed.VCFConfirmNodes = 2147483647;
  changed.SearchKnownMoves = 1;
  changed.AutoDefendFive = 0;
  changed.UsingSPResult = 0;
  changed.BoardRGB = 0x123456;
  changed.BoardBackGroundRGB = 0xFFFFFF;
  changed.FontCoord = "-16,0,0,0,400,0,0,0,134,3,2,1,2,宋体";
  changed.FontEditBox = "-12,0,0,0,400,1,0,0,0,3,2,1,49,Courier New, Bold";
  changed.FontStoneNum = "-13,0,0,0,700,0,0,0,0,1,2,1,34,A \"quoted\" \\ face\t";
  changed.BoardTextDraw = 'D';
  changed.BoardTextBlackWin = '\0';
  changed.BoardTextNoResult = '"';
  changed.BoardTextNotSearch = '\x7f';
  changed.BoardTextFirstSearch = '\xc3';
  changed.BoardTextFinishSearch = 'z';

  // Defaults must survive the round trip as well, not just changed values.
  EXPECT_EQ(save_and_load(Settings{}), Settings{});
  EXPECT_EQ(save_and_load(changed), changed);
}

TEST_F(SettingsFileTest, SavedFileIsRegeditTextUnderTheStoredNames) {
  Settings settings;
  // -5 lies below MaxLevel's range of 8 to 9, yet save writes it unclamped as the two's-complement
  // dword fffffffb.
  settings.MaxLevel = -5;
  settings.FontCoord = "-13,0,0,0,700,0,0,0,0,1,2,1,34,\"A\\B\"\x01";
  settings.BoardTextDraw = '\x7f';
  const auto path = dir_ / "settings.reg";
  std::string error;
  ASSERT_TRUE(save_settings(settings, path, error)) << error;
  const std::string text = read_file(path);

  EXPECT_TRUE(text.starts_with(kHead));
  // Some fields are stored under names other than their member names:
  // "GVSETTINGS::SearchKnownMoves", "BBoardTextFinishSearch". Dwords are written as eight
  // lower-case hex digits, strings escape quote, backslash and control bytes, and '\0' becomes an
  // empty string.
  for (const std::string_view line : {
           R"("MaxLevel"=dword:fffffffb)",
           R"("BoardRGB"=dword:005bd6f9)",
           R"("GVSETTINGS::SearchKnownMoves"=dword:00000000)",
           R"("GVSETTINGS::AutoDefendFive"=dword:00000001)",
           R"("UsingSPResult"=dword:00000001)",
           R"("FontEditBox"="-13,0,0,0,700,0,0,0,0,1,2,1,34,System")",
           R"("FontCoord"="-13,0,0,0,700,0,0,0,0,1,2,1,34,\"A\\B\"\x01")",
           R"("BBoardTextFinishSearch"="e")",
           R"("BoardTextNoResult"="")",
           R"("BoardTextDraw"="\x7f")",
       })
    EXPECT_NE(text.find("\n" + std::string(line) + "\n"), std::string::npos) << line;
}

TEST_F(SettingsFileTest, LoadTakesValuesAsOtherWritersMayLeaveThem) {
  const std::string content =
      "Windows Registry Editor Version 5.00\r\n\r\n"
      "[HKEY_CURRENT_USER\\Software\\Gorvane\\July 30, 2006]\r\n"
      "; \"MaxLevel\"=dword:00000001\r\n"
      "\"NoSuchValue\"=dword:00000001\r\n"
      "\"MaxVcfDepth\"=dword:5\r\n"
      "\"maxlevel\"=dword:00000008\r\n"
      "\"MaxLevel\"=dword:00000009\r\n"
      "\"BoardRGB\"=dword:00FF8000\r\n"
      "\"FontCoord\"=\"-12,0,0,0,400,0,0,0,134,3,2,1,2,\\x41\\\"\\\\ 宋体\"\r\n"
      "\"FontEditBox\"=\"" + font_of_size(127) + "\"\n"
      "\"BoardTextDraw\"=\"\"\n"
      "\"BoardTextFinishSearch\"=\"y\"\n"
      "\"BBoardTextFinishSearch\"=\"z\"\n"
      "\"BoardTextFirstSearch\"=\"\\x7F\"";
  // The content mixes \r\n and \n line ends and ends without a final newline. It also has a ';'
  // comment and an unknown name, which are both ignored, a one-digit dword, upper-case hex, a \x41
  // escape, a 127-byte font, and an empty string that gives '\0'. For MaxLevel and the
  // finish-search character, the later line's value, 9 and 'z', is the one that ends up loaded.
  Settings expected;
  expected.MaxVcfDepth = 5;
  expected.MaxLevel = 9;
  expected.BoardRGB = 0xFF8000;
  expected.FontCoord = "-12,0,0,0,400,0,0,0,134,3,2,1,2,A\"\\ 宋体";
  expected.FontEditBox = font_of_size(127);
  expected.BoardTextDraw = '\0';
  expected.BoardTextFinishSearch = 'z';
  expected.BoardTextFirstSearch = '\x7f';

  EXPECT_EQ(load_settings(write_file(content)), expected);
}

TEST_F(SettingsFileTest, MalformedValueKeepsItsDefaultAndTheRestLoads) {
  const std::string bad_lines[] = {
      R"("MaxLevel"=dword:0000000g)",
      R"("MaxLevel"=dword:)",
      R"("MaxLevel"=dword:000000001)",
      R"("MaxLevel"=dword:-0000001)",
      R"("MaxLevel"=dword:0000000c junk)",
      R"("MaxLevel"="12")",
      R"("MaxLevel"=hex:0c,00,00,00)",
      R"("MaxLevel=dword:0000000c)",
      R"(MaxLevel=dword:0000000c)",
      R"("FontCoord"=dword:00000001)",
      R"("FontCoord"="-13,0,0,0,700,0,0,0,0,1,2,1,34,Arial)",
      R"("FontCoord"="-13,0,0,0,700,0,0,0,0,1,2,1,34,Ari\al")",
      R"("FontCoord"="-13,0,0,0,700,0,0,0,0,1,2,1,34,Arial\x4")",
      "\"FontCoord\"=\"" + font_of_size(128) + "\"",
      R"("BoardTextDraw"="DD")",
      R"("BoardTextDraw"="D" )",
      "\"MaxLevel\"=dword:\0\xff\xfe\x01"s,
      "\xff\xfe\0\0\"MaxLevel\"=dword:0000000c"s,
  };
  Settings expected;
  // 1024 and 768 are the hex 400 and 300 written on the lines around each bad line. They show that
  // a malformed line leaves its own setting at its default and does not stop the lines after it.
  expected.SizeX = 1024;
  expected.SizeY = 768;
  for (const std::string& bad : bad_lines) {
    SCOPED_TRACE(bad);
    const auto path = write_file(std::string(kHead) + "\"SizeX\"=dword:00000400\n" + bad +
                                 "\n\"SizeY\"=dword:00000300\n");
    EXPECT_EQ(load_settings(path), expected);
  }
}

TEST_F(SettingsFileTest, ValuesOutOfRangeAreReportedAndTakeTheNearestValid) {
  // Each case loads a single out-of-range line. The value is clamped to the nearer bound and
  // exactly one problem is reported. For example, fffffffb read as int32 is -5, which is below 8,
  // so 8 is used. 80000000 is -2147483648, which becomes 0. BoardRGB ff000000 is read as unsigned
  // 4278190080 and shown after clamping as 0xffffff.
  const struct {
    std::string_view line, name, loaded, reported;
  } cases[] = {
      {R"("MaxLevel"=dword:fffffffb)", "MaxLevel", "8", "MaxLevel -5 is out of its range 8 to 9; 8 is used"},
      {R"("MaxLevel"=dword:7fffffff)", "MaxLevel", "9", "MaxLevel 2147483647 is out of its range 8 to 9; 9 is used"},
      {R"("VC3SolveTime"=dword:3b9ac9ff)", "VC3SolveTime", "3600", "VC3SolveTime 999999999 is out of its range"},
      {R"("MaxVcfDepth"=dword:80000000)", "MaxVcfDepth", "0", "MaxVcfDepth -2147483648 is out of its range 0 to 9"},
      {R"("GVSETTINGS::AutoDefendFive"=dword:00000002)", "AutoDefendFive", "1", "AutoDefendFive 2 is out"},
      {R"("BoardRGB"=dword:ff000000)", "BoardRGB", "0xffffff", "BoardRGB 4278190080 is out of its range 0 to 16777215"},
      {R"("SizeX"=dword:00000000)", "SizeX", "100", "SizeX 0 is out of its range 100 to 16384; 100 is used"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> problems;
    const Settings loaded = load_settings(write_file(std::string(kHead) + std::string(c.line) + "\n"), problems);
    EXPECT_EQ(setting_text(loaded, c.name), c.loaded);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find(c.reported), std::string::npos) << problems.front();
  }
}

TEST_F(SettingsFileTest, FileOverOneMebibyteKeepsTheValuesInItsFirstMebibyte) {
  constexpr std::size_t kMebibyte = std::size_t{1} << 20;
  const std::string first = std::string(kHead) + "\"MaxLevel\"=dword:00000009\n";
  const std::string last = "\"SizeX\"=dword:00000400\n";
  const struct {
    std::size_t last_bytes_within;  // of the last line, before the limit
    std::int32_t size_x;
    bool reported;
  } cases[] = {
      {last.size(), 1024, false},
      {std::string_view(last).find("dword:0") + 7, 700, true},  // "SizeX"=dword:0 alone would parse
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.last_bytes_within);
    // The padding is a ';' line, so first plus padding ends exactly last_bytes_within bytes before
    // 1 MiB. In the first case the whole SizeX line fits. In the second the limit falls right
    // after "dword:0". That fragment would parse on its own, but it is dropped, so SizeX keeps
    // 700, its value when its line is not read, and a 1 MiB problem is reported.
    const std::string padding = ";" + std::string(kMebibyte - first.size() - c.last_bytes_within - 2, ' ') + "\n";
    std::vector<std::string> problems;
    const Settings loaded = load_settings(write_file(first + padding + last), problems);
    EXPECT_EQ(loaded.MaxLevel, 9);
    EXPECT_EQ(loaded.SizeX, c.size_x);
    ASSERT_EQ(problems.size(), c.reported ? 1u : 0u);
    if (c.reported) {
      EXPECT_NE(problems.front().find("1 MiB"), std::string::npos) << problems.front();
    }
  }
}

TEST_F(SettingsFileTest, EveryByteOfTextValuesSurvivesSaveAndLoad) {
  // Fonts are saved up to sixty bytes, so the bytes 1 to 255 travel in sixty-byte pieces.
  std::string all_bytes;
  // Byte 0 is left out. all_bytes[0] is byte 1, so piece 4, substr(240, 60), holds only the 15
  // bytes 241 to 255.
  for (int byte = 1; byte <= 255; ++byte) all_bytes += static_cast<char>(byte);
  Settings changed;
  std::string* const texts[] = {&changed.FontStoneNum, &changed.FontBoardText, &changed.FontCoord,
                                &changed.FontEditBox, &changed.CodePage};
  for (std::size_t piece = 0; piece < std::size(texts); ++piece) *texts[piece] = all_bytes.substr(60 * piece, 60);
  char* const board_texts[] = {&changed.BoardTextBlackWin,  &changed.BoardTextBlackLose, &changed.BoardTextBlackFoul,
                               &changed.BoardTextWhiteWin,  &changed.BoardTextWhiteLose, &changed.BoardTextNoResult,
                               &changed.BoardTextDraw,      &changed.BoardTextNotSearch, &changed.BoardTextFirstSearch,
                               &changed.BoardTextFinishSearch, &changed.BoardTextCurrentSearch};
  // These cover line breaks, backslash, quote, DEL and high bytes that are not valid UTF-8 on
  // their own. The save must escape them, and the load must decode them back to the same byte.
  const char board_bytes[] = {'\x01', '\n', '\r', '\\', '"', '\x7f', '\x80', '\xbf', '\xc0', '\xfe', '\xff'};
  for (std::size_t i = 0; i < std::size(board_texts); ++i) *board_texts[i] = board_bytes[i];

  EXPECT_EQ(save_and_load(changed), changed);
}

// Text as regedit exports it: UTF-16 of either byte order behind a byte-order mark.
std::string utf16_file(std::u16string_view text, bool big_endian) {
  // The byte-order mark comes first: FE FF for big-endian, FF FE for little-endian.
  std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    // Each UTF-16 code unit is split into its high and low byte, which are then written in the
    // chosen order.
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

TEST_F(SettingsFileTest, Utf16FilesLoadWithTheirStringsAsUtf8) {
  // The face names hold a CJK character and a character outside the BMP, which the u"" literal
  // encodes as a surrogate pair. CodePage ends with a lone high surrogate, which must load as
  // U+FFFD with exactly one "surrogate" problem, in either byte order.
  const std::u16string content =
      u"Windows Registry Editor Version 5.00\r\n\r\n"
      u"[HKEY_CURRENT_USER\\Software\\Gorvane\\July 30, 2006]\r\n"
      u"\"MaxLevel\"=dword:00000009\r\n"
      u"\"FontCoord\"=\"-16,0,0,0,400,0,0,0,134,3,2,1,2,宋体\"\r\n"
      u"\"FontEditBox\"=\"-13,0,0,0,700,0,0,0,0,1,2,1,34,Noto 𝄞\"\r\n"
      u"\"CodePage\"=\"GB" + std::u16string(1, char16_t{0xD800}) + u"\"\r\n";
  Settings expected;
  expected.MaxLevel = 9;
  expected.FontCoord = "-16,0,0,0,400,0,0,0,134,3,2,1,2,宋体";
  expected.FontEditBox = "-13,0,0,0,700,0,0,0,0,1,2,1,34,Noto 𝄞";
  expected.CodePage = "GB\uFFFD";
  for (const bool big_endian : {false, true}) {
    SCOPED_TRACE(big_endian ? "big-endian" : "little-endian");
    std::vector<std::string> problems;
    EXPECT_EQ(load_settings(write_file(utf16_file(content, big_endian)), problems), expected);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems.front().find("surrogate"), std::string::npos) << problems.front();
  }
}

TEST_F(SettingsFileTest, ProblemsAreReportedOncePerKindAndAMissingFileIsNone) {
  fs::create_directory(dir_ / "folder");
  const struct {
    // The cases cover a file with and without the header, which both load silently, a folder, an
    // empty file, binary bytes, and UTF-16 text whose byte-order mark substr(2) removed. The last
    // case has three malformed lines that are reported together as one "3 malformed" problem; the
    // unknown NoSuchValue line is not counted.
    std::optional<std::string> content;  // nullopt: the path is a folder
    std::string_view reported;           // empty: nothing to report
  } cases[] = {
      {std::string(kHead) + "\"MaxLevel\"=dword:00000009\n", ""},
      {"\"MaxLevel\"=dword:00000009\n", ""},
      {std::nullopt, "folder"},
      {"", "empty"},
      {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s, "not a settings file"},
      {utf16_file(u"Windows Registry Editor Version 5.00\r\n", false).substr(2), "not a settings file"},
      {std::string(kHead) + "\"MaxLevel\"=dword:1x\n\"SizeX\"=\"1\"\nSizeY=1\n\"NoSuchValue\"=\"\"\n", "3 malformed"},
  };
  for (const auto& [content, reported] : cases) {
    SCOPED_TRACE(reported);
    std::vector<std::string> problems;
    load_settings(content ? write_file(*content) : dir_ / "folder", problems);
    if (reported.empty()) {
      // gtest evaluates the streamed message only when the check fails. So front() is called only
      // when problems is non-empty.
      EXPECT_TRUE(problems.empty()) << problems.front();
    } else {
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_NE(problems.front().find(reported), std::string::npos) << problems.front();
    }
  }
  std::vector<std::string> problems;
  // A missing file is treated as normal: defaults and no problem, unlike a folder or an empty
  // file.
  EXPECT_EQ(load_settings(dir_ / "absent.reg", problems), Settings{});
  EXPECT_TRUE(problems.empty());
}

TEST_F(SettingsFileTest, SaveCutsFontsAtSixtyBytesWithoutSplittingUtf8) {
  // 31 bytes plus 29 'A's makes exactly 60, which is kept. 30 'A's makes 61, which is cut to 60.
  // With 27 'A's, "中" would take bytes 59 to 61, so the whole character is dropped, leaving 58
  // bytes. With 29 'A's, é's two bytes start after byte 60, so it is dropped whole.
  const std::string prefix = "-13,0,0,0,700,0,0,0,0,1,2,1,34,";  // 31 bytes
  const struct {
    std::string font, saved;
  } cases[] = {
      {prefix + std::string(29, 'A'), prefix + std::string(29, 'A')},
      {prefix + std::string(30, 'A'), prefix + std::string(29, 'A')},
      {prefix + std::string(26, 'A') + "中", prefix + std::string(26, 'A') + "中"},
      {prefix + std::string(27, 'A') + "中", prefix + std::string(27, 'A')},
      {prefix + std::string(28, 'A') + "中", prefix + std::string(28, 'A')},
      {prefix + std::string(29, 'A') + "é", prefix + std::string(29, 'A')},
  };
  for (const auto& [font, saved] : cases) {
    SCOPED_TRACE(font);
    Settings settings;
    settings.FontBoardText = font;
    EXPECT_EQ(save_and_load(settings).FontBoardText, saved);
  }
}

TEST_F(SettingsFileTest, SaveCreatesMissingDirectories) {
  Settings settings;
  settings.MaxLevel = 9;
  const auto path = dir_ / "a" / "b" / "settings.reg";
  std::string error;
  ASSERT_TRUE(save_settings(settings, path, error)) << error;
  EXPECT_EQ(load_settings(path), settings);
}

TEST_F(SettingsFileTest, FailedSaveLeavesTheDirectoryAsItWas) {
  std::ofstream(dir_ / "plain-file") << "x";
  fs::create_directory(dir_ / "a-directory");
  // One target sits below a plain file, so its parent cannot be a directory. The other target is
  // itself a directory. In both cases save must fail with a message and must leave no temporary or
  // partial files behind.
  for (const auto& target : {dir_ / "plain-file" / "settings.reg", dir_ / "a-directory"}) {
    SCOPED_TRACE(target);
    const auto before = tree();
    std::string error;
    EXPECT_FALSE(save_settings(Settings{}, target, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(tree(), before);
  }
}

// Sets or unsets one environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied into old_, because the pointer from getenv may change after the
    // setenv that follows.
    if (const char* old = std::getenv(name)) old_ = old;
    set(value);
  }
  // Restores the earlier value, or unsets the variable if it had none. Copying is deleted so this
  // restore runs only once.
  ~ScopedEnv() { set(old_ ? old_->c_str() : nullptr); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // A null value unsets the variable. An empty string sets it to empty, which the path test treats
  // differently from unset.
  void set(const char* value) const { value ? setenv(name_, value, 1) : unsetenv(name_); }

  // Only the pointer is kept, so the name must outlive the object. The tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultSettingsPath, FollowsTheEnvironment) {
  const struct {
    const char *gorvane, *xdg, *home, *expected;
  } cases[] = {
      {"/etc/gorvane.reg", "/xdg", "/home/u", "/etc/gorvane.reg"},
      {"", "/xdg", "/home/u", "/xdg/Gorvane/settings.reg"},
      {nullptr, "/xdg", "/home/u", "/xdg/Gorvane/settings.reg"},
      {nullptr, "relative", "/home/u", "/home/u/.config/Gorvane/settings.reg"},
      {nullptr, "", "/home/u", "/home/u/.config/Gorvane/settings.reg"},
      {nullptr, nullptr, "/home/u", "/home/u/.config/Gorvane/settings.reg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // The three guards are destroyed in reverse order at the end of each iteration. This restores
    // the environment before the next case.
    const ScopedEnv gorvane("GORVANE_SETTINGS", c.gorvane), xdg("XDG_CONFIG_HOME", c.xdg),
        home("HOME", c.home);
    EXPECT_EQ(default_settings_path(), std::filesystem::path(c.expected));
  }
}

TEST(AssignSetting, TakesTypedValuesAndRefusesTheRest) {
  const struct {
    std::string name, value;
    std::optional<std::string> shown;  // nullopt: refused
  } cases[] = {
      {"MaxLevel", "9", "9"},
      {"maxlevel", "0x08", "8"},
      {"MinNumLibMoves", "0x0c", "12"},
      {"VCFConfirmNodes", "2147483647", "2147483647"},
      {"MaxVcfDepth", "0", "0"},
      {"BoardRGB", "0xFF8000", "0xff8000"},
      {"BoardRGB", "16711680", "0xff0000"},
      {"SearchKnownMoves", "1", "1"},
      {"GVSETTINGS::AutoDefendFive", "0", "0"},
      {"BBoardTextFinishSearch", "z", "z"},
      {"BoardTextDraw", "D", "D"},
      {"BoardTextBlackWin", "", ""},
      {"FontCoord", "-16,0,0,0,400,0,0,0,134,3,2,1,2,宋体", "-16,0,0,0,400,0,0,0,134,3,2,1,2,宋体"},
      {"FontCoord", font_of_size(127), font_of_size(127)},
      {"NoSuchSetting", "1", std::nullopt},
      {"GVSETTINGS::MaxLevel", "1", std::nullopt},
      {"MaxLevel", "", std::nullopt},
      {"MaxLevel", "12x", std::nullopt},
      {"MaxLevel", " 12", std::nullopt},
      {"MaxLevel", "+12", std::nullopt},
      {"MaxLevel", "2147483648", std::nullopt},
      {"MaxLevel", "0x", std::nullopt},
      {"MaxLevel", "0x123456789", std::nullopt},
      {"MaxLevel", "12", std::nullopt},
      {"MaxLevel", "7", std::nullopt},
      {"MaxLevel", "-3", std::nullopt},
      {"MaxLevel", "0xfffffffb", std::nullopt},
      {"MaxVcfDepth", "10", std::nullopt},
      {"MaxVcfDepth", "2147483647", std::nullopt},
      {"VC3SolveTime", "0", std::nullopt},
      {"BoardRGB", "0x1000000", std::nullopt},
      {"BoardRGB", "-1", std::nullopt},
      {"BoardTextDraw", "DD", std::nullopt},
      {"FontCoord", font_of_size(128), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name + "=" + c.value);
    Settings settings;
    std::string error;
    EXPECT_EQ(assign_setting(settings, c.name, c.value, error), c.shown.has_value());
    if (c.shown)
      EXPECT_EQ(setting_text(settings, c.name), c.shown);
    else
      EXPECT_EQ(settings, Settings{});
  }
}

TEST(AssignSetting, SaysWhatItWants) {
  const struct {
    std::string_view name, value, error;
  } cases[] = {
      {"MaxLevel", "12", "MaxLevel wants a whole number from 8 to 9, not 12"},
      {"VC3SolveTime", "999999999", "VC3SolveTime wants a whole number from 1 to 3600, not 999999999"},
      {"ThreadPriority", "x", "ThreadPriority wants a whole number from 0 to 7, not x"},
      {"NoSuch", "1", "no setting is named NoSuch"},
      {"BoardTextDraw", "DD", "BoardTextDraw wants one character (one byte) or none"},
  };
  for (const auto& c : cases) {
    Settings settings;
    std::string error;
    EXPECT_FALSE(assign_setting(settings, c.name, c.value, error));
    EXPECT_EQ(error, c.error);
  }
}

// Checks that exactly the int32 and uint32 fields have range entries, and that each default lies
// inside its range.
TEST(SettingRanges, EveryNumberSettingHasOneThatHoldsItsDefault) {
  const Settings defaults;
  for (const SettingField& field : kSettingFields) {
    SCOPED_TRACE(field.name);
    const bool number = std::holds_alternative<std::int32_t Settings::*>(field.member) ||
                        std::holds_alternative<std::uint32_t Settings::*>(field.member);
    const bool listed = std::ranges::any_of(kSettingRanges, [&](const SettingRange& r) { return r.name == field.name; });
    EXPECT_EQ(listed, number);
    if (!number) continue;
    const auto range = setting_range(field.name);
    ASSERT_TRUE(range);
    // Base 0 lets stoll read BoardRGB's text, which is hex such as 0x5bd6f9, as well as decimal
    // fields.
    const std::int64_t value = std::stoll(*setting_text(defaults, field.name), nullptr, 0);
    EXPECT_LE(range->min, value);
    EXPECT_GE(range->max, value);
  }
  EXPECT_FALSE(setting_range("FontCoord"));
  // setting_range also accepts a member pointer. This gives the same table entry as the name does.
  EXPECT_EQ(setting_range(&Settings::MaxVcfDepth).max, 9);
}

TEST(ParseFont, SplitsThirteenNumbersFromTheFaceName) {
  // The text must be thirteen comma-separated ints that fit in int32, followed by the face name.
  // The face name is everything after the thirteenth comma, so it may be empty, start with a space
  // or contain commas. An empty field, a non-digit or too few numbers gives nullopt.
  const struct {
    std::string_view text;
    std::optional<FontDescription> font;
  } cases[] = {
      {kDefaultFont, FontDescription{-13, 0, 0, 0, 700, 0, 0, 0, 0, 1, 2, 1, 34, "System"}},
      {"-12,0,0,0,400,1,0,0,134,3,2,1,49, Courier New, Bold",
       FontDescription{-12, 0, 0, 0, 400, 1, 0, 0, 134, 3, 2, 1, 49, " Courier New, Bold"}},
      {"1,2,3,4,5,6,7,8,9,10,11,12,13,", FontDescription{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, ""}},
      {"-13,0,0,0,700,0,0,0,0,1,2,1,System", std::nullopt},
      {"-13,0,0,0,700,0,0,0,0,1,2,x,34,System", std::nullopt},
      {"-13,,0,0,700,0,0,0,0,1,2,1,34,System", std::nullopt},
      {"2147483648,0,0,0,700,0,0,0,0,1,2,1,34,System", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, font] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(parse_font(text), font);
  }
}

}  // namespace
}  // namespace gorvane
