#include "subjects/statics/three_link_chain.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <numbers>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "subjects/statics/text_reading.h"
#include "tests/support/run_harness.h"
#include "tests/support/sweep.h"

namespace statics {
namespace {

using statics_testing::AnswerCells;
using statics_testing::PutBefore;
using statics_testing::SingleRow;
using testing_support::RunBeginVariant;
using testing_support::VariantParams;

testing_support::RunTexts RunOne(const VariantParams& p, int first_number = 1) {
  auto s = testing_support::NewState();
  s->FirstNumber = first_number;
  return RunBeginVariant(*s, BeginThreeLinkChainProblem, WriteThreeLinkChainVariant, {p});
}

TEST(ThreeLinkChainTest, BeginDefinesTheBoxesAndWritesTheHead) {
  const auto t = RunOne({1, 1, 1, 1, 1, 1, 1});
  EXPECT_NE(t.main.find("\\newsavebox{\\weightP}"), std::string::npos);
  for (const char* letter : {"B", "C", "D", "F", "G", "H", "J", "K", "L", "N", "O", "P"}) {
    EXPECT_NE(t.main.find(std::string("\\newsavebox{\\ANGL") + letter + "}"), std::string::npos)
        << letter;
  }
  EXPECT_EQ(t.main.find("\\newsavebox{\\ANGLA}"), std::string::npos);
  EXPECT_NE(t.main.find("Find the angle $\\alpha$ in the equilibrium chain and efforts in bars."
                        "\\par\r\n"),
            std::string::npos);
  EXPECT_NE(t.main.find(" \\Red{(p.21.)}"), std::string::npos);
  EXPECT_NE(
      t.answers.find(" \\No&tg$\\alpha $&$  \\alpha $&$   S_1  $&$ S_2 $&$S_3$\\\\\\hline \r\n"),
      std::string::npos);
}

TEST(ThreeLinkChainTest, GoldenRows) {
  struct Case {
    const char* what;
    VariantParams p;
    int first;
    const char* row;
    const char* data;
  };
  const Case cases[] = {
      {"link 1 sought, Q horizontal at point 2",
       {2, 3, 2, 2, 2, 20, 1},
       1,
       "  1 &    1.000  &$    0.785 $&$    14.142 $&$   -14.142 $&$    14.142$",
       "\\vskip2mm\\hfill $P$=20~kN, $Q$=20~kN.\r\n"},
      {"link 3 horizontal: the middle link sought",
       {3, 4, 3, 3, 3, 15, 1},
       1,
       "  1 &    0.693  &$    0.606 $&$    28.868 $&$    17.559 $&$   -14.434$",
       "$P$=15~kN, $Q$=10~kN."},
      {"a steep link 1 to the ground hinge drawn below joint 2 is a strut",
       {5, 3, 3, 3, 1, 9, 1},
       1,
       "  1 &    9.577  &$    1.467 $&$    -9.629 $&$     1.155 $&$    -0.577$",
       "$P$=9~kN, $Q$=1~kN."},
      {"Q rounds to 0 and becomes 1", {5, 5, 2, 1, 2, 12, 1}, 1, nullptr, "$P$=12~kN, $Q$=1~kN."},
      {"link 3 vertical", {1, 3, 1, 1, 1, 10, 1}, 1, nullptr, "$P$=10~kN"},
      {"the sought link vertical: F = 0.5 rounds to 0, Q := 1 = P",
       {1, 1, 1, 1, 3, 1, 1},
       5,
       "  5 & $\\infty$  &$    1.571 $&$",
       "$P$=1~kN, $Q$=1~kN."},
      {"the same with P = 10: Q = 1",
       {1, 1, 1, 1, 3, 10, 1},
       1,
       "  1 &    0.064  &$    0.064 $&$",
       "$P$=10~kN, $Q$=1~kN."},
  };
  for (const Case& c : cases) {
    const auto t = RunOne(c.p, c.first);
    const std::string row = SingleRow(t.answers);
    if (c.row != nullptr) {
      EXPECT_EQ(row.substr(0, std::string(c.row).size()), c.row) << c.what << "\n" << row;
    }
    EXPECT_NE(t.main.find(c.data), std::string::npos) << c.what;
  }
  const std::vector<double> q1 = AnswerCells(SingleRow(RunOne({5, 5, 2, 1, 2, 12, 1}).answers));
  EXPECT_EQ(q1[1], 11.0);
  EXPECT_EQ(q1[2], 1.48);
  const std::vector<double> v3 = AnswerCells(SingleRow(RunOne({1, 3, 1, 1, 1, 10, 1}).answers));
  EXPECT_EQ(v3[3], 10.856);
  EXPECT_EQ(v3[4], -11.547);
  EXPECT_EQ(v3[5], 5.774);
}

TEST(ThreeLinkChainTest, TheSolvedAngleOfLinkOneFollowsItsCode) {
  auto s = testing_support::NewState();
  const ThreeLinkChainVariant v = DeriveThreeLinkChainVariant(*s, 5, 5, 2, 1, 2, 12);
  EXPECT_NEAR(v.theta1, 275.19, 0.005);
  EXPECT_EQ(v.Q, 1);
}

struct Pt {
  double x = 0, y = 0;
};

Pt Minus(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
double Dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The chain as its figure draws it: the two free joints (small circles), the two supports
// (hinge boxes, with whether each is a ceiling hinge), the links (thick segments, each joining
// two of these four points), the vertex of the angle marked alpha, the loads at the joints and
// the green link numbers.
struct ChainFigure {
  std::vector<Pt> points;  // joints first, then supports
  int joints = 0;
  std::vector<std::pair<int, int>> links;
  std::vector<Pt> numbers;  // centre of the green label of link number k + 1
  Pt alpha_vertex;
  std::vector<Pt> force;  // load at each point, in kN
};

double Num(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

std::string ReadChainFigure(const std::string& main, ChainFigure& f) {
  const std::size_t begin = main.find("\\begin{picture}(165");
  const std::size_t end = main.find("\\end{picture}", begin);
  if (begin == std::string::npos || end == std::string::npos) return "no figure";
  const std::string pic = main.substr(begin, end - begin);
  const std::string num = "(-?[0-9.]+)";
  static const std::regex circle("\\\\put\\(" + num + "," + num + "\\)\\{\\\\circle\\{ 3\\}\\}");
  static const std::regex hinge("\\\\put\\(" + num + "," + num +
                                "\\)\\{\\\\usebox\\{\\\\(up)?hing\\}\\}");
  static const std::regex link("\\\\mt\\{" + num + "\\}\\{" + num + "\\}\\\\pp\\{" + num +
                               "\\}\\{" + num + "\\}");
  static const std::regex vec("\\\\put\\(" + num + "," + num + "\\)\\{\\\\thicklines\\\\vector\\(" +
                              num + "," + num + "\\)\\{" + num + "\\}\\}\\}%\\s*\\\\put\\(" + num +
                              "," + num + "\\)\\{\\\\small \\\\Blue\\{\\$\\\\vec ([PQ]) \\$\\}\\}");
  static const std::regex weight("\\\\put\\(" + num + "," + num +
                                 "\\)\\{\\\\usebox\\{\\\\weightP\\}\\}");
  static const std::regex green("\\\\put\\(" + num + "," + num + "\\)\\{\\\\scriptsize ([123])\\}");
  static const std::regex data("\\$P\\$=([0-9]+)~kN, \\$Q\\$=([0-9]+)~kN\\.");
  using It = std::sregex_iterator;
  for (It m(pic.begin(), pic.end(), circle); m != It(); ++m)
    f.points.push_back({Num((*m)[1]), Num((*m)[2])});
  f.joints = static_cast<int>(f.points.size());
  for (It m(pic.begin(), pic.end(), hinge); m != It(); ++m)
    f.points.push_back({Num((*m)[1]), Num((*m)[2])});
  if (f.joints != 2 || f.points.size() != 4) return "not two joints and two supports";
  const auto nearest = [&](Pt q) {
    int best = 0;
    for (int k = 1; k < 4; ++k) {
      if (Dist(q, f.points[k]) < Dist(q, f.points[best])) best = k;
    }
    return Dist(q, f.points[best]) < 3 ? best : -1;
  };
  for (It m(pic.begin(), pic.end(), link); m != It(); ++m) {
    const int a = nearest({Num((*m)[1]), Num((*m)[2])});
    const int b = nearest({Num((*m)[3]), Num((*m)[4])});
    if (a < 0 || b < 0 || a == b) return "a link that joins no two points";
    f.links.push_back({std::min(a, b), std::max(a, b)});
  }
  if (f.links.size() != 3) return "not three links";
  f.numbers.assign(3, Pt{std::nan(""), 0});
  for (It m(pic.begin(), pic.end(), green); m != It(); ++m) {
    // A \scriptsize digit is about 3.5 pt wide and 5 pt high above its base line.
    f.numbers[static_cast<std::size_t>(std::stoi((*m)[3]) - 1)] = {Num((*m)[1]) + 1.75,
                                                                   Num((*m)[2]) + 2.5};
  }
  const std::size_t alpha = pic.find("{$\\alpha$}");
  if (alpha == std::string::npos) return "no angle marked alpha";
  f.alpha_vertex = {PutBefore(pic, pic.rfind("\\usebox{\\ANGL", alpha)).x,
                    PutBefore(pic, pic.rfind("\\usebox{\\ANGL", alpha)).y};
  std::smatch d;
  if (!std::regex_search(main, d, data)) return "no P and Q in the data line";
  const double P = Num(d[1]), Q = Num(d[2]);
  f.force.assign(4, Pt{});
  int loads = 0;
  for (It m(pic.begin(), pic.end(), weight); m != It(); ++m) {
    const int at = nearest({Num((*m)[1]), Num((*m)[2])});
    if (at < 0 || at >= 2) return "a weight on no joint";
    f.force[static_cast<std::size_t>(at)].y -= P;
    ++loads;
  }
  for (It m(pic.begin(), pic.end(), vec); m != It(); ++m) {
    const Pt tail{Num((*m)[1]), Num((*m)[2])};
    const Pt dir{Num((*m)[3]), Num((*m)[4])};
    const double len = Num((*m)[5]);
    const Pt head{tail.x + dir.x * len, tail.y + dir.y * len};
    int at = nearest(tail);
    if (at < 0 || at >= 2) at = nearest(head);
    if (at < 0 || at >= 2) return "a load on no joint";
    const double size = (*m)[8] == "P" ? P : Q;
    f.force[static_cast<std::size_t>(at)].x += size * dir.x;
    f.force[static_cast<std::size_t>(at)].y += size * dir.y;
    ++loads;
  }
  if (loads != 2) return "not two loads";
  return {};
}

// The distance of q from the segment ab.
double SegmentDistance(Pt q, Pt a, Pt b) {
  const Pt ab = Minus(b, a), aq = Minus(q, a);
  const double t = std::clamp((aq.x * ab.x + aq.y * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0, 1.0);
  return Dist(q, {a.x + t * ab.x, a.y + t * ab.y});
}

// Solves the chain as a student reads its figure and compares with the printed answers. The
// link whose angle is marked alpha (at its support, or at a joint for the middle link) takes
// its force as an unknown vector T; every other link pulls its joints along its drawn line (the
// figure prints their angles, all whole multiples of 15 degrees). Equilibrium of the two joints
// gives the other two forces and T. The sought link lies along T: an end link on the way nearer
// its drawn direction (its support stays on the side where it is drawn), the middle link with
// its joints in their drawn order from left to right. The printed tg alpha, alpha and S1..S3
// (tension positive, numbered as the figure numbers the links) must be these.
std::string CheckChain(const VariantParams& p, int& verticals) {
  const auto t = RunOne(p);
  const std::string row = SingleRow(t.answers);
  const std::vector<double> cells = AnswerCells(row);
  if (cells.size() != 6) return "answers row of " + std::to_string(cells.size()) + " cells";
  ChainFigure f;
  if (std::string what = ReadChainFigure(t.main, f); !what.empty()) return what;

  // The link marked alpha: the one at that support, or the middle link.
  int sought = -1;
  for (int k = 0; k < 3; ++k) {
    const auto [a, b] = f.links[static_cast<std::size_t>(k)];
    const bool middle = a < 2 && b < 2;
    const double to_a = Dist(f.alpha_vertex, f.points[static_cast<std::size_t>(a)]);
    const double to_b = Dist(f.alpha_vertex, f.points[static_cast<std::size_t>(b)]);
    if (middle ? std::min(to_a, to_b) < 0.5 : to_b < 0.5) sought = k;
  }
  if (sought < 0) return "alpha marked at no support and no joint";

  // Unknowns: the forces of the two other links, then Tx, Ty (T acts on the sought link's
  // first point, a joint; -T on its second).
  double a[4][5] = {};
  std::vector<Pt> unit(3);
  int column = 0;
  std::vector<int> column_of(3, -1);
  for (int k = 0; k < 3; ++k) {
    const auto [i, j] = f.links[static_cast<std::size_t>(k)];
    const Pt d =
        Minus(f.points[static_cast<std::size_t>(j)], f.points[static_cast<std::size_t>(i)]);
    const double drawn = std::atan2(d.y, d.x);
    const double snapped = std::round(drawn / (std::numbers::pi / 12)) * (std::numbers::pi / 12);
    unit[static_cast<std::size_t>(k)] = {std::cos(snapped), std::sin(snapped)};
    if (k == sought) continue;
    column_of[static_cast<std::size_t>(k)] = column;
    // Pulls i towards j and j towards i; only joints (0, 1) have equations.
    for (int e = 0; e < 2; ++e) {
      const int at = e == 0 ? i : j;
      const double sign = e == 0 ? 1 : -1;
      if (at >= 2) continue;
      a[2 * at][column] += sign * unit[static_cast<std::size_t>(k)].x;
      a[2 * at + 1][column] += sign * unit[static_cast<std::size_t>(k)].y;
    }
    ++column;
  }
  const auto [si, sj] = f.links[static_cast<std::size_t>(sought)];
  for (int e = 0; e < 2; ++e) {
    const int at = e == 0 ? si : sj;
    if (at >= 2) continue;
    a[2 * at][2] += e == 0 ? 1 : -1;
    a[2 * at + 1][3] += e == 0 ? 1 : -1;
  }
  for (int j = 0; j < 2; ++j) {
    a[2 * j][4] = -f.force[static_cast<std::size_t>(j)].x;
    a[2 * j + 1][4] = -f.force[static_cast<std::size_t>(j)].y;
  }
  for (int c = 0; c < 4; ++c) {  // Gauss-Jordan with partial pivoting
    int pivot = c;
    for (int r = c + 1; r < 4; ++r) {
      if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
    }
    if (std::fabs(a[pivot][c]) < 1e-9) return "the drawn chain is a mechanism";
    std::swap(a[c], a[pivot]);
    for (int r = 0; r < 4; ++r) {
      if (r == c) continue;
      const double q = a[r][c] / a[c][c];
      for (int k = c; k < 5; ++k) a[r][k] -= q * a[c][k];
    }
  }
  const double x[4] = {a[0][4] / a[0][0], a[1][4] / a[1][1], a[2][4] / a[2][2], a[3][4] / a[3][3]};
  const Pt T{x[2], x[3]};
  const double size = std::hypot(T.x, T.y);
  if (size < 1e-6) return "the sought link carries nothing";
  // Its direction from its first point: the way along T that keeps the drawing.
  const Pt drawn = unit[static_cast<std::size_t>(sought)];
  // The middle link keeps its joints' order from left to right; an end link the way nearer
  // its drawn direction. Where that does not decide, the second point stays above or below the
  // first as drawn.
  const double along = sj < 2 ? T.x * drawn.x / size : (T.x * drawn.x + T.y * drawn.y) / size;
  const double sign = std::fabs(along) > 1e-6 ? (along > 0 ? 1 : -1) : (T.y * drawn.y > 0 ? 1 : -1);
  std::vector<double> S(3);
  for (int k = 0; k < 3; ++k) {
    S[static_cast<std::size_t>(k)] =
        k == sought ? sign * size : x[column_of[static_cast<std::size_t>(k)]];
  }

  // The printed numbers of the links: each green number nearest its own link.
  std::vector<int> link_of_number(3, -1);
  for (int n = 0; n < 3; ++n) {
    double best = 1e9;
    for (int k = 0; k < 3; ++k) {
      const auto [i, j] = f.links[static_cast<std::size_t>(k)];
      const double d = SegmentDistance(f.numbers[static_cast<std::size_t>(n)],
                                       f.points[static_cast<std::size_t>(i)],
                                       f.points[static_cast<std::size_t>(j)]);
      if (d < best) best = d, link_of_number[static_cast<std::size_t>(n)] = k;
    }
  }
  if (std::set<int>(link_of_number.begin(), link_of_number.end()).size() != 3)
    return "a link number stands nearer another link";

  const double tol = 0.0015;
  const bool infinite = row.find("$\\infty$") != std::string::npos;
  const double tg = std::fabs(T.y) / std::max(std::fabs(T.x), 1e-300);
  if (infinite || std::fabs(T.x) < 1e-9 * size) {
    ++verticals;
    if (!infinite || std::fabs(T.x) > 1e-6 * size) return "a vertical link and tg alpha disagree";
  } else if (std::fabs(cells[1] - tg) > tol + 1e-4 * tg) {
    return "tg alpha " + std::to_string(tg) + " is printed " + std::to_string(cells[1]);
  }
  const double alpha = std::atan2(std::fabs(T.y), std::fabs(T.x));
  if (std::fabs(cells[2] - alpha) > tol) return "alpha " + std::to_string(alpha);
  for (int n = 0; n < 3; ++n) {
    const double want = S[static_cast<std::size_t>(link_of_number[static_cast<std::size_t>(n)])];
    const double printed = cells[static_cast<std::size_t>(3 + n)];
    if (std::fabs(printed - want) > tol + 1e-5 * std::fabs(want)) {
      return "S" + std::to_string(n + 1) + " = " + std::to_string(want) +
             " by the figure, printed " + std::to_string(printed);
    }
  }
  return {};
}

TEST(ThreeLinkChainTest, TheChainSolvedAsDrawnGivesThePrintedAnswers) {
  // All 76 032 sets (P7 is not read); the normal suite takes every 37th.
  const int stride = testing_support::FullSweep() ? 1 : 37;
  long index = 0, checked = 0;
  int verticals = 0;
  VariantParams first_vertical{};
  for (int p1 = 1; p1 <= 6; ++p1)
    for (int p2 = 1; p2 <= 6; ++p2)
      for (int p3 = 1; p3 <= 4; ++p3)
        for (int p4 = 1; p4 <= 4; ++p4)
          for (int p5 = 1; p5 <= 4; ++p5)
            for (int p6 = 1; p6 <= 33; ++p6) {
              if (index++ % stride != 0) continue;
              const VariantParams p = {p1, p2, p3, p4, p5, p6, 1};
              const int before = verticals;
              const std::string what = CheckChain(p, verticals);
              if (verticals == 1 && before == 0) first_vertical = p;
              ASSERT_EQ(what, "") << "p1..p6 = " << p1 << " " << p2 << " " << p3 << " " << p4 << " "
                                  << p5 << " " << p6;
              ++checked;
            }
  EXPECT_EQ(checked, (76032 + stride - 1) / stride);
  std::cout << "[ sets ] " << checked << " checked, " << verticals
            << " with the sought link vertical, the first at p1..p6 =";
  for (int k = 0; k < 6; ++k) std::cout << " " << first_vertical[static_cast<std::size_t>(k)];
  std::cout << "\n";
}

}  // namespace
}  // namespace statics
