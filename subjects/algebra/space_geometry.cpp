/*
 * Writes the space-geometry exercise. Each variant's P1 picks a problem kind on points, lines or
 * planes, and the other parameters fix its numbers so that the answer comes out exact.
 * WriteSpaceGeometryVariant prints the variant number and opens a fixed-height box for the
 * statement. Kinds 1..3 go to WritePointKind, which returns the point for the x, y, z cells; every
 * other kind goes to WriteOtherKind, which writes its own cells. Each kind fills nine answer
 * cells, with a dash wherever it asks for nothing. Equations pass through one shared coefficient
 * vector, which the writers run through NormalizeIntVector in place and clear after each full
 * equation.
 */
#include <cstdlib>
#include <string>

#include "subjects/algebra/problems.h"
#include "toolkit/answers.h"
#include "toolkit/fractions.h"
#include "toolkit/indexed_array.h"
#include "toolkit/number_format.h"
#include "toolkit/numerics.h"
#include "toolkit/state.h"
#include "toolkit/terms.h"
#include "toolkit/writers.h"

namespace algebra {

namespace {

using toolkit::IndexedArray;

// n answers cells of the quantities a kind does not ask for, each "&" and a dash.
std::string NoValues(int n) {
  std::string cells;
  for (int i = 0; i < n; ++i) cells += "&" + std::string(toolkit::kNoValue);
  return cells;
}

// The type size of a long cell (a line's equation, a direction's cosines): a size smaller in
// students mode, where the table also holds the names column.
std::string CellSize(const SharedState& s) {
  return s.StudentsMode ? "\\footnotesize" : "\\small";
}

// Directions with whole lengths, so that distances and cosines come out exact.
const IndexedArray<IndexedArray<int, 1, 3>, 1, 5> SpaceDirectionTable = [] {
  IndexedArray<IndexedArray<int, 1, 3>, 1, 5> t;
  // Each row's length is whole: 1,2,2 gives 3; 1,4,8 gives 9; 2,3,6 gives 7; 9,2,6 gives 11; 2,1,2
  // gives 3.
  const int rows[5][3] = {{1, 2, 2}, {1, 4, 8}, {2, 3, 6}, {9, 2, 6}, {2, 1, 2}};
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= 3; ++j) t[i][j] = rows[i - 1][j - 1];
  }
  return t;
}();

const IndexedArray<int, 1, 5> SpaceDirectionLengths = [] {
  IndexedArray<int, 1, 5> l;
  // Entry i is the length of direction row i; a row changed in the table needs its length changed
  // here too.
  const int lengths[5] = {3, 9, 7, 11, 3};
  for (int i = 1; i <= 5; ++i) l[i] = lengths[i - 1];
  return l;
}();

// The coefficient vector the writing steps share: a line's direction (1..3) or a plane's
// A, B, C, D.
using Coefficients = IndexedArray<int, 1, 4>;

// The free term defaults to zero, so a line's direction leaves index 4 at 0.
void SetCoefficients(Coefficients& n, int a, int b, int c, int d = 0) {
  n[1] = a;
  n[2] = b;
  n[3] = c;
  n[4] = d;
}

// WriteCanonicalLine and WritePlaneEquation call this after writing, so n is zero between
// statements.
void ClearPlaneCoefficients(Coefficients& n) { SetCoefficients(n, 0, 0, 0, 0); }

void WriteLabelledPoint(SharedState& s, int x, int y, int z, const std::string& letter) {
  WriteText3NumbersLn(s, "$" + letter + "(", x, ",", y, ",", z, ")");
  WriteText(s, "$");
}

// One fraction of the canonical equations: "(x-x0)/n" with the coordinate's own letter.
void WriteCanonicalTerm(SharedState& s, const std::string& letter, int x0, int n,
                        const std::string& after) {
  // The sign printed is that of -x0: x0 = 3 gives "x-3", x0 = -2 gives "x+2", and zero gives the
  // bare letter.
  if (x0 != 0) {
    WriteText2NumbersLn(s, "\\frac{" + letter + std::string(1, toolkit::SignChar(-x0)),
                        std::abs(x0), "}{", n, after);
  } else {
    WriteTextNumberLn(s, "\\frac{" + letter + "}{", n, after);
  }
}

void WriteCanonicalLine(SharedState& s, Coefficients& n, int x0, int y0, int z0) {
  // Only the three direction entries pass through NormalizeIntVector, and n is changed in place.
  toolkit::NormalizeIntVector(n, 3);
  WriteText(s, "$$");
  WriteCanonicalTerm(s, "x", x0, n[1], "}=");
  WriteCanonicalTerm(s, "y", y0, n[2], "}=");
  WriteCanonicalTerm(s, "z", z0, n[3], "}$$");
  ClearPlaneCoefficients(n);
}

void WritePlaneLeft(SharedState& s, const Coefficients& n) {
  // When the x coefficient is zero, the y term takes the leading position; otherwise y is written
  // with its sign.
  toolkit::WriteLeadingCoefTermMinus(s, n[1], "x");
  if (n[1] == 0) {
    toolkit::WriteLeadingCoefTermMinus(s, n[2], "y");
  } else {
    toolkit::WriteSignedCoefTerm(s, n[2], "y");
  }
  toolkit::WriteSignedCoefTerm(s, n[3], "z");
  toolkit::WriteSignedNumberLn(s, n[4]);
}

// Unlike WritePlaneEquation, this writes no "$", no "=0" and does not clear n, so callers supply
// the surrounding text.
void WritePlaneNormalized(SharedState& s, Coefficients& n) {
  toolkit::NormalizeIntVector(n, 4);
  WritePlaneLeft(s, n);
}

void WritePlaneEquation(SharedState& s, Coefficients& n) {
  toolkit::NormalizeIntVector(n, 4);
  WriteText(s, "\\ $");
  WritePlaneLeft(s, n);
  WriteText(s, "=0.$");
  ClearPlaneCoefficients(n);
}

struct Vector3 {
  int x, y, z;
};

// For example, (1,0,0) x (0,1,0) gives (0,0,1).
Vector3 Cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The vector is copied into a 1-based array for NormalizeIntVector and back.
Vector3 Normalized(const Vector3& v) {
  IndexedArray<int, 1, 3> r;
  r[1] = v.x;
  r[2] = v.y;
  r[3] = v.z;
  toolkit::NormalizeIntVector(r, 3);
  return {r[1], r[2], r[3]};
}

// The answers cell of a direction through the origin: x/r1=y/r2=z/r3 with signed ratios.
void AnsWriteRatioLine(SharedState& s, const Vector3& r) {
  toolkit::AnsWriteSignedRatio(s, "x", r.x);
  toolkit::AnsWrite(s, "=");
  toolkit::AnsWriteSignedRatio(s, "y", r.y);
  toolkit::AnsWrite(s, "=");
  toolkit::AnsWriteSignedRatio(s, "z$", r.z);
}

// The kinds that ask for a point; writes the statement and returns the point.
Vector3 WritePointKind(SharedState& s, Coefficients& n, int kind, const int p[8]) {
  // The p entries reach here already capped, with any value above 3 turned into -1 by the caller.
  switch (kind) {
    case 1: {
      const int a = p[2] + p[3] - 1, b = p[2];
      int l = p[3];
      const int m = p[4], nz = p[5], x0 = p[6], y0 = p[7];
      // t is 1 when l equals m and 2 otherwise; l is doubled when it equals nz, before anything is
      // written.
      const int t = l == m ? 1 : 2;
      if (l == nz) l = 2 * l;
      WriteText(s, " Найти координаты точки пересечения прямой ");
      SetCoefficients(n, l, m, nz);
      WriteCanonicalLine(s, n, x0, y0, t * nz);
      WriteText(s, "с плоскостью");
      // The point on the line at parameter u lies in this plane when u = -t(1 - a l - b m),
      // provided nz is not zero; the returned point is that one.
      SetCoefficients(n, a * nz, b * nz, 1 - a * l - b * m, -(a * x0 + b * y0) * nz);
      WritePlaneEquation(s, n);
      return {x0 - l * t + l * l * t * a + l * t * b * m,
              y0 - m * t + m * t * a * l + m * m * t * b, t * nz * a * l + t * nz * b * m};
    }
    case 2: {
      // A is k times the normal and the free term is |n|^2 d, so the foot is A minus (k + d) n,
      // which is -d n whatever k is.
      const int a = p[2], b = p[3], c = p[4], d = p[5], k = p[6];
      WriteText(s, " Найти проекцию точки ");
      WriteLabelledPoint(s, k * a, k * b, k * c, "A");
      WriteText(s, " на плоскость");
      SetCoefficients(n, a, b, c, (a * a + b * b + c * c) * d);
      WritePlaneEquation(s, n);
      return {-a * d, -b * d, -c * d};
    }
    default: {
      const int a = p[2], c = p[4], k = p[6];
      // b is doubled when it equals a.
      const int b = p[3] == a ? 2 * p[3] : p[3];
      WriteText(s, " Найти проекцию точки ");
      SetCoefficients(n, a, b, c);
      // The line passes through a k (2a, b, c); A's foot on it lies at parameter -2ak along (a, b,
      // c), giving (0, -abk, -ack).
      if (p[5] == 1) {
        WriteLabelledPoint(s, -k * (b * b + c * c), 0, 0, "A");
        WriteText(s, " на прямую");
        WriteCanonicalLine(s, n, 2 * a * a * k, a * b * k, a * c * k);
        return {0, -a * b * k, -a * c * k};
      }
      WriteLabelledPoint(s, 0, 0, -k * (a * a + b * b), "A");
      WriteText(s, " на прямую");
      WriteCanonicalLine(s, n, a * c * k, b * c * k, 2 * c * c * k);
      // The same construction on the z axis: the foot lies at parameter -2ck.
      return {-a * c * k, -b * c * k, 0};
    }
  }
}

// n ends up holding second, and with normalized set both planes pass through NormalizeIntVector in
// place.
void WriteTwoPlanes(SharedState& s, Coefficients& n, const Coefficients& second, bool normalized,
                    const std::string& between, const std::string& after) {
  if (normalized) {
    WritePlaneNormalized(s, n);
  } else {
    WritePlaneLeft(s, n);
  }
  WriteText(s, between);
  n = second;
  if (normalized) {
    WritePlaneNormalized(s, n);
  } else {
    WritePlaneLeft(s, n);
  }
  WriteText(s, after);
}

// The kinds 4..15: statement and answer cells.
void WriteOtherKind(SharedState& s, Coefficients& n, int kind, const int p[8]) {
  const auto& t_of = SpaceDirectionTable;
  const auto& l_of = SpaceDirectionLengths;
  switch (kind) {
    case 4: {
      const int a = p[2], c = p[4], d = p[5], e = p[6], f = p[7];
      int b = p[3];
      // The first line is vertical through (a, b) and the second has direction (4, 3, f - e).
      // Their common normal is (-3, 4, 0) of length 5, so the distance is |num|/5.
      int num = 3 * (c - a) + 4 * (b - d);
      // num = 0 would make the lines meet. One step adds 8, so the loop runs at most once.
      while (num == 0) {
        b += 2;
        num = 3 * (c - a) + 4 * (b - d);
      }
      WriteText(s, " Найти расстояние между прямой, проходящей через точки  ");
      WriteLabelledPoint(s, a, b, 0, "A");
      WriteText(s, " и ");
      WriteLabelledPoint(s, a, b, 1, "B");
      WriteText(s, " и прямой,  проходящей через точки  ");
      WriteLabelledPoint(s, c, d, e, "C");
      WriteText(s, " и ");
      WriteLabelledPoint(s, c + 4, d + 3, f, "D");
      WriteText(s, ". ");
      const int h = std::abs(num);
      // A whole distance is printed as a number; otherwise, for example, h = 12 gives "12/5".
      if (h % 5 == 0) {
        toolkit::AnsWriteTextNumber(s, NoValues(3) + "&", h / 5, NoValues(5));
      } else {
        toolkit::AnsWriteTextNumber(s, NoValues(3) + "&", h, "/5 " + NoValues(5));
      }
      return;
    }
    case 5: {
      const int a = p[5] - 2, b = p[6] - 3, c = p[7] - 3;
      const auto& t = t_of[p[4]];
      // t must be a row 1..5 of the table; w is an integer quotient, 1, 2, 2, 3 or 2 for the rows
      // in order.
      const int u = t[2] + p[2], w = t[3] / t[2], v = t[1] + w * p[3];
      WriteText(s, " Найти площадь треугольника с вершинами \\\\");
      WriteLabelledPoint(s, u + a, b, c, "A");
      WriteText(s, ", ");
      WriteLabelledPoint(s, u + a, w + b, c + 1, "B");
      WriteText(s, ", ");
      WriteLabelledPoint(s, a + p[2], v + b, p[3] + c, "C");
      WriteText(s, ". ");
      // The area is half the length of AB x AC; the offsets a, b, c shift every vertex and cancel
      // out.
      const double area = 0.5 * toolkit::Hypot3(w * p[3] - v, u - p[2], (p[2] - u) * w);
      toolkit::AnsWriteTextNumber(s, NoValues(4) + "&", area, NoValues(4));
      return;
    }
    case 6: {
      // Parameters above 3 pick components 1 and 2; equal picks move i1 on by one.
      int i1 = p[3] < 4 ? p[3] : 1;
      const int i2 = p[4] < 4 ? p[4] : 2;
      if (i1 == i2) i1 = i1 + 1;
      const auto& t1 = t_of[p[2]];
      const auto& t2 = t_of[p[5]];
      SetCoefficients(n, t1[1], t1[2], t1[3]);
      // Index 4 is the free term, which is set next: then no component is negated.
      n[i1] = -n[i1];
      n[4] = 2 * p[7] + 1;
      Coefficients second;
      // The second normal swaps the row's first two entries. Both normals keep the table lengths,
      // so cos is dot / (L1 L2).
      SetCoefficients(second, t2[2], t2[1], t2[3]);
      second[i2] = -second[i2];
      second[4] = p[6] + p[3];
      const int dot = n[1] * second[1] + n[2] * second[2] + n[3] * second[3];
      WriteText(s, " Найти косинус угла между плоскостями ");
      WriteText(s, "$$ ");
      WriteTwoPlanes(s, n, second, false, "=0,$$  $$", "=0.$$ ");
      toolkit::AnsWrite(s, NoValues(5) + "&");
      // A zero dot product is printed as "0" rather than as a fraction.
      if (dot == 0) {
        toolkit::AnsWrite(s, "0");
      } else {
        toolkit::AnsWriteFraction(s, dot, l_of[p[2]] * l_of[p[5]]);
      }
      toolkit::AnsWrite(s, NoValues(3));
      return;
    }
    case 7: {
      const int a = p[2] - 1, b = p[3] - 1, c = p[4] - 1, d = p[5] - 1, e = p[6] - 1;
      // From D, the edges are (a,0,1), (b,1,c) and (sx,d,e), whose determinant is ae - acd + bd -
      // sx = 6 P7, so the volume is P7.
      const int sx = a * e - a * c * d + b * d - 6 * p[7];
      // The one problem whose coordinates change from run to run: its volume does not.
      const int ox = toolkit::Random(s, 5) + 2;
      const int oy = toolkit::Random(s, 4) - 2;
      const int oz = toolkit::Random(s, 3) - 1;
      WriteText(s, " Найти объем тетраэдра с вершинами ");
      WriteLabelledPoint(s, a + ox, oy, oz + 1, "A");
      WriteText(s, ", ");
      WriteLabelledPoint(s, ox + b, oy + 1, c + oz, "B");
      WriteText(s, ", ");
      WriteLabelledPoint(s, ox + sx, d + oy, e + oz, "C");
      WriteText(s, ", ");
      WriteLabelledPoint(s, ox, oy, oz, "D");
      WriteText(s, ". ");
      // The volume depends on P7 only, so the random offsets leave the answer unchanged.
      toolkit::AnsWriteTextNumber(s, " " + NoValues(6) + "&", p[7], " " + NoValues(2));
      return;
    }
    case 8: {
      // Only rows 1 and 5 scale the point by P3.
      const int k = p[2] == 1 || p[2] == 5 ? p[3] : 1;
      const auto& t = t_of[p[2]];
      SetCoefficients(n, t[1], t[2], t[3], p[7] * t[3]);
      WriteText(s, " Найти расстояние от точки ");
      // A is k t plus a vector normal to t, shifted by -P7 in z. The plane's left side gives k L^2
      // there, so the distance is k L.
      WriteLabelledPoint(s, k * t[1] + p[6] * t[3], k * t[2], k * t[3] - t[1] * p[6] - p[7], "A");
      WriteText(s, " до плоскости ");
      WritePlaneEquation(s, n);
      toolkit::AnsWriteTextNumber(s, NoValues(3) + "&", l_of[p[2]] * k, NoValues(5));
      return;
    }
    case 9: {
      const auto& t = t_of[p[2]];
      SetCoefficients(n, t[1], t[2], t[3], p[3]);
      Coefficients second;
      // Both planes share the normal t, and their free terms differ by L P4, so the distance is
      // P4.
      SetCoefficients(second, t[1], t[2], t[3], l_of[p[2]] * p[4] + p[3]);
      WriteText(s, " Найти расстояние между плоскостями $$");
      WriteTwoPlanes(s, n, second, false, "=0,$$ $$", "=0.$$");
      toolkit::AnsWriteTextNumber(s, NoValues(3) + "&", p[4], NoValues(5));
      return;
    }
    case 10: {
      const auto& t = t_of[p[5]];
      const int sv = p[3] - 2;
      // Both normals are perpendicular to the row t, so t/L is a unit vector along the
      // intersection.
      SetCoefficients(n, p[2] * t[3] * sv + t[3], p[2] * t[3],
                      -p[2] * sv * t[1] - p[2] * t[2] - t[1], p[6]);
      Coefficients second;
      SetCoefficients(second, sv * t[3], t[3], -(t[1] * sv + t[2]), t[3]);
      WriteText(s, " Найти единичный вектор, лежащий на пересечении плоскостей $$");
      WriteTwoPlanes(s, n, second, true, "=0,$$ $$ ", "=0.$$");
      const int l = l_of[p[5]];
      toolkit::AnsWriteText3Numbers(s, NoValues(7) + "&" + CellSize(s) + " \\{", t[1], "/", l,
                                    ",", t[2], "/");
      toolkit::AnsWriteText3Numbers(s, "", l, ",", t[3], "/", l, "\\}" + NoValues(1));
      return;
    }
    case 11: {
      const int p4 = p[4] + 1;
      int u = p[5] + p[6] - p[7];
      const int b = p[5], c = p[6] + 1;
      // The answer lies in the plane of the origin and the first line whatever u is; were it
      // parallel to that line, no line through the origin would meet both.
      if (u * (p[2] + p[3]) == c * p4 * p[3]) u = u + 1;
      WriteText(s,
                " Найти уравнение прямой, проходящей через начало координат и пресекающую "
                "прямые ");
      SetCoefficients(n, u, b, c);
      WriteCanonicalLine(s, n, p[7], 0, 0);
      SetCoefficients(n, p4, -1, 1);
      WriteCanonicalLine(s, n, p4 * b * p[2], p[3] * (b + c), p[2] * (b + c));
      // The direction printed is this vector after NormalizeIntVector.
      const Vector3 r = Normalized({c * p4 * p[3], b * (p[2] + p[3]), c * (p[2] + p[3])});
      toolkit::AnsWriteText3Numbers(s, NoValues(8) + "&" + CellSize(s) + " $x/", r.x, "=y/",
                                    r.y, "=z/", r.z, "$");
      return;
    }
    case 12: {
      const int u = p[5] + p[6] - p[7], b = p[5], c = p[6] + 1;
      const Vector3 p0{p[2], p[3], p[4]};
      Vector3 d{p[2] + p[3] - 1, p[4] + p[5] - 1, p[7]};
      // A line through the origin, or one parallel to the plane, leaves no single answer (or
      // none): tilt it. One step is always enough.
      const auto leaves_no_answer = [&] {
        const Vector3 m = Cross(p0, d);
        return (m.x == 0 && m.y == 0 && m.z == 0) || u * d.x + b * d.y + c * d.z == 0;
      };
      while (leaves_no_answer()) d.z = d.z + 1;
      WriteText(s, " Найти уравнение прямой параллельной плоскости $");
      SetCoefficients(n, u, b, c, p[7] + p[6]);
      WritePlaneNormalized(s, n);
      WriteText(s, "=0,$ проходящей через начало координат и пресекающую прямую ");
      SetCoefficients(n, d.x, d.y, d.z);
      WriteCanonicalLine(s, n, p0.x, p0.y, p0.z);
      // p0 x d is normal to the plane through the origin and the line; crossing it with the given
      // plane's normal gives a direction lying in both.
      const Vector3 r = Normalized(Cross({u, b, c}, Cross(p0, d)));
      toolkit::AnsWrite(s, NoValues(8) + "& " + CellSize(s) + " $ ");
      AnsWriteRatioLine(s, r);
      return;
    }
    case 13: {
      const int a = p[2], b1 = p[2] + p[3] + 1, b2 = p[2] + p[4] + 1;
      WriteText(s, " Найти проекцию прямой ");
      // The direction's entries sum to 3a.
      SetCoefficients(n, 3 * a - b1 - b2, b1, b2);
      WriteCanonicalLine(s, n, 0, 0, 0);
      WriteText(s, "на плоскость $x+y+z+3=0$.");
      // The direction minus a (1,1,1) drops the part along the plane's normal; the projection
      // passes through (-1,-1,-1), the foot of the origin.
      const Vector3 r = Normalized({2 * a - b1 - b2, b1 - a, b2 - a});
      toolkit::AnsWrite(s, NoValues(8) + "& " + CellSize(s) + " $ ");
      toolkit::AnsWriteSignedRatio(s, "(x$+$1)", r.x);
      toolkit::AnsWrite(s, "$=$");
      toolkit::AnsWriteSignedRatio(s, "(y$+$1)", r.y);
      toolkit::AnsWrite(s, "$=$");
      toolkit::AnsWriteSignedRatio(s, "(z$+$1)$", r.z);
      return;
    }
    case 14: {
      const int a = p[2], g1 = p[2] + p[3], g2 = g1 + p[4];
      Vector3 normal{p[5] + a, g1 + p[6], g2 + p[7]};
      const Vector3 d{a, g1, g2};
      // A plane perpendicular to the line holds a whole pencil of answers: tilt it.
      const Vector3 m = Cross(d, normal);
      if (m.x == 0 && m.y == 0 && m.z == 0) normal.z = normal.z + 1;
      WriteText(s,
                " Найти уравнение прямой, проходящей через начало координат, лежащей на "
                "плоскости $");
      SetCoefficients(n, normal.x, normal.y, normal.z, 0);
      WritePlaneNormalized(s, n);
      WriteText(s, "=0,$ перпендикулярно прямой ");
      SetCoefficients(n, d.x, d.y, d.z);
      WriteCanonicalLine(s, n, 0, 0, 0);
      // Since the plane's free term is zero, the line through the origin along d x normal lies in
      // it and is perpendicular to the given line.
      const Vector3 r = Normalized(Cross(d, normal));
      toolkit::AnsWrite(s, NoValues(8) + "& " + CellSize(s) + " $ ");
      AnsWriteRatioLine(s, r);
      return;
    }
    default: {
      const int za = p[2] + p[3];
      WriteText(s,
                " Вершина $C$ прямого угла треугольника $ABC$ лежит на оси $0z$. Даны "
                "координаты ");
      WriteLabelledPoint(s, -p[6], 1, za, "A");
      WriteText(s, ", ");
      // CA . CB = 0 reduces to (z - za - P4)^2 = P3^2, so z_C is za + P4 + P3 or za + P4 - P3, and
      // both are written.
      WriteLabelledPoint(s, p[7], p[4] * p[4] - p[3] * p[3] + p[6] * p[7], za + 2 * p[4], "B");
      WriteText(s, ". Найти $z_C$.");
      toolkit::AnsWriteText2Numbers(s, "&0&0&", za + p[3] + p[4], ";", za - p[3] + p[4],
                                    NoValues(6));
      return;
    }
  }
}

}  // namespace

void BeginSpaceGeometryProblem(SharedState& s) {
  s.ParboxWidth = 195;
  // Nine answer columns and the line's equation: the names column of students mode fits
  // beside them in smaller type only.
  if (s.StudentsMode) toolkit::AnsWrite(s, CellSize(s));
  // Ten columns: the number and nine answer quantities.
  toolkit::AnsBeginTable(s, 10);
  toolkit::AnsWriteLine(s,
                        "\\No\\ru & $x$ & $y$ & $z$ & $h$& $S$ & $\\cos\\alpha$& $V$& $\\bar "
                        "e$& Прямая \\\\\\hline");
}

void WriteSpaceGeometryVariant(SharedState& s) {
  const int kind = s.P1;
  // p[k] is Pk; the point kinds take -1 for a parameter above 3.
  int p[8] = {0, s.P1, s.P2, s.P3, s.P4, s.P5, s.P6, s.P7};
  // Only the point kinds cap their parameters; the other kinds index the direction table with P
  // values as they are.
  if (kind <= 3) {
    for (int k = 2; k <= 7; ++k) {
      if (p[k] > 3) p[k] = -1;
    }
  }
  // The variant number is the first cell of the answers row.
  toolkit::AnsWriteTextNumberLn(s, "", toolkit::PrintedVariantNumber(s), "");
  // Every statement goes into a box 34 mm high, so variants of different kinds take the same
  // space.
  WriteText(s, "\\parbox[t][34mm]{233pt}{");
  Coefficients n;
  ClearPlaneCoefficients(n);
  Vector3 point{};
  if (kind <= 3) {
    point = WritePointKind(s, n, kind, p);
  } else {
    WriteOtherKind(s, n, kind, p);
  }
  WriteText(s, "} ");
  // The point kinds' cells are written only after the statement box is closed: three coordinates
  // and six dashes.
  if (kind <= 3) {
    toolkit::AnsWriteText3Numbers(s, "&", point.x, "&", point.y, "&", point.z, NoValues(6));
  }
}

}  // namespace algebra
