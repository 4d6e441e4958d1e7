#include "shell/ui/memo_lines.h"

#include <QString>
#include <QStringList>
#include <QTextDocument>

#include "shell/list_files.h"

namespace shell::ui {

std::vector<std::string> MemoLines(const QPlainTextEdit& memo) {
  // The raw text: toPlainText would turn no-break spaces into blanks. Blocks are separated by
  // U+2029; a line break typed inside a block is U+2028, and it shows as a line end.
  QString text = memo.document()->toRawText();
  text.replace(QChar(QChar::ParagraphSeparator), QChar('\n'));
  text.replace(QChar(QChar::LineSeparator), QChar('\n'));
  std::vector<std::string> lines;
  if (text.isEmpty()) return lines;
  if (text.endsWith('\n')) text.chop(1);
  for (const QString& line : text.split('\n')) lines.push_back(line.toStdString());
  return lines;
}

std::vector<std::string> SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines) {
  QStringList list;
  for (const auto& line : ShownLines(lines)) list << QString::fromStdString(line);
  QString text = list.join('\n');
  // A last line that is empty shows as one (a line end after the last line makes none).
  if (!lines.empty() && lines.back().empty()) text += '\n';
  memo.setPlainText(text);
  return MemoLines(memo);
}

}  // namespace shell::ui
