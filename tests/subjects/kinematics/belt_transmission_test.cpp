#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "subjects/kinematics/kinematics_check.h"

namespace {

using kinematics_check::Between;
using kinematics_check::Cells;
using kinematics_check::RunOne;

double NumberAfter(const std::string& text, const std::string& marker) {
  const std::size_t at = text.find(marker);
  if (at == std::string::npos) return std::nan("");
  return std::strtod(text.c_str() + at + marker.size(), nullptr);
}

struct Line {
  double x, y;
  int dx, dy;
  double e;
};
struct Circle {
  double x, y, d;
};

std::vector<Line> Lines(const std::string& text) {
  std::vector<Line> out;
  for (std::size_t at = 0; (at = text.find("{\\thicklines\\put(", at)) != std::string::npos; ++at) {
    Line l{};
    if (std::sscanf(text.c_str() + at, "{\\thicklines\\put(%lf,%lf){\\line(%d,%d){%lf}}", &l.x,
                    &l.y, &l.dx, &l.dy, &l.e) == 5)
      out.push_back(l);
  }
  return out;
}

std::vector<Circle> Circles(const std::string& text) {
  std::vector<Circle> out;
  for (std::size_t at = 0; (at = text.find("\\put(", at)) != std::string::npos; ++at) {
    Circle c{};
    if (std::sscanf(text.c_str() + at, "\\put(%lf,%lf){\\circle{%lf}}", &c.x, &c.y, &c.d) == 3)
      out.push_back(c);
  }
  return out;
}

struct Put {
  double x, y;
};

// Where `what` (a box use or a braced drawing) is put in the picture.
std::vector<Put> Puts(const std::string& text, const std::string& what) {
  std::vector<Put> out;
  for (std::size_t at = 0; (at = text.find("){" + what, at)) != std::string::npos; ++at) {
    const std::size_t open = text.rfind("\\put(", at);
    Put p{};
    if (open != std::string::npos &&
        std::sscanf(text.c_str() + open, "\\put(%lf,%lf)", &p.x, &p.y) == 2)
      out.push_back(p);
  }
  return out;
}

// A stepped pulley as the picture draws it: its centre and the radii of its two steps.
struct Pulley {
  double x = 0, y = 0, big = 0, small = 0;
  // Which step a distance from the centre lies on: 1 the big one, 0 the small one, -1 neither.
  int StepAt(double r) const {
    if (std::abs(r - big) < 0.05) return 1;
    if (std::abs(r - small) < 0.05) return 0;
    return -1;
  }
};

// Distance of (px, py) from the line through l.
double DistanceToLine(const Line& l, double px, double py) {
  const double len = std::hypot(l.dx, l.dy);
  return std::abs((px - l.x) * l.dy - (py - l.y) * l.dx) / len;
}

TEST(BeltTransmission, AnswersFollowFromTheBeltAndTheLoads) {
  long long checked = 0;
  kinematics_check::ForEachSample(
      {8, 3, 4, 4, 9, 1, 1}, 1200,
      [&](const auto& p, int level) {
        const auto v = RunOne(6, p, level);
        const std::string what = kinematics_check::Describe(p) + " level " +
                                 std::to_string(level) + "\n" + v.main;
        const double RA = NumberAfter(v.main, "R_A="), rA = NumberAfter(v.main, "r_A=");
        const double RB = NumberAfter(v.main, "R_B="), rB = NumberAfter(v.main, "r_B=");
        const bool drives_c = v.main.find("{V_C=") != std::string::npos;
        const std::string coef_text = Between(v.main, drives_c ? "{V_C=" : "{V_D=", "t^{");
        const double c = coef_text == " " ? 1 : std::stod(coef_text);
        const double n = std::stod(Between(v.main, "t^{", "}"));
        const double T = NumberAfter(v.main, " через ");
        ASSERT_EQ(drives_c, p[1] != 3) << what;

        // The picture tells which step of each pulley carries the belt, each load and the
        // point M: the big step is R, the small one r.
        const auto lines = Lines(v.main);
        const auto circles = Circles(v.main);
        ASSERT_EQ(lines.size(), 2u) << what;
        ASSERT_EQ(circles.size(), 4u) << what;
        Pulley pa{circles[0].x, circles[0].y, std::max(circles[0].d, circles[1].d) / 2,
                  std::min(circles[0].d, circles[1].d) / 2};
        Pulley pb{circles[2].x, circles[2].y, std::max(circles[2].d, circles[3].d) / 2,
                  std::min(circles[2].d, circles[3].d) / 2};
        ASSERT_EQ(circles[1].x, pa.x) << what;
        ASSERT_EQ(circles[3].x, pb.x) << what;
        // Both pulleys are stepped: two circles a student tells apart.
        ASSERT_GT(pa.big - pa.small, 2) << what;
        ASSERT_GT(pb.big - pb.small, 2) << what;
        const int belt_a = pa.StepAt(DistanceToLine(lines[0], pa.x, pa.y));
        const int belt_b = pb.StepAt(DistanceToLine(lines[0], pb.x, pb.y));
        ASSERT_NE(belt_a, -1) << what;
        ASSERT_NE(belt_b, -1) << what;
        const auto load_c = Puts(v.main, "\\usebox{\\weightC}");
        const auto load_d = Puts(v.main, "\\usebox{\\weightD}");
        const auto dot = Puts(v.main, "\\circle*{3}");
        ASSERT_EQ(load_c.size(), 1u) << what;
        ASSERT_EQ(load_d.size(), 1u) << what;
        ASSERT_EQ(dot.size(), 1u) << what;
        const int step_c = pa.StepAt(std::abs(load_c[0].x - pa.x));
        const int step_d = pb.StepAt(std::abs(load_d[0].x - pb.x));
        ASSERT_NE(step_c, -1) << what;
        ASSERT_NE(step_d, -1) << what;
        const int m_on_a = pa.StepAt(std::hypot(dot[0].x - pa.x, dot[0].y - pa.y));
        const int m_on_b = pb.StepAt(std::hypot(dot[0].x - pb.x, dot[0].y - pb.y));
        ASSERT_TRUE((m_on_a == -1) != (m_on_b == -1)) << what;
        const double ZA = belt_a == 1 ? RA : rA, ZB = belt_b == 1 ? RB : rB;
        const double loadA = step_c == 1 ? RA : rA, loadB = step_d == 1 ? RB : rB;
        // V(t) = c t^n of the driving load; derivative by central differences.
        auto law = [&](double t) { return c * std::pow(t, n); };
        const double h = 1e-4;
        const double V = law(T), dV = (law(T + h) - law(T - h)) / (2 * h);
        double wA, eA, wB, eB, speed;
        if (drives_c) {
          wA = V / loadA, eA = dV / loadA;
          wB = wA * ZA / ZB, eB = eA * ZA / ZB;  // the belt does not slip: wA ZA = wB ZB
          speed = wB * loadB;
        } else {
          wB = V / loadB, eB = dV / loadB;
          wA = wB * ZB / ZA, eA = eB * ZB / ZA;
          speed = wA * loadA;
        }
        const bool on_a = m_on_a != -1;
        const double rm = on_a ? (m_on_a == 1 ? RA : rA) : (m_on_b == 1 ? RB : rB);
        const double w = on_a ? wA : wB, e = on_a ? eA : eB;
        const double at = e * rm, an = w * w * rm;
        const auto cells = Cells(v.answers);
        ASSERT_EQ(cells.size(), 5u) << v.answers;
        EXPECT_TRUE(kinematics_check::Agrees(cells[1], speed, 3, 1e-6) &&
                    kinematics_check::Agrees(cells[2], at, 3, 1e-6) &&
                    kinematics_check::Agrees(cells[3], an, 3, 1e-6) &&
                    kinematics_check::Agrees(cells[4], std::hypot(at, an), 3, 1e-6))
            << what << "\n" << v.answers << " expected " << speed << " " << at << " " << an;

        // The question follows Level 2.
        EXPECT_EQ(v.main.find("Найти $V_") != std::string::npos, level == 2) << what;

        // Each run of the belt touches both circles that carry it, at its two ends.
        const double ra = belt_a == 1 ? pa.big : pa.small, rb = belt_b == 1 ? pb.big : pb.small;
        for (const Line& l : lines) {
          const double ex = l.x + l.e, ey = l.y + l.e * l.dy / l.dx;
          EXPECT_NEAR(DistanceToLine(l, pa.x, pa.y), ra, 0.02) << what;
          EXPECT_NEAR(DistanceToLine(l, pb.x, pb.y), rb, 0.02) << what;
          EXPECT_NEAR(std::hypot(l.x - pa.x, l.y - pa.y), ra, 0.02) << what;
          EXPECT_NEAR(std::hypot(ex - pb.x, ey - pb.y), rb, 0.03) << what;
        }
        ++checked;
      },
      2);
  EXPECT_TRUE(testing_support::SweepCovered(checked, 3456 * 2)) << checked;
  // Level 10 on a slice.
  for (int p1 = 1; p1 <= 8; ++p1) {
    const auto v = RunOne(6, {p1, 3, 4, 4, 9, 1, 1}, 10);
    EXPECT_NE(v.main.find("Определить скорость  груза $C$"), std::string::npos) << v.main;
  }
}

TEST(BeltTransmission, GoldenLines) {
  // Radii 1, law on load C: D_B = 15, n = 2, T = 1, c = 30.
  auto v = RunOne(6, {1, 1, 1, 1, 1, 1, 1});
  EXPECT_NE(v.main.find("\\hfill\\parbox[b]{300pt}{\\small  Шкив $A$ (${R_A=20}$~см, "
                        "${r_A=16}$~cм)\r\n"
                        " соединен со шкивом $B$ (${R_B=15}$~см, ${r_B=5}$~см) ремнем.\r\n"
                        "Груз $C$ опускается с переменной  скоростью ${V_C=30t^{2}} $~см/с. "
                        "Определить скорость  груза $D$   через 1~c после начала движения.}\r\n"),
            std::string::npos)
      << v.main;
  EXPECT_EQ(v.answers, " 1 &   112.500  &    60.000  &    56.250  &    82.244");
  EXPECT_NE(v.main.find("\\begin{picture}(108,80)(-15,5)%\r\n"
                        "\\put(20,55){\\circle{40}}\\put(20,55){\\circle{32}}"
                        "\\put(20,55){\\usebox{\\hing}}"),
            std::string::npos)
      << v.main;

  // Arrangement 8 (belt from A's small step to B's big one): B's steps at 16 and 10.
  v = RunOne(6, {8, 1, 1, 1, 1, 1, 1});
  const auto circles = Circles(v.main);
  ASSERT_EQ(circles.size(), 4u);
  EXPECT_EQ(circles[2].d, 16);
  EXPECT_EQ(circles[3].d, 10);

  // Level 2 asks for V and a_M in a few words; the row still has four answers.
  v = RunOne(6, {1, 3, 1, 1, 1, 1, 1}, 2);
  EXPECT_NE(v.main.find("${V_D=60t^{4}}$~см/с. Найти $V_C$ и $a_M$  через 1~c"),
            std::string::npos)
      << v.main;
  EXPECT_EQ(Cells(v.answers).size(), 5u);
}

}  // namespace
