/*
 * Tests the beam diagram helpers by searching the LaTeX picture commands they write, not by
 * rendering them. Each case starts from a fresh state made by NewState and fills a TDiagramValues
 * array. It then reads the answer or main text back and matches literal command strings or counts
 * them. The last test sweeps two Mechanics of Materials problem rows and checks that the printed
 * diagram values stand clear of the drawings.
 */
#include "subjects/structural/common/beam_diagrams.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "diagram_reading.h"
#include "subjects/strength/strength.h"
#include "tests/support/memory_files.h"
#include "tests/support/run_harness.h"
#include "tests/support/sweep.h"

namespace structural {
namespace {

using testing_support::AnsText;
using testing_support::MainText;

// Fresh state with in-memory output files and Scale 10, so lengths in drawing units map to metres
// at ten per metre (40 units is 4 m).
std::unique_ptr<SharedState> NewState() {
  auto s = std::make_unique<SharedState>();
  testing_support::OpenMemoryFiles(*s);
  s->Scale = 10;
  return s;
}

// Counts occurrences that may overlap, since each search resumes one character after the previous
// hit.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The widest value among both ends of segments 1 and 2 is 7.5, and adding segment 3 brings in 9. A
// reversed range such as 3..2 covers no segment and gives 0.
TEST(DiagramTest, MaxAbsOverARangeAndOverNothing) {
  TDiagramValues v{};
  v[1] = {-3, 2};
  v[2] = {2, 7.5};
  v[3] = {-9, 0};
  EXPECT_EQ(MaxAbsDiagramValue(v, 1, 2), 7.5);
  EXPECT_EQ(MaxAbsDiagramValue(v, 1, 3), 9);
  EXPECT_EQ(MaxAbsDiagramValue(v, 3, 2), 0);
}

TEST(DiagramTest, RectangleSegmentWritesOnlyItsChangedLeftValue) {
  auto s = NewState();
  TDiagramValues v{};
  v[1] = {10, 10};
  AnsDrawDiagramSegment(*s, v, 1, 0, 0, 30, 10, 1, false, 1);
  const std::string ans = AnsText(*s);
  // Outline at ordinate 30 (the largest value), hatching of ten lines, one label 10.0 above it.
  EXPECT_NE(ans.find("\\Red{\\mt{0}{0}\\pp{0}{30}\\pp{30}{30}\\pp{30}{0}}\\Blue{"),
            std::string::npos)
      << ans;
  // Three outline points plus one point per hatching line give 3 + 10.
  EXPECT_EQ(Count(ans, "\\pp{"), 3u + 10u);
  EXPECT_EQ(Count(ans, "{\\scriptsize 10"), 1u) << ans;
  // The single label sits just above the outline at ordinate 30, so it goes to 31.
  EXPECT_NE(ans.find("\\put(2,31){"), std::string::npos) << ans;
}

TEST(DiagramTest, ContinuousDiagramLabelsRightEndsOnlyBeforeAJump) {
  auto s = NewState();
  TDiagramValues v{};
  v[1] = {0, 6};   // continues into segment 2
  v[2] = {6, -4};  // jumps to 2 at its right end
  v[3] = {2, 0};
  for (int seg = 1; seg <= 3; ++seg) {
    AnsDrawDiagramSegment(*s, v, seg, 0, 30 * (seg - 1), 30 * seg, 6, -1, false, -1);
  }
  const std::string ans = AnsText(*s);
  // Written: segment 2's left 6 (it differs from segment 1's left 0), its right -4 (a jump
  // follows) and segment 3's left 2, each times the label sign -1. Segment 1's right end
  // runs on without a jump and is not written.
  EXPECT_EQ(Count(ans, "{\\scriptsize -6"), 1u) << ans;
  EXPECT_EQ(Count(ans, "{\\scriptsize 4"), 1u) << ans;
  EXPECT_EQ(Count(ans, "{\\scriptsize -2"), 1u) << ans;
  EXPECT_EQ(Count(ans, "{\\scriptsize"), 3u) << ans;

  // With absolute labelling the same three values print as their magnitudes 6, 4 and 2, so no
  // minus sign appears.
  auto absolute = NewState();
  absolute->LabelAbsolute = true;
  for (int seg = 1; seg <= 3; ++seg) {
    AnsDrawDiagramSegment(*absolute, v, seg, 0, 30 * (seg - 1), 30 * seg, 6, -1, false, -1);
  }
  const std::string abs_text = AnsText(*absolute);
  EXPECT_EQ(Count(abs_text, "{\\scriptsize -"), 0u) << abs_text;
  EXPECT_EQ(Count(abs_text, "{\\scriptsize 6"), 1u) << abs_text;
  EXPECT_EQ(Count(abs_text, "{\\scriptsize 4"), 1u) << abs_text;
}

// Each case must draw an outline and emit the hatching block, but that block must stay empty. Zero
// height, or a length under one hatching step, leaves no room for a hatch line, and no division
// may produce nan or inf.
TEST(DiagramTest, FlatDiagramAndShortSegmentDrawWithoutHatchingOrNaN) {
  struct Case {
    const char* what;
    double left, right, max_value, x1;
    int load;
  };
  const Case cases[] = {
      {"all values zero", 0, 0, 0, 30, 0},
      {"all values zero under a load", 0, 0, 0, 30, 5},
      {"segment shorter than a step", 4, 5, 5, 1.4, 0},
      {"short segment under a load", 4, 5, 5, 1.4, 5},
      {"segment of no length", 4, 5, 5, 0, 0},
  };
  for (const Case& c : cases) {
    auto s = NewState();
    TDiagramValues v{};
    v[1] = {c.left, c.right};
    EXPECT_NO_THROW(AnsDrawDiagramSegment(*s, v, 1, c.load, 0, c.x1, c.max_value, 1, false, 1))
        << c.what;
    const std::string ans = AnsText(*s);
    EXPECT_EQ(ans.find("nan"), std::string::npos) << c.what;
    EXPECT_EQ(ans.find("inf"), std::string::npos) << c.what;
    // Everything after the outline's closing brace belongs to the hatching, so any move-to there
    // would be a hatch line.
    const size_t hatching = ans.find("}\\Blue{");
    ASSERT_NE(hatching, std::string::npos) << c.what;
    EXPECT_EQ(ans.find("\\mt", hatching), std::string::npos) << c.what << ": " << ans;
  }
}

TEST(DiagramTest, UniformLoadBulgesTowardsPositiveOrdinatesWhateverTheDirection) {
  // The bulge comes out the same for either load direction, so both runs expect an apex of 16.
  for (int direction : {1, -1}) {
    auto s = NewState();
    TDiagramValues v{};
    v[1] = {0, 0};
    // q = 8 over 40 units (4 m at Scale 10): mid ordinate c q L^2 / (8 Scale^2) = 1 * 8 * 16 / 8.
    AnsDrawDiagramSegment(*s, v, 1, 8, 0, 40, 30, direction, false, 1);
    const std::string ans = AnsText(*s);
    // The outline ends on the axis at X1; its highest point is the mid-span bulge.
    EXPECT_NE(ans.find("\\pp{40}{0}}"), std::string::npos) << ans;
    double apex = 0;
    // Takes the ordinate of every outline point, the number after "}{", and keeps the largest.
    for (size_t at = ans.find("\\pp{"); at != std::string::npos; at = ans.find("\\pp{", at + 1)) {
      const size_t y = ans.find("}{", at) + 2;
      apex = std::max(apex, std::stod(ans.substr(y)));
    }
    EXPECT_NEAR(apex, 16, 0.1) << direction;
  }
}

TEST(BeamLoadsTest, PointLoadRecordsItsValueAndDistributedLoadHasOneArrowPerStep) {
  auto s = NewState();
  s->PointX[2] = 40;
  s->PointX[3] = 76;
  s->ConcentratedLoadValue[2] = 12;
  DrawBeamPointLoad(*s, 2, 2);
  EXPECT_EQ(s->PointLoadValue[2], 12);
  // q spans points 2 to 3, which is 36 units. Arrows every 6 units give 36 / 6 + 1 = 7 arrows,
  // starting at x = 40.
  DrawBeamDistributedLoad(*s, 2, 3, 10, 1);
  const std::string main = MainText(*s);
  EXPECT_NE(main.find("\\Red{\\put(40,15){\\thicklines\\vector(0,-1){15}}}%"), std::string::npos)
      << main;
  EXPECT_NE(main.find("{$P$}}"), std::string::npos);
  EXPECT_NE(main.find("$q_1$"), std::string::npos);
  EXPECT_NE(main.find("\\multiput(40,19)(6,0){7}{\\vector(0,-1){\r\n18}}}%\r\n"), std::string::npos)
      << main;
}

TEST(BeamLoadsTest, MomentArcBoxIsASaveboxWithAnArrowhead) {
  auto s = NewState();
  DefineMomentArcBox(*s);
  const std::string main = MainText(*s);
  // A search from position 0 that finds a match at 0 means the text begins with the savebox
  // declaration.
  EXPECT_EQ(main.rfind("\\newsavebox{\\brmomentp}", 0), 0u) << main;
  EXPECT_NE(main.find("\\Red{\\put(0,0){\\oval(20,20)[r]}"), std::string::npos) << main;
  EXPECT_NE(main.find("\\put(-2,10){\\vector(-1,0){1}}"), std::string::npos) << main;
}

}  // namespace
}  // namespace structural

namespace structural {
namespace {

// Read as printed, the values of the beams' moment and shear diagrams (Mechanics of Materials
// rows 9 and 10) stand clear of each other, of the outlines, the hatching and the axis, and
// off the hatched areas.
TEST(DiagramTest, PrintedValuesStandClearOfTheDiagrams) {
  struct Row {
    int row;
    std::array<int, 7> bounds;
  };
  // Each row's bounds list the number of values for each of the seven variant parameters. The
  // sweep samples 6000 points in a full sweep and 300 otherwise.
  for (const Row& r : {Row{9, {4, 6, 6, 5, 5, 5, 5}}, Row{10, {6, 5, 5, 3, 3, 3, 5}}}) {
    const auto points = testing_support::SampledSweepPoints(
        {1, 1, 1, 1, 1, 1, 1}, r.bounds, testing_support::FullSweep() ? 6000 : 300, 1, 1);
    for (const auto& point : points) {
      auto st = testing_support::NewState();
      const auto texts = testing_support::RunBeginVariant(
          *st, [&](SharedState& s) { strength::BeginMechanicsOfMaterialsProblem(s, r.row); },
          [&](SharedState& s) { strength::WriteMechanicsOfMaterialsVariant(s, r.row); },
          {point.p});
      int seen = 0;
      for (const std::string& fault :
           structural_check::AnswersLabelFaults(texts, "\\Red{", true, &seen)) {
        ADD_FAILURE() << "row " << r.row << ", " << testing_support::Describe(point) << ": "
                      << fault;
      }
      // Exactly two red diagram pictures, moment and shear, must be found and checked per variant.
      ASSERT_EQ(seen, 2) << "row " << r.row << ", " << testing_support::Describe(point);
      // Stops at the first failing variant, so one fault is not repeated across hundreds of
      // points.
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace structural
