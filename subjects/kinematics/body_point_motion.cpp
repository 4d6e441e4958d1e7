/*
 * Writes the statement and the answer-key entry for one variant of the point-on-a-rotating-body
 * problems. WriteBodyPointMotionVariant picks one of ten problem families by P1, and each family
 * picks one of up to three questions by P2. P3 and P4 seed the given numbers. Each family derives
 * its givens, prints them through the writers and computes the answer from a = r·sqrt(omega⁴ +
 * eps²), plus omega = eps·t and phi = eps·t²/2 for a start from rest. The answer cell is opened in
 * math mode before dispatch, and each answer string closes it with its unit.
 */
#include <cmath>
#include <numbers>
#include <string>

#include "subjects/kinematics/problems.h"
#include "subjects/kinematics/statement_end.h"
#include "toolkit/answers.h"
#include "toolkit/number_format.h"
#include "toolkit/numerics.h"
#include "toolkit/writers.h"

namespace kinematics {

namespace {

constexpr double kPi = std::numbers::pi;

using toolkit::FormatFixed;
using toolkit::FormatNumber;

// Makes derived givens whole before they are printed and used in the answer, so the statement and
// the key work from the same number.
double Round(double x) { return toolkit::RoundHalfEven(x); }

// The point's acceleration on a body turning with omega and eps at distance r.
double PointAcceleration(double r, double omega, double eps) {
  // Combines the tangential part r·eps with the perpendicular normal part r·omega²; e.g. r = 10,
  // omega = 2, eps = 3 gives 10·sqrt(16 + 9) = 50.
  return r * toolkit::Hypot(omega * omega, eps);
}

// A velocity or acceleration answer: 100 and more of the centimetre unit is given in metres.
void AnswerVelocity(SharedState& s, double v) {
  // The threshold applies to the value in cm/s, so 250 cm/s prints as 2.5 м/с and 99 cm/s stays in
  // cm/s; callers always pass centimetre units.
  if (v >= 100) {
    toolkit::AnsWriteTextNumber(s, " v   =", v * 0.01, "$~м/с. ");
  } else {
    toolkit::AnsWriteTextNumber(s, " v   =", v, "$~см/с. ");
  }
}

// Same switch for cm/s²: e.g. 1500 cm/s² prints as 15 м/с².
void AnswerAcceleration(SharedState& s, double a) {
  if (a >= 100) {
    toolkit::AnsWriteTextNumber(s, " a   =", a * 0.01, "$~м/с$^2$. ");
  } else {
    toolkit::AnsWriteTextNumber(s, " a   =", a, "$~см/с$^2$. ");
  }
}

// The body starts from rest with constant eps, so omega = eps t and (a/r)^2 = eps^2 + eps^4 t^4.
double EpsilonFromPointAcceleration(double a, double r, double t) {
  // Solving q² = eps² + eps⁴t⁴ as a quadratic in eps² gives eps² = (sqrt(1 + 4t⁴q²) − 1)/(2t⁴),
  // the positive root. Example: t = 1 and a/r = √2 give sqrt(9) = 3 and eps² = (3 − 1)/2 = 1. The
  // division needs t non-zero.
  const double t4 = t * t * t * t;
  const double q = a / r;
  const double eps2 = (std::sqrt(1 + 4 * t4 * q * q) - 1) * 0.5 / t4;
  return std::sqrt(eps2);
}

// The question lines are shared by the disc, wheel and body families and only print; the caller
// computes the answer from the same R or a.
void RimVelocityLine(SharedState& s, double R) {
  toolkit::WriteTextNumberLn(
      s, "Найти скорость точки, лежащей на его ободе, в этот момент. Радиус диска $R=", R,
      "$~см.");
}

void RimAccelerationLine(SharedState& s, double R) {
  toolkit::WriteTextNumberLn(
      s, "Найти ускорение точки, лежащей на его ободе, в этот момент. Радиус диска $R=", R,
      "$~см.");
}

void DistanceLine(SharedState& s, double a) {
  toolkit::WriteTextNumberLn(s,
                             "На каком расстоянии от оси вращения находится точка, ускорение "
                             "которой в этот момент равно ",
                             a, "~см/с$^2$?");
}

// Radius answers stay in cm whatever their size, unlike AnswerVelocity and AnswerAcceleration.
void AnswerRadius(SharedState& s, double R) {
  toolkit::AnsWriteTextNumber(s, " R   =", R, "$~cм. ");
}

// The wheel reaches omega after N turns from rest: eps follows from omega^2 = 2 eps phi.
double WheelSpinUpStatement(SharedState& s, double omega, double N) {
  // Turns become radians before the formula. Example: N = 5 and omega = 10 give phi = 10π ≈ 31.4
  // and eps = 100/62.8 ≈ 1.59. Only omega and N are printed.
  const double phi = 2 * kPi * N;
  toolkit::WriteText2NumbersLn(s,
                               " Колесо вращается с постоянным угловым ускорением и развивает "
                               "угловую скорость ",
                               omega, "~рад/c, сделав ", N, " оборотов после начала движения.");
  return omega * omega / (2 * phi);
}

// Prints the givens shared by the three body-point questions (time t from rest, distance r,
// acceleration a of M) and returns the eps they imply, so the caller adds only its question and an
// answer built from eps.
double BodySpinUpStatement(SharedState& s, double t, double r, double a) {
  toolkit::WriteTextNumberLn(s,
                             " Твердое тело вращается вокруг неподвижной оси  с постоянным "
                             "угловым ускорением. Через ",
                             t,
                             "~c после начала движения ускорение точки M, лежащей на");
  // r and a are printed without decimals, while eps is computed from the values as passed.
  toolkit::WriteLine(s, " расстоянии " + FormatFixed(r, 3, 0) + "~см от оси, достигает " +
                            FormatFixed(a, 4, 0) + "~см/с$^2$.");
  return EpsilonFromPointAcceleration(a, r, t);
}

// The disc starts from rest with eps = 0.01·P3, so omega = eps·t at the moment asked about; P2
// decides whether r, a or eps is the unknown.
void ProblemDisc(SharedState& s) {  // P1 = 1
  toolkit::WriteLine(s, " Диск вращается с постоянным угловым ускорением ");
  if (s.P2 == 1) {
    // With P3 = 5, eps = 0.05 and t = Round(1/eps) = 20.
    const double a = s.P3 + s.P4;
    const double eps = 0.01 * s.P3;
    const double t = Round(1 / eps);
    toolkit::WriteLine(s, FormatFixed(eps, 5, 2) +
                              "~рад/c$^2$. На каком расстоянии от оси вращения находится точка,");
    toolkit::WriteText2NumbersLn(s, "ускорение которой через ", t,
                                 "~c после начала движения из состояния покоя достигает ", a,
                                 "~см/с$^2$~?");
    // Since omega = eps·t, a = r·eps·sqrt(1 + eps²t⁴), so r = (a/eps)/sqrt(eps²t⁴ + 1). With eps =
    // 0.05 and t = 20 the root is sqrt(400 + 1) = sqrt(401).
    AnswerRadius(s, (a / eps) / std::sqrt(eps * eps * t * t * t * t + 1));
  } else if (s.P2 == 2) {
    const double eps = 0.01 * s.P3;
    // t = Round(1/sqrt(eps)) makes eps·t² close to 1, so omega² ≈ eps and both parts of the
    // acceleration are of one size. Example: P3 = 4 gives eps = 0.04, t = 5 and omega = 0.2.
    const double t = Round(1 / std::sqrt(eps));
    const double r = 2.0 * s.P4;
    const double omega = t * eps;
    toolkit::WriteLine(s, FormatFixed(eps, 5, 2) +
                              "~рад/c$^2$. Найти ускорение точки, лежащей на расстоянии " +
                              FormatFixed(r, 3, 0) + "%");
    toolkit::WriteTextNumberLn(s, "~см от оси вращения, через ", t,
                               "~c после начала движения из состояния покоя. ");
    AnswerAcceleration(s, PointAcceleration(r, omega, eps));
  } else if (s.P2 == 3) {
    const double t = 0.1 * s.P3;
    const double a = s.P4;
    // r = Round(t²·a) + 1 keeps r at least 1 for non-negative a; e.g. P3 = 10 and P4 = 30 give t =
    // 1, a = 30 and r = 31.
    const double r = Round(t * t * a) + 1;
    toolkit::WriteText3NumbersLn(
        s, "$\\varepsilon$. Через ", t,
        "~c после начала движения из состояния покоя  ускорение точки,  лежащей на расстоянии ",
        r, "~см от оси вращения, достигает {", a, "~см/с$^2$}. Найти $\\varepsilon$.");
    toolkit::AnsWriteTextNumber(s, "\\varepsilon=", EpsilonFromPointAcceleration(a, r, t),
                                "$~рад/c$^2$. ");
  }
}

// No law is fixed, so each question uses only the instantaneous relation a = r·sqrt(omega⁴ +
// eps²).
void ProblemArbitraryLaw(SharedState& s) {  // P1 = 2
  toolkit::WriteLine(s,
                     " Твердое тело вращается вокруг неподвижной оси по произвольному закону "
                     "${\\varphi=\\varphi(t)}$.");
  if (s.P2 == 1) {
    const double eps = s.P3;
    const double r = s.P4 + 2;
    // The added 4 keeps a/r above eps, so for non-negative eps the value q² − eps² under the
    // quarter power is positive. Example: eps = 3 and r = 4 give a = 16, q = 4 and omega = 7^0.25
    // ≈ 1.63.
    const double a = eps * r + 4;
    toolkit::WriteText3NumbersLn(
        s, "В момент, когда угловое ускорение тела равно {", eps,
        "~рад/c$^2$,} известно ускорение точки, лежащей на расстоянии ", r, "~см от оси, $a=$ ",
        a, "~см/с$^2$. Чему равна в этот момент угловая скорость тела?");
    const double q = a / r;
    toolkit::AnsWriteTextNumber(s, "\\omega=$", toolkit::Power(q * q - eps * eps, 0.25),
                                "~рад/c.");
  } else if (s.P2 == 2) {
    const double r = s.P4 + 5;
    const double eps = s.P3;
    // v = r·Round(sqrt(eps)) makes omega = v/r a whole number. Example: eps = 5 and r = 7 give v =
    // 14, omega = 2 and a = 7·sqrt(16 + 25) ≈ 44.8.
    const double v = r * Round(std::sqrt(eps));
    toolkit::WriteText3NumbersLn(s, " В некоторый момент угловое ускорение тела равно ", eps,
                                 "~рад/c$^2$. Известна скорость $v=", v,
                                 "$~см/с точки, лежащей на расстоянии ", r,
                                 "~см от оси. Найти ускорение этой точки.");
    AnswerAcceleration(s, PointAcceleration(r, v / r, eps));
  } else if (s.P2 == 3) {
    const double a = s.P4 + 25;
    const double eps = s.P3;
    // omega = Round(sqrt(eps)) + 1 and R = a/sqrt(eps² + omega⁴). Example: eps = 4 and a = 25 give
    // omega = 3 and R = 25/sqrt(97) ≈ 2.54.
    const double omega = Round(std::sqrt(eps)) + 1;
    toolkit::WriteText2NumbersLn(s, "В момент, когда угловое ускорение тела равно ", eps,
                                 "~рад/c$^2$, а угловая скорость тела равна ", omega,
                                 "~рад/c, известно ускорение точки {$a=$");
    toolkit::WriteLine(s, FormatFixed(a, 3, 0) +
                              "~см/с$^2$}. Найти расстояние от точки до оси вращения.");
    toolkit::AnsWriteTextNumber(s, " R   =", a / toolkit::Hypot(eps, omega * omega), "$~см.");
  }
}

// omega = 0.1·P3 is the given speed at the moment; from rest, eps = omega/t, so a =
// r·omega·sqrt(omega² + 1/t²).
void ProblemWheel(SharedState& s) {  // P1 = 3
  toolkit::WriteLine(s, " Колесо вращается с постоянным угловым ускорением%");
  const double omega = 0.1 * s.P3;
  if (s.P2 == 1) {
    // Example: P3 = 5 gives omega = 0.5, t = Round(2) + 1 = 3 and eps ≈ 0.167.
    const double t = Round(1 / omega) + 1;
    const double a = s.P3 * s.P4;
    toolkit::WriteText3NumbersLn(
        s,
        ". На каком расстоянии от оси вращения находится точка, ускорение  которой через ", t,
        "~c после начала вращения из состояния покоя  достигает ", a,
        "~см/с$^2$? Угловая скорость в этот момент равна ", omega, "~рад/c.");
    AnswerRadius(s, (a / omega) / std::sqrt(omega * omega + 1 / (t * t)));
  } else if (s.P2 == 2) {
    const double t = Round(1 / omega) + 1;
    const double r = s.P4 + 10;
    toolkit::WriteText3NumbersLn(
        s, ". Вычислить ускорение точки, лежащей на расстоянии ", r, "~см от оси,  через ", t,
        "~c после начала вращения из состояния покоя, если  угловая скорость в этот момент "
        "равна ",
        omega, "~рад/c.");
    AnswerAcceleration(s, r * omega * std::sqrt(omega * omega + 1 / (t * t)));
  } else if (s.P2 == 3) {
    const double R = s.P4 + 5;
    // a = Round(5·R·omega²) + 1 exceeds R·omega², the normal part alone, for non-negative values.
    // This keeps q² − omega⁴ under the root positive and t finite.
    const double a = Round(5 * R * omega * omega) + 1;
    toolkit::WriteText3NumbersLn(
        s,
        ". Через какое время после начала движения  из состояния покоя ускорение точки на его "
        "ободе достигнет ",
        a, "~см/с$^2$, а угловая скорость будет при этом равна ", omega,
        "~рад/c? Радиус диска {$R=", R, "~cм$}.");
    const double q = a / R;
    // eps = sqrt(q² − omega⁴) and t = omega/eps. Example: R = 5 and omega = 1 give a = 26, q = 5.2
    // and t = 1/sqrt(26.04) ≈ 0.196 s.
    toolkit::AnsWriteTextNumber(s, " t   =", omega / std::sqrt(q * q - omega * omega * omega * omega),
                                "$~c.");
  }
}

// Each question builds t, r and a, lets BodySpinUpStatement print them and return eps, then asks
// for the turns, speed or omega at that same moment.
void ProblemBodyPoint(SharedState& s) {  // P1 = 4
  if (s.P2 == 1) {
    const double t = s.P3 + 30;
    const double a = 10.0 * s.P4 - 1;
    const double r = s.P3 + s.P4;
    const double eps = BodySpinUpStatement(s, t, r, a);
    toolkit::WriteLine(s, " Сколько оборотов сделает тело за это время ?");
    // The turned angle eps·t²/2, divided by 2π, gives the number of turns.
    toolkit::AnsWriteTextNumber(s, " n   =", eps * t * t / 2 / (2 * kPi), "$. ");
  } else if (s.P2 == 2) {
    const double t = s.P3;
    const double a = s.P4;
    // r = 2·a·t² makes a/r = 1/(2t²). Example: t = 1 and a = 10 give r = 20, eps² = (√2 − 1)/2,
    // eps ≈ 0.455 and v = 20·0.455 ≈ 9.1 cm/s.
    const double r = 2 * a * t * t;
    const double eps = BodySpinUpStatement(s, t, r, a);
    toolkit::WriteLine(s, " Найти скорость точки М в этот момент.");
    AnswerVelocity(s, r * eps * t);
  } else if (s.P2 == 3) {
    const double t = s.P3;
    const double a = 10.0 * s.P4;
    const double r = a * t;
    const double eps = BodySpinUpStatement(s, t, r, a);
    toolkit::WriteLine(s, " Найти угловую скорость тела в этот момент.");
    // omega = eps·t for a start from rest.
    toolkit::AnsWriteTextNumber(s, " \\omega=", eps * t, "$~рад/c.");
  }
}

void ProblemDiscTurns(SharedState& s) {  // P1 = 5
  const double N = 10.0 * s.P3;
  const double t = N * s.P4;
  // From phi = 2πN = eps·t²/2, eps = 2·phi/t², and omega = eps·t at the end. Example: P3 = 1 and
  // P4 = 2 give N = 10, t = 20, eps = π/10 ≈ 0.314 and omega ≈ 6.28.
  const double eps = 2 * (2 * kPi * N) / (t * t);
  const double omega = eps * t;
  toolkit::WriteText2NumbersLn(s,
                               " Вращаясь с постоянным угловым ускорением, диск делает ", N,
                               " оборотов за ", t,
                               "~c после начала движения из состояния покоя.");
  if (s.P2 == 1) {
    const double R = s.P3 + 1;
    RimVelocityLine(s, R);
    AnswerVelocity(s, omega * R);
  } else if (s.P2 == 2) {
    const double R = s.P4;
    RimAccelerationLine(s, R);
    AnswerAcceleration(s, PointAcceleration(R, omega, eps));
  } else if (s.P2 == 3) {
    const double a = 10.0 * s.P4;
    DistanceLine(s, a);
    // This inverts PointAcceleration: r = a/sqrt(omega⁴ + eps²).
    AnswerRadius(s, a / toolkit::Hypot(omega * omega, eps));
  }
}

void ProblemUniformDisc(SharedState& s) {  // P1 = 6
  const double N = 10.0 * s.P3;
  const double t = s.P2 == 1 ? s.P3 * s.P4 : s.P3 * (s.P4 + 10);
  // In uniform rotation omega = 2πN/t and eps = 0, so the acceleration is the normal part omega²·R
  // alone; e.g. N = 10 and t = 20 give omega = π.
  const double omega = 2 * kPi * N / t;
  toolkit::WriteText2NumbersLn(s,
                               " Вращаясь с постоянной угловой скоростью, диск делает ", N,
                               " оборотов за ", t,
                               "~c после начала движения из состояния покоя.");
  if (s.P2 == 1) {
    const double R = s.P4 + 10;
    RimVelocityLine(s, R);
    AnswerVelocity(s, omega * R);
  } else if (s.P2 == 2) {
    const double R = 2.0 * s.P3;
    RimAccelerationLine(s, R);
    AnswerAcceleration(s, omega * omega * R);
  } else if (s.P2 == 3) {
    const double a = 10.0 * (s.P4 + 20);
    DistanceLine(s, a);
    // With eps = 0 the radius is simply a/omega².
    AnswerRadius(s, a / (omega * omega));
  }
}

// omega = P4 is the speed reached after N = 10·P3 turns from rest.
void ProblemWheelTurns(SharedState& s) {  // P1 = 7
  const double N = 10.0 * s.P3;
  const double omega = s.P4;
  if (s.P2 == 1) {
    toolkit::WriteText2NumbersLn(s,
                                 " Колесо вращается с постоянным угловым ускорением. Спустя "
                                 "некоторое время $t$, колесо сделало ",
                                 N, " оборотов и развило угловую скорость ", omega,
                                 "~рад/c. Найти время $t$.");
    // Under constant eps from rest the mean speed is omega/2, so t = 2·(2πN)/omega; e.g. N = 10
    // and omega = 4π give t = 10 s.
    toolkit::AnsWriteTextNumber(s, " t   =", 2 * (2 * kPi * N) / omega, "$~c. ");
  } else if (s.P2 == 2) {
    // R depends on omega, which is P4: e.g. omega = 3 gives Round(3.33) + 1 = 4.
    const double R = Round(10.0 / s.P4) + 1;
    const double eps = WheelSpinUpStatement(s, omega, N);
    RimAccelerationLine(s, R);
    AnswerAcceleration(s, PointAcceleration(R, omega, eps));
  } else if (s.P2 == 3) {
    const double a = s.P3 * s.P4 + 1;
    const double eps = WheelSpinUpStatement(s, omega, N);
    DistanceLine(s, a);
    AnswerRadius(s, a / toolkit::Hypot(omega * omega, eps));
  }
}

void ProblemBodyTurns(SharedState& s) {  // P1 = 8
  const double N = 5.0 * s.P3;
  const double eps = 2 - 0.1 * s.P3;
  // From phi = eps·t²/2, t = sqrt(2·2πN/eps). Example: P3 = 2 gives N = 10, eps = 1.8, t =
  // sqrt(40π/1.8) ≈ 8.36 and omega ≈ 15.0.
  const double t = std::sqrt(2 * (2 * kPi * N) / eps);
  const double omega = t * eps;
  toolkit::WriteText2NumbersLn(s,
                               " Твердое тело вращается вокруг неподвижной оси с постоянным "
                               "угловым   ускорением ",
                               eps, "~рад/c$^2$ и за некоторое время $t$ делает ", N,
                               " оборотов. Начальная угловая скорость тела равна нулю.");
  if (s.P2 == 1) {
    const double R = s.P4 + 1;
    RimVelocityLine(s, R);
    AnswerVelocity(s, omega * R);
  } else if (s.P2 == 2) {
    const double R = s.P4;
    RimAccelerationLine(s, R);
    AnswerAcceleration(s, PointAcceleration(R, omega, eps));
  } else if (s.P2 == 3) {
    // a stays in cm/s² for the radius answer but is printed in м/с² as a·0.01, that is 10·P3.
    const double a = 1000.0 * s.P3;
    toolkit::WriteTextNumberLn(s,
                               "На каком расстоянии от оси вращения находится точка, ускорение "
                               "которой в этот момент равно ",
                               a * 0.01, "~м/c$^2$~?");
    AnswerRadius(s, a / toolkit::Hypot(omega * omega, eps));
  }
}

// With omega = k·t², eps = 2·k·t. The first question fixes k from eps at t. The other two fix k
// from the rim acceleration at t and ask for omega or eps at another time T = P4.
void ProblemQuadraticLaw(SharedState& s) {  // P1 = 9
  const double R = s.P4 + 20;
  toolkit::WriteLine(s,
                     " Колесо, вращаясь вокруг неподвижной оси, увеличивает свою угловую "
                     "скорость по закону $\\omega=kt^2$.");
  if (s.P2 == 1) {
    const double eps = s.P4 + 5;
    const double t = 0.1 * s.P3 + 1.5;
    // k = eps/(2t), then omega = k·t²; e.g. eps = 5 and t = 1.5 give k ≈ 1.667 and omega = 3.75.
    const double k = eps / (2 * t);
    const double omega = k * t * t;
    toolkit::WriteText3NumbersLn(
        s, " Через $", t, "~$c угловое ускорение становится равным ", eps,
        "~рад/c$^2$. Найти ускорение точки, лежащей на его ободе, в этот момент. Радиус диска "
        "$R=",
        R, "$~см.");
    AnswerAcceleration(s, PointAcceleration(R, omega, eps));
  } else if (s.P2 == 2 || s.P2 == 3) {
    const double a = R - 1;
    const double t = 0.1 * s.P3 + 0.5;
    const double t2 = t * t, t4 = t2 * t2, t8 = t4 * t4;
    // (a/R)² = k⁴t⁸ + 4k²t² is a quadratic in k², with positive root k² = (sqrt(16t⁴ + 4t⁸(a/R)²)
    // − 4t²)/(2t⁸). Example: t = 1 and a/R = √5 give sqrt(36) = 6, k² = (6 − 4)/2 = 1 and k = 1.
    const double k = std::sqrt((std::sqrt(16 * t4 + 4 * t8 * a * a / (R * R)) - 4 * t2) * 0.5 / t8);
    const double T = s.P4;
    // Only the last write of this statement ends the line, so the pieces join into one paragraph.
    toolkit::WriteTextNumber(s, " Через $", t, " c$ ускорение точки, лежащей на его ободе, ");
    toolkit::WriteTextNumber(s, "становится равным ", a, "~см/с$^2$. Радиус диска $R=");
    toolkit::WriteTextNumber(s, "", R, "$~см. Найти ");
    toolkit::WriteText(s, s.P2 == 2 ? " угловую скорость " : " угловое ускорение ");
    toolkit::WriteTextNumberLn(s, " колеса при $t=", T, "$~c.");
    if (s.P2 == 2) {
      // Both answers are taken at T, not at the t of the given acceleration.
      toolkit::AnsWriteTextNumber(s, " \\omega=", k * T * T, "$~рад/c .");
    } else {
      toolkit::AnsWriteTextNumber(s, " \\varepsilon=", 2 * k * T, "$~рад/c$^2$ .");
    }
  }
}

void ProblemFlywheel(SharedState& s) {  // P1 = 10
  const double omega0 = s.P4 + 14;
  const double N = 10.0 * s.P3 + 5;
  const double phi = 2 * kPi * N;
  // Speed falls from omega0 to omega0/2 at constant eps, so the mean speed over the N turns is
  // 3·omega0/4 and t_half = phi/(3·omega0/4). eps = (omega0/2)/t_half is the braking rate, taken
  // as positive.
  const double t_half = (4.0 / 3.0) * phi / omega0;
  const double eps = (omega0 / 2) / t_half;
  toolkit::WriteText2NumbersLn(s, " Имея угловую скорость $\\omega=$", omega0,
                               "~рад/c, маховик начинает  равномерно тормозить "
                               "($\\varepsilon=const$). После ",
                               N, " оборотов его угловая скорость уменьшается вдвое.");
  if (s.P2 == 1) {
    toolkit::WriteText(s, " Найти время торможения до полной остановки маховика.");
    // Stopping takes omega0/eps, which is 2·t_half.
    toolkit::AnsWriteTextNumber(s, " t=", omega0 / eps, "$~с.");
  } else if (s.P2 == 2) {
    toolkit::WriteText(s, " Найти  угловое ускорение маховика.");
    toolkit::AnsWriteTextNumber(s, " \\varepsilon=", eps, "$~рад/c$^2$");
  } else if (s.P2 == 3) {
    toolkit::WriteText(
        s, " За какое время с начала торможения угловая скорость маховика уменьшится втрое?");
    // Falling to a third means losing 2·omega0/3 of speed at the rate eps.
    toolkit::AnsWriteTextNumber(s, " t =", (2 * omega0 / 3) / eps, "$~c. ");
  }
}

}  // namespace

void BeginBodyPointMotionProblem(SharedState& s) {
  // Prepares the key before any variant: the header holds the variant number and a single answer
  // cell, which WriteBodyPointMotionVariant fills for each variant.
  s.ParboxWidth = 190;
  toolkit::AnsBeginTable(s, 4);
  // The variants ask for different quantities: each answer names its own.
  toolkit::AnsWriteLine(s, "\\No & ответ \\\\\\hline ");
  EndStatement(s, 149);
}

void WriteBodyPointMotionVariant(SharedState& s) {
  // The key carries the number printed on the variant, so that it matches with any starting
  // number.
  toolkit::AnsWrite(s, "{\\bf " + FormatFixed(toolkit::PrintedVariantNumber(s), 4, 0) + ".} & $");
  // P1 from 1 to 10 picks the family; any other value writes no statement or answer.
  switch (s.P1) {
    case 1: ProblemDisc(s); break;
    case 2: ProblemArbitraryLaw(s); break;
    case 3: ProblemWheel(s); break;
    case 4: ProblemBodyPoint(s); break;
    case 5: ProblemDiscTurns(s); break;
    case 6: ProblemUniformDisc(s); break;
    case 7: ProblemWheelTurns(s); break;
    case 8: ProblemBodyTurns(s); break;
    case 9: ProblemQuadraticLaw(s); break;
    case 10: ProblemFlywheel(s); break;
    default: break;
  }
  // Vertical space after each variant's statement.
  toolkit::WriteText(s, "\\vskip3mm");
}

}  // namespace kinematics
