/*
 * Checks the three-body compound structure problem: its opening texts, two golden variants, and a
 * sweep in which each variant's printed reactions are tested against the structure read back from
 * its own figure. CheckVariant rebuilds the points from the picture's polylines and hinge, scales
 * them to metres with the dimension chain, and reads the loads from the data block and the drawn
 * vectors. It then requires each body's moment about hinge C and the whole structure's force sum
 * to vanish. It also re-solves those five equations by least squares over the printed unknowns,
 * and evaluates every equation of the second answers table with the printed reactions. An empty
 * string from CheckVariant means the variant passed; any other string names the first check that
 * failed.
 */
#include "subjects/statics/three_body_compound_structure.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "subjects/statics/text_reading.h"
#include "tests/support/run_harness.h"
#include "tests/support/sweep.h"
#include "tests/support/tex_formula.h"

namespace statics {
namespace {

using statics_testing::AnswerCells;
using statics_testing::NumberAfter;
using statics_testing::PutBefore;
using testing_support::VariantParams;

constexpr double kPi = 3.14159265358979323846;

// Builds a fresh state whose answer numbering starts at first_number, then runs the problem's
// begin writer and the variant writer for the one parameter set; the result holds the main text
// and both answer tables.
testing_support::RunTexts RunOne(const VariantParams& p, int first_number = 1) {
  auto s = testing_support::NewState();
  s->FirstNumber = first_number;
  return testing_support::RunBeginVariant(*s, BeginThreeBodyStructureProblem,
                                          WriteThreeBodyStructureVariant, {p});
}

// A plane vector, used both for picture coordinates and for metres and kN after scaling.
struct V2 {
  double x = 0, y = 0;
};
V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
V2 operator*(double k, V2 a) { return {k * a.x, k * a.y}; }
double Len(V2 a) { return std::hypot(a.x, a.y); }
// Moment about p of force f at q.
double Mom(V2 p, V2 q, V2 f) { return (q.x - p.x) * f.y - (q.y - p.y) * f.x; }

// The unit vector along the coordinate axis nearest to v's direction.
V2 AxisOf(V2 v) {
  // Ties go to the vertical axis, so (1,1) gives (0,1), and a zero vector gives (0,-1).
  if (std::fabs(v.x) > std::fabs(v.y)) return {v.x > 0 ? 1.0 : -1.0, 0};
  return {0, v.y > 0 ? 1.0 : -1.0};
}

// One drawn polyline: its \mt start point and the \pp points that follow it, in text order.
struct Path {
  V2 from;
  std::vector<V2> to;
};

// Walks the \mt and \pp commands of m from offset `from` up to `to`. Each \mt opens a new Path,
// and each \pp extends the newest one; a \pp met before any \mt is dropped.
std::vector<Path> PathsIn(const std::string& m, std::size_t from, std::size_t to) {
  std::vector<Path> out;
  std::size_t at = from;
  while (true) {
    // Both commands are searched on every pass and the nearer one is taken; if one is absent its
    // npos loses the min, and the loop ends only when both are absent or past `to`.
    const std::size_t mt = m.find("\\mt{", at), pp = m.find("\\pp{", at);
    const std::size_t next = std::min(mt, pp);
    if (next == std::string::npos || next >= to) break;
    std::size_t p = next;
    V2 v;
    // Each call moves p past the number it reads, so the second call gives y, and `at = p` below
    // keeps the scan moving forward.
    v.x = NumberAfter(m, "{", p);
    v.y = NumberAfter(m, "{", p);
    if (next == mt) {
      out.push_back({v, {}});
    } else if (!out.empty()) {
      out.back().to.push_back(v);
    }
    at = p;
  }
  return out;
}

// The equation cells "& $..$" of a one-variant second answers table (one or two rows).
std::vector<std::string> SecondCells(const std::string& text) {
  // Skips the table head up to its first line break; the row text runs to the closing
  // \hline\end{tabular}, so a two-row table yields the cells of both rows.
  const std::size_t start = text.find("\r\n") + 2;
  const std::string row = text.substr(start, text.find("\\hline\\end{tabular}", start) - start);
  std::vector<std::string> cells;
  // Each "& $" opens a cell that ends at the next '$'. The head's "& equations" has no '$' after
  // the ampersand and is not taken.
  for (std::size_t at = row.find("& $"); at != std::string::npos; at = row.find("& $", at + 1)) {
    const std::size_t end = row.find('$', at + 3);
    cells.push_back(row.substr(at + 3, end - at - 3));
  }
  return cells;
}

// Listed in the order of answer cells 1 to 8; cell 0 is the variant number.
const char* const kNames[8] = {"X_A", "Y_A", "X_B", "Y_B", "X_E", "Y_E", "X_D", "Y_D"};

// Each equation "... =0" of a cell with the printed reactions put in for the unknowns; returns
// the residuals and the tolerance the printed precision allows (NaN residual: an unknown that
// the answers do not give).
std::vector<std::pair<double, double>> Residuals(const std::string& cell,
                                                 const std::vector<double>& cells) {
  std::vector<std::pair<double, double>> out;
  std::size_t at = 0;
  while (true) {
    // A cell may hold several equations, each ending in "=0"; the text up to each one is one left
    // side.
    const std::size_t end = cell.find("=0", at);
    if (end == std::string::npos) break;
    std::string eq = cell.substr(at, end - at);
    if (eq.rfind("; \\ \\ ", 0) == 0) eq = eq.substr(6);
    // The base tolerance covers the constant term, which is printed within 0.01.
    double tol = 0.0101;
    bool known = true;
    for (int k = 0; k < 8; ++k) {
      // The search restarts from the beginning each time because the replacement removes the name
      // just found. The inserted "(number)" holds no name, so the loop ends.
      for (std::size_t p = eq.find(kNames[k]); p != std::string::npos; p = eq.find(kNames[k])) {
        const double v = cells[k + 1];
        known = known && !std::isnan(v);
        // A coefficient is printed within 0.01, the unknown rounded to three decimals.
        tol += 0.0101 * std::fabs(v) + 0.0011 * 20;
        eq.replace(p, 3, "(" + std::to_string(v) + ")");
      }
    }
    // After substitution the left side holds only numbers. An unknown answered by a dash gives
    // NaN, which fails the check in the caller.
    const double r = known ? numeric_check::EvalTex(eq, 'x', 0) : std::nan("");
    out.push_back({r, tol});
    at = end + 2;
  }
  return out;
}

// The answers against the drawing: member ends and the hinge from the figure, metres from the
// dimension chain's scale, P, Q, F, m and alpha from the data block with the senses drawn, the
// reactions from the answers row. Each body balances its moments about C, the whole structure
// its forces.
std::string CheckVariant(const testing_support::RunTexts& t) {
  const std::string& m = t.main;
  // The figure is found by its exact picture header. The F label and then the hinge circle are
  // searched after it, so the members are read only from the stretch between those two.
  const std::size_t pic = m.find("\\begin{picture}(194,150)(-17,-28)");
  const std::size_t f_label = m.find("{$\\vec F$}", pic);
  const std::size_t hinge = m.find("{\\circle{ 3}}", f_label);
  if (pic == std::string::npos || f_label == std::string::npos || hinge == std::string::npos)
    return "figure parts";
  const std::vector<Path> members = PathsIn(m, f_label, hinge);
  // The figure's six polylines; the first carries points 2, 3 and 9 in that order.
  if (members.size() != 6 || members[0].to.size() != 3) return "members";
  std::map<int, V2> p;  // picture points by number
  p[2] = members[0].to[0];
  p[3] = members[0].to[1];
  p[9] = members[0].to[2];
  p[5] = members[2].to.at(0);
  p[7] = members[4].to.at(0);
  const auto pc = PutBefore(m, hinge);
  p[4] = {pc.x, pc.y};
  // Supports 1, 6 and 8 are placed 1.5 picture units back from each member's start, along the axis
  // nearest its first segment. A start (10,20) with first point (10,40) gives (10,18.5).
  p[1] = members[0].from - 1.5 * AxisOf(p[2] - members[0].from);
  p[6] = members[2].from - 1.5 * AxisOf(p[5] - members[2].from);
  p[8] = members[4].from - 1.5 * AxisOf(p[7] - members[4].from);
  // The other members end where the polyline and the first ends say.
  if (Len(members[1].to.at(0) - p[3]) > 1e-6 || Len(members[3].to.at(0) - p[5]) > 1e-6 ||
      Len(members[5].to.at(0) - p[7]) > 1e-6)
    return "members meet";
  // Metres per picture unit from the horizontal chain: its first two ticks and first label.
  std::size_t at = m.find("%RAZMeR%begin%", hinge);
  // Each tick of the chain is the \mt that follows a \pp, so two hops reach the first two ticks.
  at = m.find("\\mt{", m.find("\\pp{", at));
  const double tick1 = NumberAfter(m, "\\mt{", at);
  at = m.find("\\mt{", m.find("\\pp{", at));
  const double tick2 = NumberAfter(m, "\\mt{", at);
  const double first = NumberAfter(m, "{\\scriptsize ", at);
  // Picture units per metre: ticks at x = 10 and 50 with a first label of 2 give 20. A point 40
  // units right of C then lies 2 m from C.
  const double unit = (tick2 - tick1) / first;
  // Written as a negation so that a NaN scale also fails.
  if (!(unit > 0)) return "chain scale";
  std::map<int, V2> q;  // metres from C
  // All points in metres relative to hinge C (point 4), so C is the origin of every moment below.
  for (const auto& [k, v] : p) q[k] = (1 / unit) * (v - p[4]);
  const V2 C{0, 0};
  // Loads.
  const double P = NumberAfter(m, " $P="), Q = NumberAfter(m, " $Q="), F = NumberAfter(m, " $F=");
  // With no offset given, NumberAfter reads the first occurrence in the whole text; alpha is
  // converted to radians.
  const double couple = NumberAfter(m, "\\\\ $m="), alpha = NumberAfter(m, "$\\alpha=") * kPi / 180;
  const std::size_t p_label = m.find("{$\\vec P$}", pic);
  // P's sense comes from the signs of the nearest \vector before its label, and its size from
  // alpha. P = 3 at 30 degrees drawn to (-1,1) gives (-2.598, 1.5).
  const std::size_t p_vec = m.rfind("\\vector(", p_label);
  std::size_t vp = p_vec;
  const double pdx = NumberAfter(m, "\\vector(", vp), pdy = NumberAfter(m, ",", vp);
  // P's point is the \put before the small picture that precedes its vector; it must coincide with
  // loaded point 2, 5 or 7.
  const auto pp = PutBefore(m, m.rfind("\\begin{picture}(5,5)(0,0)", p_vec));
  int p_point = 0;
  for (int k : {2, 5, 7})
    if (Len(p[k] - V2{pp.x, pp.y}) < 1e-6) p_point = k;
  if (p_point == 0) return "P at a loaded point";
  const V2 Pf{P * std::cos(alpha) * (pdx > 0 ? 1 : -1), P * std::sin(alpha) * (pdy > 0 ? 1 : -1)};
  // Q and F are their values times the drawn \vector's direction numbers, so Q = 2 drawn (0,-1)
  // gives (0,-2); their \put point is returned through at_point.
  const auto axis_force = [&](const char* label, double value, V2& at_point) {
    const std::size_t l = m.find(label, pic);
    std::size_t v = m.rfind("\\vector(", l);
    const auto put = PutBefore(m, v);
    const double dx = NumberAfter(m, "\\vector(", v), dy = NumberAfter(m, ",", v);
    at_point = {put.x, put.y};
    return V2{value * dx, value * dy};
  };
  V2 q_put, f_put;
  const V2 Qf = axis_force("{$\\vec Q$}", Q, q_put), Ff = axis_force("{$\\vec F$}", F, f_put);
  // Q acts along a line through point 9, F through C.
  const bool vertical = Qf.x == 0;
  if (vertical ? std::fabs(q_put.x - p[9].x) > 1e-6 : std::fabs(q_put.y - p[9].y) > 1e-6)
    return "Q through point 9";
  if (vertical ? std::fabs(f_put.x - p[4].x) > 1e-6 : std::fabs(f_put.y - p[4].y) > 1e-6)
    return "F through C";
  double couple2 = 0, couple3 = 0;
  // Each couple symbol adds +m or -m. One standing at point 6's x belongs to body 2, one at C's x
  // to body 3, and any other placement fails.
  for (const char* name : {"{\\usebox{\\momentplus}}", "{\\usebox{\\momentminus}}"}) {
    const double sign = std::string(name).find("plus") != std::string::npos ? 1 : -1;
    for (std::size_t b = m.find(name, pic); b != std::string::npos; b = m.find(name, b + 1)) {
      const auto put = PutBefore(m, b);
      if (std::fabs(put.x - p[6].x) < 1e-6) {
        couple2 += sign * couple;
      } else if (std::fabs(put.x - p[4].x) < 1e-6) {
        couple3 += sign * couple;
      } else {
        return "couple on no body";
      }
    }
  }
  // D: the one of points 2, 5, 7 with a support symbol on it.
  int d_point = 0;
  // Support symbols after the hinge within 1.6 picture units of points 2, 5 or 7 mark D; if
  // several match, the last one found wins.
  for (std::size_t b = m.find("{\\usebox{\\", hinge); b != std::string::npos;
       b = m.find("{\\usebox{\\", b + 1)) {
    const auto put = PutBefore(m, b);
    for (int k : {2, 5, 7})
      if (Len(p[k] - V2{put.x, put.y}) <= 1.6) d_point = k;
  }
  // Nine cells: the variant number and the eight reactions, with a dash read as NaN.
  const std::vector<double> cells = AnswerCells(statics_testing::SingleRow(t.answers));
  if (cells.size() != 9) return "nine cells";
  // Dashes count as zero, so reactions that do not exist drop out of the sums.
  const auto v = [&](int k) { return std::isnan(cells[k]) ? 0.0 : cells[k]; };
  const bool has_d = !std::isnan(cells[7]) || !std::isnan(cells[8]);
  // A D reaction must be answered exactly when a support is drawn at D.
  if (has_d != (d_point != 0)) return "D drawn and answered";
  const V2 RA{v(1), v(2)}, RB{v(3), v(4)}, RE{v(5), v(6)}, RD{v(7), v(8)};
  // The hinge force at C has no moment about C, so each body's external moments about C must
  // cancel without knowing it. Index 0 is unused.
  double body[4] = {0, 0, 0, 0};
  body[1] = Mom(C, q[1], RA) + Mom(C, q[9], Qf);
  body[2] = Mom(C, q[6], RE) + couple2;
  body[3] = Mom(C, q[8], RB) + couple3;
  // P's point picks its body: point 2 is on body 1, point 5 on body 2, and point 7 on body 3.
  const int p_body = p_point == 2 ? 1 : p_point == 5 ? 2 : 3;
  body[p_body] += Mom(C, q[p_point], Pf);
  if (d_point != 0) body[d_point == 2 ? 1 : d_point == 5 ? 2 : 3] += Mom(C, q[d_point], RD);
  // The hinge forces between bodies cancel in the total, leaving the external forces.
  const V2 sum = RA + RB + RE + RD + Pf + Qf + Ff;
  double arms = 0;
  for (const auto& [k, point] : q) arms += std::fabs(point.x) + std::fabs(point.y);
  // Allows each printed component about 0.0011 of rounding, on both components of every lever arm;
  // arms summing to 40 m give 0.088.
  const double tol = 0.0011 * 2 * arms + 1e-6;
  for (int b = 1; b <= 3; ++b) {
    if (std::fabs(body[b]) > tol) return "body " + std::to_string(b) + " moment " + std::to_string(body[b]);
  }
  if (std::fabs(sum.x) > 0.005 || std::fabs(sum.y) > 0.005) return "forces";
  // The reactions these five equations give, solved exactly (by least squares over the printed
  // unknowns, which they fix): each printed value is one of them rounded to three decimals.
  {
    // Only the answered reactions are unknowns of the fit; the others stay zero.
    std::vector<int> present;
    for (int k = 1; k <= 8; ++k)
      if (!std::isnan(cells[static_cast<std::size_t>(k)])) present.push_back(k);
    const auto residual = [&](const std::vector<double>& r) {
      const V2 ra{r[1], r[2]}, rb{r[3], r[4]}, re{r[5], r[6]}, rd{r[7], r[8]};
      double e[5] = {Mom(C, q[1], ra) + Mom(C, q[9], Qf), Mom(C, q[6], re) + couple2,
                     Mom(C, q[8], rb) + couple3, 0, 0};
      e[p_body - 1] += Mom(C, q[p_point], Pf);
      if (d_point != 0) e[d_point == 2 ? 0 : d_point == 5 ? 1 : 2] += Mom(C, q[d_point], rd);
      const V2 s = ra + rb + re + rd + Pf + Qf + Ff;
      e[3] = s.x, e[4] = s.y;
      return std::vector<double>(e, e + 5);
    };
    const std::size_t n = present.size();
    // The equations are linear in the reactions, so the residual at zero gives the constant terms,
    // and residual(e_j) minus it gives column j of J exactly.
    const std::vector<double> r0 = residual(std::vector<double>(9, 0.0));
    std::vector<std::vector<double>> J(5, std::vector<double>(n));
    for (std::size_t j = 0; j < n; ++j) {
      std::vector<double> unit(9, 0.0);
      unit[static_cast<std::size_t>(present[j])] = 1;
      const std::vector<double> rj = residual(unit);
      for (std::size_t i = 0; i < 5; ++i) J[i][j] = rj[i] - r0[i];
    }
    // Normal equations (J^T J) x = -J^T r0, with the right side kept in column n.
    std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0.0));
    for (std::size_t i = 0; i < n; ++i) {
      for (std::size_t j = 0; j < n; ++j)
        for (std::size_t k = 0; k < 5; ++k) a[i][j] += J[k][i] * J[k][j];
      for (std::size_t k = 0; k < 5; ++k) a[i][n] -= J[k][i] * r0[k];
    }
    bool regular = true;
    // Gauss-Jordan with partial pivoting. A singular system skips the comparison below rather than
    // failing.
    for (std::size_t c = 0; c < n && regular; ++c) {
      std::size_t pivot = c;
      for (std::size_t r = c + 1; r < n; ++r)
        if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
      if (std::fabs(a[pivot][c]) < 1e-9) regular = false;
      if (!regular) break;
      std::swap(a[c], a[pivot]);
      for (std::size_t r = 0; r < n; ++r) {
        if (r == c) continue;
        const double f = a[r][c] / a[c][c];
        for (std::size_t k = c; k <= n; ++k) a[r][k] -= f * a[c][k];
      }
    }
    for (std::size_t j = 0; regular && j < n; ++j) {
      // After elimination only the diagonal remains, so each unknown is its right side over its
      // pivot.
      const double exact = a[j][n] / a[j][j];
      const double printed = cells[static_cast<std::size_t>(present[j])];
      // Half a unit of the third decimal, plus a little slack for the floating-point solve.
      if (std::fabs(printed - exact) > 0.0005 + 1e-6)
        return "reaction " + std::to_string(exact) + " printed " + std::to_string(printed);
    }
  }
  // The second answers file: each equation holds with the printed reactions.
  const std::vector<std::string> second = SecondCells(t.second_answers);
  // An empty equations table fails the variant.
  if (second.empty()) return "no equations";
  for (const std::string& cell : second) {
    for (const auto& [r, rtol] : Residuals(cell, cells)) {
      // The negated comparison makes a NaN residual fail as well.
      if (!(std::fabs(r) <= rtol)) return "equation " + cell + " residual " + std::to_string(r);
    }
  }
  return "";
}

TEST(ThreeBodyCompoundStructureTest, BeginWritesTheStatementTheReferenceAndBothTables) {
  // With every parameter at 1, the three texts must begin exactly with the statement, the
  // reactions table head and the equations table head.
  const auto t = RunOne({1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(t.main.find(" Determine the reactions of the supports construction (kN), which "
                        "consists of three bodies connected at the point $C$ hinge. Dimensions "
                        "are in meters.\r\n"),
            0u);
  EXPECT_NE(t.main.find("\\Red{(p.67.)}"), std::string::npos);
  EXPECT_EQ(t.answers.find("\\small\\tabcolsep=2pt\\noindent\\begin{center}\\begin{tabular}{|"
                           "r|r|r|r|r|r|r|r|r|r|r|}\\hline \r\n\\ru\\#  &\\mc{$X_A$}&\\mc{$Y_A$}&"
                           "\\mc{$X_B$}&\\mc{$Y_B $}&\\mc{$X_E$}&\\mc{$Y_E $}&\\mc{$X_D $}&"
                           "\\mc{$Y_D $}\\\\\\hline\r\n"),
            0u);
  EXPECT_EQ(t.second_answers.find("\\scriptsize\\noindent\\begin{center}\\begin{tabular}{|r|r|r|"
                                  "r|r|r|}\\hline \r\n\\No & equations \\\\\\hline \r\n1& $"),
            0u);
}


TEST(ThreeBodyCompoundStructureTest, ThePrintedReactionsHoldEveryBodyAndTheirEquations) {
  // Sweep points between the all-ones set and the given upper bounds.
  const auto points = testing_support::SweepPoints({1, 1, 1, 1, 1, 1, 1},
                                                   {8, 2, 2, 9, 4, 9, 9}, 1500, 1, 1);
  long long checked = 0;
  for (const auto& point : points) {
    const auto t = RunOne(point.p);
    const std::string why = CheckVariant(t);
    ASSERT_EQ(why, "") << testing_support::Describe(point) << "\n"
                       << statics_testing::SingleRow(t.answers) << "\n"
                       << t.second_answers;
    ++checked;
  }
  // The full product is 93 312 parameter sets.
  EXPECT_TRUE(testing_support::SweepCovered(checked, 8LL * 2 * 2 * 9 * 4 * 9 * 9));
}

TEST(ThreeBodyCompoundStructureTest, GoldenLines) {
  struct Case {
    const char* what;
    VariantParams p;
    const char* row;
    const char* second;
  };
  const Case cases[] = {
      {"first set: scheme 1, roller A, pins E and B",
       {1, 1, 1, 1, 1, 3, 2},
       " $1$ & $ -  $ & $  -2.000$ & $  -4.398$ & $  -2.700$ & $   1.800$ & $   0.200$ & $  - $ & "
       "$  - $",
       "1& $-5\\cdot X_E+5\\cdot Y_E+8=0; \\ \\ -2\\cdot X_E+3\\cdot Y_E+3=0. $   \\\\\\hline"},
      {"scheme 9: roller D at point 7, no X_B or X_E",
       {1, 1, 1, 9, 1, 3, 2},
       " $1$ & $  -2.598$ & $  -3.299$ & $  -  $ & $   3.897$ & $    -  $ & $  -1.000$ & $  - $ & "
       "$ -12.098$",
       "1& $X_A+2.6=0; \\ \\ 4\\cdot X_A-8\\cdot Y_A-16=0. $   \\\\ & $6\\cdot Y_B+8\\cdot Y_D+73.4=0; "
       "\\ \\ -2\\cdot Y_B+7.8=0. $   \\\\\\hline"},
  };
  // The answers row is compared whole, and the equations line need only appear in the second
  // table.
  for (const Case& c : cases) {
    const auto t = RunOne(c.p);
    // The solver's empty line comes first.
    EXPECT_EQ(statics_testing::SingleRow(t.answers), std::string("\r\n") + c.row) << c.what;
    EXPECT_NE(t.second_answers.find(std::string("\r\n") + c.second), std::string::npos)
        << c.what << "\n" << t.second_answers;
  }
  // The data block states P, Q, F = P4, m and alpha, and nothing after it.
  const auto t = RunOne({1, 1, 1, 9, 1, 3, 2});
  EXPECT_NE(t.main.find("\\vfill\\parbox[b]{190pt}{ $P=3$~kN,  \r\n $Q=2$~kN,  \r\n $F=9$~kN,  \r\n"
                        "\\\\ $m=3$~kNm, $\\alpha=30^\\circ$.}\r\n"),
            std::string::npos);
  EXPECT_EQ(t.main.find("i4="), std::string::npos);
  // The first set's points, half-metres from C: A (-16, -8), B (-4, -6), E (6, 4); with equal
  // fit factors the horizontal chain reads 2, 4, 2, 3 m.
  const auto first = RunOne({1, 1, 1, 1, 1, 3, 2});
  const std::size_t chain = first.main.find("%RAZMeR%begin%");
  const std::string labels = first.main.substr(chain, first.main.find("%RAZMeR Vert", chain) - chain);
  std::vector<double> values;
  for (std::size_t at = labels.find("{\\scriptsize "); at != std::string::npos;
       at = labels.find("{\\scriptsize ", at + 1)) {
    values.push_back(NumberAfter(labels.substr(at), "{\\scriptsize "));
  }
  EXPECT_EQ(values, (std::vector<double>{2, 4, 2, 3}));
}

// A, C and E (layout 2, scheme 2) or A, C and B (layout 5, scheme 3) would lie on one line and
// the structure would move; E and B stand 1 m further out instead, and every load case solves.
TEST(ThreeBodyCompoundStructureTest, LayoutsThatWouldBeMechanismsAreMovedOffTheLine) {
  // Both bases are layouts that put the named supports on one line with C.
  for (const VariantParams base : {VariantParams{2, 1, 1, 2, 1, 1, 1}, VariantParams{5, 2, 1, 3, 1, 1, 1}}) {
    for (int p5 = 1; p5 <= 4; ++p5) {
      for (int load : {1, 9}) {
        VariantParams p = base;
        p[4] = p5;
        p[5] = load;
        // Each load pair, (1,9) and (9,1), is tried with every value of the fifth parameter.
        p[6] = 10 - load;
        testing_support::RunTexts t;
        // Generation must not throw, and the result must still balance.
        ASSERT_NO_THROW(t = RunOne(p)) << p[0] << " " << p5;
        EXPECT_EQ(CheckVariant(t), "") << p[0] << " " << p5;
      }
    }
  }
}

}  // namespace
}  // namespace statics
