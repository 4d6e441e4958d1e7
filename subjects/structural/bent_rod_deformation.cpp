#include "subjects/structural/bent_rod_deformation.h"

#include <algorithm>
#include <array>
#include <utility>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "figures/forces.h"
#include "figures/labels.h"
#include "figures/lines.h"
#include "figures/point_set.h"
#include "subjects/structural/common/label_room.h"
#include "toolkit/answers.h"
#include "toolkit/number_format.h"
#include "toolkit/numerics.h"
#include "toolkit/picture_frames.h"
#include "toolkit/writers.h"

namespace structural {

namespace {

// Turns of segments 2..4 (P1) and their signs (P2): digit k of row r is entry k.
constexpr int kBentRodTurnTable[8][3] = {{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2},
                                         {2, 1, 1}, {2, 1, 2}, {2, 2, 1}, {2, 2, 2}};

// Picture steps per metre along the axes: axis 1 obliquely, axis 2 to the right, axis 3 up.
constexpr double kStepX[3] = {-3, 3.5, 0};
constexpr double kStepY[3] = {-3, 0, 4};

// Picture direction of an arrow along each axis, as the figure draws P and G.
constexpr int kArrowX[3] = {1, 1, 0};
constexpr int kArrowY[3] = {1, 0, 1};

// Variants in one answers paragraph: the pages break only between paragraphs, and one
// variant's diagrams fill a third of a page.
constexpr int kVariantsPerParagraph = 1;

BentRodVector Cross(const BentRodVector& a, const BentRodVector& b) {
  BentRodVector c{};
  c[1] = a[2] * b[3] - a[3] * b[2];
  c[2] = a[3] * b[1] - a[1] * b[3];
  c[3] = a[1] * b[2] - a[2] * b[1];
  return c;
}

BentRodVector Minus(const BentRodVector& a, const BentRodVector& b) {
  BentRodVector c{};
  for (int i = 1; i <= 3; ++i) c[i] = a[i] - b[i];
  return c;
}

int Round(double x) { return static_cast<int>(toolkit::RoundHalfEven(x)); }

// Where a picture vector of length `len` (picture mode's: along x unless upright) from (x, y)
// with slope (dx, dy) ends.
std::pair<double, double> VectorEnd(double x, double y, int dx, int dy, double len) {
  if (dx == 0) return {x, y + (dy > 0 ? len : -len)};
  return {x + (dx > 0 ? len : -len), y + len * dy / std::abs(dx)};
}

struct ForceMark {
  int dx, dy, ox, oy;
};

// P's arrow and its label's offset by segment 4's axis and P's axis.
ForceMark PMark(int a4, int axis) {
  if (axis == 1) return {1, 1, 19, 19};
  if (axis == 2) return a4 == 1 ? ForceMark{1, 0, 11, 2} : ForceMark{1, 0, 6, 2};
  return {0, 1, 2, 8};
}

ForceMark GMark(int g) {
  if (g == 1) return {1, 1, 11, 21};
  if (g == 2) return {1, 0, 16, 2};
  return {0, -1, 2, -16};
}

// Stations along segment sgm: the picture displacement d along its direction and the count n.
struct Stations {
  double dx, dy, d;
  int n;
};

Stations StationsOf(const SharedState& s, int sgm, int axis) {
  Stations st{};
  st.dx = s.PointX[sgm + 1] - s.PointX[sgm];
  st.dy = s.PointY[sgm + 1] - s.PointY[sgm];
  st.d = axis == 3 ? st.dy : st.dx;
  // At least one stroke, so that a short segment still shows its diagram.
  st.n = std::max(1, Round(std::fabs(st.d) / 3));
  return st;
}

void StationBase(const SharedState& s, int sgm, int axis, const Stations& st, int j, double& x,
                 double& y) {
  const double step = j * st.d / st.n;
  x = s.PointX[sgm] + (axis == 3 ? 0 : step);
  y = s.PointY[sgm] + (axis == 2 ? 0 : step);
}

// One hatched diagram of a segment: its strokes, outline, area and end values.
struct DiagramBlock {
  const char* colour;
  std::vector<LinePiece> strokes;
  std::array<double, 8> area;  // base, ordinate at the start, at the end, base end
  struct Value {
    double x, y, v, dx, dy;
  };
  std::vector<Value> values;
};

const char* ColourOpening(int axis) {
  return axis == 1 ? "\\Blue{%" : axis == 2 ? "\\OliveGreen{%" : "{%";
}

// The bending diagrams, two planes per segment, each across its segment in the plane of the
// moment's action, scaled by k.
std::vector<DiagramBlock> BendingBlocks(const SharedState& s, const BentRodVariant& v, double k) {
  std::vector<DiagramBlock> out;
  for (int sgm = 1; sgm <= 4; ++sgm) {
    const int a = v.Axis[sgm];
    const Stations st = StationsOf(s, sgm, a);
    const int sx = toolkit::SignOf(st.dx);
    const int sy = toolkit::SignOf(st.dy);
    for (int c = 1; c <= 3; ++c) {
      if (c == a) continue;
      const double ma = v.M[sgm][c];
      const double mb = v.M[sgm + 1][c];
      if (ma == 0 && mb == 0) continue;
      double ux = 0, uy = 0;
      if (a == 1) {
        if (c == 2) uy = sx;
        else ux = -sx;
      } else if (a == 2) {
        if (c == 1) {
          uy = sx;
        } else {
          ux = sx;
          uy = sx;
        }
      } else {
        if (c == 1) {
          ux = -sy;
        } else {
          ux = -sy;
          uy = -sy;
        }
      }
      DiagramBlock block;
      block.colour = ColourOpening(a);
      for (int j = 0; j <= st.n; ++j) {
        double bx, by;
        StationBase(s, sgm, a, st, j, bx, by);
        const double h = k * (ma + (mb - ma) * j / st.n);
        block.strokes.push_back({bx, by, bx + h * ux, by + h * uy});
      }
      const double xa = s.PointX[sgm] + k * ma * ux, ya = s.PointY[sgm] + k * ma * uy;
      const double xb = s.PointX[sgm + 1] + k * mb * ux, yb = s.PointY[sgm + 1] + k * mb * uy;
      block.area = {s.PointX[sgm], s.PointY[sgm], xa, ya, xb, yb, s.PointX[sgm + 1],
                    s.PointY[sgm + 1]};
      const double sa = ma < 0 ? -1 : 1, sb = mb < 0 ? -1 : 1;
      block.values.push_back({xa, ya, std::fabs(ma), sa * ux, sa * uy});
      block.values.push_back({xb, yb, std::fabs(mb), sb * ux, sb * uy});
      out.push_back(std::move(block));
    }
  }
  return out;
}

// The torque diagrams: one plane per segment, scaled by k.
std::vector<DiagramBlock> TorsionBlocks(const SharedState& s, const BentRodVariant& v, double k) {
  std::vector<DiagramBlock> out;
  for (int sgm = 1; sgm <= 4; ++sgm) {
    const int a = v.Axis[sgm];
    const double t = v.M[sgm][a];
    if (t == 0) continue;
    const Stations st = StationsOf(s, sgm, a);
    const double h = k * t;
    const double ux = a == 2 ? 0 : 1;
    const double uy = a == 2 ? 1 : 0;
    DiagramBlock block;
    block.colour = a == 1 ? "\\Blue{%" : "\\OliveGreen{%";
    for (int j = 0; j <= st.n; ++j) {
      double bx, by;
      StationBase(s, sgm, a, st, j, bx, by);
      block.strokes.push_back({bx, by, bx + h * ux, by + h * uy});
    }
    block.area = {s.PointX[sgm],          s.PointY[sgm],          s.PointX[sgm] + h * ux,
                  s.PointY[sgm] + h * uy, s.PointX[sgm + 1] + h * ux,
                  s.PointY[sgm + 1] + h * uy, s.PointX[sgm + 1],  s.PointY[sgm + 1]};
    const double shown = v.Length[sgm] > 0 ? t : -t;
    const double side = t < 0 ? -1 : 1;
    block.values.push_back({MidX(s, sgm, sgm + 1) + h * ux, MidY(s, sgm, sgm + 1) + h * uy, shown,
                            side * ux, side * uy});
    out.push_back(std::move(block));
  }
  return out;
}

Obstacles ObstaclesOf(const std::vector<DiagramBlock>& blocks) {
  Obstacles o;
  for (const DiagramBlock& b : blocks) {
    for (const LinePiece& p : b.strokes) o.Line(p.x0, p.y0, p.x1, p.y1);
    o.Area(b.area);
  }
  return o;
}


// The answers' diagrams of bending and torsion, each over the rod with its loads, drawn
// larger than the statement's figure. Every value stands clear of the hatching, the rod, the
// arrows and the other labels, beside the ordinate it belongs to; G and P stand by their
// arrows, clear of both diagrams. Each picture is as large as what it holds.
void WriteBentRodDiagrams(SharedState& s, const BentRodVariant& v, const ForceMark& pm,
                          const ForceMark& gm) {
  const auto& x = s.PointX;
  const auto& y = s.PointY;
  const double k = 14 / v.MomentMax;
  const std::vector<DiagramBlock> bending = BendingBlocks(s, v, k);
  const std::vector<DiagramBlock> torsion = TorsionBlocks(s, v, k);
  Obstacles rod;
  for (int i = 1; i <= 4; ++i) rod.Line(x[i], y[i], x[i + 1], y[i + 1]);
  const auto [gex, gey] = VectorEnd(x[3], y[3], gm.dx, gm.dy, 20);
  const auto [pex, pey] = VectorEnd(x[5], y[5], pm.dx, pm.dy, 20);
  rod.Line(x[3], y[3], gex, gey);
  rod.Line(x[5], y[5], pex, pey);
  const Obstacles bend = ObstaclesOf(bending), twist = ObstaclesOf(torsion);

  // The answers' text block leaves 375 pt for the two pictures side by side: the unit is the
  // largest up to 2.2 pt at which they fit.
  struct Layout {
    PlacedLabel g, p, name[2];
    std::vector<std::pair<PlacedLabel, std::string>> values[2];
    double x0[2], y0[2], x1[2], y1[2];
  };
  const std::string names[2] = {"$M_{изг}$", "$M_{кр}$"};
  auto lay_out = [&](double unit) {
    Layout l;
    Obstacles both = rod;
    both.Add(bend);
    both.Add(twist);
    figures::LabelSpacing shared(unit);
    l.g = PlaceClear(shared, both, gex, gey, gm.dx, gm.dy, figures::LabelWidth("$G$", 10.95), 7.5,
                     0.5, unit);
    l.p = PlaceClear(shared, both, pex, pey, pm.dx, pm.dy, figures::LabelWidth("$P$", 10.95), 7.5,
                     0.5, unit);
    for (int d = 0; d < 2; ++d) {
      const std::vector<DiagramBlock>& blocks = d == 0 ? bending : torsion;
      Obstacles here = rod;
      here.Add(d == 0 ? bend : twist);
      figures::LabelSpacing placed(unit);
      placed.Reserve(l.g.x0, l.g.y0 + 2 / unit, (l.g.x1 - l.g.x0) * unit,
                     (l.g.y1 - l.g.y0) * unit - 2);
      placed.Reserve(l.p.x0, l.p.y0 + 2 / unit, (l.p.x1 - l.p.x0) * unit,
                     (l.p.y1 - l.p.y0) * unit - 2);
      std::vector<std::pair<std::string, std::pair<double, double>>> written;
      for (const DiagramBlock& b : blocks) {
        for (const DiagramBlock::Value& value : b.values) {
          if (std::fabs(value.v) <= 1e-8) continue;
          const std::string text =
              toolkit::FormatNumberOneDecimal(s.LabelAbsolute ? std::fabs(value.v) : value.v);
          // Two segments meeting at a point with the same value there: written once.
          bool again = false;
          for (const auto& [t, at] : written) {
            again = again || (t == text && std::fabs(at.first - value.x) < 3 &&
                              std::fabs(at.second - value.y) < 3);
          }
          if (again) continue;
          written.push_back({text, {value.x, value.y}});
          l.values[d].push_back({PlaceClear(placed, here, value.x, value.y, value.dx, value.dy,
                                            figures::LabelWidth(text, 8), 5.6, 0, unit),
                                 text});
        }
      }
      // The diagram's name above the rod's clamped end, where nothing else stands.
      l.name[d] = PlaceClear(placed, here, x[1] + 8, y[1] + 12, 0, 1,
                             figures::LabelWidth(names[d], 14.4) + 3, 11, 4, unit);
      double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
      here.Extend(x0, y0, x1, y1);
      for (const PlacedLabel* q : {&l.g, &l.p, &l.name[d]}) {
        x0 = std::min(x0, q->x0), y0 = std::min(y0, q->y0);
        x1 = std::max(x1, q->x1), y1 = std::max(y1, q->y1);
      }
      for (const auto& [q, text] : l.values[d]) {
        x0 = std::min(x0, q.x0), y0 = std::min(y0, q.y0);
        x1 = std::max(x1, q.x1), y1 = std::max(y1, q.y1);
      }
      l.x0[d] = std::floor(x0 - 2), l.y0[d] = std::floor(y0 - 2);
      l.x1[d] = std::ceil(x1 + 2), l.y1[d] = std::ceil(y1 + 2);
    }
    return l;
  };
  // Students mode puts the pictures into a box of 200 pt.
  const double room = s.StudentsMode ? 195 : 370;
  double unit = 2.2;
  Layout l = lay_out(unit);
  for (int tries = 0; tries < 8; ++tries) {
    const double width = (l.x1[0] - l.x0[0] + l.x1[1] - l.x0[1]) * unit;
    if (width <= room) break;
    unit *= std::max(0.8, room / width);
    l = lay_out(unit);
  }
  const std::string u = toolkit::FormatFixed(unit, 1, 2);
  AnsWrite(s, "\\unitlength=" + u + "pt");
  AnsWrite(s, "\\savebox{\\prstrama}{");
  AnsDrawRedVector(s, gm.dx, gm.dy, x[3], y[3], 20);
  AnsPutText(s, "{\\small $G$}", l.g.x, l.g.y);
  AnsSetLineWidth(s, 9);
  AnsMoveToPoint(s, 1);
  for (int i = 2; i <= 5; ++i) AnsLineToPoint(s, i);
  AnsSetLineWidth(s, 2);
  AnsDrawRedVector(s, pm.dx, pm.dy, x[5], y[5], 20);
  AnsPutText(s, "{\\small $P$}", l.p.x, l.p.y);
  AnsWrite(s, "}");
  AnsBeginVariantBox(s, 200);
  for (int d = 0; d < 2; ++d) {
    if (d == 1) AnsWrite(s, "\\hfill");
    AnsBeginPicture(s, l.x1[d] - l.x0[d], l.y1[d] - l.y0[d], l.x0[d], l.y0[d]);
    AnsWriteLine(s, "\\usebox{\\prstrama}%");
    for (const DiagramBlock& b : d == 0 ? bending : torsion) {
      AnsWriteLine(s, b.colour);
      for (const LinePiece& p : b.strokes) AnsDrawSegment(s, p.x0, p.y0, p.x1, p.y1);
      AnsWriteLine(s, "}\\Brown{%");
      AnsMoveTo(s, b.area[0], b.area[1]);
      for (int i = 1; i < 4; ++i) AnsLineTo(s, b.area[2 * i], b.area[2 * i + 1]);
      AnsWriteLine(s, "}%");
    }
    for (const auto& [q, text] : l.values[d]) {
      AnsPutText(s, "{\\scriptsize " + text + "}", q.x, q.y);
    }
    AnsPutText(s, "{\\large" + names[d] + "}", l.name[d].x, l.name[d].y);
    AnsEndPicture(s);
  }
  AnsWrite(s, "\\unitlength=1pt");
}

}  // namespace

BentRodVariant DeriveBentRodVariant(int p1, int p2, int p3, int /*p4*/, int p5, int p6, int p7) {
  BentRodVariant v;
  v.Length[1] = 2;
  v.Axis[1] = 1;
  const int lengths[4] = {2, 2, p3, 3};
  for (int k = 1; k <= 3; ++k) {
    const int t = kBentRodTurnTable[p1 - 1][k - 1];
    const int a = v.Axis[k];
    v.Axis[k + 1] = a == 1 ? t + 1 : a == 2 ? 2 * t - 1 : t;
    const int sign = kBentRodTurnTable[p2 - 1][k - 1] == 1 ? -1 : 1;
    v.Length[k + 1] = sign * lengths[k];
  }
  for (int k = 1; k <= 4; ++k) {
    v.R[k + 1] = v.R[k];
    v.R[k + 1][v.Axis[k]] += v.Length[k];
  }

  const int a4 = v.Axis[4];
  static constexpr int kPAxis[3][2] = {{3, 2}, {1, 3}, {1, 2}};
  v.PAxis = kPAxis[a4 - 1][p5 - 1];
  v.P = p6;
  v.PLoad[v.PAxis] = v.PAxis == 1 ? -v.P : v.P;
  // G lies on the axis across segments 2 and 3 and acts as its arrow is drawn: along -axis 1,
  // +axis 2 or -axis 3.
  v.GAxis = 6 - v.Axis[2] - v.Axis[3];
  v.G = p7;
  v.GLoad[v.GAxis] = v.GAxis == 2 ? v.G : -v.G;

  for (int k = 1; k <= 5; ++k) {
    v.MP[k] = Cross(Minus(v.R[5], v.R[k]), v.PLoad);
    v.M[k] = v.MP[k];
    if (k <= 2) {
      const BentRodVector mg = Cross(Minus(v.R[3], v.R[k]), v.GLoad);
      for (int c = 1; c <= 3; ++c) v.M[k][c] += mg[c];
    }
    for (int c = 1; c <= 3; ++c) v.MomentMax = std::max(v.MomentMax, std::fabs(v.M[k][c]));
  }

  // The unit-load method: the diagram of P divided by P is the unit diagram.
  for (int sgm = 1; sgm <= 4; ++sgm) {
    const double l = std::abs(v.Length[sgm]);
    double share = 0;
    for (int c = 1; c <= 3; ++c) {
      const double d = c == v.Axis[sgm] ? kBentRodTorsionStiffness : kBentRodBendingStiffness;
      const double ma = v.M[sgm][c], mb = v.M[sgm + 1][c];
      const double ua = v.MP[sgm][c], ub = v.MP[sgm + 1][c];
      share += l / 6 * (2 * ma * ua + ma * ub + mb * ua + 2 * mb * ub) / d / v.P;
    }
    v.Share[sgm] = share;
    v.Displacement += share;
    const double d = v.Axis[sgm] == a4 ? kBentRodTorsionStiffness : kBentRodBendingStiffness;
    v.Rotation += l * (v.M[sgm][a4] + v.M[sgm + 1][a4]) / 2 / d;
  }
  return v;
}

void BeginBentRodDeformationProblem(SharedState& s) {
  BeginSaveBox(s, "zadelkast");
  // The wall face across the rod's first segment, broken off along its top and right edges;
  // each variant sets the axes beside it where the rod leaves them free.
  WriteText(s, "\\put(5,25){\\bezier{15}(0,0)(5,1)(10,0)\\bezier{15}(10,0)(15,-2)(20,0)}");
  MoveTo(s, 5, 25);
  LineTo(s, 5, 5);
  LineTo(s, 25, 5);
  WriteText(s, "\\put(25,5){\\bezier{18}(0,0)(-1,5)(0,10)\\bezier{18}(0,10)(1,15)(0,20)}");
  EndSaveBox(s);
  WriteLine(s, "\\newsavebox{\\prstrama}");
  s.ParboxWidth = 190;
  Ans2BeginTable(s, 6);
  Ans2Write(s,
            "\\No\\ru &$\\Delta_{1-2}$&$\\Delta_{2-3}$&$\\Delta_{3-4}$&$\\Delta_{4-5}$&"
            "$\\sum\\Delta$&$\\Delta\\varphi\\cdot10^2$ \\\\\\hline");
  WriteLine(s,
            " Участки изогнутого стержня параллельны осям координат.  К стержню приложены силы "
            "$G$ и $P$.  Построить эпюры изгибающих и крутящих моментов. Определить перемещения "
            "конца стержня (в см) по направлению действия силы $P$,  пренебрегая весом стержня и "
            "влиянием нормальных и перерезывающих сил.  Найти угол поворота концевого сечения "
            "относительно оси участка 4. Принять жесткость на изгиб  "
            "$EJ_x=EJ_y=9.8\\cdot10^5$~Нм$^2$, на кручение $EJ_0=7.6\\cdot10^5$~Нм$^2$."
            "\\vskip2mm\\noindent ");
}

void WriteBentRodDeformationVariant(SharedState& s) {
  const BentRodVariant v = DeriveBentRodVariant(s.P1, s.P2, s.P3, s.P4, s.P5, s.P6, s.P7);

  ClearPoints(s, 5);
  for (int k = 1; k <= 5; ++k) {
    s.PointX[k] = 0;
    s.PointY[k] = 0;
    for (int c = 1; c <= 3; ++c) {
      s.PointX[k] += kStepX[c - 1] * v.R[k][c];
      s.PointY[k] += kStepY[c - 1] * v.R[k][c];
    }
  }
  s.PointX[6] = 0;
  s.PointY[6] = s.PointY[3] - 3;
  // The box leaves room for the force G (20 long, with its letter) and the wall beyond the
  // rod's points, inside a picture that leaves the data column beside it free.
  s.BoxWidth = 70;
  s.BoxHeight = 68;
  FitPointsToBox(s, 6, 0);
  BeginPicture(s, 122, 112, -9, -13);
  auto& x = s.PointX;
  auto& y = s.PointY;
  const ForceMark pm = PMark(v.Axis[4], v.PAxis);
  const ForceMark gm = GMark(v.GAxis);
  // The rod runs toward the viewer from the wall, so all of it stands in front of the wall's
  // face; drawn across the face's edges it reads as run through the wall. The face goes round
  // the clamped end where the rod and its forces cross least of it, inside the picture; what
  // still crosses it is drawn over a white gap in its edges.
  std::vector<std::array<double, 4>> drawn;
  for (int k = 1; k <= 4; ++k) drawn.push_back({x[k], y[k], x[k + 1], y[k + 1]});
  const auto [pex, pey] = VectorEnd(x[5], y[5], pm.dx, pm.dy, 19);
  drawn.push_back({x[5], y[5], pex, pey});
  const auto [gex, gey] = VectorEnd(x[3], y[3], gm.dx, gm.dy, 20);
  drawn.push_back({x[3], y[3], gex, gey});
  const auto covered = [&](double bx, double by) {
    double length = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const auto& [ax, ay, ex, ey] = drawn[i];
      // The first segment leaves the face at the clamp, toward the viewer: across the face
      // it reads less wrong than the others.
      length += (i > 0 ? 1 : 0.5) * LengthInside(ax, ay, ex, ey, bx + 4, by + 4, bx + 26, by + 26);
    }
    return length;
  };
  double wall_x = x[1] - 10, wall_y = y[1] - 12;
  double least = covered(wall_x, wall_y);
  // The clamped end stays well inside the face.
  for (const double bx : {x[1] - 10, x[1] - 14, x[1] - 18}) {
    for (const double by : {y[1] - 12, y[1] - 17, y[1] - 22}) {
      if (bx + 5 < -9 || by + 5 < -13 || bx + 26 > 113 || by + 26 > 99) continue;
      if (const double c = covered(bx, by); c < least - 0.5) {
        least = c;
        wall_x = bx;
        wall_y = by;
      }
    }
  }
  PutBox(s, "zadelkast", wall_x, wall_y);
  if (least > 0) {
    WriteText(s, "\\White{\\special{em:linewidth2.6pt}%\n");
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      const auto& [ax, ay, ex, ey] = drawn[i];
      // Short of the ends, so that the gap shows only where the face's edges are crossed.
      const double l = std::hypot(ex - ax, ey - ay);
      if (l < 4) continue;
      const double ux = (ex - ax) / l, uy = (ey - ay) / l;
      MoveTo(s, ax + 1.5 * ux, ay + 1.5 * uy);
      LineTo(s, ex - 1.5 * ux, ey - 1.5 * uy);
    }
    WriteText(s, "}%\n");
  }
  SetLineWidth(s, 9);
  MoveToPoint(s, 1);
  for (int k = 2; k <= 5; ++k) LineToPoint(s, k);
  // The letters P and G by their arrows' heads and the segments' numbers beside their
  // middles, clear of the rod, the arrows, the wall's face, the axes and each other.
  Obstacles lines;
  for (const auto& [ax, ay, ex, ey] : drawn) lines.Line(ax, ay, ex, ey);
  // The face's edges (its inside is blank).
  lines.Line(wall_x + 5, wall_y + 5, wall_x + 25, wall_y + 5);
  lines.Line(wall_x + 25, wall_y + 4, wall_x + 25, wall_y + 26);
  lines.Line(wall_x + 5, wall_y + 5, wall_x + 5, wall_y + 26);
  lines.Line(wall_x + 5, wall_y + 25.5, wall_x + 25, wall_y + 25.5);
  // The axes (x toward the viewer, y to the right, z up, their letters beside their heads)
  // right of the face if the rod and its forces leave them free there, else where they do.
  const auto axes_box = [](double ox, double oy) {
    return std::array<double, 4>{ox - 11, oy - 11, ox + 16, oy + 14};
  };
  double ox = wall_x + 34, oy = wall_y + 14, crossed = 1e300;
  for (const double dy : {14.0, 30.0, -2.0, 46.0, -18.0}) {
    for (const double dx : {34.0, -12.0, 50.0, 14.0, -28.0, 66.0}) {
      const auto [b0, b1, b2, b3] = axes_box(wall_x + dx, wall_y + dy);
      if (b0 < -8 || b1 < -12 || b2 > 112 || b3 > 98) continue;
      // How much of the rod and its forces runs over the axes; the face is no place for them.
      double c = LengthInside(wall_x + 5, wall_y + 5, wall_x + 25, wall_y + 26, b0, b1, b2, b3) > 0
                     ? 1000
                     : 0;
      for (const auto& [ax, ay, ex, ey] : drawn) c += LengthInside(ax, ay, ex, ey, b0, b1, b2, b3);
      if (c < crossed - 0.01) ox = wall_x + dx, oy = wall_y + dy, crossed = c;
    }
  }
  DrawVector(s, -1, -1, ox, oy, 5);
  PutLabel(s, "$x$", ox - 10, oy - 10);
  DrawVector(s, 1, 0, ox, oy, 8);
  PutLabel(s, "$y$", ox + 9, oy - 2);
  DrawVector(s, 0, 1, ox, oy, 8);
  PutLabel(s, "$z$", ox + 1, oy + 7);
  const auto [a0, a1, a2, a3] = axes_box(ox, oy);
  lines.Area({a0, a1, a2, a1, a2, a3, a0, a3});
  figures::LabelSpacing placed;
  const Room room{-8, -12, 112, 98};  // the picture's, 1 in
  // Each letter nearer its own arrow than the other one by 2 at least.
  const auto nearer = [&](double ax, double ay, double ex, double ey, double bx, double by,
                          double fx, double fy) {
    return [=](const PlacedLabel& b) {
      return BoxDistance(b.x0, b.y0, b.x1, b.y1, ax, ay, ex, ey) + 2 <
             BoxDistance(b.x0, b.y0, b.x1, b.y1, bx, by, fx, fy);
    };
  };
  const PlacedLabel p_at =
      PlaceClear(placed, lines, pex, pey, pm.dx, pm.dy, figures::LabelWidth("$P$", 8), 5.5, 0.5, 1,
                 room, 40, nearer(x[5], y[5], pex, pey, x[3], y[3], gex, gey));
  DrawThickRedVector(s, pm.dx, pm.dy, x[5], y[5], 19);
  PutLabel(s, "$P$", p_at.x, p_at.y);
  const PlacedLabel g_at =
      PlaceClear(placed, lines, gex, gey, gm.dx, gm.dy, figures::LabelWidth("$G$", 10.95), 7.5,
                 0.5, 1, room, 40, nearer(x[3], y[3], gex, gey, x[5], y[5], pex, pey));
  DrawThickRedVector(s, gm.dx, gm.dy, x[3], y[3], 20);
  PutLabel(s, "{\\small $G$}", g_at.x, g_at.y);
  // A wider berth round the letters of the forces, so that no number reads as their index.
  for (const PlacedLabel* at : {&p_at, &g_at}) {
    placed.Reserve(at->x0 - 2.5, at->y0 - 1.5, (at->x1 - at->x0) + 5, (at->y1 - at->y0) + 1);
  }
  for (int sgm = 1; sgm <= 4; ++sgm) {
    const double mx = MidX(s, sgm, sgm + 1);
    const double my = MidY(s, sgm, sgm + 1);
    const PlacedLabel n_at = v.Axis[sgm] == 3
                            ? PlaceClear(placed, lines, mx, my, 1, 0, 4.2, 5.4, 0, 1, room)
                            : PlaceClear(placed, lines, mx, my, 0, 1, 4.2, 5.4, 0, 1, room);
    PutValueLabel(s, n_at.x, n_at.y, sgm);
    // A berth as round the letters: two numbers side by side would read as one.
    placed.Reserve(n_at.x0 - 2, n_at.y0 - 1.5, (n_at.x1 - n_at.x0) + 4, (n_at.y1 - n_at.y0) + 1);
  }
  EndPicture(s);

  WriteText(s, "\\hfill\\parbox[b]{60pt}{");
  for (int i = 1; i <= 4; ++i) {
    WriteText2NumbersLn(s, " $L_{", i, "}=", std::abs(v.Length[i]), "$~м,\\\\ ");
  }
  WriteTextNumberLn(s, " $P=", v.P, "$~кН,\\\\ ");
  WriteTextNumberLn(s, " $G=", v.G, "$~кН.\\\\\\rule{0pt}{15pt}} ");

  // Newtons and centimetres: the shares are printed times 10^5.
  Ans2WriteLine(s, std::to_string(toolkit::PrintedVariantNumber(s)));
  for (int sgm = 1; sgm <= 4; ++sgm) {
    Ans2WriteLine(s, " & " + toolkit::FormatFixed(1e5 * v.Share[sgm], 6, 3));
  }
  Ans2WriteLine(s, " & " + toolkit::FormatFixed(1e5 * v.Displacement, 6, 3) + " & " +
                       toolkit::FormatFixed(1e5 * v.Rotation, 6, 3));

  // The diagrams: the rod and its loads once in a savebox, then the bending and the torsion
  // pictures over it. Pages break only between answers paragraphs.
  if (s.DocumentMode == 0 && !s.TicketMode && s.VariantIndex > 1 &&
      (s.VariantIndex - 1) % kVariantsPerParagraph == 0) {
    AnsWrite(s, "}\\par \\parbox{430pt}{");
  }
  WriteBentRodDiagrams(s, v, pm, gm);
  AnsWriteLine(s, "}}\\\\ ");
}

}  // namespace structural
