// Mechanism figures read back from the printed pictures: a student takes each small joint circle
// and each support as a joint of the mechanism, and each thick line as a link. Two joints drawn
// closer than a letter's width read as one point (and their letters stand side by side), and a
// joint drawn inside a link that it does not belong to reads as hinged to that link: either way
// the mechanism on the page is not the one the answers are for.
// Every built Kinematics row and the Dynamics rolling-disk row are written over a deterministic
// sample of parameter sets (every set under TARBEL_FULL, a sample of 20000 for larger rows) and
// their pictures read. TARBEL_JOINT_ROW=<row> prints every fault of that row with its picture.
// The rows listed below fail today and wait to be mended; a listed row that passes is told.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/dispatch.h"
#include "tests/support/picture_reader.h"
#include "tests/support/run_harness.h"
#include "tests/support/sweep.h"
#include "toolkit/writers.h"

namespace {

using testing_support::ReadPicture;

constexpr int kKinematics = 6, kDynamics = 7;
constexpr const char* kVariantEnd = "%joint-spacing-test: variant end";

struct Pt {
  double x = 0, y = 0;
};
double Dist(Pt a, Pt b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Distance from p to the segment ab and where along it the foot falls (0 at a, 1 at b).
double SegmentDistance(Pt p, Pt a, Pt b, double* along) {
  const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  *along = t;
  return Dist(p, {a.x + t * dx, a.y + t * dy});
}

struct Joint {
  Pt at;
  std::string kind;  // "circle" or the support's box name
};

struct Link {
  Pt a, b;
};

// The joints and links of one picture, from the printed text between \begin{picture} and its
// \end{picture}: small circles (the joint markers) and hinge or slider boxes put at a point are
// joints; lines drawn with the thick pen are links.
struct Mechanism {
  std::vector<Joint> joints;
  std::vector<Link> links;
};

bool ReadNumber(const std::string& t, std::size_t& i, double* v) {
  char* end = nullptr;
  *v = std::strtod(t.c_str() + i, &end);
  if (end == t.c_str() + i) return false;
  i = static_cast<std::size_t>(end - t.c_str());
  return true;
}

// "{x}{y}" at i.
bool BracePair(const std::string& t, std::size_t& i, Pt* p) {
  if (i >= t.size() || t[i] != '{') return false;
  ++i;
  if (!ReadNumber(t, i, &p->x) || i >= t.size() || t[i] != '}') return false;
  i += 2;
  if (i > t.size() || t[i - 1] != '{') return false;
  if (!ReadNumber(t, i, &p->y) || i >= t.size() || t[i] != '}') return false;
  ++i;
  return true;
}

bool IsJointBox(const std::string& name) {
  return name == "hing" || name == "uphing" || name == "ching" || name.rfind("slblock", 0) == 0;
}

std::size_t PictureEnd(const std::string& t, std::size_t begin) {
  int depth = 0;
  for (std::size_t i = begin; i < t.size(); ++i) {
    if (t.compare(i, 15, "\\begin{picture}") == 0) ++depth;
    if (t.compare(i, 13, "\\end{picture}") == 0 && --depth == 0) return i;
  }
  return t.size();
}

Mechanism ReadMechanism(const std::string& t, std::size_t begin) {
  Mechanism m;
  const std::size_t end = PictureEnd(t, begin);
  bool thick = false;
  Pt pen;
  bool pen_down = false;
  for (std::size_t i = t.find('\\', begin + 1); i < end; i = t.find('\\', i + 1)) {
    auto is = [&](const char* word) {
      const std::size_t n = std::char_traits<char>::length(word);
      return t.compare(i, n, word) == 0 &&
             !std::isalpha(static_cast<unsigned char>(i + n < t.size() ? t[i + n] : ' '));
    };
    if (is("\\spehh")) {
      thick = true;
    } else if (is("\\spe") || is("\\speh")) {
      thick = false;
    } else if (is("\\mt")) {
      std::size_t j = i + 3;
      pen_down = BracePair(t, j, &pen);
    } else if (is("\\pp")) {
      std::size_t j = i + 3;
      Pt p;
      if (BracePair(t, j, &p)) {
        if (pen_down && thick && Dist(pen, p) > 0.01) m.links.push_back({pen, p});
        pen = p;
        pen_down = true;
      }
    } else if (is("\\put")) {
      std::size_t j = i + 4;
      if (j >= t.size() || t[j] != '(') continue;
      ++j;
      Pt p;
      if (!ReadNumber(t, j, &p.x) || t[j] != ',') continue;
      ++j;
      if (!ReadNumber(t, j, &p.y) || t[j] != ')') continue;
      const std::string body = t.substr(j + 1, 40);
      if (body.rfind("{\\circle{", 0) == 0) {
        std::size_t k = 9;
        double d = 0;
        while (k < body.size() && body[k] == ' ') ++k;
        if (ReadNumber(body, k, &d) && d >= 2.5 && d <= 3.5) m.joints.push_back({p, "circle"});
      } else if (body.rfind("{\\usebox{\\", 0) == 0) {
        const std::size_t close = body.find('}', 10);
        const std::string name = body.substr(10, close - 10);
        if (IsJointBox(name)) m.joints.push_back({p, name});
      }
    }
  }
  return m;
}

// The width of a letter in this picture: the median of its one-letter labels' widths (the
// reader's estimates), 5 pt where it has none.
double LetterWidth(const ReadPicture& pic) {
  std::vector<double> widths;
  for (const auto& l : pic.labels) {
    if (l.text.size() == 1 && std::isupper(static_cast<unsigned char>(l.text[0])))
      widths.push_back(l.box.x1 - l.box.x0);
  }
  if (widths.empty()) return 5.0;
  std::sort(widths.begin(), widths.end());
  return widths[widths.size() / 2];
}

// The one-letter labels of a picture: what a student names the points by.
struct Letter {
  char name;
  testing_support::PictureBox box;
};

std::vector<Letter> Letters(const ReadPicture& pic) {
  std::vector<Letter> out;
  for (const auto& l : pic.labels) {
    if (l.text.size() == 1 && std::isupper(static_cast<unsigned char>(l.text[0])))
      out.push_back({l.text[0], l.box});
  }
  return out;
}

double BoxDistance(const testing_support::PictureBox& b, Pt p) {
  const double dx = std::max({b.x0 - p.x, 0.0, p.x - b.x1});
  const double dy = std::max({b.y0 - p.y, 0.0, p.y - b.y1});
  return std::hypot(dx, dy);
}

// Joints drawn on one point (a hinge and its pin, a slider and its pin) are one joint.
std::vector<Pt> JointPoints(const Mechanism& m) {
  std::vector<Pt> out;
  for (const Joint& j : m.joints) {
    if (std::none_of(out.begin(), out.end(), [&](Pt p) { return Dist(p, j.at) < 0.5; }))
      out.push_back(j.at);
  }
  return out;
}

// The letter a student gives a joint: the nearest one-letter label, when within reach.
char NameOf(Pt joint, const std::vector<Letter>& letters, double reach) {
  char best = 0;
  double best_d = reach;
  for (const Letter& l : letters) {
    if (const double d = BoxDistance(l.box, joint); d < best_d) best_d = d, best = l.name;
  }
  return best;
}

// The faults of one picture; `text` is the variant's printed text (statement and data).
std::vector<std::string> Faults(const ReadPicture& pic, const Mechanism& m,
                                const std::string& text) {
  std::vector<std::string> out;
  const double w = LetterWidth(pic);
  const std::vector<Letter> letters = Letters(pic);
  const std::vector<Pt> joints = JointPoints(m);
  auto where = [](Pt p) {
    std::ostringstream o;
    o << "(" << p.x << ", " << p.y << ")";
    return o.str();
  };
  for (std::size_t a = 0; a < joints.size(); ++a) {
    for (std::size_t b = a + 1; b < joints.size(); ++b) {
      if (const double d = Dist(joints[a], joints[b]); d < w) {
        std::ostringstream o;
        o << "joints at " << where(joints[a]) << " and " << where(joints[b]) << " are " << d
          << " pt apart, less than a letter (" << w << " pt)";
        out.push_back(o.str());
      }
    }
  }
  // A support with a joint circle on it is one joint (the pin of the support) unless the
  // picture names two joints there: then two joints are drawn on one point.
  for (Pt j : joints) {
    bool support = false, circle = false;
    for (const Joint& o : m.joints) {
      if (Dist(o.at, j) >= 0.5) continue;
      (o.kind == "circle" ? circle : support) = true;
    }
    if (!support || !circle) continue;
    std::string names;
    for (const Letter& l : letters) {
      const double own = BoxDistance(l.box, j);
      if (own > 1.5 * w) continue;
      const bool nearest = std::all_of(joints.begin(), joints.end(), [&](Pt o) {
        return Dist(o, j) < 0.5 || BoxDistance(l.box, o) > own;
      });
      if (nearest && names.find(l.name) == std::string::npos) names += l.name;
    }
    if (names.size() > 1) out.push_back("letters " + names + " name one joint at " + where(j));
  }
  // A joint inside a link: the link passes through it only when the statement gives the link's
  // parts on either side of the joint (rod A-B-N: AB and BN). A slider block on a link slides
  // along it.
  for (Pt j : joints) {
    if (std::any_of(m.joints.begin(), m.joints.end(), [&](const Joint& o) {
          return Dist(o.at, j) < 0.5 && o.kind.rfind("slblock", 0) == 0;
        }))
      continue;
    for (const Link& l : m.links) {
      double along = 0;
      if (SegmentDistance(j, l.a, l.b, &along) > 2.0 || Dist(j, l.a) < 3 || Dist(j, l.b) < 3)
        continue;
      const char jn = NameOf(j, letters, 2 * w);
      char ends[2] = {0, 0};
      const Pt link_ends[2] = {l.a, l.b};
      for (int e = 0; e < 2; ++e) {
        for (Pt o : joints) {
          if (Dist(o, link_ends[e]) < 3) ends[e] = NameOf(o, letters, 2 * w);
        }
      }
      bool named = false;
      for (char e : ends) {
        if (jn == 0 || e == 0) continue;
        for (const std::string& part : {std::string{jn, e}, std::string{e, jn}}) {
          if (text.find(part + "=") != std::string::npos ||
              text.find(part + "$=") != std::string::npos)
            named = true;
        }
      }
      if (!named) {
        out.push_back(std::string("joint ") + (jn ? std::string(1, jn) : "?") + " at " +
                      where(j) + " lies inside the link " + where(l.a) + "-" + where(l.b) +
                      " (" + (ends[0] ? std::string(1, ends[0]) : "?") +
                      (ends[1] ? std::string(1, ends[1]) : "?") + ")");
      }
      break;
    }
  }
  return out;
}

struct RowResult {
  long long pictures = 0;
  int faults = 0;
  std::string first;
};

// Where each variant's text ends: the offsets of the marks written after each variant.
std::vector<std::size_t> VariantEnds(const std::string& text) {
  std::vector<std::size_t> ends;
  for (std::size_t p = text.find(kVariantEnd); p != std::string::npos;
       p = text.find(kVariantEnd, p + 1))
    ends.push_back(p);
  return ends;
}

// Writes `sets` of one row (Level `level`) and reads every figure back.
void CheckSets(int subject, int problem, int level,
               const std::vector<testing_support::VariantParams>& sets, RowResult& r) {
  const shell::SubjectTable& table = shell::DefaultSubjectTable();
  const auto& reader = testing_support::RepositoryPictureReader();
  auto s = testing_support::NewState();
  s->Level = level;
  s->AnswersOn = true;
  s->SubjectIndex = subject;
  s->ProblemNumber = problem;
  const std::string text =
      testing_support::RunBeginVariant(
          *s, [&](SharedState& x) { shell::BeginSubjectProblem(x, problem, table); },
          [&](SharedState& x) {
            shell::WriteSubjectVariant(x, problem, table);
            toolkit::WriteLine(x, kVariantEnd);
          },
          sets)
          .main;
  const std::vector<std::size_t> ends = VariantEnds(text);
  for (const ReadPicture& pic : reader.Read(text)) {
    if (pic.declared.x1 - pic.declared.x0 < 40) continue;  // symbols and small arrows
    ++r.pictures;
    // The variant that holds the picture (0-based) and its text.
    const auto end = std::upper_bound(ends.begin(), ends.end(), pic.offset);
    const std::size_t v = static_cast<std::size_t>(end - ends.begin());
    const std::size_t from = v == 0 ? 0 : ends[v - 1];
    const std::size_t to = end == ends.end() ? text.size() : *end;
    const std::vector<std::string> faults =
        Faults(pic, ReadMechanism(text, pic.offset), text.substr(from, to - from));
    if (faults.empty()) continue;
    std::ostringstream o;
    o << "level " << level << ", P1..P7 =";
    if (v < sets.size()) {
      for (int p : sets[v]) o << " " << p;
    }
    o << ": " << faults.front();
    if (const char* shown = std::getenv("TARBEL_JOINT_ROW");
        shown != nullptr && std::to_string(problem) == shown)
      std::cout << "  " << o.str() << "\n"
                << text.substr(pic.offset, text.find("\\end{picture}", pic.offset) - pic.offset)
                << "\n";
    if (r.faults++ == 0) r.first = o.str();
  }
}

constexpr int kFullSweep = 20000;  // parameter sets of a row under TARBEL_FULL at most
constexpr int kSample = 120;       // parameter sets of a row in the normal suite

// Every parameter set at every Level under TARBEL_FULL where a row has at most kFullSweep of
// them (a sample of kFullSweep where it has more); a deterministic sample otherwise.
RowResult CheckRow(int subject, int problem) {
  RowResult r;
  const toolkit::TParameterRangeTable ranges =
      shell::SubjectRanges(shell::DefaultSubjectTable(), subject);
  std::array<int, 7> lo{}, hi{};
  double total = 10;
  for (int k = 1; k <= 7; ++k) {
    lo[static_cast<std::size_t>(k - 1)] = 1;
    hi[static_cast<std::size_t>(k - 1)] = std::max<int>(1, ranges[problem][k]);
    total *= hi[static_cast<std::size_t>(k - 1)];
  }
  const auto points = !testing_support::FullSweep() ? testing_support::SweepPoints(lo, hi, kSample)
                      : total <= kFullSweep ? testing_support::SweepPoints(lo, hi, kFullSweep)
                                            : testing_support::SampledSweepPoints(lo, hi, kFullSweep);
  std::map<int, std::vector<testing_support::VariantParams>> by_level;
  for (const auto& p : points) by_level[p.level].push_back(p.p);
  for (const auto& [level, all] : by_level) {
    for (std::size_t i0 = 0; i0 < all.size(); i0 += 40) {
      CheckSets(subject, problem, level,
                {all.begin() + static_cast<std::ptrdiff_t>(i0),
                 all.begin() + static_cast<std::ptrdiff_t>(std::min(all.size(), i0 + 40))},
                r);
    }
  }
  return r;
}

// Rows whose figures still draw joints on one another or inside foreign links.
const std::set<int> kKinematicsWaiting = {16, 17, 20};

TEST(JointSpacing, KinematicsFiguresKeepJointsApartAndOffForeignLinks) {
  const shell::SubjectTable& table = shell::DefaultSubjectTable();
  std::ostringstream failures;
  long long pictures = 0;
  for (int problem = 1; problem <= shell::ProblemCount(table, kKinematics); ++problem) {
    if (!shell::IsBuilt(table, kKinematics, problem)) continue;
    const RowResult r = CheckRow(kKinematics, problem);
    pictures += r.pictures;
    if (kKinematicsWaiting.contains(problem)) {
      if (r.faults == 0) {
        std::cout << "k" << problem << " passes: take it off the list\n";
      } else {
        std::cout << "k" << problem << " (waiting, " << r.faults << " of " << r.pictures
                  << " pictures): " << r.first << "\n";
      }
      continue;
    }
    if (r.faults > 0) failures << "k" << problem << " (" << r.faults << "): " << r.first << "\n";
  }
  EXPECT_TRUE(failures.str().empty()) << failures.str();
  EXPECT_GT(pictures, 0);
}

TEST(JointSpacing, DynamicsRollingDiskKeepsJointsApartAndOffForeignLinks) {
  const RowResult r = CheckRow(kDynamics, 34);
  EXPECT_EQ(r.faults, 0) << r.first;
  EXPECT_GT(r.pictures, 0);
}

// The parameter sets the page review found drawn wrong, whatever the sample holds.
TEST(JointSpacing, ReviewedVariantsAreDrawnApart) {
  struct Case {
    int subject, problem;
    testing_support::VariantParams p;
    const char* what;
  };
  const Case cases[] = {
      {kKinematics, 14, {1, 5, 2, 1, 1, 2, 3}, "C drawn on O's hinge"},
      {kKinematics, 14, {1, 5, 2, 1, 4, 3, 3}, "C drawn on the crank OA"},
      {kKinematics, 14, {4, 4, 1, 3, 3, 4, 4}, "B and C 4 pt apart"},
      {kDynamics, 34, {1, 5, 2, 3, 3, 3, 2}, "C drawn on O's hinge"},
      {kKinematics, 11, {3, 1, 1, 4, 1, 8, 5}, "support O drawn on the plate's joint C"},
      {kKinematics, 11, {4, 1, 1, 4, 2, 5, 5}, "support O drawn on the plate's joint C"},
  };
  for (const Case& c : cases) {
    RowResult r;
    CheckSets(c.subject, c.problem, 1, {c.p}, r);
    EXPECT_EQ(r.pictures, 1) << c.what;
    EXPECT_EQ(r.faults, 0) << c.what << ": " << r.first;
  }
}

}  // namespace
