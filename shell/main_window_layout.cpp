/*
 * Sizes the main window from the screen and builds its caption text. LayoutMainWindow picks the
 * font from the screen width through MainWindowFontSize, then derives the window, tab control,
 * combo boxes and list box from that font and the window height. WrittenDocumentCaption gives the
 * document part that MainWindowCaption takes as document.
 */
#include "shell/main_window_layout.h"

#include "toolkit/cp1251.h"
#include "toolkit/number_format.h"

namespace shell {

namespace {

int Rounded(double x) { return static_cast<int>(toolkit::RoundHalfEven(x)); }

constexpr std::size_t kCaptionChars = 79;

}  // namespace

int MainWindowFontSize(int screen_width) {
  const int s = Rounded(screen_width / 110.0);
  // Example: width 800 gives 800/110 = 7.27, s = 7, font 6; width 3840 gives s = 35, and a width
  // under about 605 gives s at most 5, both falling through to 10.
  if (s == 6 || s == 7) return 6;
  if (s >= 8 && s <= 10) return s;
  if (s >= 11 && s <= 15) return 11;
  if (s >= 16 && s <= 19) return 12;
  return 10;
}

MainWindowLayout LayoutMainWindow(int screen_width, int screen_height) {
  MainWindowLayout l;
  l.WindowWidth = Rounded(0.95 * screen_width);
  l.FontSize = MainWindowFontSize(screen_width);
  l.WindowHeight = screen_height - 6 * l.FontSize;

  l.TabControlWidth = 60 * l.FontSize;
  l.TabControlHeight = l.WindowHeight - 80;
  l.TabControlTop = 0;
  l.TabSheetHeight = l.TabControlHeight + 10;
  l.TabSheetWidth = l.TabControlWidth - 20;

  // For 1280 x 1024: height 958, 958/21 = 45.6 rounds to 46, so the combo boxes are 230 wide.
  const int b = Rounded(l.WindowHeight / 21.0);
  l.ComboBoxWidth = 5 * b;

  l.ListBoxFontSize = l.FontSize - 1;
  l.ListBoxLeft = 1;
  l.ListBoxTop = 2;
  l.ListBoxWidth = l.TabControlWidth;
  l.ListBoxHeight = l.TabSheetHeight - 10;

  // For 1280 x 1024: 1216 - 660 - 20 = 536, putting the tab control near the right edge.
  l.TabControlLeft = l.WindowWidth - l.ListBoxWidth - 20;
  return l;
}

std::string WrittenDocumentCaption(const toolkit::Run& s, const std::filesystem::path& start_dir) {
  std::string caption = s.OutputName + ".tex";
  // Only DocumentMode 0 with a parameter file gets the data file appended; every other case is the
  // bare .tex name.
  if (s.DocumentMode != 0 || s.ParameterFilePath.empty()) return caption;
  const std::filesystem::path data_file(s.ParameterFilePath);
  const std::filesystem::path relative = data_file.lexically_relative(start_dir);
  // lexically_relative gives an empty path when the two cannot be related, and a path starting
  // with ".." when the file is outside start_dir; both keep the full path, e.g. "/b/x.txt" under
  // start_dir "/a".
  const bool below = !relative.empty() && *relative.begin() != "..";
  return caption + ", data file " + (below ? relative : data_file).string();
}

std::string MainWindowCaption(const toolkit::Run& s, const std::string& document) {
  std::string caption = document;
  // The students list is added only in students mode, outside DocumentMode 2, and when a list name
  // is set.
  if (s.StudentsMode && s.DocumentMode != 2 && !s.StudentsFileName.empty()) {
    caption += (caption.empty() ? "" : "; ") + std::string("students ") + s.StudentsFileName;
  }
  return toolkit::CutToChars(caption, kCaptionChars);
}

}  // namespace shell
