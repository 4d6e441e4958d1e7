// Every built row, written in memory at Levels 1..10 over a deterministic sample of parameter
// sets (every set under TARBEL_FULL), and in test cases of their own the first Level of that
// sample in students mode, read back with the picture
// reader: LaTeX reserves exactly the declared size of a picture, so whatever a figure draws
// outside it lands on the heading, the data lines or the next box; and two labels whose boxes
// overlap, or a label over the digits of a dimension number, cannot be read. The documents and
// both answers files are read.
// Labels are read against the drawing as well: no label stands on hatching, no label of an
// answer diagram on one of its lines, a force's label stands nearer its own arrow than any
// other arrow, and no joint is named by two letters.
// TARBEL_PICTURE_ROW=<letter><row> prints every fault of that row, not only its first; with
// TARBEL_PICTURE_DUMP=<folder> as well, each run of that row is written there (UTF-8, the
// answers after the problems) to be typeset and seen.
// The rows listed below fail today and wait to be mended; a listed row that passes is told in
// the output, so that its entry can go.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/dispatch.h"
#include "tests/support/picture_reader.h"
#include "tests/support/run_harness.h"
#include "tests/support/sweep.h"
#include "toolkit/writers.h"

namespace {

using testing_support::PictureBox;
using testing_support::PictureSegment;
using testing_support::ReadPicture;

// Rows (subject letter and row) whose figures still draw outside their picture.
const std::set<std::string> kDrawsOutside = {};

// Rows whose labels still overlap one another.
const std::set<std::string> kLabelsOverlap = {};

// Labels standing on hatching (rows: subject letter and row).
const std::set<std::string> kLabelsOnHatching = {
    "m12", "m21", "s2",  "s3",  "s4",  "s9",  "s16", "k8",  "k9",  "k10", "k11", "k13",
    "k14", "k15", "k17", "k20", "k21", "d1",  "d9",  "d12", "d21", "d30", "d34",
};

// Labels of answer diagrams standing on the diagram's lines.
const std::set<std::string> kLabelsOnLines = {
    "m4",
};

// Force labels nearer another arrow than their own.
const std::set<std::string> kLabelsNearOtherArrow = {
    "m10", "m12", "m21", "s12", "s19", "s22", "d1", "d9",
};

// Joints named by two letters.
const std::set<std::string> kJointsNamedTwice = {
    "s7", "s9", "k8", "k11", "k13", "k15", "d9",
};

constexpr int kFullSweep = 4000;      // points of a row under TARBEL_FULL at most
constexpr double kTolerance = 1.0;    // pt outside the declared box that nobody sees
constexpr double kLabelMargin = 0.5;  // pt two label boxes may share (the boxes are estimates)
constexpr double kLineMargin = 1.5;   // pt of a label's box's rim a line may cut (an estimate)
constexpr double kNearerBy = 1.0;     // pt by which another arrow must be nearer to count
constexpr double kForceReach = 20;    // pt: text farther from the arrow before it is not its label
constexpr double kJointReach = 5;     // pt: a letter farther from every joint names none
constexpr double kJointDiameter = 6;  // pt: larger circles are wheels and discs, not joints

// The line written after each variant's text in every file, so that a fault names its variant.
constexpr const char* kVariantEnd = "%picture-room-test: variant end";

// Writes a run's texts for TARBEL_PICTURE_DUMP as folder/L<level>r<run>.tex, a document that
// ends with both answers files.
void DumpRun(const std::string& folder, int level, std::size_t run,
             const testing_support::RunTexts& texts) {
  std::filesystem::create_directories(folder);
  std::ofstream(std::filesystem::path(folder) /
                    ("L" + std::to_string(level) + "r" + std::to_string(run) + ".tex"),
                std::ios::binary)
      << texts.main << "\n"
      << texts.answers << "\n"
      << texts.second_answers << "\n\\end{document}\n";
}

// Which variant a picture belongs to: one more than the variant ends before it.
int VariantAt(const std::string& text, std::size_t offset) {
  int n = 1;
  for (std::size_t p = text.find(kVariantEnd); p != std::string::npos && p < offset;
       p = text.find(kVariantEnd, p + 1))
    ++n;
  return n;
}

struct Finding {
  std::string row;   // "s7"
  std::string what;  // the first fault found in it, with where
  int count = 0;
};

// The sample of a row: Level and parameter sets, grouped by Level so that each Level runs its
// begin entry once, in runs of at most 40 variants (a document's most).
std::vector<std::pair<int, std::vector<testing_support::VariantParams>>> RowSample(
    const toolkit::TParameterRangeTable& ranges, int problem) {
  std::array<int, 7> lo{}, hi{};
  for (int k = 1; k <= 7; ++k) {
    lo[static_cast<std::size_t>(k - 1)] = 1;
    hi[static_cast<std::size_t>(k - 1)] = std::max<int>(1, ranges[problem][k]);
  }
  // Under TARBEL_FULL every parameter set at every Level where a row has at most kFullSweep
  // of them; most rows have millions, and those get a sample of kFullSweep.
  double total = 10;
  for (int h : hi) total *= h;
  const std::vector<testing_support::SweepPoint> points =
      !testing_support::FullSweep() ? testing_support::SweepPoints(lo, hi, 60)
      : total <= kFullSweep         ? testing_support::SweepPoints(lo, hi, kFullSweep)
                                    : testing_support::SampledSweepPoints(lo, hi, kFullSweep);
  std::map<int, std::vector<testing_support::VariantParams>> by_level;
  for (const testing_support::SweepPoint& point : points) {
    by_level[point.level].push_back(point.p);
  }
  std::vector<std::pair<int, std::vector<testing_support::VariantParams>>> runs;
  for (const auto& [level, sets] : by_level) {
    for (std::size_t i = 0; i < sets.size(); i += 40) {
      runs.emplace_back(
          level, std::vector<testing_support::VariantParams>(
                     sets.begin() + static_cast<std::ptrdiff_t>(i),
                     sets.begin() + static_cast<std::ptrdiff_t>(std::min(sets.size(), i + 40))));
    }
  }
  return runs;
}

enum class Check { kExtent, kLabels, kOnHatching, kOnLines, kOwnArrow, kOwnJoint };
constexpr Check kChecks[] = {Check::kExtent,  Check::kLabels,   Check::kOnHatching,
                             Check::kOnLines, Check::kOwnArrow, Check::kOwnJoint};

std::string Quoted(const testing_support::PictureLabel& l) {
  return "\"" + l.text + "\" " + l.box.Describe();
}

// A force's letter: the label written right after an arrow, starting with a letter (a value
// written after an arrow is a dimension's or a diagram's); a letter written right before a row
// of arrows is that load's, and "m" names a couple, whose arrow is the tip of its arc.
bool IsForceLabel(const testing_support::PictureLabel& l) {
  return l.last_arrow >= 0 && l.arrows_after < 2 && !l.text.empty() &&
         std::isalpha(static_cast<unsigned char>(l.text[0])) && l.text[0] != 'm';
}

// A point's letter: one capital Latin letter with digits or primes after it ("A", "O1"), not
// written as a force's, and none of the letters the figures give loads and couples (F, M, P,
// Q), whose arcs and arrows are no joints.
bool IsPointLabel(const testing_support::PictureLabel& l) {
  if (l.last_arrow >= 0 || l.text.empty() || l.text[0] < 'A' || l.text[0] > 'Z') return false;
  if (std::string_view("FMPQ").find(l.text[0]) != std::string_view::npos) return false;
  for (std::size_t k = 1; k < l.text.size(); ++k) {
    const char c = l.text[k];
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '\'') return false;
  }
  return true;
}

// Whether arrow b is another of the row of like arrows that arrow a belongs to (a distributed
// load drawn arrow by arrow): the same direction and length, set beside a rather than ahead of
// it. Two forces drawn alike one after the other along their line are not one load.
bool SameLoad(const PictureSegment& a, const PictureSegment& b) {
  const double la = a.Length(), lb = b.Length();
  if (la == 0 || std::abs(la - lb) > 0.05 * la) return false;
  const double ux = (a.x1 - a.x0) / la, uy = (a.y1 - a.y0) / la;
  if (std::abs((b.x1 - b.x0) / lb - ux) > 0.02 || std::abs((b.y1 - b.y0) / lb - uy) > 0.02)
    return false;
  const double dx = b.x0 - a.x0, dy = b.y0 - a.y0;
  return std::abs(dx * ux + dy * uy) < std::abs(dx * uy - dy * ux);
}

// The first fault of one kind in a picture, or "".
std::string Fault(Check check, const ReadPicture& pic, bool answers) {
  std::ostringstream f;
  f.precision(3);
  switch (check) {
    case Check::kExtent:
      if (!pic.unknown.empty()) return "the reader does not know " + *pic.unknown.begin();
      if (const double out = pic.drawn.Outside(pic.declared); out > kTolerance) {
        f << "drawn " << pic.drawn.Describe() << " reaches " << out << " pt outside the declared "
          << pic.declared.Describe();
      }
      break;
    case Check::kLabels:
      for (std::size_t a = 0; a < pic.labels.size(); ++a) {
        for (std::size_t b = a + 1; b < pic.labels.size(); ++b) {
          if (pic.labels[a].box.Overlaps(pic.labels[b].box, kLabelMargin))
            return Quoted(pic.labels[a]) + " overlaps " + Quoted(pic.labels[b]);
        }
      }
      break;
    case Check::kOnHatching:
    case Check::kOnLines:
      // Hatching in every file; the other lines in the answers files' diagrams, whose values
      // stand beside their lines (a problem figure may set a letter on a body on purpose).
      if (check == Check::kOnLines && !answers) break;
      for (const testing_support::PictureLabel& l : pic.labels) {
        for (const PictureSegment& g : pic.segments) {
          if ((g.kind == PictureSegment::kHatching) != (check == Check::kOnHatching)) continue;
          if (g.Crosses(l.box, kLineMargin)) {
            f << Quoted(l) << " stands on the "
              << (g.kind == PictureSegment::kHatching ? "hatching stroke " : "line ")
              << g.Describe();
            return f.str();
          }
        }
      }
      break;
    case Check::kOwnArrow:
      for (const testing_support::PictureLabel& l : pic.labels) {
        if (!IsForceLabel(l)) continue;
        // A row of arrows drawn one after another before the label (a distributed load,
        // a pair of axes) is the label's element as a whole.
        std::size_t own = static_cast<std::size_t>(l.last_arrow);
        double d = pic.segments[own].Distance(l.box);
        for (int k = l.first_arrow; k < l.last_arrow; ++k) {
          if (const double dk = pic.segments[static_cast<std::size_t>(k)].Distance(l.box); dk < d) {
            d = dk;
            own = static_cast<std::size_t>(k);
          }
        }
        if (d > kForceReach) continue;
        for (std::size_t k = 0; k < pic.segments.size(); ++k) {
          const PictureSegment& g = pic.segments[k];
          const int index = static_cast<int>(k);
          if (g.kind != PictureSegment::kArrow ||
              (index >= l.first_arrow && index <= l.last_arrow) || SameLoad(pic.segments[own], g))
            continue;
          if (const double other = g.Distance(l.box); other + kNearerBy < d) {
            f << Quoted(l) << " stands " << other << " pt from the arrow " << g.Describe()
              << " and " << d << " pt from its own " << pic.segments[own].Describe();
            return f.str();
          }
        }
      }
      break;
    case Check::kOwnJoint: {
      // Each letter within reach of a joint names the joint nearest it, when no other joint
      // is about as near; two letters naming one joint put a letter on the wrong point (or two
      // points on one).
      std::map<std::size_t, const testing_support::PictureLabel*> named;
      for (const testing_support::PictureLabel& l : pic.labels) {
        if (!IsPointLabel(l)) continue;
        double best = 1e300, second = 1e300;
        std::size_t joint = pic.circles.size();
        for (std::size_t k = 0; k < pic.circles.size(); ++k) {
          const testing_support::PictureCircle& c = pic.circles[k];
          if (c.diameter > kJointDiameter) continue;
          const PictureSegment centre{c.x, c.y, c.x, c.y};
          // Circles drawn at one centre (a hinge and its ring) are one joint.
          if (joint < pic.circles.size() && std::abs(c.x - pic.circles[joint].x) < 0.01 &&
              std::abs(c.y - pic.circles[joint].y) < 0.01)
            continue;
          if (const double d = centre.Distance(l.box); d < best) {
            second = best;
            best = d;
            joint = k;
          } else {
            second = std::min(second, d);
          }
        }
        if (best > kJointReach || second - best < kNearerBy) continue;
        if (const auto [it, added] = named.emplace(joint, &l); !added) {
          f << Quoted(*it->second) << " and " << Quoted(l) << " both stand nearest the joint at ("
            << pic.circles[joint].x << ", " << pic.circles[joint].y << ")";
          return f.str();
        }
      }
      break;
    }
  }
  return f.str();
}

using TabFindings = std::map<Check, std::map<std::string, Finding>>;

// Runs every built row of one tab (in students mode: the first run of its sample alone) and
// returns, for each kind of fault, the rows that have it.
TabFindings CheckTab(int subject, long long* pictures_read, bool students_mode) {
  const shell::SubjectTable& table = shell::DefaultSubjectTable();
  const testing_support::PictureReader& reader = testing_support::RepositoryPictureReader();
  TabFindings found;
  const shell::SubjectRow& tab = table[static_cast<std::size_t>(subject - 1)];
  if (tab.Tab == nullptr) return found;
  const toolkit::TParameterRangeTable ranges = shell::SubjectRanges(table, subject);
  const auto note = [&](Check check, const std::string& row, const std::string& what) {
    if (const char* shown = std::getenv("TARBEL_PICTURE_ROW"); shown != nullptr && row == shown)
      std::cout << row << ", " << what << "\n";
    Finding& f = found[check][row];
    f.row = row;
    if (f.count++ == 0) f.what = what;
  };
  for (int problem = 1; problem <= shell::ProblemCount(table, subject); ++problem) {
    if (!shell::IsBuilt(table, subject, problem)) continue;
    const std::string row = std::string(tab.Letter) + std::to_string(problem);
    // Students mode prints the variants' boxes and answers under other headings: the first run
    // of the sample is read in it.
    auto runs = RowSample(ranges, problem);
    if (students_mode && runs.size() > 1) runs.resize(1);
    // A list of one group and 39 students prints 39 variants at most.
    if (students_mode && !runs.empty() && runs.back().second.size() > 39)
      runs.back().second.resize(39);
    for (std::size_t run = 0; run < runs.size(); ++run) {
      const auto& [level, sets] = runs[run];
      const bool students = students_mode;
      auto s = testing_support::NewState();
      s->Level = level;
      s->AnswersOn = true;
      if (students) testing_support::SetStudentsMode(*s);
      s->SubjectIndex = subject;
      s->ProblemNumber = problem;
      testing_support::RunTexts texts;
      try {
        texts = testing_support::RunBeginVariant(
            *s, [&](SharedState& st) { shell::BeginSubjectProblem(st, problem, table); },
            [&](SharedState& st) {
              shell::WriteSubjectVariant(st, problem, table);
              toolkit::WriteLine(st, kVariantEnd);
              toolkit::AnsWriteLine(st, kVariantEnd);
              toolkit::Ans2WriteLine(st, kVariantEnd);
            },
            sets);
      } catch (const std::exception& e) {
        // A run that stops is told under the extent check only.
        note(Check::kExtent, row,
             "level " + std::to_string(level) + (students ? " (students mode)" : "") +
                 ", variant " + std::to_string(s->VariantIndex) + ": the run stopped: " + e.what());
        continue;
      }
      if (const char* shown = std::getenv("TARBEL_PICTURE_ROW"),
          *dump = std::getenv("TARBEL_PICTURE_DUMP");
          shown != nullptr && dump != nullptr && row == shown)
        DumpRun(dump, level, run, texts);
      const std::pair<const char*, const std::string*> files[] = {
          {"document", &texts.main},
          {"answers", &texts.answers},
          {"second answers", &texts.second_answers}};
      for (const auto& [file, text] : files) {
        const bool answers = text != &texts.main;
        const std::vector<ReadPicture> pictures =
            reader.Read(*text, answers ? texts.main : std::string());
        *pictures_read += static_cast<long long>(pictures.size());
        for (const ReadPicture& pic : pictures) {
          const int v = VariantAt(*text, pic.offset);
          std::ostringstream where;
          where << "level " << level << (students ? " (students mode)" : "") << ", run " << run
                << ", " << file << ", variant " << v;
          if (v >= 1 && v <= static_cast<int>(sets.size())) {
            where << " (P1..P7 =";
            for (int p : sets[static_cast<std::size_t>(v - 1)]) where << " " << p;
            where << ")";
          }
          for (const Check check : kChecks) {
            const std::string fault = Fault(check, pic, answers);
            if (!fault.empty()) note(check, row, where.str() + ": " + fault);
          }
        }
      }
    }
  }
  return found;
}

// The findings of a tab, written and read once for all the checks of one mode.
const TabFindings& TabResults(int subject, bool students_mode, long long* pictures_read) {
  static std::map<std::pair<int, bool>, std::pair<TabFindings, long long>> cache;
  const std::pair<int, bool> key{subject, students_mode};
  auto it = cache.find(key);
  if (it == cache.end()) {
    long long pictures = 0;
    TabFindings found = CheckTab(subject, &pictures, students_mode);
    it = cache.emplace(key, std::make_pair(std::move(found), pictures)).first;
  }
  *pictures_read = it->second.second;
  return it->second.first;
}

void ExpectTab(int subject, Check check, const std::set<std::string>& waiting,
               bool students_mode = false) {
  long long pictures = 0;
  const TabFindings& all = TabResults(subject, students_mode, &pictures);
  static const std::map<std::string, Finding> kNone;
  const auto of_check = all.find(check);
  const std::map<std::string, Finding>& found = of_check == all.end() ? kNone : of_check->second;
  std::ostringstream failures, mended;
  int failing = 0;
  const std::string letter(shell::SubjectLetters[static_cast<std::size_t>(subject - 1)]);
  for (const auto& [row, f] : found) {
    if (waiting.contains(row)) continue;
    ++failing;
    failures << row << " (" << f.count << " pictures): " << f.what << "\n";
  }
  for (const std::string& row : waiting) {
    const std::string prefix = row.substr(0, letter.size());
    const bool digits =
        row.size() > letter.size() && std::isdigit(static_cast<unsigned char>(row[letter.size()]));
    if (prefix == letter && digits && !found.contains(row)) mended << " " << row;
  }
  // A listed row that passes the whole sweep fails it, so that the lists only shrink; the
  // sample of the normal suite may miss a listed row's fault, and only tells.
  if (!mended.str().empty()) {
    const std::string told = "Listed rows that now pass (take them off the list):" + mended.str();
    if (testing_support::FullSweep()) {
      ADD_FAILURE() << told;
    } else {
      std::cout << told << "\n";
    }
  }
  EXPECT_EQ(failing, 0) << failures.str();
  std::cout << pictures << " pictures read\n";
}

class EveryRowPicture : public testing::TestWithParam<int> {};

TEST_P(EveryRowPicture, DrawsNothingOutsideItsDeclaredBox) {
  ExpectTab(GetParam(), Check::kExtent, kDrawsOutside);
}

TEST_P(EveryRowPicture, LabelsDoNotOverlap) {
  ExpectTab(GetParam(), Check::kLabels, kLabelsOverlap);
}

// The label checks against the drawing run in one test case: the suite runs each case in a
// process of its own, and one writing of the tab serves them all.
TEST_P(EveryRowPicture, LabelsStandClearOfTheDrawing) {
  // On hatching; on an answer diagram's lines.
  ExpectTab(GetParam(), Check::kOnHatching, kLabelsOnHatching);
  ExpectTab(GetParam(), Check::kOnLines, kLabelsOnLines);
  // A force's letter nearest its own arrow; one letter to a joint.
  ExpectTab(GetParam(), Check::kOwnArrow, kLabelsNearOtherArrow);
  ExpectTab(GetParam(), Check::kOwnJoint, kJointsNamedTwice);
}

TEST_P(EveryRowPicture, InStudentsModeDrawsNothingOutsideItsDeclaredBox) {
  ExpectTab(GetParam(), Check::kExtent, kDrawsOutside, true);
}

TEST_P(EveryRowPicture, InStudentsModeLabelsDoNotOverlap) {
  ExpectTab(GetParam(), Check::kLabels, kLabelsOverlap, true);
}

INSTANTIATE_TEST_SUITE_P(Tabs, EveryRowPicture, testing::Range(1, 10),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Subject" + std::to_string(info.param);
                         });

}  // namespace
