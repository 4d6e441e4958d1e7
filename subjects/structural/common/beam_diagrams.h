#pragma once

#include <utility>
#include <vector>

#include "figures/labels.h"
#include "subjects/shared_state.h"
#include "subjects/structural/common/mechanics_state.h"

namespace structural {

/// The largest |left| and |right| over the pairs first..last of a diagram; 0 when
/// first > last.
double MaxAbsDiagramValue(const TDiagramValues& values, int first, int last);

/// The end values of one beam diagram, written once the whole diagram is drawn: each stands
/// beyond its ordinate, clear of the outline and hatching of every segment, of the labels
/// recorded in `placed` (a spacing in units of `unit` pt) and of the values before it, between
/// the heights `low` and `high` of the picture (by default those of AnsBeginDiagramPicture).
class DiagramValueLabels {
 public:
  explicit DiagramValueLabels(figures::LabelSpacing& placed, double unit = 1, double low = -50,
                              double high = 54)
      : placed_(placed), unit_(unit), low_(low), high_(high) {}
  /// The next corner of the diagram's outline, in drawing order (abscissas not decreasing).
  void AddOutline(double x, double y);
  /// A value to write by the ordinate `ordinate` at abscissa x: starting there when
  /// `from_right` is false, ending there when it is true.
  void AddValue(double x, double ordinate, double v, bool from_right);
  /// Places and writes every value (answers file).
  void Write(SharedState& s);

 private:
  struct Value {
    double x, ordinate, v;
    bool from_right;
  };
  // The outline's highest and lowest ordinates over [x0, x1] (0 when it has none there).
  std::pair<double, double> Extremes(double x0, double x1) const;
  figures::LabelSpacing& placed_;
  double unit_, low_, high_;
  std::vector<std::pair<double, double>> outline_;
  std::vector<Value> values_;
};

/// Answers file, inside an open picture: segment `segment` of a diagram from abscissa x0 to
/// x1 (outline, hatching, end values), ordinates scaled so that max_value is 30 units and
/// multiplied by `direction`; a segment under the uniform load `load` (kN/m) bulges unless
/// `straight`. End values are |v| when LabelAbsolute is on, else v * label_sign. A
/// flat diagram (max_value 0) is drawn on the axis and a segment shorter than the hatching
/// step without hatching. With `labels` (one for the whole diagram) the end values are handed
/// to it, to be written clear of the whole diagram; without, they are written at once.
void AnsDrawDiagramSegment(SharedState& s, const TDiagramValues& values, int segment, int load,
                           double x0, double x1, double max_value, int direction, bool straight,
                           int label_sign, DiagramValueLabels* labels = nullptr);

/// Answers file: "\begin{picture}" with the room of a beam diagram from abscissa 0 to `end`
/// (units of 1pt): its ordinates of at most 30, their values beside them (two deep) and the
/// letter of the diagram right of the end.
void AnsBeginDiagramPicture(SharedState& s, double end);

/// Main file: a downward load at PointX[point] ending on the beam axis, labelled with
/// LoadLetters[letter]; PointLoadValue[point] := ConcentratedLoadValue[letter].
void DrawBeamPointLoad(SharedState& s, int point, int letter);

/// Main file: a uniform load `height` units high between PointX[from_point] and
/// PointX[to_point], labelled "$q_<number>$".
void DrawBeamDistributedLoad(SharedState& s, int from_point, int to_point, int height, int number);

/// Main file: the savebox "brmomentp", a counter-clockwise couple arc of radius 10.
void DefineMomentArcBox(SharedState& s);

}  // namespace structural
