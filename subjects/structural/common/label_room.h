#pragma once

// Placing the labels of a drawing where they touch none of its lines, hatched areas or other
// labels, each as near its own point as that allows.

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "figures/labels.h"

namespace structural {

/// How long the part of the segment (ax, ay)-(bx, by) inside the box [x0, x1] x [y0, y1] is.
double LengthInside(double ax, double ay, double bx, double by, double x0, double y0, double x1,
                    double y1);

/// A straight piece of a drawing, in picture units.
struct LinePiece {
  double x0, y0, x1, y1;
};

/// What a label must keep off in a picture: its lines and its hatched areas.
class Obstacles {
 public:
  void Line(double x0, double y0, double x1, double y1) { lines_.push_back({x0, y0, x1, y1}); }
  /// A hatched area given by its corners in order; its edges count as lines.
  void Area(const std::vector<std::pair<double, double>>& corners);
  void Area(const std::array<double, 8>& corners);
  void Add(const Obstacles& other);
  /// Whether the box [x0, x1] x [y0, y1] touches a line or lies (in part) in an area.
  bool Hit(double x0, double y0, double x1, double y1) const;
  /// Grows [x0, x1] x [y0, y1] to hold every line.
  void Extend(double& x0, double& y0, double& x1, double& y1) const;

 private:
  std::vector<LinePiece> lines_;
  std::vector<std::vector<std::pair<double, double>>> areas_;
};

/// A label placed in a picture: its reference point and its box, in picture units.
struct PlacedLabel {
  double x, y;
  double x0, y0, x1, y1;
};

/// Where labels may stand in a picture, in its units.
struct Room {
  double x0 = -1e300, y0 = -1e300, x1 = 1e300, y1 = 1e300;
};

/// The label `width` x `height` points (reaching `depth` points below its baseline) nearest
/// the point (ax, ay), looked for first towards (dx, dy) and then ever further round up to
/// `reach` units, whose box keeps clear of the labels placed and of the obstacles, inside the
/// room; the box is recorded. Where none is found, the point LabelSpacing::Clear gives.
/// `unit` is the picture's unit in points. A box `accept` turns down is passed over too.
PlacedLabel PlaceClear(figures::LabelSpacing& placed, const Obstacles& obstacles, double ax,
                       double ay, double dx, double dy, double width, double height, double depth,
                       double unit, const Room& room = {}, int reach = 40,
                       const std::function<bool(const PlacedLabel&)>& accept = {});

/// Distance from the box [x0, x1] x [y0, y1] to the segment (ax, ay)-(bx, by).
double BoxDistance(double x0, double y0, double x1, double y1, double ax, double ay, double bx,
                   double by);

}  // namespace structural
