/*
 * Writes one fuzzy-set exercise per variant. BeginFuzzySetsProblem sets the box width, prints the
 * task and opens the eleven-column answers table with its X and Y header, so it must run before
 * any WriteFuzzySetsVariant. Each variant turns entries 1..7 of its stored record into three grade
 * sets over a, b, c, d. It builds X from P1, Y from P2 and the result from X, Y and P3, element by
 * element. It prints the sets and formulas on the sheet and the grades of X, Y and the result as
 * one answers row.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "subjects/ai/problems.h"
#include "toolkit/answers.h"
#include "toolkit/number_format.h"
#include "toolkit/writers.h"

namespace ai {

namespace {

using Grades = std::array<double, 4>;  // the elements a, b, c, d

double FuzzyMin(double x, double y) { return x < y ? x : y; }
double FuzzyMax(double x, double y) { return x > y ? x : y; }
double FuzzyNot(double x) { return 1 - x; }

void WriteSet(SharedState& s, const char* name, const Grades& g) {
  toolkit::WriteText4NumbersLn(s, std::string("$") + name + "=", g[0], "/a + ", g[1], "/b + ", g[2],
                               "/c + ", g[3], "/d ;$\\\\");
}

}  // namespace

void BeginFuzzySetsProblem(SharedState& s) {
  s.ParboxWidth = 185;
  toolkit::WriteText(
      s, "Определить результат действий над нечеткими множествами.\\vskip3mm\\noindent ");
  // Ten columns and the students' names fit the sheet only in the smaller type.
  if (s.StudentsMode) toolkit::AnsWrite(s, "\\small");
  toolkit::AnsBeginTable(s, 11);
  toolkit::AnsWrite(
      s, " & \\multicolumn{4}{c|}{$X$}& \\multicolumn{4}{c|}{$Y$} & Результат \\\\\\hline");
}

void WriteFuzzySetsVariant(SharedState& s) {
  // The grades come from the variant's stored record, which holds P1..P7.
  const auto& v = s.StoredVariants[s.VariantIndex];
  // Record entries are tenths of a grade: an entry of 7 gives 0.7.
  const auto tenth = [&v](int k) { return v[k] / 10.0; };
  const Grades a{tenth(1), tenth(2), tenth(3), tenth(4)};
  // B starts at A's last grade, and C takes A's first and B's last, so the three sets share
  // grades.
  const Grades b{tenth(4), tenth(5), tenth(6), tenth(7)};
  const Grades c{tenth(1), tenth(3), tenth(5), tenth(7)};
  WriteSet(s, "A", a);
  WriteSet(s, "B", b);
  WriteSet(s, "C", c);

  Grades x{}, y{}, z{};
  for (int i = 0; i < 4; ++i) {
    // With a = 0.3, b = 0.6 and P1 = 2, X gets max(0.3, 1 - 0.6) = 0.4.
    if (s.P1 <= 3) {
      x[i] = FuzzyMax(a[i], FuzzyNot(b[i]));
    } else if (s.P1 <= 6) {
      x[i] = FuzzyMin(b[i], FuzzyNot(a[i]));
    } else {
      x[i] = FuzzyMax(b[i], FuzzyNot(a[i]));
    }
    if (s.P2 <= 3) {
      y[i] = FuzzyMax(a[i] * a[i], c[i]);
    } else if (s.P2 <= 6) {
      // The algebraic sum, then its square: a = 0.5 and c = 0.4 give 0.7 and then 0.49.
      const double sum = a[i] + c[i] - a[i] * c[i];
      y[i] = sum * sum;
    } else {
      y[i] = std::sqrt(b[i] * c[i]);
    }
    if (s.P3 <= 3) {
      z[i] = FuzzyMax(x[i], y[i]);
    } else if (s.P3 <= 6) {
      z[i] = FuzzyMin(x[i], y[i]);
    } else {
      z[i] = FuzzyMin(FuzzyNot(x[i]), y[i]);
    }
  }
  // The printed formulas split P1, P2 and P3 at the same bounds, 3 and 6, as the loop does, so the
  // text and the grades stay matched.
  toolkit::WriteText(s, s.P1 <= 3   ? "$ X= A \\cup \\bar B$, \\ \\ "
                        : s.P1 <= 6 ? "$ X= \\bar A \\cap B$, \\ \\ "
                                    : "$ X= \\bar A \\cup B$, \\ \\ ");
  toolkit::WriteText(s, s.P2 <= 3   ? "$ Y= $ CON $(A)\\cup C$\\\\"
                        : s.P2 <= 6 ? "$ Y= $CON$(A\\hat{+}C),$\\\\"
                                    : "$ Y= $DIL$(CB),$\\\\");
  toolkit::WriteText(s, s.P3 <= 3   ? "$X\\cup Y$ =?"
                        : s.P3 <= 6 ? "$X\\cap Y$ =?"
                                    : "$\\bar X\\cap Y$ =?");

  toolkit::AnsWriteNumber(s, toolkit::PrintedVariantNumber(s));
  toolkit::AnsWriteText4NumbersLn(s, " & $", x[0], "$ & $", x[1], " $&$ ", x[2], "$ & $", x[3],
                                  "$ &");
  toolkit::AnsWriteText4NumbersLn(s, "$", y[0], "$ & $", y[1], " $&$ ", y[2], "$ & $", y[3], "$ &");
  // The result's four grades close the row, each fixed to two decimals in a field of five.
  s.AnswersFile.WriteLine("$" + toolkit::FormatFixed(z[0], 5, 2) + "/a$+$" +
                          toolkit::FormatFixed(z[1], 5, 2) + "/b $+$ " +
                          toolkit::FormatFixed(z[2], 5, 2) + "/c$+$" +
                          toolkit::FormatFixed(z[3], 5, 2) + "/d$ ");
}

}  // namespace ai
