#include "subjects/structural/frame_unknown_count.h"

#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "subjects/strength/strength.h"
#include "tests/support/run_harness.h"
#include "tests/support/sweep.h"

namespace structural {
namespace {

// The drawn frame as a graph: node 0 is the ground (the clamped bottom row and the walls),
// grid nodes of rows 2..m keep their numbers.
struct Bar {
  int a, b;
  bool beam;  // horizontal bar of the grid
  bool side = false;  // a side bar into a wall
};

struct Counts {
  int linear, rotations, redundants;
};

int Rank(std::vector<std::vector<double>> a) {
  int rank = 0;
  const int rows = static_cast<int>(a.size());
  const int cols = rows == 0 ? 0 : static_cast<int>(a[0].size());
  for (int c = 0; c < cols && rank < rows; ++c) {
    int pivot = rank;
    for (int r = rank + 1; r < rows; ++r)
      if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
    if (std::fabs(a[pivot][c]) < 1e-9) continue;
    std::swap(a[pivot], a[rank]);
    for (int r = 0; r < rows; ++r) {
      if (r == rank) continue;
      const double f = a[r][c] / a[rank][c];
      for (int k = c; k < cols; ++k) a[r][k] -= f * a[rank][k];
    }
    ++rank;
  }
  return rank;
}

// Counts from the drawn topology alone: contours and hinges for the force method, rigid
// nodes and the mobility of the hinged scheme for the displacement method.
Counts CountFromDrawing(const FrameUnknownCountVariant& v) {
  const int n = v.Columns, m = v.Rows, nodes = n * m;
  auto body = [&](int node) { return node <= n ? 0 : node; };
  std::vector<Bar> bars;
  for (int j = 1; j <= (m - 1) * n; ++j)
    if (j != v.RemovedSegment) bars.push_back({body(j), j + n, false});
  for (int r = 2; r <= m; ++r)
    for (int c = 1; c < n; ++c) bars.push_back({(r - 1) * n + c, (r - 1) * n + c + 1, true});
  if (v.LeftNode != 0) bars.push_back({0, v.LeftNode, false, true});
  if (v.RightNode != 0) bars.push_back({v.RightNode, 0, false, true});

  std::vector<int> degree(nodes + 1, 0);
  std::vector<int> beams(nodes + 1, 0);
  for (const Bar& b : bars) {
    ++degree[b.a];
    ++degree[b.b];
    if (b.beam) {
      ++beams[b.a];
      ++beams[b.b];
    }
  }
  // A rigid node where only two beams meet is a point of one continuous beam, not a node.
  auto through = [&](int node) {
    return node != 0 && !v.Hinged[node] && degree[node] == 2 && beams[node] == 2;
  };

  Counts out{};
  const int contours = static_cast<int>(bars.size()) - ((m - 1) * n + 1) + 1;
  int released = 0;
  for (int node = n + 1; node <= nodes; ++node)
    if (v.Hinged[node]) released += degree[node] - 1;
  out.redundants = 3 * contours - released;
  for (int node = n + 1; node <= nodes; ++node)
    if (!v.Hinged[node] && !through(node)) ++out.rotations;

  // The hinged scheme on the grid: two translations per free node, one bar a row; beams
  // through a beam point join its neighbours directly.
  std::vector<int> index(nodes + 1, -1);
  int dofs = 0;
  for (int node = n + 1; node <= nodes; ++node)
    if (!through(node)) index[node] = dofs++, ++dofs;
  auto x = [&](int node) { return 15.0 * ((node - 1) % n + 1); };
  auto y = [&](int node) { return 20.0 * ((node - 1) / n); };
  std::vector<Bar> links;
  for (const Bar& b : bars) {
    if (through(b.a) || through(b.b)) continue;
    links.push_back(b);
  }
  for (int node = n + 1; node <= nodes; ++node)
    if (through(node)) links.push_back({node - 1, node + 1, true});
  std::vector<std::vector<double>> rows;
  for (const Bar& link : links) {
    const int a = link.a, b = link.b;
    std::vector<double> row(dofs, 0.0);
    // A ground end (0) stands where the bar's wall or footing is: only the direction matters.
    double dx, dy;
    if (a == 0 || b == 0) {
      const int node = a == 0 ? b : a;
      dx = link.side ? 1 : 0;
      dy = link.side ? 0 : 1;
      if (index[node] >= 0) {
        row[index[node]] = dx;
        row[index[node] + 1] = dy;
      }
    } else {
      dx = x(b) - x(a);
      dy = y(b) - y(a);
      const double l = std::hypot(dx, dy);
      dx /= l;
      dy /= l;
      for (int end : {a, b}) {
        const double s = end == b ? 1 : -1;
        if (index[end] >= 0) {
          row[index[end]] += s * dx;
          row[index[end] + 1] += s * dy;
        }
      }
    }
    rows.push_back(row);
  }
  out.linear = dofs - Rank(rows);
  return out;
}

std::vector<int> PrintedRow(const std::string& answers) {
  const size_t at = answers.rfind("\\hline ");
  std::string row = answers.substr(at + 7, answers.find("\\\\", at) - at - 7);
  std::vector<int> out;
  size_t start = 0;
  while (start <= row.size()) {
    const size_t end = row.find('&', start);
    out.push_back(std::stoi(row.substr(start, end - start)));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

testing_support::RunTexts RunRow(const std::vector<testing_support::VariantParams>& variants) {
  auto s = testing_support::NewState();
  return testing_support::RunBeginVariant(
      *s, [](SharedState& st) { strength::BeginMechanicsOfMaterialsProblem(st, 14); },
      [](SharedState& st) { strength::WriteMechanicsOfMaterialsVariant(st, 14); }, variants);
}

TEST(FrameUnknownCountTest, CountsMatchTheDrawnFrame) {
  const auto points =
      testing_support::SweepPoints({1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 30, 30, 30, 8}, 3000, 1, 1);
  long checked = 0;
  for (size_t k = 0; k < points.size(); ++k) {
    const auto& p = points[k].p;
    const std::string where = testing_support::Describe(points[k]);
    const FrameUnknownCountVariant v = DeriveFrameUnknownCountVariant(p[3], p[4], p[5], p[6]);
    const Counts c = CountFromDrawing(v);
    ASSERT_EQ(v.Linear, c.linear) << where;
    ASSERT_EQ(v.NodeRotations, c.rotations) << where;
    ASSERT_EQ(v.Redundants, c.redundants) << where;
    ASSERT_EQ(v.Total, v.Linear + v.NodeRotations) << where;
    ++checked;
  }
  EXPECT_TRUE(testing_support::SweepCovered(checked, 30LL * 30 * 30 * 8));
}

TEST(FrameUnknownCountTest, PrintedRowAndDrawingParameters) {
  // P1..P3 move single nodes of the drawing only; the printed counts are those derived. A
  // fixed spread of 300 parameter sets, in the full run as well (the counts themselves are
  // swept above).
  for (int i = 0; i < 300; ++i) {
    testing_support::SweepPoint point;
    point.p = {1 + i % 5,        1 + (i / 5) % 5,   1 + (i / 25) % 5, 1 + (i * 7) % 30,
               1 + (i * 11) % 30, 1 + (i * 13) % 30, 1 + i % 8};
    const auto& p = point.p;
    const FrameUnknownCountVariant v = DeriveFrameUnknownCountVariant(p[3], p[4], p[5], p[6]);
    const auto texts = RunRow({p});
    const std::vector<int> row = PrintedRow(texts.answers);
    ASSERT_EQ(row, (std::vector<int>{1, v.Linear, v.NodeRotations, v.Total, v.Redundants}))
        << testing_support::Describe(point) << texts.answers;
    ASSERT_EQ(texts.main.find("nan"), std::string::npos);
  }
}

// The displacement method's counts read off a printed figure: the bars are the em-lines
// between \mt and \pp, the hinges the small circles (the bars stop at their rims), the
// ground the hatching row at the foot and the walls the short hatching rows beside the side
// bars. The hinged scheme keeps every drawn point where bars meet, except a rigid point where
// just two beams continue each other (a point of one beam); its mobility is 2 per free point
// less the rank of the bars' compatibility rows, columns taken upright and beams level.
struct DrawnCounts {
  int linear = 0, rotations = 0;
};

DrawnCounts CountFromFigure(const std::string& figure) {
  struct P {
    double x, y;
  };
  const std::string num = R"(([-0-9.]+))";
  std::vector<P> hinges;
  const std::regex circle(R"(\\put\()" + num + "," + num + R"(\)\{\\circle\{ *3\}\})");
  for (auto m = std::sregex_iterator(figure.begin(), figure.end(), circle);
       m != std::sregex_iterator(); ++m)
    hinges.push_back({std::stod((*m)[1]), std::stod((*m)[2])});
  double ground_y = 1e9, ground_x0 = 0, ground_x1 = 0;
  const std::regex ground(R"(\\put\()" + num + "," + num + R"(\)\{\\strichd\{)" + num + R"(\}\})");
  std::smatch g;
  if (std::regex_search(figure, g, ground)) {
    ground_x0 = std::stod(g[1]);
    ground_y = std::stod(g[2]);
    ground_x1 = ground_x0 + 2 * std::stod(g[3]);  // N strokes 2 apart
  }
  std::vector<P> walls;  // lower end and height of the walls' hatching rows
  const std::regex wall(R"(\\put\()" + num + "," + num + R"(\)\{\\strich[lr]\{)" + num);
  for (auto m = std::sregex_iterator(figure.begin(), figure.end(), wall);
       m != std::sregex_iterator(); ++m) {
    walls.push_back({std::stod((*m)[1]), std::stod((*m)[2])});
    walls.push_back({0, 2 * std::stod((*m)[3])});
  }

  std::vector<P> points;
  std::vector<int> hinge_of;  // index into hinges, or -1
  auto point = [&](double x, double y) {
    for (std::size_t h = 0; h < hinges.size(); ++h) {
      if (std::hypot(x - hinges[h].x, y - hinges[h].y) < 2.5) {
        x = hinges[h].x, y = hinges[h].y;
        break;
      }
    }
    for (std::size_t i = 0; i < points.size(); ++i)
      if (std::hypot(x - points[i].x, y - points[i].y) < 0.6) return static_cast<int>(i);
    points.push_back({x, y});
    int h = -1;
    for (std::size_t k = 0; k < hinges.size(); ++k)
      if (std::hypot(x - hinges[k].x, y - hinges[k].y) < 0.01) h = static_cast<int>(k);
    hinge_of.push_back(h);
    return static_cast<int>(points.size()) - 1;
  };
  std::vector<std::pair<int, int>> bars;
  const std::regex move(R"(\\(mt|pp)\{)" + num + R"(\}\{)" + num + R"(\})");
  int last = -1;
  for (auto m = std::sregex_iterator(figure.begin(), figure.end(), move);
       m != std::sregex_iterator(); ++m) {
    const int at = point(std::stod((*m)[2]), std::stod((*m)[3]));
    if ((*m)[1] == "pp" && last >= 0 && at != last) bars.emplace_back(last, at);
    last = at;
  }
  const int count = static_cast<int>(points.size());
  std::vector<bool> fixed(count, false);
  for (int i = 0; i < count; ++i) {
    const P& q = points[i];
    if (std::fabs(q.y - ground_y) < 0.5 && q.x > ground_x0 - 0.5 && q.x < ground_x1 + 0.5)
      fixed[i] = true;
    for (std::size_t w = 0; w < walls.size(); w += 2) {
      const P& foot = walls[w];
      if (std::fabs(q.x - foot.x) < 0.5 && q.y > foot.y - 0.5 && q.y < foot.y + walls[w + 1].y + 0.5)
        fixed[i] = true;
    }
  }
  // Columns lean at most a little off the upright; a beam runs across, if need be up to a
  // raised node.
  auto beam = [&](const std::pair<int, int>& b) {
    return 1.4 * std::fabs(points[b.second].x - points[b.first].x) >
           std::fabs(points[b.second].y - points[b.first].y);
  };
  // Points of one beam: two beams meeting rigidly; their bars become one link.
  std::vector<bool> through(count, false);
  for (bool again = true; again;) {
    again = false;
    for (int i = 0; i < count; ++i) {
      if (through[i] || fixed[i] || hinge_of[i] >= 0) continue;
      std::vector<std::size_t> at;
      for (std::size_t k = 0; k < bars.size(); ++k)
        if (bars[k].first == i || bars[k].second == i) at.push_back(k);
      if (at.size() != 2 || !beam(bars[at[0]]) || !beam(bars[at[1]])) continue;
      const auto other = [&](std::size_t k) {
        return bars[k].first == i ? bars[k].second : bars[k].first;
      };
      const std::pair<int, int> joined{other(at[0]), other(at[1])};
      bars.erase(bars.begin() + static_cast<long>(at[1]));
      bars.erase(bars.begin() + static_cast<long>(at[0]));
      bars.push_back(joined);
      through[i] = true;
      again = true;
    }
  }
  DrawnCounts out;
  std::vector<int> index(count, -1);
  int dofs = 0;
  for (int i = 0; i < count; ++i) {
    if (fixed[i] || through[i]) continue;
    index[i] = dofs;
    dofs += 2;
    if (hinge_of[i] < 0) ++out.rotations;
  }
  std::vector<std::vector<double>> rows;
  for (const auto& [a, b] : bars) {
    // A student reads the slightly moved nodes as the grid's: columns upright, beams level.
    const bool level = beam({a, b});
    const double dx = level ? (points[b].x > points[a].x ? 1 : -1) : 0;
    const double dy = level ? 0 : (points[b].y > points[a].y ? 1 : -1);
    std::vector<double> row(dofs, 0.0);
    for (const int end : {a, b}) {
      const double sign = end == b ? 1 : -1;
      if (index[end] >= 0) {
        row[index[end]] += sign * dx;
        row[index[end] + 1] += sign * dy;
      }
    }
    rows.push_back(row);
  }
  out.linear = dofs - Rank(rows);
  return out;
}

// The printed counts of the displacement method are those of the printed figure, counted
// with the figure's own hinges and supports (the hinge over a removed top-storey column
// among them: it can move up and down).
TEST(FrameUnknownCountTest, PrintedDisplacementCountsAreThoseOfThePrintedFigure) {
  // P4..P7 fix the frame; P1..P3 only move single nodes a little and take every value in turn.
  auto points =
      testing_support::SweepPoints({1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 30, 30, 30, 8}, 3000, 1, 1);
  long checked = 0;
  for (auto& point : points) {
    point.p[0] = 1 + checked % 5;
    point.p[1] = 1 + (checked / 5) % 5;
    point.p[2] = 1 + (checked / 25) % 5;
    const auto texts = RunRow({point.p});
    const std::size_t at = texts.main.rfind("\\begin{picture}");
    ASSERT_NE(at, std::string::npos);
    const std::string figure = texts.main.substr(at, texts.main.find("\\end{picture}", at) - at);
    const DrawnCounts c = CountFromFigure(figure);
    const std::vector<int> row = PrintedRow(texts.answers);
    ASSERT_EQ(row.size(), 5u);
    ASSERT_EQ((std::vector<int>{row[1], row[2], row[3]}),
              (std::vector<int>{c.linear, c.rotations, c.linear + c.rotations}))
        << testing_support::Describe(point) << "\n" << figure;
    ++checked;
  }
  EXPECT_TRUE(testing_support::SweepCovered(checked, 30LL * 30 * 30 * 8));
}

TEST(FrameUnknownCountTest, GoldenLines) {
  // All P = 1: hinges at 7 and 17, segment 2 out, a right side bar at node 12. Then both side
  // bars on storey 2 (b = t), and a 6 x 2 grid whose three hinge numbers coincide (node 9)
  // while the fourth (24) lies beyond the grid; node 9 stands over the removed column 3, a
  // hinge between two beams that can move up and down.
  const auto texts = RunRow({{1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 8, 4, 3, 1}, {1, 1, 1, 5, 5, 5, 8}});
  for (const char* row : {"1&3&16&19&40", "2&3&14&17&37", "3&1&5&6&14"})
    EXPECT_NE(texts.answers.find(row), std::string::npos) << row << "\n" << texts.answers;
  const FrameUnknownCountVariant v = DeriveFrameUnknownCountVariant(5, 5, 5, 8);
  EXPECT_EQ(v.HingeCount, 1);
  EXPECT_TRUE(v.Hinged[9]);
  EXPECT_EQ(v.SideBars, 1);
}

TEST(FrameUnknownCountTest, HingedNodeOverTheGapIsCountedOnce) {
  // The top node over the gap (15) is hinged: it takes one rotation off, not two.
  const FrameUnknownCountVariant v = DeriveFrameUnknownCountVariant(16, 27, 27, 5);
  EXPECT_EQ(v.RemovedSegment, 9);
  EXPECT_TRUE(v.Hinged[15]);
  EXPECT_EQ(v.NodeRotations, 11);
}

}  // namespace
}  // namespace structural
