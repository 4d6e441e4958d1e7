/*
 * Geometry for placing labels clear of a drawing. LengthInside clips a segment to a box, and
 * BoxDistance approximates the gap between a box and a segment. Obstacles gathers line pieces and
 * polygon areas; an area's edges also go into the lines, so Hit can test lines by clipping and
 * areas by point containment. PlaceClear walks candidate boxes around an anchor, nearest ring
 * first. It takes the first box that fits the room, clears the labels already recorded and the
 * obstacles, and passes `accept`; it then reserves that box in the shared LabelSpacing, so later
 * calls avoid it.
 */
#include "subjects/structural/common/label_room.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace structural {

namespace {

// Whether (x, y) lies inside the polygon (even-odd rule).
bool InsidePolygon(const std::vector<std::pair<double, double>>& q, double x, double y) {
  bool inside = false;
  // j trails i, so every edge (q[j], q[i]) is visited once, including the closing edge from the
  // last corner back to the first; each edge crossed to the right of (x, y) flips the parity.
  for (std::size_t i = 0, j = q.size() - 1; i < q.size(); j = i++) {
    const auto [xi, yi] = q[i];
    const auto [xj, yj] = q[j];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

}  // namespace

// Liang-Barsky clipping.
double LengthInside(double ax, double ay, double bx, double by, double x0, double y0, double x1,
                    double y1) {
  const double dx = bx - ax, dy = by - ay;
  double t0 = 0, t1 = 1;
  // Each index pairs one box edge with the segment's motion across it: left, right, bottom, top.
  // When p is 0 the segment runs parallel to that edge, and q < 0 puts it wholly outside.
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {ax - x0, x1 - ax, ay - y0, y1 - ay};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return 0;
    } else {
      // Example: (0,0)-(10,0) against [2,5] x [-1,1] gives p = {-10,10,0,0} and q = {-2,5,1,1}, so
      // t0 = 0.2 and t1 = 0.5, and the length is 0.3 * 10 = 3.
      const double r = q[i] / p[i];
      if (p[i] < 0) {
        t0 = std::max(t0, r);
      } else {
        t1 = std::min(t1, r);
      }
    }
  }
  // A segment that only touches the box at one point yields t1 == t0 and counts as 0, so Hit does
  // not treat a mere touch as a crossing.
  return t1 > t0 ? (t1 - t0) * std::hypot(dx, dy) : 0;
}


double BoxDistance(double x0, double y0, double x1, double y1, double ax, double ay, double bx,
                   double by) {
  double best = 1e300;
  // Samples 33 evenly spaced points of the segment, so the result is an upper bound on the true
  // distance; any sample inside the box gives 0.
  for (int i = 0; i <= 32; ++i) {
    const double x = ax + (bx - ax) * i / 32, y = ay + (by - ay) * i / 32;
    best = std::min(best, std::hypot(std::max({x0 - x, 0.0, x - x1}), std::max({y0 - y, 0.0, y - y1})));
  }
  return best;
}

void Obstacles::Area(const std::vector<std::pair<double, double>>& corners) {
  // Fewer than three corners records nothing, neither the area nor its edges.
  if (corners.size() < 3) return;
  areas_.push_back(corners);
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++)
    Line(corners[j].first, corners[j].second, corners[i].first, corners[i].second);
}

void Obstacles::Area(const std::array<double, 8>& c) {
  Area({{c[0], c[1]}, {c[2], c[3]}, {c[4], c[5]}, {c[6], c[7]}});
}

void Obstacles::Add(const Obstacles& other) {
  lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end());
  areas_.insert(areas_.end(), other.areas_.begin(), other.areas_.end());
}

bool Obstacles::Hit(double x0, double y0, double x1, double y1) const {
  // Lines are tested first by clipped length; areas are then tested only at the box's four corners
  // and centre. An area crossing the box without covering those points is still caught, because
  // its edges are among the lines.
  for (const LinePiece& l : lines_)
    if (LengthInside(l.x0, l.y0, l.x1, l.y1, x0, y0, x1, y1) > 0) return true;
  const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
  for (const auto& q : areas_) {
    for (const auto& [x, y] : {std::pair{x0, y0}, std::pair{x1, y0}, std::pair{x0, y1},
                               std::pair{x1, y1}, std::pair{cx, cy}}) {
      if (InsidePolygon(q, x, y)) return true;
    }
  }
  return false;
}

void Obstacles::Extend(double& x0, double& y0, double& x1, double& y1) const {
  // Only lines are scanned; every area's edges were added as lines, so areas are covered too.
  for (const LinePiece& l : lines_) {
    x0 = std::min({x0, l.x0, l.x1}), x1 = std::max({x1, l.x0, l.x1});
    y0 = std::min({y0, l.y0, l.y1}), y1 = std::max({y1, l.y0, l.y1});
  }
}

PlacedLabel PlaceClear(figures::LabelSpacing& placed, const Obstacles& obstacles, double ax,
                       double ay, double dx, double dy, double width, double height, double depth,
                       double unit, const Room& room, int reach,
                       const std::function<bool(const PlacedLabel&)>& accept) {
  // Sizes come in points and are turned into picture units; `air` keeps a 0.8 pt margin round the
  // box when testing obstacles.
  const double w = width / unit, h = height / unit, d = depth / unit, air = 0.8 / unit;
  const double norm = std::hypot(dx, dy);
  const double base = norm > 0 ? std::atan2(dy / norm, dx / norm) : 0;
  for (int r = 0; r <= reach; ++r) {
    for (int turn = 0; turn <= 16; ++turn) {
      if (r == 0 && turn > 0) break;
      // The turn sequence gives offsets 0, -1, +1, -2, +2, … up to +8 eighths of pi, alternating
      // sides of (dx, dy) and ending opposite it; at r = 0 only the anchor itself is tried.
      const double angle = base + (turn % 2 == 0 ? 1 : -1) * ((turn + 1) / 2) * std::numbers::pi / 8;
      // The box's centre r units from the anchor.
      const double cx = ax + r * std::cos(angle), cy = ay + r * std::sin(angle);
      // x and y form the baseline point: the box spans [y - d, y + h], so its centre y + (h - d)/2
      // equals cy.
      const double x = cx - w / 2, y = cy - (h - d) / 2;
      if (x < room.x0 || y - d < room.y0 || x + w > room.x1 || y + h > room.y1) continue;
      // The box [x, x + w] x [y - d, y + h] (Reserve records 2 pt below the point given).
      if (!placed.Clears(x, y - d, width, height + depth)) continue;
      if (obstacles.Hit(x - air, y - d - air, x + w + air, y + h + air)) continue;
      if (accept && !accept({x, y, x, y - d, x + w, y + h})) continue;
      // The reserved box starts 2/unit higher and is 2 pt shorter, offsetting Reserve's own 2 pt
      // extension below so the recorded box matches the one tested.
      placed.Reserve(x, y - d + 2 / unit, width, height + depth - 2);
      return {x, y, x, y - d, x + w, y + h};
    }
  }
  // This fallback is checked against neither the obstacles, the room nor `accept`.
  const auto [x, y] = placed.Clear(ax, ay, width, height, 24);
  return {x, y, x, y - d, x + w, y + h};
}

}  // namespace structural
