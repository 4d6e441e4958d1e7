/*
 * Generates one polar-coordinates kinematics variant. For curve kind P1 it writes the laws rho(t)
 * and phi(t) in TeX, and at the instant t = P4 it evaluates phi with its two time derivatives and
 * rho with its first two derivatives in phi. WritePolarVariant turns those six numbers, by the
 * chain rule, into polar and Cartesian components, and via PointMotionCharacteristics into natural
 * components. It then writes one row into each of two answer tables. BeginPolarProblem sets up the
 * headers of those tables, so it must run first.
 */
#include <cmath>
#include <numbers>
#include <string>

#include "subjects/kinematics/point_motion.h"
#include "subjects/kinematics/problems.h"
#include "subjects/kinematics/statement_end.h"
#include "toolkit/answers.h"
#include "toolkit/number_format.h"
#include "toolkit/writers.h"

namespace kinematics {

namespace {

using toolkit::FormatFixed;
using toolkit::WriteLine;
using toolkit::WriteText;

// Pasted into the law texts between rho(t) and phi(t).
constexpr const char* kS = " $\\\\[4pt] $";

std::string Int(int n) { return std::to_string(n); }

/// The time law phi(t) at t1 and the curve rho(phi) at phi1.
struct PolarLaw {
  // phi, dphi and ddphi are time derivatives, but rho's derivatives are taken in phi, so
  // WritePolarVariant multiplies them by powers of dphi.
  double phi = 0, dphi = 0, ddphi = 0;
  double rho = 0, drho = 0, ddrho = 0;  // rho and its derivatives in phi
};

/// phi = arccos(t/B): writes ",\ \ S \varphi=\arccos(t/B)" and a line end.
void WriteArccosPhiLaw(SharedState& s, PolarLaw& l) {
  // Only the phi part is written here; the caller has already written rho(t). The caller must set
  // LawB first, because both the text and the values read it.
  WriteLine(s, std::string(",\\ \\ ") + kS + "\\varphi=\\arccos(t/" + Int(s.LawB) + ")");
  // The law needs |t| < B, so that q = B^2 - t^2 is positive under the square roots. Example t =
  // 2, B = 4: q = 12, phi = pi/3, dphi = -1/sqrt(12) ≈ -0.2887, ddphi = -2/(12 sqrt(12)) ≈
  // -0.0481.
  const double t = s.LawFrequency, b = s.LawB, q = b * b - t * t;
  l.phi = std::acos(t / b);
  l.dphi = -1 / std::sqrt(q);
  l.ddphi = -t / (q * std::sqrt(q));
}

/// phi = t/B with rho = A / (1 + CoefTextB cos(t/B)).
void WriteConicLawLinearPhi(SharedState& s, PolarLaw& l) {
  // rho and phi go on one line. With phi = t/B, cos(t/B) is cos phi, so rho is the conic that
  // Conic evaluates, with e printed as CoefTextB. LawA, LawB and CoefTextB must be set beforehand.
  WriteLine(s, "\\frc{" + Int(s.LawA) + "}{1+" + s.CoefTextB + "\\cos(t/" + Int(s.LawB) +
                   ")},\\ \\" + kS + " \\varphi=\\frc{t}{" + Int(s.LawB) + "}");
  // LawFrequency holds the instant t1, so phi = t1/B turns at a constant rate with no angular
  // acceleration.
  l.phi = s.LawFrequency / s.LawB;
  l.dphi = 1.0 / s.LawB;
  l.ddphi = 0;
}

// Writes rho as LawA over CoefTextC, then phi = arccos(t/B). Since cos(arccos(t/B)) = t/B,
// CoefTextC spells 1 + e t/B, which is the conic's denominator at that phi.
void WriteConicLawArccosPhi(SharedState& s, PolarLaw& l) {
  toolkit::WriteTextNumberLn(s, "", s.LawA, "/" + s.CoefTextC);
  WriteArccosPhiLaw(s, l);
}

/// rho = A / (1 + e cos phi) at phi.
void Conic(PolarLaw& l, double a, double e) {
  // w is the denominator 1 + e cos phi, and the derivatives follow by the quotient rule. l.phi
  // must already be set and w must be nonzero. Example a = 20, e = 1, phi = 0: w = 2, rho = 10,
  // drho = 0, ddrho = 20/4 = 5.
  const double c = std::cos(l.phi), sn = std::sin(l.phi), w = 1 + e * c;
  l.rho = a / w;
  l.drho = a * e * sn / (w * w);
  l.ddrho = a * e * (c / (w * w) + 2 * e * sn * sn / (w * w * w));
}

/// Writes rho(t), phi(t) of kind P1 and returns the law at t1; sets CurveName.
PolarLaw WritePolarCurveLaw(SharedState& s) {
  const int p2 = s.P2, p3 = s.P3, p4 = s.P4;
  const double t = s.LawFrequency;
  PolarLaw l;
  // Every case fixes phi and its time derivatives before calling a curve lambda, because the curve
  // lambdas (this one, hyperbolic, limacon, cissoid, strophoid) read l.phi. The printed rho(t) is
  // the curve with the phi law substituted into it.
  auto archimedes = [&](int a) {
    s.CurveName = "Архимедова спираль";
    l.rho = a * l.phi, l.drho = a, l.ddrho = 0;
  };
  auto hyperbolic = [&](int a) {
    s.CurveName = "Гиперболическая спираль";
    l.rho = a / l.phi, l.drho = -a / (l.phi * l.phi), l.ddrho = 2 * a / (l.phi * l.phi * l.phi);
  };
  auto cos_squared = [&](int n) {  // phi = cos^2(pi t / N)
    // phi = cos^2(kt) with k = pi/N gives dphi = -2k cos sin = -k sin(2kt) and ddphi = -2k^2
    // cos(2kt).
    const double k = std::numbers::pi / n, c = std::cos(k * t);
    l.phi = c * c, l.dphi = -k * std::sin(2 * k * t), l.ddphi = -2 * k * k * std::cos(2 * k * t);
  };
  auto exponential = [&](int n) {  // phi = e^(t/N)
    l.phi = std::exp(t / n), l.dphi = l.phi / n, l.ddphi = l.phi / (1.0 * n * n);
  };
  auto limacon = [&](int a, int b) {  // rho = A cos phi + B
    // Equal coefficients select the cardioid name; any other pair selects the limacon name.
    s.CurveName = a == b ? "Кардиоида" : "Улитка Паскаля";
    l.rho = a * std::cos(l.phi) + b, l.drho = -a * std::sin(l.phi), l.ddrho = -a * std::cos(l.phi);
  };
  auto cissoid = [&](int a) {  // rho = A sin^2 phi / cos phi = A (sec phi - cos phi)
    s.CurveName = "Циссоида";
    const double c = std::cos(l.phi), sn = std::sin(l.phi), sec = 1 / c, tg = sn / c;
    // Derivatives of sec phi - cos phi: (sec)' = sec tg and (sec)'' = sec tg^2 + sec^3. The -cos
    // phi term contributes +sin phi and +cos phi.
    l.rho = a * (sec - c), l.drho = a * (sec * tg + sn),
    l.ddrho = a * (sec * tg * tg + sec * sec * sec + c);
  };
  auto strophoid = [&](double a) {  // rho = A cos 2phi / cos phi
    s.CurveName = "Строфоида";
    const double sec = 1 / std::cos(l.phi), tg = std::tan(l.phi);
    // f and g are cos 2phi and sec phi, each with its first two derivatives. They are combined by
    // the product rule (fg)'' = f''g + 2f'g' + fg''.
    const double f = std::cos(2 * l.phi), f1 = -2 * std::sin(2 * l.phi), f2 = -4 * f;
    const double g = sec, g1 = sec * tg, g2 = sec * tg * tg + sec * sec * sec;
    l.rho = a * f * g, l.drho = a * (f1 * g + f * g1),
    l.ddrho = a * (f2 * g + 2 * f1 * g1 + f * g2);
  };
  switch (s.P1) {
    case 1: {
      // rho = A phi with phi = e^{t/N} gives rho = A e^{t/N}, which is the form printed.
      const int a = p2 + p3 + p4, n = p2 + p4 + 1;
      exponential(n);
      archimedes(a);
      WriteText(s, Int(a) + "e^{t/" + Int(n) + "},\\ \\ " + kS + "\\varphi= e^{t/" + Int(n) + "}");
      break;
    }
    case 2: {
      const int a = p3 + p4 + 4, n = p2 + p4 + 2;
      cos_squared(n);
      archimedes(a);
      WriteText(s, Int(a) + "\\cos^2(\\pi t/" + Int(n) + "),\\ \\" + kS +
                       " \\varphi= \\cos^2(\\pi t/" + Int(n) + ")");
      break;
    }
    case 3: {
      const int a = p3 + p4 + 4, b = p4 + 1, n = p2 + 1;
      // phi = (t/B)^N is computed as t^N / B^N, with its derivatives taken by the power rule.
      const double bn = std::pow(b, n);
      l.phi = std::pow(t, n) / bn, l.dphi = n * std::pow(t, n - 1) / bn;
      l.ddphi = n * (n - 1) * std::pow(t, n - 2) / bn;
      archimedes(a);
      WriteText(s, Int(a) + "(t/" + Int(b) + ")^" + Int(n) + ",\\ \\" + kS + " \\varphi= (t/" +
                       Int(b) + ")^" + Int(n));
      break;
    }
    case 4: {
      // rho = A/phi with phi = e^{t/N} is printed as A e^{-t/N}.
      const int a = p2 + p3 + p4, n = p2 + p4 + 1;
      exponential(n);
      hyperbolic(a);
      WriteText(s, Int(a) + "e^{-t/" + Int(n) + "},\\ \\" + kS + " \\varphi= e^{t/" + Int(n) + "}");
      break;
    }
    case 5: {
      // rho = A/cos^2(pi t/N) is printed in the equivalent form A + A tg^2(pi t/N).
      const int a = p3 + 1, n = 3 * p4 + p2;
      cos_squared(n);
      hyperbolic(a);
      WriteText(s, Int(a) + "+" + Int(a) + "\\mbox{tg}^2(\\pi t/" + Int(n) + "),\\ \\" + kS +
                       " \\varphi= \\cos^2(\\pi t/" + Int(n) + ")");
      break;
    }
    case 6: {
      const int a = std::abs(p3 - p2) + 3, b = 2 * p4, n = p2 + 1;
      // With u = t/B + 1/2, phi = u^N. dphi carries the inner derivative 1/B and ddphi carries its
      // square. rho = A/phi is printed as A u^{-N}.
      const double u = t / b + 0.5;
      l.phi = std::pow(u, n), l.dphi = n * std::pow(u, n - 1) / b;
      l.ddphi = n * (n - 1) * std::pow(u, n - 2) / (1.0 * b * b);
      hyperbolic(a);
      WriteText(s, Int(a) + "(t/" + Int(b) + "+0.5)^{-" + Int(n) + "},\\ \\" + kS +
                       " \\varphi= (t/" + Int(b) + "+0.5)^" + Int(n));
      break;
    }
    case 7: {
      const int a = p3 + 1, n = p2 + p4;
      s.CurveName = "Логарифмическая спираль";
      // rho = A e^{phi/N} with phi = t/p2, so the printed exponent is t/(N p2). When p2 = 1, phi
      // is printed as plain t.
      l.phi = t / p2, l.dphi = 1.0 / p2, l.ddphi = 0;
      l.rho = a * std::exp(l.phi / n), l.drho = l.rho / n, l.ddrho = l.rho / (1.0 * n * n);
      WriteText(s, Int(a) + "e^{t/" + Int(n * p2) + "},\\ \\" + kS + " \\varphi= t" +
                       (p2 == 1 ? std::string(" ") : "/" + Int(p2)));
      break;
    }
    case 8: {
      const int a = p3, b = p2 + p4;
      // LawB must be stored before WriteArccosPhiLaw reads it. With phi = arccos(t/B), sec phi =
      // B/t, so rho = A sec phi + B is printed as AB/t + B.
      s.LawB = b;
      s.CurveName = "Конхоида Никомеда";
      WriteText(s, Int(a * b) + "/t+" + Int(b));
      WriteArccosPhiLaw(s, l);
      const double sec = 1 / std::cos(l.phi), tg = std::tan(l.phi);
      l.rho = a * sec + b, l.drho = a * sec * tg, l.ddrho = a * (sec * tg * tg + sec * sec * sec);
      break;
    }
    case 9: {
      const int a = p3 + 1, b = p2 + p4;
      s.LawB = b;
      // The limacon A cos phi + B at phi = arccos(t/B) equals A t/B + B as a function of t.
      WriteText(s, FormatTimeCoefficient(s, a, b) + "+" + Int(b));
      WriteArccosPhiLaw(s, l);
      limacon(a, b);
      break;
    }
    case 10: {
      const int a = p3 + 1, b = p2 + p3, n = p2 + p4;
      l.phi = t / n, l.dphi = 1.0 / n, l.ddphi = 0;
      limacon(a, b);
      WriteText(s, Int(a) + "\\cos(t/" + Int(n) + ")+" + Int(b) + ",\\ \\" + kS + " \\varphi=t/" +
                       Int(n));
      break;
    }
    case 11: {
      const int a = std::abs(p3 - p2) + 2, b = p2 + p4 + 1;
      s.LawB = b;
      // The cissoid A(sec phi - cos phi) at cos phi = t/B is A(B/t - t/B) = AB(1 - (t/B)^2)/t, the
      // printed form.
      WriteText(s, Int(a * b) + "(1-(t/" + Int(b) + ")^2)/t ");
      WriteArccosPhiLaw(s, l);
      cissoid(a);
      break;
    }
    case 12: {
      const int a = p3 + 10, b = p2 + p4 + 1;
      l.phi = t / b, l.dphi = 1.0 / b, l.ddphi = 0;
      cissoid(a);
      WriteText(s, "\\frc{" + Int(a) + "\\sin^2(t/" + Int(b) + ")}{\\cos(t/" + Int(b) + ")},\\ \\" +
                       kS + " \\varphi=\\frc{t}{" + Int(b) + "}");
      break;
    }
    case 13: {
      const int a = p3 + 10, b = p2 + p4 + 1;
      l.phi = t / b, l.dphi = 1.0 / b, l.ddphi = 0;
      // The strophoid is evaluated with -A. cos 2phi = cos(2t/B) is printed with 2/B reduced, and
      // a numerator of 1 is replaced by a space: B = 4 prints cos( t/2), B = 3 prints cos(2t/3).
      strophoid(-a);
      ReduceFractionText(s, 2, b);
      const std::string n = s.FractionNumText == "1" ? " " : s.FractionNumText;
      WriteText(s, "-\\frc{" + Int(a) + "\\cos(" + n + "t/" + s.FractionDenText + ")}{\\cos(t/" +
                       Int(b) + ")},\\" + kS + " \\ \\varphi=\\frc{t}{" + Int(b) + "}");
      break;
    }
    case 14: {
      const int a = std::abs(p3 - p2) + 1, b = p2 + p4 + 1;
      s.LawB = b;
      // With cos phi = t/B, A cos 2phi / cos phi = A(2t^2/B^2 - 1)B/t = (2A/B)t - AB/t, which are
      // the two printed terms.
      toolkit::WriteTextNumberLn(s, FormatTexFraction(s, 2 * a, b) + "t-\\frc{", a * b, "}{t}");
      WriteArccosPhiLaw(s, l);
      strophoid(a);
      break;
    }
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20: {
      const int kind = s.P1 > 17 ? s.P1 - 3 : s.P1;  // 18..20 take the curves of 15..17
      // Every kind has rho = A/(1 + e cos phi). Kind 15 has e = p2 + 1, kind 16 has e = 1, and
      // kind 17 has e = 0.2 p2.
      const int a = p3 + 20;
      const int b = kind == 15 ? p4 + 1 : p2 + p4;
      const double e = kind == 15 ? p2 + 1 : kind == 16 ? 1 : 0.2 * p2;
      s.LawA = a;
      s.LawB = b;
      s.CurveName = kind == 15 ? "Гипербола" : kind == 16 ? "Парабола" : "Эллипс";
      // Kinds 15..17 take phi = arccos(t/B) and print the denominator 1 + e t/B in CoefTextC.
      // Kinds 18..20 take phi = t/B and print e itself as CoefTextB before cos(t/B).
      if (s.P1 <= 17) {
        if (kind == 15) {
          s.CoefTextC = "(1+" + FormatTexFraction(s, p2 + 1, b) + "t)";
        } else if (kind == 16) {
          s.CoefTextC = "(1+t/" + Int(b) + ")";
        } else {
          // e t/B = 2 p2 t / (10 B), printed reduced. Example p2 = 1, B = 5: 2/50 reduces to 1/25,
          // which prints as " t/25".
          ReduceFractionText(s, 2 * p2, 10 * b);
          const std::string n = s.FractionNumText == "1" ? " " : s.FractionNumText;
          s.CoefTextC = "(1+" + n + "t/" + s.FractionDenText + ")";
        }
        WriteConicLawArccosPhi(s, l);
      } else {
        // The hyperbola's whole-number e is printed without decimals and the ellipse's with one
        // decimal. The parabola prints a space, since e = 1.
        s.CoefTextB = kind == 15 ? FormatFixed(e, 3, 0) : kind == 16 ? " " : FormatFixed(e, 3, 1);
        WriteConicLawLinearPhi(s, l);
      }
      // Conic needs l.phi, which the law writer just above has set.
      Conic(l, a, e);
      break;
    }
    case 21:
    case 22: {
      const bool cosine = s.P1 == 21;
      // Kind 21 is rho = A t cos(t/B) and kind 22 is rho = A t sin(t/B); the two kinds swap which
      // of p3 + 1 and p4 + 1 is A and which is B. Since phi = t, derivatives in phi equal
      // derivatives in t.
      const int a = cosine ? p3 + 1 : p4 + 1, b = cosine ? p4 + 1 : p3 + 1;
      s.CurveName = " ";
      l.phi = t, l.dphi = 1, l.ddphi = 0;
      const double c = std::cos(t / b), sn = std::sin(t / b);
      if (cosine) {
        l.rho = a * t * c, l.drho = a * c - a * t / b * sn;
        l.ddrho = -2.0 * a / b * sn - a * t / (1.0 * b * b) * c;
      } else {
        l.rho = a * t * sn, l.drho = a * sn + a * t / b * c;
        l.ddrho = 2.0 * a / b * c - a * t / (1.0 * b * b) * sn;
      }
      toolkit::WriteText2NumbersLn(s, " ", a, cosine ? "t\\cos(t/" : "t\\sin(t/", b, ")");
      WriteLine(s, std::string(", ") + kS + "\\varphi=t");
      break;
    }
    // An unknown P1 writes no law and leaves every field of the law at zero.
    default:
      break;
  }
  return l;
}

// Joins the values with $&$, so each value sits in its own table column in math mode; the caller
// supplies the outer pair of $. An empty list gives an empty string.
std::string Cells(std::initializer_list<double> values) {
  std::string out;
  bool first = true;
  for (double v : values) {
    if (!first) out += "$&$";
    out += FormatFixed(v, 8, 3);
    first = false;
  }
  return out;
}

}  // namespace

void BeginPolarProblem(SharedState& s) {
  s.ParboxWidth = 190;
  // Ten cells and the curve's name: the narrowest spacing keeps the table on the sheet, and
  // with the names column of students mode a smaller type as well.
  toolkit::AnsWriteLine(s, s.StudentsMode ? "\\footnotesize\\tabcolsep=1pt"
                                          : "\\small\\tabcolsep=1pt");
  // The first table has eleven columns (number, nine values, curve name) and the second has ten
  // (number, nine values). These match the rows that WritePolarVariant writes.
  toolkit::AnsBeginTable(s, 11);
  toolkit::AnsWriteLine(
      s,
      "\\No &\\mc{$\\rho$}&\\mc{$ \\dot \\rho $}&\\mc{$ \\varphi $}&\\mc{$ "
      "\\dot\\varphi $}&\\mc{$v_\\rho $}&\\mc{$ v_\\varphi $}&\\mc{$ v  $}&\\mc{$ "
      "v_x $}&\\mc{$  v_y $}&Кривая\\\\\\hline");
  toolkit::Ans2Write(s, "\\tabcolsep=1pt");
  toolkit::Ans2BeginTable(s, 10);
  toolkit::Ans2Write(s,
                     "\\No &\\mc{$\\ddot \\rho$}&\\mc{$\\ddot\\varphi$}&\\mc{$ a_\\rho$}&\\mc{$ "
                     "a_\\varphi$}&\\mc{$\\wa$}&\\mc{$ a_x$}&" +
                         std::string(14, ' ') +
                         "\\mc{$  a_y $}&\\mc{$  |a_\\tau| $}&\\mc{$a_n$}\\\\\\hline");
  WriteLine(s,
            "Задан закон движения точки в полярных координатах: $\\rho =  \\rho(t)$ (в метрах), "
            "$\\varphi=\\varphi(t)$. В указанный момент времени найти скорость и   ускорение   "
            "точки   в   полярных,    декартовых    и    естественных координатах.");
  EndStatement(s, 144);
}

void WritePolarVariant(SharedState& s) {
  // The instant t1 is P4; every law and the printed t read it from LawFrequency.
  s.LawFrequency = s.P4;
  WriteText(s, "\\vskip3mm\\hfill\\parbox[b]{150pt}{ $r=");
  // Writes rho(t) and phi(t) inside the parbox and returns phi, rho and their derivatives at t1.
  const PolarLaw l = WritePolarCurveLaw(s);
  toolkit::WriteTextNumberLn(s, ",\\  t=", s.LawFrequency, "~c.$}\\vskip3mm");

  // By the chain rule, drho/dt = rho' dphi and d2rho/dt2 = rho' ddphi + rho'' dphi^2. Then a_rho =
  // rho ddot - rho phi dot^2 and a_phi = 2 rho dot phi dot + rho phi ddot; the term 2 drho dphi^2
  // equals 2 rho dot phi dot.
  const double dphi2 = l.dphi * l.dphi;
  const double v_rho = l.drho * l.dphi, v_phi = l.rho * l.dphi;
  const double dd_rho = l.drho * l.ddphi + l.ddrho * dphi2;
  const double a_rho = dd_rho - l.rho * dphi2;
  const double a_phi = 2 * l.drho * dphi2 + l.rho * l.ddphi;
  // The polar components are rotated into x and y by phi: v_x = cos v_rho - sin v_phi and v_y =
  // sin v_rho + cos v_phi, and the same for a. The motion is planar, so the z components are zero.
  const double c = std::cos(l.phi), sn = std::sin(l.phi);
  s.PointVx = c * v_rho - sn * v_phi;
  s.PointVy = c * v_phi + sn * v_rho;
  s.PointAx = c * a_rho - sn * a_phi;
  s.PointAy = c * a_phi + sn * a_rho;
  s.PointVz = s.PointAz = 0;
  // The speed and the total, tangential and normal accelerations read below are taken from the
  // state after this call on the six stored components.
  PointMotionCharacteristics(s);

  const std::string number = Int(toolkit::PrintedVariantNumber(s));
  // Beside the names column of students mode the spirals' names take two lines.
  const std::string curve = s.StudentsMode
                                ? "\\parbox[t]{81pt}{\\raggedleft " + s.CurveName + "}"
                                : s.CurveName;
  // The second cell repeats v_rho, because rho dot equals v_rho. Together with the number and the
  // name, the row fills eleven columns.
  toolkit::AnsWrite(s, number + "&$" +
                           Cells({l.rho, v_rho, l.phi, l.dphi, v_rho, v_phi, s.PointSpeed,
                                  s.PointVx, s.PointVy}) +
                           "$&\\scriptsize " + curve);
  // Eight cells are followed by a_n, which sits outside math mode in its own column, giving ten
  // columns. The tangential acceleration is printed as its magnitude.
  toolkit::Ans2WriteLine(s, number + "&$" +
                                Cells({dd_rho, l.ddphi, a_rho, a_phi, s.PointAccel, s.PointAx,
                                       s.PointAy, std::abs(s.TangentialAccel)}) +
                                "$&" + FormatFixed(s.NormalAccel, 8, 3));
}

}  // namespace kinematics
