#pragma once

// Reading the answers' diagrams back from their text, for checks that the labels a student
// reads stand clear of what is drawn.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/picture_reader.h"
#include "tests/support/run_harness.h"

namespace structural_check {

/// What a picture draws, in points: every straight line (the em-lines of \mt and \pp, and the
/// vectors) and the outlines of its hatched areas.
struct DrawnLines {
  std::vector<std::array<double, 4>> lines;
  std::vector<std::vector<std::pair<double, double>>> areas;
};

/// The lines of `text` (picture units of `unit` pt). A chain of \mt and \pp written inside the
/// colour group `area_colour` ("\\Brown{", "\\Red{") outlines a hatched area; with
/// `to_axis` a chain that ends off the axis (y = 0) is closed down to it.
DrawnLines ReadDrawnLines(const std::string& text, double unit, const std::string& area_colour,
                          bool to_axis);

/// Every fault of the labels of `picture` read with the lines `drawn`: two labels overlapping
/// by more than 0.3 pt, a label touching a line (its box taken 0.4 pt in from each side: the
/// boxes are estimates) or standing with its centre in a hatched area.
std::vector<std::string> LabelFaults(const testing_support::ReadPicture& picture,
                                     const DrawnLines& drawn);

/// The faults of every picture of an answers file (read with its document), each picture's
/// lines read at the \unitlength in force there; `pictures` counts the pictures read.
std::vector<std::string> AnswersLabelFaults(const testing_support::RunTexts& texts,
                                            const std::string& area_colour, bool to_axis,
                                            int* pictures = nullptr);

}  // namespace structural_check
