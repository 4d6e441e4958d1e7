#include "shell/list_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>
#include <system_error>

#include "toolkit/atomic_file.h"
#include "toolkit/cp1251.h"
#include "toolkit/errors.h"

namespace shell {

namespace {

constexpr std::size_t kStudentNameChars = 65;
constexpr const char* kNotCreated = "not created";
constexpr std::size_t kGroupNameChars = 50;

// Closes a descriptor when the read ends, however it ends.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

[[noreturn]] void ThrowReadError(const std::filesystem::path& path, const std::string& why) {
  throw toolkit::IoError("Cannot read file " + path.string() + ": " + why);
}

// Where the lines a reader asked for end in the bytes read so far.
class LineBound {
 public:
  LineBound(const std::filesystem::path& path, int max_lines)
      : path_(path), max_lines_(max_lines) {}

  // The length of the part of bytes[0..size) to keep, or size when all of it is kept and
  // reading goes on.
  std::size_t Scan(const char* bytes, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) {
      const char c = bytes[i];
      if (after_cr_ && c == '\n') {
        after_cr_ = false;
        continue;
      }
      after_cr_ = c == '\r';
      if (c == '\r' || c == '\n') {
        ++ended_;
        line_bytes_ = 0;
        // The line after the last one asked for only shows that there are more.
        if (ended_ > max_lines_) return i + 1;
      } else if (++line_bytes_ > kMaxLineBytes) {
        if (ended_ >= max_lines_) return i;
        ThrowReadError(path_, "line " + std::to_string(ended_ + 1) + " is longer than " +
                                  std::to_string(kMaxLineBytes) +
                                  " bytes; it is not a text file of lines");
      }
    }
    return size;
  }

 private:
  const std::filesystem::path& path_;
  int max_lines_;
  int ended_ = 0;
  std::size_t line_bytes_ = 0;
  bool after_cr_ = false;
};

// The bytes of the first max_lines lines of a regular file, and the start of one more line
// when there is one. A folder, a device or a pipe is refused before anything is read from
// it: opening does not wait for a writer (O_NONBLOCK), and the kind is checked on the open
// descriptor, so nothing can be swapped in between.
std::string ReadFileBytes(const std::filesystem::path& path, int max_lines) {
  const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    const int error = errno;
    if (error == EISDIR) ThrowReadError(path, "it is a folder, not a text file");
    throw toolkit::IoError("Cannot open file " + path.string() + ": " + std::strerror(error));
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) ThrowReadError(path, std::strerror(errno));
  if (S_ISDIR(info.st_mode)) ThrowReadError(path, "it is a folder, not a text file");
  if (!S_ISREG(info.st_mode)) {
    ThrowReadError(path, "it is not a regular file (a device, a pipe or a socket)");
  }
  LineBound bound(path, max_lines);
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowReadError(path, std::strerror(errno));
    }
    if (n == 0) break;
    const std::size_t keep = bound.Scan(buffer, static_cast<std::size_t>(n));
    bytes.append(buffer, keep);
    if (keep < static_cast<std::size_t>(n)) break;
    if (bytes.size() > kMaxTextFileBytes) {
      ThrowReadError(path, "it holds more than " + std::to_string(kMaxTextFileBytes >> 20) +
                               " MB; it is not a text file of lines");
    }
  }
  return bytes;
}

// What each start file holds, for the message that names the missing ones.
std::string StartFileContents(const std::string& name) {
  if (name == "kaf.txt") return "the departments, one per line";
  if (name == "vuz.txt") return "the universities, one per line";
  if (name == "ma1.txt") return "the first list of ticket questions, one per line";
  return "the second list of ticket questions, one per line";
}

// A start file that is missing: created with one line of two blanks so that the teacher
// finds it to fill in (its rows are read at the next start), and named in the one message
// that LoadStartFiles shows for all of them.
void CreateMissingStartFile(const std::filesystem::path& path, const std::string& name,
                            std::string& missing) {
  missing += "\nFile  " + name + " not found: " + StartFileContents(name);
  try {
    WriteTextFileLines(path, {"  "});
  } catch (const toolkit::IoError& e) {
    // Told in the one message, which must then not say that it was created.
    missing += std::string(" (") + kNotCreated + ": " + e.what() + ")";
  }
}

// Reads one start file; nothing when it is missing (created, and added to `missing`) or
// unreadable (told).
std::optional<std::vector<std::string>> ReadStartFile(Platform& platform,
                                                      const std::filesystem::path& start_dir,
                                                      const std::string& name, int max_lines,
                                                      std::string* missing) {
  const std::filesystem::path path = start_dir / name;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    if (missing != nullptr) CreateMissingStartFile(path, name, *missing);
    return std::nullopt;
  }
  try {
    return ReadTextFileLines(path, max_lines);
  } catch (const toolkit::IoError& e) {
    platform.ShowMessage(e.what());
    return std::nullopt;
  }
}

// The rows of a combo box file, told when it holds more than the box takes.
std::vector<std::string> ReadComboRows(Platform& platform, const std::filesystem::path& start_dir,
                                       const std::string& name, std::string* missing) {
  auto lines = ReadStartFile(platform, start_dir, name, kMaxComboRows, missing);
  if (!lines) return {};
  if (static_cast<int>(lines->size()) > kMaxComboRows) {
    lines->resize(kMaxComboRows);
    platform.ShowMessage("File " + name + " holds more than " + std::to_string(kMaxComboRows) +
                         " lines; only the first " + std::to_string(kMaxComboRows) +
                         " are used");
  }
  return *lines;
}

void LoadStartQuestionList(Platform& platform, const std::filesystem::path& start_dir,
                           const std::string& name, toolkit::IndexedArray<std::string, 1, 50>& list,
                           int& count, std::string* missing) {
  const auto lines = ReadStartFile(platform, start_dir, name, kMaxQuestions, missing);
  if (!lines) return;
  if (!CopyQuestionList(list, count, *lines, true)) {
    platform.ShowMessage("File " + name + " holds more than " + std::to_string(kMaxQuestions) +
                         " questions; only the first " + std::to_string(kMaxQuestions) +
                         " are used");
  }
}

// Most cells of the table that matches the changed middle of an edited list against the old
// one (a few megabytes); a larger middle is taken as all changed.
constexpr std::size_t kMaxMatchCells = std::size_t{1} << 22;

// The lines of `after` that are lines of `before` left as they were: pairs of their indices,
// in order, as many as can be (a longest common subsequence of the part between the unchanged
// first and last lines).
std::vector<std::pair<std::size_t, std::size_t>> KeptLines(const std::vector<std::string>& before,
                                                           const std::vector<std::string>& after) {
  std::size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
    ++tail;
  }
  std::vector<std::pair<std::size_t, std::size_t>> kept;
  for (std::size_t k = 0; k < head; ++k) kept.emplace_back(k, k);
  const std::size_t n = before.size() - head - tail;
  const std::size_t m = after.size() - head - tail;
  if (n > 0 && m > 0 && (n + 1) * (m + 1) <= kMaxMatchCells) {
    // common[a][b]: the most lines kept of before[head+a..] and after[head+b..].
    std::vector<std::uint32_t> common((n + 1) * (m + 1), 0);
    const auto at = [&](std::size_t a, std::size_t b) -> std::uint32_t& {
      return common[a * (m + 1) + b];
    };
    for (std::size_t a = n; a-- > 0;) {
      for (std::size_t b = m; b-- > 0;) {
        at(a, b) = before[head + a] == after[head + b] ? at(a + 1, b + 1) + 1
                                                       : std::max(at(a + 1, b), at(a, b + 1));
      }
    }
    for (std::size_t a = 0, b = 0; a < n && b < m;) {
      if (before[head + a] == after[head + b]) {
        kept.emplace_back(head + a, head + b);
        ++a;
        ++b;
      } else if (at(a + 1, b) >= at(a, b + 1)) {
        ++a;
      } else {
        ++b;
      }
    }
  }
  for (std::size_t k = tail; k > 0; --k) {
    kept.emplace_back(before.size() - k, after.size() - k);
  }
  return kept;
}

}  // namespace

std::string QuotedExcerpt(std::string_view text) {
  constexpr std::size_t kExcerptChars = 40;
  const std::string cut = toolkit::CutToChars(text, kExcerptChars);
  return cut.size() < text.size() ? cut + "..." : cut;
}

ListFile ParseListFile(std::string_view bytes) {
  ListFile file;
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  file.format.ByteOrderMark = bytes.substr(0, 3) == kBom;
  if (file.format.ByteOrderMark) {
    file.prefix = kBom;
    bytes.remove_prefix(3);
  }
  // One choice for the whole file: a line of Windows-1251 letters that happens to be valid
  // UTF-8 reads as the file around it does.
  const bool utf8 = toolkit::IsUtf8Text(bytes);
  // Plain ASCII is either; it stays in the program's own Windows-1251.
  const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  file.format.Utf8 = utf8 && (file.format.ByteOrderMark || !ascii);
  // CR and LF are single bytes in both encodings, never part of a character.
  std::size_t start = 0;
  bool first_end = true;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      file.line_bytes.emplace_back(bytes.substr(start));
      file.line_ends.emplace_back();
      break;
    }
    const std::size_t length = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1;
    file.line_bytes.emplace_back(bytes.substr(start, end - start));
    file.line_ends.emplace_back(bytes.substr(end, length));
    if (first_end) file.format.LineEnd = file.line_ends.back();
    first_end = false;
    start = end + length;
  }
  file.lines.reserve(file.line_bytes.size());
  for (const std::string& line : file.line_bytes) {
    file.lines.push_back(toolkit::DecodeTextBytes(line, utf8));
  }
  return file;
}

std::vector<std::string> SplitTextFileLines(std::string_view bytes) {
  return ParseListFile(bytes).lines;
}

std::vector<std::string> ReadTextFileLines(const std::filesystem::path& path, int max_lines) {
  std::vector<std::string> lines = SplitTextFileLines(ReadFileBytes(path, max_lines));
  if (static_cast<int>(lines.size()) > max_lines + 1) lines.resize(static_cast<std::size_t>(max_lines) + 1);
  return lines;
}

TextFileFormat DetectTextFileFormat(std::string_view bytes) { return ParseListFile(bytes).format; }

std::vector<std::string> ShownLines(const std::vector<std::string>& lines) {
  std::vector<std::string> shown;
  shown.reserve(lines.size());
  for (std::string line : lines) {
    for (const std::string_view separator : {"\u2028", "\u2029"}) {
      for (std::size_t at = line.find(separator); at != std::string::npos;
           at = line.find(separator, at + 1)) {
        line.replace(at, separator.size(), " ");
      }
    }
    shown.push_back(std::move(line));
  }
  return shown;
}

EditedListFile EditListFile(const ListFile& file, const std::vector<std::string>& shown,
                            const std::vector<std::string>& edited) {
  const std::vector<std::string>& before = shown.size() == file.lines.size() ? shown : file.lines;
  const std::vector<std::pair<std::size_t, std::size_t>> kept = KeptLines(before, edited);
  EditedListFile result;
  std::vector<std::string> line_bytes;
  std::vector<std::string> line_ends;
  bool holds_edit = true;
  const auto add_new = [&](std::size_t j, const std::string& end) {
    std::string bytes = file.format.Utf8 ? edited[j] : toolkit::Utf8ToCp1251(edited[j]);
    if (!file.format.Utf8 && toolkit::Cp1251ToUtf8(bytes) != edited[j]) holds_edit = false;
    result.lines.push_back(edited[j]);
    line_bytes.push_back(std::move(bytes));
    line_ends.push_back(end);
  };
  // Between two kept lines (or the ends of the list) the edited lines take the place of the
  // old lines there, one by one, and with them their line ends.
  std::size_t i = 0;
  std::size_t j = 0;
  for (std::size_t k = 0; k <= kept.size(); ++k) {
    const std::size_t next_i = k < kept.size() ? kept[k].first : file.lines.size();
    const std::size_t next_j = k < kept.size() ? kept[k].second : edited.size();
    for (std::size_t n = 0; j < next_j; ++j, ++n) {
      std::string end = file.format.LineEnd;
      if (i + n < next_i) {
        end = file.line_ends[i + n];
      } else if (next_i > i) {
        end = file.line_ends[next_i - 1];
      } else if (i > 0) {
        end = file.line_ends[i - 1];
      } else if (next_i < file.lines.size()) {
        end = file.line_ends[next_i];
      }
      add_new(j, end);
    }
    if (k == kept.size()) break;
    result.lines.push_back(file.lines[next_i]);
    line_bytes.push_back(file.line_bytes[next_i]);
    line_ends.push_back(file.line_ends[next_i]);
    i = next_i + 1;
    j = next_j + 1;
  }
  // A line end between every two lines; after the last exactly when the file had one.
  const bool ends_with_line_end = file.line_ends.empty() || !file.line_ends.back().empty();
  for (std::size_t n = 0; n < line_ends.size(); ++n) {
    if (line_ends[n].empty()) line_ends[n] = file.format.LineEnd;
  }
  if (!ends_with_line_end && !line_ends.empty()) line_ends.back().clear();

  result.bytes = file.prefix;
  for (std::size_t n = 0; n < line_bytes.size(); ++n) result.bytes += line_bytes[n] + line_ends[n];
  if (holds_edit && SplitTextFileLines(result.bytes) == result.lines) return result;
  result.bytes = EncodeTextFileLines(result.lines, file.format);
  return result;
}

std::optional<ListFile> SaveEditedListFile(Platform& platform, const std::filesystem::path& path,
                                           const ListFile& file,
                                           const std::vector<std::string>& shown,
                                           const std::vector<std::string>& edited) {
  const EditedListFile saved = EditListFile(file, shown, edited);
  try {
    WriteFileAtomically(path, saved.bytes);
  } catch (const toolkit::IoError& e) {
    platform.ShowMessage(e.what());
    return std::nullopt;
  }
  return ParseListFile(saved.bytes);
}

std::string EncodeTextFileLines(const std::vector<std::string>& lines,
                                const TextFileFormat& format) {
  std::string text;
  for (const auto& line : lines) text += line + format.LineEnd;
  const std::string bom = "\xEF\xBB\xBF";
  std::vector<std::string> candidates;
  if (!format.Utf8) {
    // A byte-order mark in front of Windows-1251 text stays where the teacher's editor put it.
    if (format.ByteOrderMark) candidates.push_back(bom + toolkit::Utf8ToCp1251(text));
    candidates.push_back(toolkit::Utf8ToCp1251(text));
  }
  candidates.push_back(format.ByteOrderMark ? bom + text : text);
  candidates.push_back(format.ByteOrderMark ? text : bom + text);
  for (const std::string& bytes : candidates) {
    if (SplitTextFileLines(bytes) == lines) return bytes;
  }
  // Lines that hold a line end themselves cannot read back as they are.
  return candidates.front();
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const toolkit::TempFile temp = toolkit::CreateTempFileBeside(path);
  std::size_t done = 0;
  int error = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(temp.fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (!toolkit::SyncAndClose(temp.fd) && error == 0) error = errno;
  if (error != 0) {
    std::error_code ignored;
    std::filesystem::remove(temp.path, ignored);
    throw toolkit::IoError("Cannot write file " + path.string() + ": " + std::strerror(error));
  }
  toolkit::ReplaceWithTempFile(temp.path, path);
}

void WriteTextFileLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                        const TextFileFormat& format) {
  WriteFileAtomically(path, EncodeTextFileLines(lines, format));
}

StartFileRows LoadStartFiles(SharedState& s, Platform& platform,
                             const std::filesystem::path& start_dir, bool create_missing) {
  StartFileRows rows;
  std::string missing;
  std::string* create = create_missing ? &missing : nullptr;
  rows.departments = ReadComboRows(platform, start_dir, "kaf.txt", create);
  rows.universities = ReadComboRows(platform, start_dir, "vuz.txt", create);
  LoadStartQuestionList(platform, start_dir, "ma1.txt", s.QuestionList1, s.QuestionCount1,
                        create);
  LoadStartQuestionList(platform, start_dir, "ma2.txt", s.QuestionList2, s.QuestionCount2,
                        create);
  if (!missing.empty()) {
    const bool all_created = missing.find(kNotCreated) == std::string::npos;
    platform.ShowMessage("File not found:" + missing +
                         (all_created ? "\nEach was created with one blank line in "
                                      : "\nCreate and fill them in ") +
                         start_dir.string() +
                         (all_created ? ": fill it in, and the program reads it at the next start."
                                      : "; the program reads them at the next start."));
  }
  return rows;
}

std::vector<std::string> KeepTypedComboRow(Platform& platform, const std::filesystem::path& path,
                                           const std::vector<std::string>& rows,
                                           const std::string& row, int& index) {
  index = -1;
  const auto blank = [](const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
  };
  if (blank(row)) return rows;
  const auto found = std::find(rows.begin(), rows.end(), row);
  if (found != rows.end()) {
    index = static_cast<int>(found - rows.begin());
    return rows;
  }
  // The file, not the combo box, is what is saved: it may hold more rows than the box shows.
  ListFile file;
  std::vector<std::string> kept = rows;
  try {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
      file = ParseListFile(ReadFileBytes(path, kMaxListFileLines));
      kept = file.lines;
    }
  } catch (const toolkit::IoError&) {
    // An unreadable file is replaced by the rows the box shows, in the program's own form.
  }
  // The placeholder line of a file created at start-up is no department.
  if (std::all_of(kept.begin(), kept.end(), blank)) kept.clear();
  kept.push_back(row);
  // The rows already there keep their bytes.
  if (!SaveEditedListFile(platform, path, file, file.lines, kept)) return rows;
  if (static_cast<int>(kept.size()) > kMaxComboRows) kept.resize(kMaxComboRows);
  if (kept.back() == row) index = static_cast<int>(kept.size()) - 1;
  return kept;
}

bool CopyQuestionList(toolkit::IndexedArray<std::string, 1, 50>& list, int& count,
                      const std::vector<std::string>& lines, bool update_count) {
  const int n = std::min<int>(static_cast<int>(lines.size()), kMaxQuestions);
  for (int i = 1; i <= n; ++i) list[i] = lines[static_cast<std::size_t>(i - 1)];
  if (update_count) count = n;
  return static_cast<int>(lines.size()) <= kMaxQuestions;
}

bool CopyStudentList(toolkit::Run& s, const std::vector<std::string>& lines) {
  const int n = std::min<int>(static_cast<int>(lines.size()), kMaxStudentLines);
  for (int i = 1; i <= kMaxStudentLines; ++i) {
    s.StudentNames[i] =
        i <= n ? toolkit::CutToChars(lines[static_cast<std::size_t>(i - 1)], kStudentNameChars)
               : std::string();
  }
  s.StudentLineCount = n;
  return static_cast<int>(lines.size()) <= kMaxStudentLines;
}

std::string GroupLineOf(const std::vector<std::string>& lines) {
  if (lines.empty()) return {};
  const std::string& first = lines.front();
  const std::size_t start = first.find_first_not_of(' ');
  return start == std::string::npos ? std::string()
                                    : toolkit::CutToChars(first.substr(start), kGroupNameChars);
}

std::optional<ListFile> LoadListFile(Platform& platform, const std::filesystem::path& path) {
  try {
    ListFile file = ParseListFile(ReadFileBytes(path, kMaxListFileLines));
    if (static_cast<int>(file.lines.size()) > kMaxListFileLines) {
      // Loaded in part, the list would lose its other lines when the window saves it.
      ThrowReadError(path, "it holds more than " + std::to_string(kMaxListFileLines) +
                               " lines; it is not a list");
    }
    return file;
  } catch (const toolkit::IoError& e) {
    platform.ShowMessage(e.what());
    return std::nullopt;
  }
}

bool SaveListFile(Platform& platform, const std::filesystem::path& path,
                  const std::vector<std::string>& lines, const TextFileFormat& format) {
  try {
    WriteTextFileLines(path, lines, format);
    return true;
  } catch (const toolkit::IoError& e) {
    platform.ShowMessage(e.what());
    return false;
  }
}

std::filesystem::path QuestionList1Path(const std::filesystem::path& start_dir) {
  return start_dir / "ma1.txt";
}

std::filesystem::path QuestionList2Path(const std::filesystem::path& start_dir) {
  return start_dir / "ma2.txt";
}

std::string NewStudentsFileName(const std::filesystem::path& start_dir) {
  std::string name = "students.txt";
  std::error_code ec;
  for (int n = 2; n <= 1000 && (std::filesystem::exists(start_dir / name, ec) || ec); ++n) {
    name = "students" + std::to_string(n) + ".txt";
  }
  return name;
}

std::filesystem::path StudentsListPath(const toolkit::Run& s,
                                       const std::filesystem::path& start_dir) {
  return StudentsListPath(s.StudentsFileName, start_dir);
}

std::filesystem::path StudentsListPath(const std::string& name,
                                       const std::filesystem::path& start_dir) {
  const std::filesystem::path path(name);
  return path.is_absolute() ? path : start_dir / path;
}

}  // namespace shell
