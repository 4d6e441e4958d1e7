/*
 * Checks the kinematics problem table: the stored titles and their trailing blanks, the P1..P7
 * bounds of chosen rows, the shared mode constants, and that numbers outside the list write no
 * text. It also checks that the shell's tab 6 reaches the same table, and that some point-motion
 * rows give the same output at Level 1 and Level 10. The last test runs every built row as an
 * examination ticket. It reduces the text before the first figure with SetText, peels off trailing
 * blanks and layout commands, then requires a paragraph break or a final \vskip there.
 */
#include "subjects/kinematics/kinematics.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/dispatch.h"
#include "subjects/kinematics/kinematics_check.h"
#include "tests/support/picture_reader.h"
#include "tests/support/run_harness.h"

namespace {

// One expected title: the index into KinematicsTitles, the text as listed, and how many spaces the
// stored string carries after it.
struct TitleRow {
  int row;
  const char* visible;
  int trailing_blanks;
};

// Titles as the list shows them and the blanks stored after them.
const TitleRow kTitles[] = {
    {1, "Cartesian coordinates. Flat trajectory", 2},
    {2, "Cartesian coordinates. Spatial trajectory", 2},
    {3, "Natural coordinates", 15},
    {4, "Polar coordinate", 19},
    {5, "Velocity and acceleration of the body points", 7},
    {6, "Transfer of rotation", 21},
    {7, "Velocity and acceleration in the rotational motion", 0},
    {8, "Kinematic analysis of mechanism (4 link)", 0},
    {9, "Kinematic analysis of mechanism (6 link)", 0},
    {10, "Kinematic analysis of mechanism (7 link)", 0},
    {11, "Kinematic analysis of mechanism (5 link)", 0},
    {12, "Kinematic analysis of the mechanism. Angular acceleration", 0},
    {13, "Mechanism with two degrees of freedom", 0},
    {14, "Kinematic analysis of planar mechanism (1)", 0},
    {15, "Kinematic analysis of planar mechanism (2)", 0},
    {16, "The equation of the three angular velocities", 6},
    {17, "The equation of the three angular accelerations", 6},
    {18, "Complex motion of a point, flat trajectory", 0},
    {19, "Complex motion of a point, spatial trajectory", 1},
    {20, "Complex motion of a point, a flat transport motion", 0},
    {21, "Mechanism with a clutch", 21},
    {22, "Spherical motion", 18},
    {23, "Tasks on different topics", 17},
};

TEST(KinematicsTable, TitlesAreStoredWithTheirTrailingBlanks) {
  for (const TitleRow& t : kTitles) {
    // The stored title must equal the visible text plus trailing_blanks spaces; for example, row 4
    // expects "Polar coordinate" followed by 19 spaces.
    EXPECT_EQ(std::string(kinematics::KinematicsTitles[t.row]),
              std::string(t.visible) + std::string(t.trailing_blanks, ' '))
        << "row " << t.row;
  }
}

TEST(KinematicsTable, BoundsOfChosenRows) {
  const auto& r = kinematics::KinematicsRanges;
  // In each entry, e[0] is the row and e[1..7] are the expected bounds P1..P7; for example, {9,
  // 15, 3, ...} expects r[9][1] == 15 and r[9][2..7] == 3.
  const int expected[][8] = {
      {1, 23, 10, 4, 10, 56, 33, 32}, {7, 20, 20, 20, 20, 20, 33, 32}, {9, 15, 3, 3, 3, 3, 3, 3},
      {10, 4, 2, 4, 4, 10, 4, 32},    {12, 2, 10, 3, 4, 10, 4, 4},     {19, 12, 4, 2, 3, 7, 10, 10},
      {22, 9, 9, 9, 3, 9, 3, 3},      {23, 30, 10, 4, 10, 56, 33, 32},
  };
  for (const auto& e : expected) {
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(r[e[0]][k], e[k]) << "row " << e[0] << " P" << k;
  }
  // Row 24, one past the last title, must hold zero for every bound.
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(r[24][k], 0);
}

TEST(KinematicsTable, ModeBytesOfTheSharedPairs) {
  EXPECT_EQ(kinematics::kFourLinkKinematicsMode, 1);
  EXPECT_EQ(kinematics::kSixLinkKinematicsMode, 2);
  EXPECT_EQ(kinematics::kSevenLinkKinematicsMode, 9);
  EXPECT_EQ(kinematics::kRollingDiskKinematicsMode, 1);
}

TEST(KinematicsTable, NumbersOutsideTheListWriteNothing) {
  // 0 and 24 lie just outside rows 1..23 and 255 far outside; every parameter is 1, so only the
  // problem number decides whether text appears.
  for (int problem : {0, 24, 255}) {
    auto s = testing_support::NewState();
    s->P1 = s->P2 = s->P3 = s->P4 = s->P5 = s->P6 = s->P7 = 1;
    s->VariantIndex = 1;
    kinematics::BeginKinematicsProblem(*s, problem);
    kinematics::WriteKinematicsVariant(*s, problem);
    EXPECT_EQ(testing_support::MainText(*s), "") << problem;
    EXPECT_EQ(testing_support::AnsText(*s), "") << problem;
    EXPECT_EQ(testing_support::Ans2Text(*s), "") << problem;
  }
}

TEST(KinematicsTable, TheShellReachesTheTab) {
  const auto& table = shell::DefaultSubjectTable();
  // Tab 6 must list exactly the 23 rows of kTitles.
  EXPECT_EQ(shell::ProblemCount(table, 6), 23);
  // kTitles[3] is row 4, because the array counts from 0 while rows count from 1.
  EXPECT_EQ(std::string(shell::ProblemTitle(table, 6, 4)),
            std::string(kTitles[3].visible) + std::string(19, ' '));
}

// The point-motion rows do not read Level: Level 10 writes the bytes of Level 1.
TEST(KinematicsTable, PointMotionRowsIgnoreLevel) {
  // Each row runs with three parameter sets, and all three output texts must match between the two
  // levels.
  for (int row : {1, 2, 3, 4, 7, 22}) {
    for (const kinematics_check::Params& p : {kinematics_check::Params{1, 1, 1, 1, 1, 1, 1},
                                              kinematics_check::Params{5, 3, 2, 3, 7, 2, 2},
                                              kinematics_check::Params{9, 4, 1, 6, 9, 3, 3}}) {
      const auto a = kinematics_check::RunOne(row, p, 1);
      const auto b = kinematics_check::RunOne(row, p, 10);
      EXPECT_EQ(a.main, b.main) << row;
      EXPECT_EQ(a.answers, b.answers) << row;
      EXPECT_EQ(a.second_answers, b.second_answers) << row;
    }
  }
}

}  // namespace

namespace {

// The text before `end` with the saved boxes' and macros' definitions and the comments taken
// out: what TeX sets on the page there.
std::string SetText(const std::string& t, std::size_t end) {
  std::string out;
  // Characters before end are copied one by one, except definition commands with their braced
  // arguments and %-comments.
  for (std::size_t i = 0; i < end;) {
    bool skipped = false;
    for (const char* head : {"\\newsavebox", "\\sbox", "\\newcommand", "\\providecommand",
                             "\\renewcommand", "\\def"}) {
      if (t.compare(i, std::char_traits<char>::length(head), head) != 0) continue;
      // Skip the command and its braced arguments (and the name of \def).
      i += std::char_traits<char>::length(head);
      while (i < end && t[i] != '{') ++i;
      // Each following brace group is consumed by counting depth until it returns to zero; for
      // example, "\sbox{\a}{x{y}}" drops both groups. Percent signs and line ends between groups
      // are skipped, so a group continued on the next line is still removed.
      while (i < end && t[i] == '{') {
        int depth = 0;
        // The do-while counts the opening brace itself, so depth is 1 after the first step.
        do {
          if (t[i] == '{') ++depth;
          if (t[i] == '}') --depth;
          ++i;
        } while (i < end && depth > 0);
        while (i < end && (t[i] == '%' || t[i] == '\r' || t[i] == '\n')) ++i;
      }
      skipped = true;
      break;
    }
    if (skipped) continue;
    // A comment is dropped up to its newline; the newline itself is copied on the next pass.
    if (t[i] == '%') {
      while (i < end && t[i] != '\n') ++i;
      continue;
    }
    out += t[i++];
  }
  return out;
}

}  // namespace

// An examination ticket prints the row's statement and then its variant at once: the figure
// must start below the statement, not on its last line (where TeX would set it beside the
// statement's last words).
TEST(KinematicsTable, TicketFiguresStartBelowTheStatement) {
  const shell::SubjectTable& table = shell::DefaultSubjectTable();
  for (int row = 1; row <= kinematics::kKinematicsProblemCount; ++row) {
    // Rows not built into the table have no output to check.
    if (!shell::IsBuilt(table, 6, row)) continue;
    auto s = testing_support::NewState();
    s->Level = 10;
    s->TicketMode = true;
    const std::string t =
        testing_support::RunTableRow(*s, table, 6, row, {{1, 1, 1, 1, 1, 1, 1}}).main;
    const std::size_t pic = testing_support::FindPictureAtLeast(t, 40);
    // A row whose text has no picture found by FindPictureAtLeast is not checked.
    if (pic == std::string::npos) continue;
    std::string before = SetText(t, pic);
    // Ignore what ends a paragraph or starts a line of its own, then look at what is left.
    auto ends_with = [&](const std::string& tail) {
      return before.size() >= tail.size() &&
             before.compare(before.size() - tail.size(), tail.size(), tail) == 0;
    };
    // Blanks and the listed commands are peeled from the end repeatedly, in any order; for
    // example, "text\par\noindent \vbox{" reduces to "text\par".
    while (!before.empty()) {
      const char c = before.back();
      if (c == ' ' || c == '\r' || c == '\n' || c == '\t') {
        before.pop_back();
      } else if (ends_with("\\noindent")) {
        // 9, 6 and 14 below are the lengths of the command strings they remove.
        before.resize(before.size() - 9);
      } else if (ends_with("\\vbox{")) {
        before.resize(before.size() - 6);
      } else if (ends_with("\\tabcolsep=2pt")) {
        before.resize(before.size() - 14);
      } else if (ends_with("\\begin{center}")) {
        // A center environment starts a display of its own, so it is replaced by \par and counts
        // as a new paragraph.
        before = before.substr(0, before.size() - 14) + "\\par";  // a display of its own
      } else {
        break;
      }
    }
    const std::size_t newline = before.rfind("\\\\");
    // A new paragraph is accepted if nothing is left, or the text ends with \par or \\, or it ends
    // with \\[...] whose bracket closes within 12 characters, or a blank line appears in the last
    // 4 characters.
    const bool new_paragraph = before.empty() || ends_with("\\par") || ends_with("\\\\") ||
                               (newline != std::string::npos && newline + 12 > before.size() &&
                                before[newline + 2] == '[' && ends_with("]")) ||
                               before.find("\n\n", before.size() > 4 ? before.size() - 4 : 0) !=
                                   std::string::npos;
    const std::size_t vskip = before.rfind("\\vskip");
    // after_skip holds when no space follows the last \vskip, that is, when the skip ends the
    // remaining text.
    const bool after_skip =
        vskip != std::string::npos && before.find_first_of(" ", vskip) == std::string::npos;
    // On failure, the last 80 characters before the figure are printed.
    EXPECT_TRUE(new_paragraph || after_skip)
        << "row " << row << ": the figure follows \""
        << before.substr(before.size() > 80 ? before.size() - 80 : 0) << "\"";
  }
}
