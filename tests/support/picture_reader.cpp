/*
 * Reads LaTeX picture markup and measures what each picture puts on the page: the extent of its
 * ink, labels with estimated glyph boxes, line segments, circles and the names of commands it
 * could not follow. An Executor walks text through List, which hands each backslash to Command and
 * each $ or script to Math or Script, carrying origin, unit, size and the target Drawing in a Ctx
 * copied per group. A null target means text outside any picture, where characters are skipped and
 * commands may still define macros, save boxes or start a picture. Boxes are drawn into scratch
 * Drawings at (0, 0) and merged with an offset, while the open label, arrow run, preceding label
 * and pen are executor state shared across calls that joins glyphs into labels and ties labels to
 * arrows. PictureReader runs three support files once for definitions, and each Read copies them,
 * runs an optional preamble, reads the text into ReadPicture records and marks hatching in them.
 */
#include "tests/support/picture_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace testing_support {

// Each bound moves only outward, so adding a point already inside changes nothing.
void PictureBox::Add(double x, double y) {
  x0 = std::min(x0, x);
  x1 = std::max(x1, x);
  y0 = std::min(y0, y);
  y1 = std::max(y1, y);
}

// An empty box is skipped so its bounds, whatever they hold, never widen this one; otherwise its
// two opposite corners are enough to cover it.
void PictureBox::Add(const PictureBox& b) {
  if (b.Empty()) return;
  Add(b.x0, b.y0);
  Add(b.x1, b.y1);
}

// An empty box is returned unchanged, so code that adds the moved box, as Merge does, still sees
// it as empty and skips it.
PictureBox PictureBox::Moved(double dx, double dy) const {
  if (Empty()) return *this;
  return {x0 + dx, y0 + dy, x1 + dx, y1 + dy};
}

// Largest distance by which any side sticks out past the matching side of room, or 0 when it fits;
// e.g. x from -2 to 5 in a room from 0 to 10 gives room.x0 - x0 = 2. An empty box is never
// outside.
double PictureBox::Outside(const PictureBox& room) const {
  if (Empty()) return 0;
  return std::max({0.0, room.x0 - x0, x1 - room.x1, room.y0 - y0, y1 - room.y1});
}

// Overlap width and height must both exceed margin, so boxes that only touch never overlap at
// margin 0; e.g. x ranges [0, 10] and [8, 20] overlap by 2, which passes margin 1 but not margin
// 2.
bool PictureBox::Overlaps(const PictureBox& other, double margin) const {
  if (Empty() || other.Empty()) return false;
  const double across = std::min(x1, other.x1) - std::max(x0, other.x0);
  const double along = std::min(y1, other.y1) - std::max(y0, other.y0);
  return across > margin && along > margin;
}

// precision(4) gives four significant digits in the default float format, so 12.3456 prints as
// 12.35.
std::string PictureBox::Describe() const {
  if (Empty()) return "(empty)";
  std::ostringstream out;
  out.precision(4);
  out << "[" << x0 << ", " << x1 << "] x [" << y0 << ", " << y1 << "]";
  return out.str();
}

double PictureSegment::Length() const { return std::hypot(x1 - x0, y1 - y0); }

// The box is first shrunk by margin on every side, so a segment passing within margin of an edge
// does not count; a box no wider or no taller than 2 × margin is never crossed.
bool PictureSegment::Crosses(const PictureBox& box, double margin) const {
  if (box.Empty()) return false;
  const double bx0 = box.x0 + margin, bx1 = box.x1 - margin;
  const double by0 = box.y0 + margin, by1 = box.y1 - margin;
  if (bx0 >= bx1 || by0 >= by1) return false;
  // Clips the segment to the box (Liang-Barsky).
  const double dx = x1 - x0, dy = y1 - y0;
  // t0 and t1 bound the part of the segment still inside, as fractions of its length from (x0,
  // y0); it starts as the whole segment.
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - bx0, bx1 - x0, y0 - by0, by1 - y0};
  for (int k = 0; k < 4; ++k) {
    // A segment parallel to this edge is either wholly outside it (q < 0) or not limited by it at
    // all.
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double r = q[k] / p[k];
    // Negative p means the segment enters across this edge, which can only raise the start;
    // positive means it leaves, which can only lower the end. E.g. from (-5, 5) to (5, 5) against
    // [0, 10] gives t0 = -5 / -10 = 0.5 at the left edge.
    if (p[k] < 0) {
      t0 = std::max(t0, r);
    } else {
      t1 = std::min(t1, r);
    }
    // An empty range means no part of the segment is inside.
    if (t0 > t1) return false;
  }
  // A range of one point (t0 == t1) still counts, so touching a corner of the shrunk box is a
  // crossing.
  return true;
}

// 0 when the segment crosses the box and 1e300 for an empty box; otherwise two shapes that do not
// meet are nearest at a segment endpoint or a box corner, so the six distances below cover the
// answer.
double PictureSegment::Distance(const PictureBox& box) const {
  if (box.Empty()) return 1e300;
  if (Crosses(box, 0)) return 0;
  const auto to_box = [&](double x, double y) {
    // Gap per axis, 0 within the box's range; e.g. x = 12 against x from 0 to 10 gives dx = 2.
    const double dx = std::max({box.x0 - x, 0.0, x - box.x1});
    const double dy = std::max({box.y0 - y, 0.0, y - box.y1});
    return std::hypot(dx, dy);
  };
  const auto to_segment = [&](double x, double y) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double l2 = dx * dx + dy * dy;
    // s is the point's projection onto the segment as a fraction of its length, clamped to [0, 1]
    // so the nearest point stays on it; a zero-length segment uses its start.
    const double s = l2 == 0 ? 0 : std::clamp(((x - x0) * dx + (y - y0) * dy) / l2, 0.0, 1.0);
    return std::hypot(x - (x0 + s * dx), y - (y0 + s * dy));
  };
  return std::min({to_box(x0, y0), to_box(x1, y1), to_segment(box.x0, box.y0),
                   to_segment(box.x1, box.y0), to_segment(box.x0, box.y1),
                   to_segment(box.x1, box.y1)});
}

std::string PictureSegment::Describe() const {
  std::ostringstream out;
  out.precision(4);
  out << "(" << x0 << ", " << y0 << ")-(" << x1 << ", " << y1 << ")";
  return out.str();
}

// Marks as hatching each plain line from 0.5 to longest in length that has at least two matching
// neighbours; segments of any other kind are neither marked nor counted as neighbours.
void MarkHatching(std::vector<PictureSegment>& segments, double longest, double spacing) {
  struct Stroke {
    std::size_t index;
    double ux, uy, length, mx, my;
  };
  std::vector<Stroke> strokes;
  for (std::size_t k = 0; k < segments.size(); ++k) {
    const PictureSegment& g = segments[k];
    const double length = g.Length();
    if (g.kind != PictureSegment::kLine || length < 0.5 || length > longest) continue;
    // Unit direction, flipped to point right (or up when vertical) so strokes drawn in opposite
    // directions compare equal.
    double ux = (g.x1 - g.x0) / length, uy = (g.y1 - g.y0) / length;
    if (ux < 0 || (ux == 0 && uy < 0)) {
      ux = -ux;
      uy = -uy;
    }
    strokes.push_back({k, ux, uy, length, (g.x0 + g.x1) / 2, (g.y0 + g.y1) / 2});
  }
  // Strokes side by side: the same direction (within about 2 degrees), lengths within a
  // factor of 1.6, the midpoints offset mostly across the direction (a dashed line's dashes
  // follow one another along it).
  std::vector<int> neighbours(strokes.size(), 0);
  for (std::size_t a = 0; a < strokes.size(); ++a) {
    for (std::size_t b = a + 1; b < strokes.size(); ++b) {
      const Stroke& p = strokes[a];
      const Stroke& q = strokes[b];
      // The cross product of two unit directions is the sine of the angle between them, so its
      // size tests parallelism for either sign of angle.
      if (std::abs(p.ux * q.uy - p.uy * q.ux) > 0.035) continue;
      // E.g. lengths 4 and 6 pass (6 ≤ 6.4), while 4 and 7 do not.
      if (std::max(p.length, q.length) > 1.6 * std::min(p.length, q.length)) continue;
      const double dx = q.mx - p.mx, dy = q.my - p.my;
      // along and across are the midpoint offset measured on p's direction and on its normal.
      const double along = std::abs(dx * p.ux + dy * p.uy);
      const double across = std::abs(dx * p.uy - dy * p.ux);
      // A neighbour must lie 0.5 to spacing away across and be shifted along by no more than half
      // the shorter stroke; e.g. two 4-long strokes 2 apart across pass with spacing 3.
      if (across < 0.5 || across > spacing || along > 0.5 * std::min(p.length, q.length)) continue;
      ++neighbours[a];
      ++neighbours[b];
    }
  }
  for (std::size_t a = 0; a < strokes.size(); ++a) {
    // In a row of three strokes 2 apart with spacing 3, the end strokes are 4 apart and have one
    // neighbour each, so only the middle one is marked; with spacing 4 all three are.
    if (neighbours[a] >= 2) segments[strokes[a].index].kind = PictureSegment::kHatching;
  }
}

namespace {

// What a list of material holds, in the coordinates of whatever it was drawn into.
struct Drawing {
  // Extent of all that is drawn other than labels: lines, points, circles, rules and frames;
  // Everything adds the labels.
  PictureBox ink;
  std::vector<PictureLabel> labels;
  std::vector<PictureSegment> segments;
  std::vector<PictureCircle> circles;
  PictureBox room;  // the declared boxes of the pictures in it
  // Names of commands not followed, such as "\foo" or "usebox name", kept once each.
  std::set<std::string> unknown;

  // Appends d moved by (dx, dy), as when a saved or scratch box is placed at the cursor.
  void Merge(const Drawing& d, double dx, double dy) {
    ink.Add(d.ink.Moved(dx, dy));
    // d's arrow indices count from 0 in d's segments, which land after this drawing's present
    // ones, so they are shifted by this count; -1, meaning no arrow, is kept.
    const int first = static_cast<int>(segments.size());
    for (const PictureLabel& l : d.labels) {
      labels.push_back({l.text, l.box.Moved(dx, dy), l.first_arrow < 0 ? -1 : l.first_arrow + first,
                        l.last_arrow < 0 ? -1 : l.last_arrow + first, l.arrows_after});
    }
    for (const PictureSegment& g : d.segments)
      segments.push_back({g.x0 + dx, g.y0 + dy, g.x1 + dx, g.y1 + dy, g.kind});
    for (const PictureCircle& c : d.circles) circles.push_back({c.x + dx, c.y + dy, c.diameter});
    // room moves and joins like ink; circles keep their diameter.
    room.Add(d.room.Moved(dx, dy));
    unknown.insert(d.unknown.begin(), d.unknown.end());
  }
  // Ink joined with every label box: the whole visible extent.
  PictureBox Everything() const {
    PictureBox b = ink;
    for (const PictureLabel& l : labels) b.Add(l.box);
    return b;
  }
};

struct SavedBox {
  Drawing drawing;
  // The cursor advance measured while drawing it, or the width from its [width] option.
  double width = 0;
};

struct Macro {
  // Counts every parameter, an optional first one included, as \newcommand's [n] does.
  int args = 0;
  bool optional = false;
  std::string default_value;
  // Replacement text with #1 to #9 still in it; Expand substitutes them.
  std::string body;
};

}  // namespace

// Macros by name without the backslash, and saved boxes; Read works on a copy, so definitions from
// one text never reach another.
struct PictureReader::Definitions {
  std::map<std::string, Macro> macros;
  std::map<std::string, SavedBox> boxes;
};

namespace {

using Definitions = PictureReader::Definitions;

// ASCII letters only: a command name ends at a digit, punctuation or any UTF-8 byte.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Commands the reader draws or follows itself; the support files' definitions of these names
// are not used.
const std::set<std::string>& NativeNames() {
  static const std::set<std::string> names = {
      "mt",  "pp",   "strichl", "strichr",      "strichu",     "strichd",      "tbbaseline",
      "spe", "speh", "spehh",   "tbhatchwidth", "tbbodywidth", "tbgroundwidth"};
  return names;
}

// Commands that change nothing the reader measures.
const std::set<std::string>& NoOpNames() {
  static const std::set<std::string> names = {"Red",
                                              "Blue",
                                              "Brown",
                                              "OliveGreen",
                                              "BrickRed",
                                              "Black",
                                              "Green",
                                              "Magenta",
                                              "Orange",
                                              "Sepia",
                                              "Cyan",
                                              "Yellow",
                                              "White",
                                              "Gray",
                                              "Purple",
                                              "Violet",
                                              "RedOrange",
                                              "Maroon",
                                              "NavyBlue",
                                              "RoyalBlue",
                                              "ForestGreen",
                                              "Emerald",
                                              "Plum",
                                              "Mahogany",
                                              "Tan",
                                              "Bittersweet",
                                              "Goldenrod",
                                              "Dandelion",
                                              "Apricot",
                                              "Peach",
                                              "Melon",
                                              "Salmon",
                                              "CarnationPink",
                                              "Lavender",
                                              "Thistle",
                                              "Orchid",
                                              "DarkOrchid",
                                              "RoyalPurple",
                                              "BlueViolet",
                                              "Periwinkle",
                                              "CadetBlue",
                                              "CornflowerBlue",
                                              "MidnightBlue",
                                              "ProcessBlue",
                                              "SkyBlue",
                                              "Turquoise",
                                              "TealBlue",
                                              "Aquamarine",
                                              "BlueGreen",
                                              "SeaGreen",
                                              "PineGreen",
                                              "LimeGreen",
                                              "YellowGreen",
                                              "SpringGreen",
                                              "GreenYellow",
                                              "RawSienna",
                                              "RubineRed",
                                              "WildStrawberry",
                                              "VioletRed",
                                              "Rhodamine",
                                              "Mulberry",
                                              "RedViolet",
                                              "Fuchsia",
                                              "JungleGreen",
                                              "OrangeRed",
                                              "BurntOrange",
                                              "YellowOrange",
                                              "thicklines",
                                              "thinlines",
                                              "noindent",
                                              "par",
                                              "relax",
                                              "ignorespaces",
                                              "hfill",
                                              "hss",
                                              "null",
                                              "strut",
                                              "displaystyle",
                                              "textstyle",
                                              "scriptstyle",
                                              "scriptscriptstyle",
                                              "limits",
                                              "nolimits",
                                              "protect",
                                              "rm",
                                              "it",
                                              "bf",
                                              "sl",
                                              "tt",
                                              "sf",
                                              "em",
                                              "normalfont",
                                              "upshape",
                                              "itshape",
                                              "bfseries",
                                              "mdseries",
                                              "centering",
                                              "raggedright",
                                              "newline",
                                              "hline",
                                              "vfill",
                                              "smallskip",
                                              "medskip",
                                              "bigskip",
                                              "mathop",
                                              "mathrm",
                                              "mathbf",
                                              "mathit",
                                              "boldmath",
                                              "unboldmath",
                                              "left",
                                              "right",
                                              "big",
                                              "Big",
                                              "bigl",
                                              "bigr",
                                              "Bigl",
                                              "Bigr",
                                              "allowbreak",
                                              "nobreak",
                                              "break",
                                              "newpage",
                                              "clearpage",
                                              "pagebreak",
                                              "indent",
                                              "leavevmode",
                                              "selectfont",
                                              "mathstrut",
                                              "spe",
                                              "speh",
                                              "spehh",
                                              "tbhatchwidth",
                                              "tbbodywidth",
                                              "tbgroundwidth",
                                              "hbox",
                                              "mbox",
                                              "text",
                                              "textrm",
                                              "textbf",
                                              "textit",
                                              "textup",
                                              "boldsymbol",
                                              "operatorname",
                                              "mathsf",
                                              "mathtt",
                                              "mathcal",
                                              "mathbb",
                                              "upshape"};
  return names;
}

// Commands whose arguments are skipped: name and number of brace arguments.
const std::map<std::string, int>& SkippedArguments() {
  static const std::map<std::string, int> names = {
      {"special", 1},     {"linethickness", 1},  {"setcounter", 2},    {"addtocounter", 2},
      {"definecolor", 3}, {"input", 1},          {"color", 1},         {"newsavebox", 1},
      {"pagestyle", 1},   {"usepackage", 1},     {"vspace", 1},        {"label", 1},
      {"stepcounter", 1}, {"refstepcounter", 1}, {"thispagestyle", 1}, {"newcounter", 1}};
  return names;
}

// Size in points of a LaTeX size command at a 12 pt base, or 0 when name is none; Command uses the
// 0 to go on to its next test.
double FontSize(const std::string& name) {
  static const std::map<std::string, double> sizes = {
      {"tiny", 6},        {"scriptsize", 8}, {"footnotesize", 10}, {"small", 10.95},
      {"normalsize", 12}, {"large", 14.4},   {"Large", 17.28},     {"LARGE", 20.74},
      {"huge", 24.88},    {"Huge", 24.88}};
  const auto it = sizes.find(name);
  return it == sizes.end() ? 0 : it->second;
}

// Symbols written as commands: their width in ems (0 for no symbol) and whether they reach
// below the baseline.
struct SymbolShape {
  double width;
  bool descends;
};

// Widths are estimates in ems; "cdot" is also in wide but tested first, so it gets 0.28.
SymbolShape SymbolCommand(const std::string& name) {
  static const std::set<std::string> greek_descending = {
      "beta", "gamma", "zeta", "eta",    "mu",       "xi",  "rho", "varphi",
      "phi",  "chi",   "psi",  "varrho", "varsigma", "Phi", "Psi"};
  static const std::set<std::string> greek = {
      "alpha",   "delta",  "epsilon", "varepsilon", "theta", "vartheta", "iota",
      "kappa",   "lambda", "nu",      "pi",         "varpi", "sigma",    "tau",
      "upsilon", "omega",  "Gamma",   "Delta",      "Theta", "Lambda",   "Xi",
      "Pi",      "Sigma",  "Upsilon", "Omega",      "ell",   "partial",  "nabla"};
  static const std::set<std::string> wide = {
      "cdot", "times",  "pm",     "mp",       "le",         "leq",       "ge",         "geq",
      "ne",   "neq",    "approx", "to",       "rightarrow", "leftarrow", "Rightarrow", "equiv",
      "sim",  "cup",    "cap",    "in",       "subset",     "supset",    "vee",        "wedge",
      "neg",  "forall", "exists", "oplus",    "otimes",     "infty",     "sum",        "prod",
      "int",  "angle",  "perp",   "parallel", "No",         "ldots",     "cdots",      "dots"};
  if (greek_descending.contains(name)) return {0.6, true};
  if (greek.contains(name)) return {0.6, false};
  if (name == "cdot") return {0.28, false};
  if (name == "circ" || name == "prime") return {0.5, false};
  if (wide.contains(name)) return {0.78, false};
  if (name == "%" || name == "&" || name == "#" || name == "_" || name == "{" || name == "}" ||
      name == "$")
    return {0.5, false};
  return {0, false};
}

// Width in ems of one character (first byte of a UTF-8 sequence) and whether it descends.
SymbolShape CharShape(unsigned char c, unsigned char next, bool math) {
  // E.g. at 12 pt "m" takes 9.6 pt, "i" 3.96 pt and "a" 6 pt.
  if (c >= '0' && c <= '9') return {0.5, false};
  if (c >= 'A' && c <= 'Z') return {c == 'M' || c == 'W' ? 0.95 : 0.74, false};
  if (c >= 'a' && c <= 'z') {
    const bool descends = c == 'g' || c == 'j' || c == 'p' || c == 'q' || c == 'y';
    return {c == 'm' || c == 'w' ? 0.8 : (c == 'i' || c == 'l' || c == 't' ? 0.33 : 0.5), descends};
  }
  if (c == 0xD0 || c == 0xD1) {
    // Cyrillic: capitals are D0 90..AF, small letters D0 B0..BF and D1 80..8F.
    const bool capital = c == 0xD0 && next >= 0x90 && next <= 0xAF;
    return {capital ? 0.74 : 0.52, false};
  }
  // Every other byte from 0x80 up, the lead byte of another script or a stray continuation byte,
  // gets 0.6 em.
  if (c >= 0x80) return {0.6, false};
  switch (c) {
    case '.':
    case ',':
    case ':':
    case ';':
    case '!':
    case '\'':
    case '|':
      return {0.28, c == ',' || c == ';'};
    case '-':
      // A minus in math is as wide as a plus; a hyphen in text is narrow.
      return {math ? 0.78 : 0.33, false};
    case '+':
    case '=':
    case '<':
    case '>':
      return {0.78, false};
    case '(':
    case ')':
    case '[':
    case ']':
      return {0.39, true};
    default:
      return {0.5, false};
  }
}

// A number in a picture argument; spaces around it are allowed.
double Number(const std::string& text, bool* ok = nullptr) {
  // Leading blanks are skipped here so only blanks may surround the number.
  std::size_t b = 0;
  while (b < text.size() && IsSpace(text[b])) ++b;
  const char* start = text.c_str() + b;
  char* end = nullptr;
  const double v = std::strtod(start, &end);
  bool good = end != start;
  // Only blanks may follow; e.g. " 2.5 " gives 2.5, while "2.5pt" and "" give 0 with *ok false.
  for (const char* p = end; good && *p != '\0'; ++p) good = IsSpace(*p);
  if (ok != nullptr) *ok = good;
  return good ? v : 0;
}

// Runs one text against shared Definitions and appends each top-level picture to out_ when given.
// open_, arrow_, before_ and pen_ outlive single List calls, so they are closed or reset wherever
// a box, picture or line break must keep content apart.
class Executor {
 public:
  Executor(Definitions& defs, const std::string& doc, std::vector<ReadPicture>* out)
      : defs_(defs), doc_(doc), out_(out) {}

  // Starts with no sink: until a picture begins, characters are skipped and only commands take
  // effect.
  void Run() {
    Ctx ctx;
    double cursor = 0;
    List(doc_, 0, doc_.size(), ctx, cursor);
  }

 private:
  struct Ctx {
    double ox = 0, oy = 0;  // the origin of the current list in the sink's coordinates
    // Length of one picture unit in points; picture coordinates and lengths are multiplied by it.
    double unit = 1;
    // Font size in points; one em of the current text is size × script.
    double size = 12;
    double script = 1;  // size factor of sub- and superscripts
    double shift = 0;   // baseline shift of sub- and superscripts
    // Gap in points between an \fbox's content and its frame.
    double fboxsep = 3;
    bool math = false;
    // Raises glyph box tops from 0.68 to 0.95 em for accented material.
    bool accent = false;
    // Blanks take no room while set; \put and box contents turn it off again.
    bool picture_mode = false;
    Drawing* sink = nullptr;
    // Offset in doc_ given to pictures reached from another string, such as a macro body.
    std::size_t anchor = 0;
    int depth = 0;  // macro expansion depth
  };

  // The label a run of characters extends: the sink it lives in, its index and where its
  // last character ended.
  struct OpenLabel {
    Drawing* sink = nullptr;
    std::size_t index = 0;
    // y holds the list origin's y, not the shifted baseline, so a sub- or superscript at a label's
    // end still joins it.
    double x = 0, y = 0;
  };

  // Skips blanks and % comments; the newline ending a comment is then skipped as a blank, and the
  // first other character stops it.
  static std::size_t SkipSpaces(const std::string& t, std::size_t i, std::size_t e) {
    while (i < e) {
      if (IsSpace(t[i])) {
        ++i;
      } else if (t[i] == '%') {
        while (i < e && t[i] != '\n') ++i;
      } else {
        break;
      }
    }
    return i;
  }

  // The end (one past the closing brace) of the group opening at t[i] == '{'.
  static std::size_t GroupEnd(const std::string& t, std::size_t i, std::size_t e) {
    // Counts braces from t[i], ignoring escaped characters and comments; e.g. "{a{b}c}" at 0
    // returns 7, and an unbalanced group returns e.
    int depth = 0;
    for (; i < e; ++i) {
      const char c = t[i];
      if (c == '\\') {
        ++i;
      } else if (c == '%') {
        while (i < e && t[i] != '\n') ++i;
      } else if (c == '{') {
        ++depth;
      } else if (c == '}') {
        if (--depth == 0) return i + 1;
      }
    }
    return e;
  }

  // Reads a brace argument (or a single token) at i; returns its inner range and moves i.
  static std::pair<std::size_t, std::size_t> Argument(const std::string& t, std::size_t& i,
                                                      std::size_t e) {
    // At e both ends are e, giving an empty argument.
    i = SkipSpaces(t, i, e);
    if (i >= e) return {e, e};
    if (t[i] == '{') {
      const std::size_t end = GroupEnd(t, i, e);
      // The range excludes both braces; for "{}" it is empty, [i + 1, i + 1).
      const std::pair<std::size_t, std::size_t> r{i + 1, end > i + 1 ? end - 1 : end};
      i = end;
      return r;
    }
    const std::size_t b = i;
    // A control word takes all its letters ("\alpha"), a control symbol one more byte ("\%"), and
    // any other token a single byte.
    if (t[i] == '\\') {
      ++i;
      if (i < e && IsLetter(t[i])) {
        while (i < e && IsLetter(t[i])) ++i;
      } else {
        ++i;
      }
    } else {
      ++i;
    }
    return {b, std::min(i, e)};
  }

  static std::string ArgumentText(const std::string& t, std::size_t& i, std::size_t e) {
    const auto [b, end] = Argument(t, i, e);
    return t.substr(b, end - b);
  }

  // "[...]" at i, if there.
  static bool Optional(const std::string& t, std::size_t& i, std::size_t e, std::string* text) {
    // i moves only when "[...]" follows; the first ']' closes it, even one inside braces.
    const std::size_t j = SkipSpaces(t, i, e);
    if (j >= e || t[j] != '[') return false;
    const std::size_t close = t.find(']', j);
    if (close == std::string::npos || close >= e) return false;
    if (text != nullptr) *text = t.substr(j + 1, close - j - 1);
    i = close + 1;
    return true;
  }

  // "(a,b,...)" at i: the numbers inside, or nothing when there is no parenthesis.
  static bool Tuple(const std::string& t, std::size_t& i, std::size_t e, std::vector<double>* v) {
    // Each comma-separated field goes through Number, so one that is not a plain number becomes 0;
    // e.g. "(3, x)" gives {3, 0} and "()" gives {0}.
    const std::size_t j = SkipSpaces(t, i, e);
    if (j >= e || t[j] != '(') return false;
    const std::size_t close = t.find(')', j);
    if (close == std::string::npos || close >= e) return false;
    v->clear();
    std::string inner = t.substr(j + 1, close - j - 1);
    std::size_t from = 0;
    while (true) {
      const std::size_t comma = inner.find(',', from);
      v->push_back(Number(inner.substr(from, comma - from)));
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
    i = close + 1;
    return true;
  }

  // No parentheses or fewer than two numbers give (0, 0); numbers after the second are ignored.
  static std::pair<double, double> Pair(const std::string& t, std::size_t& i, std::size_t e) {
    std::vector<double> v;
    if (!Tuple(t, i, e, &v) || v.size() < 2) return {0, 0};
    return {v[0], v[1]};
  }

  // A dimension such as "0.8pt", "=1.2pt" or "-5mm" at i, in points.
  static double Dimension(const std::string& t, std::size_t& i, std::size_t e, double em) {
    i = SkipSpaces(t, i, e);
    if (i < e && t[i] == '=') i = SkipSpaces(t, i + 1, e);
    const char* start = t.c_str() + i;
    char* end = nullptr;
    double v = std::strtod(start, &end);
    if (end == start) v = 1;  // "\raise\dimen" and the like: no number
    i += static_cast<std::size_t>(end - start);
    i = SkipSpaces(t, i, e);
    // Factors give TeX points: 1 in = 72.27 pt, 1 bp = 1/72 in, 65536 sp = 1 pt.
    static const std::pair<const char*, double> units[] = {{"pt", 1},       {"mm", 2.84528},
                                                           {"cm", 28.4528}, {"bp", 1.00375},
                                                           {"in", 72.27},   {"sp", 1.0 / 65536}};
    for (const auto& [name, factor] : units) {
      // The unit may follow after blanks; e.g. "0.8pt" gives 0.8 and "-5mm" about -14.23.
      if (t.compare(i, 2, name) == 0) {
        i += 2;
        return v * factor;
      }
    }
    if (t.compare(i, 2, "em") == 0) {
      i += 2;
      return v * em;
    }
    if (t.compare(i, 2, "ex") == 0) {
      i += 2;
      // An ex is taken as 0.43 em; e.g. 2ex at 12 pt is 10.32 pt.
      return v * em * 0.43;
    }
    if (t.compare(i, 10, "\\unitlength") == 0) {
      i += 10;
      return v;  // the caller's unit is not known here: coordinates are kept as written
    }
    // A number with no unit is taken as points.
    return v;
  }

  // The next glyph starts a new label even if it falls where the last one ended.
  void CloseLabel() { open_ = {}; }

  // Ink other than an arrow's ends the open arrow run, so a later label is not tied to those
  // arrows; the label closes either way.
  void Ink(Ctx& ctx, double x, double y, bool arrow = false) {
    if (ctx.sink == nullptr) return;
    ctx.sink->ink.Add(x, y);
    CloseLabel();
    if (!arrow) arrow_ = {};
  }

  // A straight piece of line from (x0, y0) to (x1, y1) in the sink's coordinates; an arrow is
  // left open for the label written next.
  void Segment(Ctx& ctx, double x0, double y0, double x1, double y1,
               PictureSegment::Kind kind = PictureSegment::kLine) {
    if (ctx.sink == nullptr) return;
    const bool arrow = kind == PictureSegment::kArrow;
    Ink(ctx, x0, y0, arrow);
    Ink(ctx, x1, y1, arrow);
    // A zero-length piece adds its point to the ink but no segment.
    if (x0 == x1 && y0 == y1) return;
    ctx.sink->segments.push_back({x0, y0, x1, y1, kind});
    if (arrow) {
      const int index = static_cast<int>(ctx.sink->segments.size()) - 1;
      // Arrows drawn one after another in the same sink extend one run: first stays, last becomes
      // this one.
      arrow_ = {ctx.sink, arrow_.sink == ctx.sink ? arrow_.first : index, index};
      // Counts this arrow for the label written just before it, when that label is in this sink.
      if (before_.sink == ctx.sink && before_.index < ctx.sink->labels.size())
        ++ctx.sink->labels[before_.index].arrows_after;
    }
  }

  // One character or symbol of a label at the cursor.
  void Glyph(Ctx& ctx, double& cursor, const std::string& shown, double width_em, bool descends) {
    // Boxes reach 0.22 em below the baseline for descenders and 0.68 em above; e.g. "g" at 12 pt
    // is 6 wide with y from -2.64 to 8.16.
    const double size = ctx.size * ctx.script;
    const double w = width_em * size;
    if (ctx.sink != nullptr) {
      const double x = ctx.ox + cursor;
      const double y = ctx.oy + ctx.shift;
      PictureBox box;
      box.Add(x, y - (descends ? 0.22 * size : 0));
      box.Add(x + w, y + (ctx.accent ? 0.95 : 0.68) * size);
      // Joins the open label only in the same sink, within 0.01 pt of where the last glyph ended
      // and on the same list origin.
      const bool continues = open_.sink == ctx.sink && std::abs(open_.x - x) < 0.01 &&
                             std::abs(open_.y - (ctx.oy)) < 0.01;
      if (continues) {
        PictureLabel& l = ctx.sink->labels[open_.index];
        l.text += shown;
        l.box.Add(box);
      } else {
        // A new label right after an arrow run records that run's segment indices and uses the run
        // up.
        const bool after_arrow = arrow_.sink == ctx.sink;
        ctx.sink->labels.push_back(
            {shown, box, after_arrow ? arrow_.first : -1, after_arrow ? arrow_.last : -1});
        arrow_ = {};
        // This label becomes both the one later arrows count for and the open label.
        before_ = {ctx.sink, ctx.sink->labels.size() - 1};
        open_ = {ctx.sink, ctx.sink->labels.size() - 1, 0, ctx.oy};
      }
      open_.x = x + w;
    }
    cursor += w;
  }

  // A space: moves the cursor and keeps the label open.
  void Space(Ctx& ctx, double& cursor, double em) {
    // Moves the label's end along only while the cursor sits at it, so the next word joins the
    // same label; a negative em (\!) moves it back.
    const double w = em * ctx.size * ctx.script;
    if (ctx.sink != nullptr && open_.sink == ctx.sink &&
        std::abs(open_.x - (ctx.ox + cursor)) < 0.01) {
      open_.x += w;
    }
    cursor += w;
  }

  void Unknown(Ctx& ctx, const std::string& name) {
    if (ctx.sink != nullptr) ctx.sink->unknown.insert(name);
  }

  // Runs a list in a scratch drawing with its origin at (0, 0); returns what it drew and
  // its width.
  Drawing Scratch(const std::string& t, std::size_t b, std::size_t e, const Ctx& ctx,
                  double* width) {
    // Keeps the caller's size and unit but starts at (0, 0), so the result can be merged at any
    // offset.
    Drawing d;
    Ctx inner = ctx;
    inner.sink = &d;
    inner.ox = 0;
    inner.oy = 0;
    double cursor = 0;
    // Closing the label on both sides keeps glyphs inside from joining text outside.
    CloseLabel();
    const LabelBefore outer = before_;
    List(t, b, e, inner, cursor);
    CloseLabel();
    // before_ is restored so arrows after the box count for the outer label; an arrow run from
    // inside is not carried out.
    before_ = outer;
    arrow_ = {};
    *width = cursor;
    return d;
  }

  // Places the list x, y units from the current point; its own cursor starts at 0 and the outer
  // one does not move, so \put takes no width.
  void Put(const std::string& t, std::size_t b, std::size_t e, Ctx& ctx, double cursor, double x,
           double y) {
    Ctx inner = ctx;
    inner.ox = ctx.ox + cursor + x * ctx.unit;
    inner.oy = ctx.oy + y * ctx.unit;
    inner.shift = 0;
    inner.picture_mode = false;
    double local = 0;
    CloseLabel();
    List(t, b, e, inner, local);
    CloseLabel();
  }

  void Curve(Ctx& ctx, double cursor, const std::vector<std::pair<double, double>>& p) {
    // Bezier curve of degree p.size() - 1, sampled.
    double px = 0, py = 0;
    // 33 samples give 32 segments; each sample interpolates neighbouring control points at s,
    // level by level, until one point on the curve remains.
    for (int k = 0; k <= 32; ++k) {
      const double s = k / 32.0;
      std::vector<std::pair<double, double>> q = p;
      for (std::size_t n = q.size(); n > 1; --n) {
        for (std::size_t j = 0; j + 1 < n; ++j) {
          q[j] = {q[j].first * (1 - s) + q[j + 1].first * s,
                  q[j].second * (1 - s) + q[j + 1].second * s};
        }
      }
      const double x = ctx.ox + cursor + q[0].first * ctx.unit;
      const double y = ctx.oy + q[0].second * ctx.unit;
      // The first sample only marks ink.
      if (k == 0) {
        Ink(ctx, x, y);
      } else {
        Segment(ctx, px, py, x, y);
      }
      px = x;
      py = y;
    }
  }

  // The points of \Line, \polyline, \polygon (closed) and \Vector (an arrow).
  void Points(const std::string& t, std::size_t& i, std::size_t e, Ctx& ctx, double cursor,
              bool closed, bool arrow) {
    std::vector<double> v;
    std::vector<std::pair<double, double>> p;
    while (Tuple(t, i, e, &v)) {
      if (v.size() >= 2)
        p.emplace_back(ctx.ox + cursor + v[0] * ctx.unit, ctx.oy + v[1] * ctx.unit);
    }
    // A single point draws no segment but still counts as ink.
    if (p.size() == 1) Ink(ctx, p[0].first, p[0].second);
    for (std::size_t k = 1; k < p.size(); ++k) {
      // Only the last piece of a \Vector is an arrow.
      Segment(ctx, p[k - 1].first, p[k - 1].second, p[k].first, p[k].second,
              arrow && k + 1 == p.size() ? PictureSegment::kArrow : PictureSegment::kLine);
    }
    // \polygon closes back to its first point when it has three or more.
    if (closed && p.size() > 2)
      Segment(ctx, p.back().first, p.back().second, p[0].first, p[0].second);
  }

  // The hatching rows of sav.txt: a base line and n strokes 2 units apart at 45 degrees.
  void Hatching(Ctx& ctx, double cursor, char side, int n) {
    const double u = ctx.unit;
    const double x = ctx.ox + cursor, y = ctx.oy;
    const double len = 2.0 * n * u, step = 2.0 * u;
    if (n <= 0) return;
    const bool upright = side == 'l' || side == 'r';
    // Upright base line for sides l and r, level for u and d.
    Segment(ctx, x, y, upright ? x : x + len, upright ? y + len : y);
    // The first stroke's lower left corner, and the step to the next stroke.
    const double sx = side == 'l' ? x - step : x, sy = side == 'd' ? y - step : y;
    for (int k = 0; k < n; ++k) {
      // E.g. side l, n = 2 at the origin: base (0, 0)-(0, 4), strokes (-2, 0)-(0, 2) and (-2,
      // 2)-(0, 4).
      const double ax = sx + (upright ? 0 : k * step), ay = sy + (upright ? k * step : 0);
      Segment(ctx, ax, ay, ax + step, ay + step, PictureSegment::kHatching);
    }
  }

  // Reads (w,h) and an optional (x,y) offset, finds the matching \end{picture} and draws the body:
  // with no sink as a new ReadPicture, inside a drawing in place like a box.
  void Picture(const std::string& t, std::size_t& i, std::size_t e, Ctx& ctx, double& cursor,
               std::size_t at) {
    std::vector<double> size{0, 0}, offset{0, 0};
    Tuple(t, i, e, &size);
    // Without an offset the lower-left corner is (0, 0); missing numbers become 0.
    if (!Tuple(t, i, e, &offset)) offset = {0, 0};
    size.resize(2, 0);
    offset.resize(2, 0);
    // The matching \end{picture}.
    std::size_t body_end = e, after = e;
    int nest = 1;
    // Counts nested begins: with one picture inside, the first \end closes it (nest 2 to 1) and
    // the second ends this one; with no match the body runs to e.
    for (std::size_t j = i; j < e;) {
      const std::size_t b = t.find("\\begin{picture}", j);
      const std::size_t f = t.find("\\end{picture}", j);
      if (f == std::string::npos || f >= e) break;
      if (b != std::string::npos && b < f) {
        ++nest;
        // 15 and 13 are the lengths of "\begin{picture}" and "\end{picture}".
        j = b + 15;
      } else {
        if (--nest == 0) {
          body_end = f;
          after = f + 13;
          break;
        }
        j = f + 13;
      }
    }
    const double u = ctx.unit;
    CloseLabel();
    if (ctx.sink == nullptr) {
      Drawing d;
      Ctx inner = ctx;
      inner.sink = &d;
      inner.ox = 0;
      inner.oy = 0;
      inner.shift = 0;
      inner.picture_mode = true;
      double local = 0;
      // Pen, arrow run and label links are cleared before and after, so nothing joins across
      // separate pictures.
      pen_ = {};
      arrow_ = {};
      before_ = {};
      List(t, i, body_end, inner, local);
      pen_ = {};
      arrow_ = {};
      before_ = {};
      ReadPicture rec;
      // Points into the document at the \begin, or at ctx.anchor for a picture read from another
      // string.
      rec.offset = &t == &doc_ ? at : ctx.anchor;
      // The declared box in points, from the offset corner to offset plus size.
      rec.declared.Add(offset[0] * u, offset[1] * u);
      rec.declared.Add((offset[0] + size[0]) * u, (offset[1] + size[1]) * u);
      rec.drawn = d.Everything();
      rec.labels = std::move(d.labels);
      rec.segments = std::move(d.segments);
      rec.circles = std::move(d.circles);
      rec.unknown = std::move(d.unknown);
      if (out_ != nullptr) out_->push_back(std::move(rec));
    } else {
      Ctx inner = ctx;
      // Shifted by the offset so the declared lower-left corner lands at the cursor.
      inner.ox = ctx.ox + cursor - offset[0] * u;
      inner.oy = ctx.oy - offset[1] * u;
      inner.shift = 0;
      inner.picture_mode = true;
      double local = 0;
      List(t, i, body_end, inner, local);
      PictureBox room;
      // The declared box at the cursor joins the sink's room.
      room.Add(ctx.ox + cursor, ctx.oy);
      room.Add(ctx.ox + cursor + size[0] * u, ctx.oy + size[1] * u);
      ctx.sink->room.Add(room);
      // Advances by the declared width, not by what was drawn.
      cursor += size[0] * u;
    }
    CloseLabel();
    // Continues after \end{picture}, or at e when there was none.
    i = after;
  }

  // Stores a definition under its name without the backslash; names in NativeNames are read but
  // not stored, and \providecommand keeps an existing one.
  void Define(const std::string& t, std::size_t& i, std::size_t e, const std::string& how) {
    std::string name;
    if (how == "def") {
      i = SkipSpaces(t, i, e);
      std::size_t b = i;
      if (i < e && t[i] == '\\') {
        ++i;
        while (i < e && IsLetter(t[i])) ++i;
      }
      // E.g. "\def\foo#1{...}" gives "foo", and i then stops at the body's '{'.
      name = t.substr(b + 1, i - b - 1);
      while (i < e && t[i] != '{') ++i;  // parameters of \def are not used by the documents
    } else {
      name = ArgumentText(t, i, e);
      if (!name.empty() && name[0] == '\\') name.erase(0, 1);
    }
    Macro m;
    std::string n;
    // [n] gives the parameter count and a following [default] makes the first one optional; \def
    // gets neither, so its body runs with no arguments.
    if (how != "def" && Optional(t, i, e, &n)) m.args = static_cast<int>(Number(n));
    std::string d;
    if (how != "def" && Optional(t, i, e, &d)) {
      m.optional = true;
      m.default_value = d;
    }
    m.body = ArgumentText(t, i, e);
    // Everything was read before this return, so i is past the definition either way.
    if (NativeNames().contains(name)) return;
    if (how == "providecommand" && defs_.macros.contains(name)) return;
    defs_.macros[name] = m;
  }

  void Expand(const std::string& t, std::size_t& i, std::size_t e, Ctx& ctx, double& cursor,
              const Macro& m, std::size_t at) {
    std::vector<std::string> args;
    if (m.optional) {
      std::string o;
      args.push_back(Optional(t, i, e, &o) ? o : m.default_value);
    }
    while (static_cast<int>(args.size()) < m.args) args.push_back(ArgumentText(t, i, e));
    std::string body;
    for (std::size_t k = 0; k < m.body.size(); ++k) {
      if (m.body[k] == '#' && k + 1 < m.body.size() && m.body[k + 1] >= '1' &&
          m.body[k + 1] <= '9') {
        // #1 is args[0]; a number past the collected arguments adds nothing.
        const std::size_t a = static_cast<std::size_t>(m.body[k + 1] - '1');
        if (a < args.size()) body += args[a];
        ++k;
      } else {
        body += m.body[k];
      }
    }
    // Arguments are consumed even when too deep, so the text after the call still parses; past
    // depth 40 the body is dropped, which stops self-calling macros.
    if (ctx.depth > 40) return;
    Ctx inner = ctx;
    ++inner.depth;
    // The anchor stays the outermost call in the document through nested expansions.
    inner.anchor = &t == &doc_ ? at : ctx.anchor;
    // The macro's group-less settings (a size, a unit) last beyond it: run it in this list.
    List(body, 0, body.size(), inner, cursor);
    // Only size, unit and accent come back; origin, sink and script stay the caller's.
    ctx.size = inner.size;
    ctx.unit = inner.unit;
    ctx.accent = inner.accent;
  }

  // Draws the content once into a scratch drawing; a [width] option replaces the measured width,
  // and the position option after it is skipped.
  void SaveBox(const std::string& t, std::size_t& i, std::size_t e, const Ctx& ctx) {
    std::string name = ArgumentText(t, i, e);
    if (!name.empty() && name[0] == '\\') name.erase(0, 1);
    std::string width_text;
    const bool has_width = Optional(t, i, e, &width_text);
    Optional(t, i, e, nullptr);
    const auto [b, end] = Argument(t, i, e);
    Ctx inner = ctx;
    inner.picture_mode = false;
    inner.shift = 0;
    double width = 0;
    SavedBox box;
    box.drawing = Scratch(t, b, end, inner, &width);
    box.width = width;
    if (has_width) {
      std::size_t k = 0;
      box.width = Dimension(width_text, k, width_text.size(), ctx.size);
    }
    // Saving a name again replaces the earlier box.
    defs_.boxes[name] = std::move(box);
  }

  void UseBox(const std::string& t, std::size_t& i, std::size_t e, Ctx& ctx, double& cursor,
              std::size_t at) {
    std::string name = ArgumentText(t, i, e);
    if (!name.empty() && name[0] == '\\') name.erase(0, 1);
    const auto it = defs_.boxes.find(name);
    // An unknown box is noted and takes no width.
    if (it == defs_.boxes.end()) {
      Unknown(ctx, "usebox " + name);
      return;
    }
    const SavedBox& box = it->second;
    CloseLabel();
    // With a sink the saved drawing is merged at the cursor.
    if (ctx.sink != nullptr) {
      ctx.sink->Merge(box.drawing, ctx.ox + cursor, ctx.oy);
    } else if (!box.drawing.room.Empty() && out_ != nullptr) {
      // Outside any picture, a saved box holding pictures becomes a record of its own, with their
      // joined declared boxes as its declared box.
      ReadPicture rec;
      rec.offset = &t == &doc_ ? at : ctx.anchor;
      rec.declared = box.drawing.room;
      rec.drawn = box.drawing.Everything();
      rec.labels = box.drawing.labels;
      rec.segments = box.drawing.segments;
      rec.circles = box.drawing.circles;
      rec.unknown = box.drawing.unknown;
      out_->push_back(std::move(rec));
    }
    // The cursor advances by the saved width whether or not anything was drawn.
    cursor += box.width;
  }

  // \makebox(w,h)[pos]{...} and \framebox: the content placed in a w x h box at the cursor.
  void PictureBoxCommand(const std::string& t, std::size_t& i, std::size_t e, Ctx& ctx,
                         double& cursor, bool framed) {
    // w and h are in picture units.
    const auto [w, h] = Pair(t, i, e);
    std::string pos;
    Optional(t, i, e, &pos);
    const auto [b, end] = Argument(t, i, e);
    double width = 0;
    Drawing d = Scratch(t, b, end, ctx, &width);
    const PictureBox all = d.Everything();
    const double bw = w * ctx.unit, bh = h * ctx.unit;
    // Centred by default: e.g. w = 10 at unit 1 with content 4 wide gives dx = 3, and dy puts the
    // middle of the content's height at bh / 2.
    double dx = (bw - width) / 2, dy = 0;
    if (!all.Empty()) dy = (bh - (all.y1 + all.y0)) / 2;
    // l, r, b and t override the centring; with both l and r, r wins, being tested last.
    if (pos.find('l') != std::string::npos) dx = 0;
    if (pos.find('r') != std::string::npos) dx = bw - width;
    if (pos.find('b') != std::string::npos) dy = all.Empty() ? 0 : -all.y0;
    if (pos.find('t') != std::string::npos) dy = all.Empty() ? bh : bh - all.y1;
    if (ctx.sink != nullptr) {
      CloseLabel();
      ctx.sink->Merge(d, ctx.ox + cursor + dx, ctx.oy + dy);
      // A frame adds its outline to the ink, not as segments.
      if (framed) {
        ctx.sink->ink.Add(ctx.ox + cursor, ctx.oy);
        ctx.sink->ink.Add(ctx.ox + cursor + bw, ctx.oy + bh);
      }
    }
    cursor += bw;
  }

  // \fbox, \colorbox and \fcolorbox: the content with a frame \fboxsep away.
  void FramedBox(const std::string& t, std::size_t& i, std::size_t e, Ctx& ctx, double& cursor,
                 int colours, bool frame) {
    // Colour arguments are read and dropped.
    for (int k = 0; k < colours; ++k) ArgumentText(t, i, e);
    const auto [b, end] = Argument(t, i, e);
    if (ctx.sink == nullptr) {
      // The box's contents are a group: a \unitlength or size set inside ends with it.
      Ctx inner = ctx;
      double local = cursor;
      List(t, b, end, inner, local);
      return;
    }
    // A frame rule adds 0.4 pt to the gap; e.g. \fbox with fboxsep 3 and content 20 wide advances
    // the cursor 26.8.
    const double sep = ctx.fboxsep + (frame ? 0.4 : 0);
    double width = 0;
    Drawing d = Scratch(t, b, end, ctx, &width);
    PictureBox body = d.Everything();
    // Baseline and width are joined in so an empty box still gets a frame 2 × sep high.
    body.Add(0, 0);
    body.Add(width, 0);
    CloseLabel();
    ctx.sink->Merge(d, ctx.ox + cursor + sep, ctx.oy);
    ctx.sink->ink.Add(ctx.ox + cursor, ctx.oy + body.y0 - sep);
    ctx.sink->ink.Add(ctx.ox + cursor + width + 2 * sep, ctx.oy + body.y1 + sep);
    cursor += width + 2 * sep;
  }

  // Reads the name after the backslash and dispatches on it; each branch reads its own arguments
  // and leaves i after them.
  void Command(const std::string& t, std::size_t& i, std::size_t e, Ctx& ctx, double& cursor) {
    const std::size_t at = i;
    ++i;  // the backslash
    if (i >= e) return;
    std::string name;
    if (IsLetter(t[i])) {
      while (i < e && IsLetter(t[i])) name += t[i++];
    } else {
      name = t[i++];
    }
    // A control word starts with a letter; a control symbol is one other character, such as "\\"
    // or "\,".
    const bool word = IsLetter(name[0]);
    std::size_t after_name = i;
    // Blanks after a control word belong to it.
    if (word) i = SkipSpaces(t, i, e);
    const double u = ctx.unit;

    if (name == "begin") {
      const std::string env = ArgumentText(t, i, e);
      if (env == "picture") Picture(t, i, e, ctx, cursor, at);
      return;
    }
    if (name == "end") {
      ArgumentText(t, i, e);
      return;
    }
    // \put and \multiput (and \mt, \pp, which are \put) end with \ignorespaces: the spaces
    // after them take no room, also in a box outside picture mode.
    if (name == "put") {
      // Coordinates are in units; the braced content is placed relative to the current point.
      const auto [x, y] = Pair(t, i, e);
      const auto [b, end] = Argument(t, i, e);
      Put(t, b, end, ctx, cursor, x, y);
      i = SkipSpaces(t, i, e);
      return;
    }
    if (name == "multiput") {
      const auto [x, y] = Pair(t, i, e);
      const auto [dx, dy] = Pair(t, i, e);
      const int n = static_cast<int>(Number(ArgumentText(t, i, e)));
      const auto [b, end] = Argument(t, i, e);
      // Copy k goes at (x + k·dx, y + k·dy); e.g. n = 3 with step (2, 0) puts at x, x + 2 and x +
      // 4.
      for (int k = 0; k < n && k < 10000; ++k) Put(t, b, end, ctx, cursor, x + k * dx, y + k * dy);
      i = SkipSpaces(t, i, e);
      return;
    }
    if (name == "mt" || name == "pp") {
      // \mt and \pp take the point as two brace arguments in units, not as a tuple.
      const double x = ctx.ox + cursor + Number(ArgumentText(t, i, e)) * u;
      const double y = ctx.oy + Number(ArgumentText(t, i, e)) * u;
      // The em-line pen draws from where it stands, in the same drawing.
      if (name == "pp" && pen_.sink == ctx.sink) {
        Segment(ctx, pen_.x, pen_.y, x, y);
      } else {
        Ink(ctx, x, y);
      }
      // The pen moves on every \mt and \pp, in whichever sink is current.
      pen_ = {ctx.sink, x, y};
      i = SkipSpaces(t, i, e);
      return;
    }
    if (name == "line" || name == "vector") {
      // (a, b) is the slope and len the horizontal extent, or the vertical one for a vertical
      // line; e.g. \line(2,1){4} goes 4 across and 2 up.
      const auto [a, b] = Pair(t, i, e);
      const double len = Number(ArgumentText(t, i, e));
      double dx = 0, dy = 0;
      if (a == 0) {
        dy = b < 0 ? -len : len;
      } else {
        dx = a < 0 ? -len : len;
        dy = dx * b / a;
      }
      // Drawn from the current point, which \put made the origin.
      Segment(ctx, ctx.ox + cursor, ctx.oy, ctx.ox + cursor + dx * u, ctx.oy + dy * u,
              name == "vector" ? PictureSegment::kArrow : PictureSegment::kLine);
      return;
    }
    if (name == "circle" || name == "arc" || name == "oval") {
      // A '*' for a filled shape changes nothing here.
      if (i < e && t[i] == '*') ++i;
      const double cx = ctx.ox + cursor, cy = ctx.oy;
      if (name == "circle") {
        // Diameter in units, halved to a radius in points.
        const double r = Number(ArgumentText(t, i, e)) * u / 2;
        Ink(ctx, cx - r, cy - r);
        Ink(ctx, cx + r, cy + r);
        if (ctx.sink != nullptr) ctx.sink->circles.push_back({cx, cy, 2 * r});
      } else if (name == "arc") {
        std::string range;
        // Without [a0,a1] the arc is a full circle; angles are in degrees.
        double a0 = 0, a1 = 360;
        if (Optional(t, i, e, &range)) {
          const std::size_t comma = range.find(',');
          a0 = Number(range.substr(0, comma));
          // A single angle gives a0 = a1, which draws just one point.
          a1 = comma == std::string::npos ? a0 : Number(range.substr(comma + 1));
        }
        const double r = Number(ArgumentText(t, i, e)) * u;
        if (a1 < a0) std::swap(a0, a1);
        double px = 0, py = 0;
        // Steps of 2 degrees, the last clamped to a1; e.g. [0,5] samples 0, 2, 4 and 5.
        for (double a = a0;; a += 2) {
          const double rad = std::min(a, a1) * std::numbers::pi / 180;
          const double x = cx + r * std::cos(rad), y = cy + r * std::sin(rad);
          if (a == a0) {
            Ink(ctx, x, y);
          } else {
            Segment(ctx, px, py, x, y);
          }
          px = x;
          py = y;
          if (a >= a1) break;
        }
      } else {
        Optional(t, i, e, nullptr);
        const auto [w, h] = Pair(t, i, e);
        std::string part;
        Optional(t, i, e, &part);
        // Only the bounding box of the oval, or of the part kept, goes into ink; no segments.
        double x0 = -w / 2, x1 = w / 2, y0 = -h / 2, y1 = h / 2;
        if (part.find('t') != std::string::npos) y0 = 0;
        if (part.find('b') != std::string::npos) y1 = 0;
        if (part.find('l') != std::string::npos) x1 = 0;
        if (part.find('r') != std::string::npos) x0 = 0;
        Ink(ctx, cx + x0 * u, cy + y0 * u);
        Ink(ctx, cx + x1 * u, cy + y1 * u);
      }
      return;
    }
    if (name == "Line" || name == "polyline" || name == "polygon" || name == "Vector") {
      if (i < e && t[i] == '*') ++i;
      Points(t, i, e, ctx, cursor, name == "polygon", name == "Vector");
      return;
    }
    if (name == "qbezier" || name == "cbezier" || name == "bezier") {
      Optional(t, i, e, nullptr);
      // A braced point count before the points of \bezier is read and dropped.
      if (name == "bezier" && SkipSpaces(t, i, e) < e && t[SkipSpaces(t, i, e)] == '{')
        ArgumentText(t, i, e);
      std::vector<std::pair<double, double>> p;
      std::vector<double> v;
      // Points are in units; a one-number point gets y = 0.
      while (Tuple(t, i, e, &v)) {
        v.resize(2, 0);
        p.emplace_back(v[0], v[1]);
      }
      if (!p.empty()) Curve(ctx, cursor, p);
      return;
    }
    if (name.size() == 7 && name.compare(0, 6, "strich") == 0) {
      // \strichl, \strichr, \strichu and \strichd: the last letter gives the side, the argument
      // the stroke count.
      const int n = static_cast<int>(Number(ArgumentText(t, i, e)));
      Hatching(ctx, cursor, name[6], n);
      return;
    }
    if (name == "usebox") {
      UseBox(t, i, e, ctx, cursor, at);
      return;
    }
    if (name == "sbox" || name == "savebox") {
      SaveBox(t, i, e, ctx);
      return;
    }
    if (name == "makebox" || name == "framebox" || name == "dashbox") {
      // \dashbox's dash length is read and dropped.
      if (name == "dashbox") ArgumentText(t, i, e);
      const std::size_t j = SkipSpaces(t, i, e);
      // A '(' means the picture form, a box of given size in units.
      if (j < e && t[j] == '(') {
        PictureBoxCommand(t, i, e, ctx, cursor, name != "makebox");
        return;
      }
      std::string width_text;
      const bool has_width = Optional(t, i, e, &width_text);
      Optional(t, i, e, nullptr);
      const auto [b, end] = Argument(t, i, e);
      // Text form: the content is drawn in place, and a [width] sets the advance regardless of the
      // content.
      double start = cursor;
      List(t, b, end, ctx, cursor);
      if (has_width) {
        std::size_t k = 0;
        cursor = start + Dimension(width_text, k, width_text.size(), ctx.size);
      }
      return;
    }
    if (name == "fbox" || name == "colorbox" || name == "fcolorbox") {
      FramedBox(t, i, e, ctx, cursor, name == "fbox" ? 0 : (name == "colorbox" ? 1 : 2),
                name != "colorbox");
      return;
    }
    if (name == "parbox") {
      // Position options and the width are dropped; the content is drawn from the current origin
      // with a local cursor, and the outer cursor does not move.
      Optional(t, i, e, nullptr);
      Optional(t, i, e, nullptr);
      Optional(t, i, e, nullptr);
      ArgumentText(t, i, e);
      const auto [b, end] = Argument(t, i, e);
      Ctx inner = ctx;
      double local = 0;
      List(t, b, end, inner, local);
      return;
    }
    if (name == "phantom" || name == "hphantom" || name == "vphantom") {
      // Measured in a scratch drawing that is thrown away: a phantom adds width, never ink;
      // \vphantom adds neither.
      const auto [b, end] = Argument(t, i, e);
      double width = 0;
      Scratch(t, b, end, ctx, &width);
      if (name != "vphantom") cursor += width;
      return;
    }
    if (name == "raise" || name == "lower" || name == "raisebox") {
      // \raise and \lower read a bare dimension and may be followed by \hbox or \mbox, whose name
      // is skipped so its braces give the content.
      double by = 0;
      if (name == "raisebox") {
        const std::string d = ArgumentText(t, i, e);
        std::size_t k = 0;
        by = Dimension(d, k, d.size(), ctx.size);
      } else {
        by = Dimension(t, i, e, ctx.size);
        if (name == "lower") by = -by;
        i = SkipSpaces(t, i, e);
        if (t.compare(i, 5, "\\hbox") == 0 || t.compare(i, 5, "\\mbox") == 0) i += 5;
      }
      const auto [b, end] = Argument(t, i, e);
      Ctx inner = ctx;
      // Only the origin moves, so raised content starts its own label.
      inner.oy += by;
      List(t, b, end, inner, cursor);
      return;
    }
    if (name == "rule") {
      std::string raise_text;
      double raise = 0;
      if (Optional(t, i, e, &raise_text)) {
        std::size_t k = 0;
        raise = Dimension(raise_text, k, raise_text.size(), ctx.size);
      }
      const std::string w = ArgumentText(t, i, e), h = ArgumentText(t, i, e);
      std::size_t k = 0, l = 0;
      const double width = Dimension(w, k, w.size(), ctx.size);
      const double height = Dimension(h, l, h.size(), ctx.size);
      // Only a rule with positive width and height adds ink; the cursor moves by its width anyway.
      if (width > 0 && height > 0) {
        Ink(ctx, ctx.ox + cursor, ctx.oy + raise);
        Ink(ctx, ctx.ox + cursor + width, ctx.oy + raise + height);
      }
      cursor += width;
      return;
    }
    if (name == "hskip" || name == "kern" || name == "hspace") {
      if (name == "hspace") {
        if (i < e && t[i] == '*') ++i;
        const std::string d = ArgumentText(t, i, e);
        std::size_t k = 0;
        cursor += Dimension(d, k, d.size(), ctx.size);
      } else {
        cursor += Dimension(t, i, e, ctx.size);
      }
      return;
    }
    if (name == "vskip" || name == "vspace") {
      if (name == "vspace") {
        ArgumentText(t, i, e);
      } else {
        Dimension(t, i, e, ctx.size);
      }
      return;
    }
    if (name == "unitlength") {
      ctx.unit = Dimension(t, i, e, ctx.size);
      return;
    }
    // These lengths are read so their values are not taken as text; only \fboxsep is kept.
    if (name == "fboxsep" || name == "fboxrule" || name == "tabcolsep" || name == "parindent" ||
        name == "textwidth" || name == "textheight" || name == "hoffset" || name == "voffset" ||
        name == "hfuzz" || name == "maxdepth" || name == "arraycolsep" || name == "parskip") {
      const double d = Dimension(t, i, e, ctx.size);
      if (name == "fboxsep") ctx.fboxsep = d;
      return;
    }
    // Counts, read with Dimension only to step past the number.
    if (name == "righthyphenmin" || name == "tolerance" || name == "pretolerance") {
      Dimension(t, i, e, ctx.size);
      return;
    }
    if (name == "setlength") {
      std::string what = ArgumentText(t, i, e);
      const std::string d = ArgumentText(t, i, e);
      std::size_t k = 0;
      const double v = Dimension(d, k, d.size(), ctx.size);
      if (what == "\\unitlength") ctx.unit = v;
      if (what == "\\fboxsep") ctx.fboxsep = v;
      return;
    }
    if (name == "newcommand" || name == "renewcommand" || name == "providecommand" ||
        name == "def") {
      if (i < e && t[i] == '*') ++i;
      Define(t, i, e, name);
      return;
    }
    if (const double size = FontSize(name); size > 0) {
      ctx.size = size;
      return;
    }
    if (const auto skip = SkippedArguments().find(name); skip != SkippedArguments().end()) {
      for (int k = 0; k < skip->second; ++k) ArgumentText(t, i, e);
      return;
    }
    if (name == "textcolor") {
      ArgumentText(t, i, e);
      return;
    }
    // Math and text material.
    // \frc is the documents' own display fraction (\displaystyle{\frac{#1}{#2}}): numerator
    // and denominator at full size, set about two thirds of an em off the baseline.
    if (name == "frac" || name == "dfrac" || name == "tfrac" || name == "frc") {
      const bool display = name == "frc";
      const auto [nb, ne] = Argument(t, i, e);
      const auto [db, de] = Argument(t, i, e);
      // Text fractions shrink both parts to 0.7; e.g. at 12 pt a \frac numerator sits 5.4 pt up
      // and the denominator 4.8 pt down.
      Ctx num = ctx, den = ctx;
      if (!display) {
        num.script *= 0.7;
        den.script *= 0.7;
      }
      num.shift += (display ? 0.68 : 0.45) * ctx.size * ctx.script;
      den.shift -= (display ? 0.69 : 0.4) * ctx.size * ctx.script;
      // Both parts start at the cursor; the wider sets the advance.
      double c1 = cursor, c2 = cursor;
      // The label closes before each part, so numerator and denominator become separate labels.
      CloseLabel();
      List(t, nb, ne, num, c1);
      CloseLabel();
      List(t, db, de, den, c2);
      cursor = std::max(c1, c2);
      return;
    }
    if (name == "sqrt") {
      Optional(t, i, e, nullptr);
      // The root sign is one descending glyph 0.8 em wide; the radicand then continues the same
      // label.
      Glyph(ctx, cursor, "\\sqrt", 0.8, true);
      const auto [b, end] = Argument(t, i, e);
      List(t, b, end, ctx, cursor);
      return;
    }
    if (name == "vec" || name == "bar" || name == "hat" || name == "tilde" || name == "dot" ||
        name == "overline" || name == "widehat" || name == "widetilde" || name == "ddot") {
      const auto [b, end] = Argument(t, i, e);
      Ctx inner = ctx;
      // Accents draw nothing themselves; they only raise the tops of the boxes under them.
      inner.accent = true;
      List(t, b, end, inner, cursor);
      return;
    }
    if (name == "!") {
      Space(ctx, cursor, -0.17);
      return;
    }
    if (name == "," || name == ":" || name == ";" || name == " " || name == "quad" ||
        name == "qquad" || name == "enspace" || name == "thinspace") {
      // Widths in ems; "\," and "\:" both take 0.17.
      const double em = name == "quad"      ? 1
                        : name == "qquad"   ? 2
                        : name == "enspace" ? 0.5
                        : name == ";"       ? 0.28
                        : name == " "       ? 0.33
                                            : 0.17;
      Space(ctx, cursor, em);
      return;
    }
    if (name == "\\") {
      Optional(t, i, e, nullptr);
      CloseLabel();
      return;
    }
    if (name == "arabic" || name == "roman" || name == "Roman" || name == "alph") {
      ArgumentText(t, i, e);
      // A counter prints as one digit-wide glyph "0", whatever its value.
      Glyph(ctx, cursor, "0", 0.5, false);
      return;
    }
    if (const SymbolShape s = SymbolCommand(name); s.width > 0) {
      // A control word gets a space after it, so "\alpha" followed by "b" reads "\alpha b" in the
      // label.
      Glyph(ctx, cursor, "\\" + name + (word ? " " : ""), s.width, s.descends);
      return;
    }
    if (NoOpNames().contains(name)) return;
    if (const auto it = defs_.macros.find(name); it != defs_.macros.end()) {
      // Outside pictures a macro runs only within another macro's body; at the top level its
      // arguments are left for List to read as ordinary text.
      if (ctx.sink != nullptr || ctx.depth > 0) {
        const Macro m = it->second;
        Expand(t, i, e, ctx, cursor, m, at);
      }
      return;
    }
    // Unknown names are noted only inside pictures.
    if (ctx.sink != nullptr) Unknown(ctx, "\\" + name);
    if (!word) i = after_name;
  }

  void Math(const std::string& t, std::size_t& i, std::size_t e, Ctx& ctx, double& cursor) {
    // t[i] is the opening '$'.
    std::size_t j = i + 1;
    const bool display = j < e && t[j] == '$';
    if (display) ++j;
    std::size_t close = j;
    int depth = 0;
    // The closing '$' is the first at brace depth 0, escaped characters skipped; with none, the
    // math runs to e.
    for (; close < e; ++close) {
      if (t[close] == '\\') {
        ++close;
      } else if (t[close] == '{') {
        ++depth;
      } else if (t[close] == '}') {
        --depth;
      } else if (t[close] == '$' && depth == 0) {
        break;
      }
    }
    Ctx inner = ctx;
    inner.math = true;
    // Math shares the cursor with the text around it.
    List(t, j, std::min(close, e), inner, cursor);
    i = std::min(e, close + (display ? 2 : 1));
  }

  // A sub- or superscript after '^' or '_' at t[i].
  void Script(const std::string& t, std::size_t& i, std::size_t e, Ctx& ctx, double& cursor) {
    const bool up = t[i] == '^';
    ++i;
    const auto [b, end] = Argument(t, i, e);
    Ctx inner = ctx;
    const double em = ctx.size * ctx.script;
    // Second-level scripts shrink by 0.72 instead of 0.7: script 1 becomes 0.7, then 0.504.
    inner.script *= ctx.script > 0.8 ? 0.7 : 0.72;
    // Raised 0.38 em or lowered 0.2 em of the outer size, added to any shift already there.
    inner.shift += up ? 0.38 * em : -0.2 * em;
    List(t, b, end, inner, cursor);
  }

  // Each pass consumes one command, comment, group, math run, script, blank or character and moves
  // i past it.
  void List(const std::string& t, std::size_t b, std::size_t e, Ctx& ctx, double& cursor) {
    bool space_before = false;
    for (std::size_t i = b; i < e;) {
      const char c = t[i];
      if (c == '\\') {
        // TeX skips the blanks after a control word ("\\scriptsize $x$"), not after a control
        // symbol ("\\ ").
        const bool word = i + 1 < e && std::isalpha(static_cast<unsigned char>(t[i + 1]));
        // space_before lets blanks right after a control word take no room.
        Command(t, i, e, ctx, cursor);
        space_before = word;
        continue;
      }
      // A comment takes its line's end with it, and TeX skips the next line's leading spaces.
      if (c == '%') {
        while (i < e && t[i] != '\n') ++i;
        if (i < e) ++i;
        while (i < e && (t[i] == ' ' || t[i] == '\t')) ++i;
        continue;
      }
      // A group runs on a copy of the context, so sizes and units set inside end with it, while
      // the cursor carries on.
      if (c == '{') {
        const std::size_t end = GroupEnd(t, i, e);
        Ctx inner = ctx;
        List(t, i + 1, end > i + 1 ? end - 1 : end, inner, cursor);
        i = end;
        continue;
      }
      if (c == '}') {
        ++i;
        continue;
      }
      // Outside any picture only commands are acted on; every other byte is stepped over.
      if (ctx.sink == nullptr) {
        if (c == '$' || c == '^' || c == '_') {
          // Outside any picture only the pictures and definitions matter; skip math quickly.
        }
        ++i;
        continue;
      }
      if (c == '$') {
        Math(t, i, e, ctx, cursor);
        continue;
      }
      if ((c == '^' || c == '_') && ctx.math) {
        Script(t, i, e, ctx, cursor);
        continue;
      }
      if (IsSpace(c) || c == '~') {
        // In text a run of blanks takes one space, none right after a control word; math and
        // picture mode give blanks none, while '~' always takes one and lets a following blank
        // count too.
        if (c == '~' || (!ctx.math && !ctx.picture_mode && !space_before)) {
          Space(ctx, cursor, 0.33);
        }
        space_before = c != '~';
        ++i;
        continue;
      }
      space_before = false;
      // Alignment and parameter characters take no room.
      if (c == '&' || c == '#') {
        ++i;
        continue;
      }
      const unsigned char uc = static_cast<unsigned char>(c);
      std::size_t len = 1;
      // The lead byte gives the UTF-8 sequence length, so a multi-byte character is one glyph; a
      // length past e is cut at e.
      if (uc >= 0xF0) {
        len = 4;
      } else if (uc >= 0xE0) {
        len = 3;
      } else if (uc >= 0xC0) {
        len = 2;
      }
      len = std::min(len, e - i);
      // Lets CharShape tell Cyrillic capitals from small letters.
      const unsigned char next = i + 1 < e ? static_cast<unsigned char>(t[i + 1]) : 0;
      const SymbolShape s = CharShape(uc, next, ctx.math);
      Glyph(ctx, cursor, t.substr(i, len), s.width, s.descends);
      i += len;
    }
  }

  // Definitions made while running are written here and so outlive the Executor.
  Definitions& defs_;
  // Compared by address with the text being read, to tell the document from macro bodies and other
  // strings.
  const std::string& doc_;
  // Null when only definitions are wanted; pictures are then read but not kept.
  std::vector<ReadPicture>* out_;
  OpenLabel open_;
  // The arrows drawn last, one after another, while nothing else has been drawn or written
  // after them.
  struct OpenArrow {
    Drawing* sink = nullptr;
    // Indices into sink->segments, -1 when there is no run.
    int first = -1, last = -1;
  } arrow_;
  // The label written last in the picture (the arrows drawn after it are counted).
  struct LabelBefore {
    Drawing* sink = nullptr;
    std::size_t index = 0;
  } before_;
  // Where the em-line pen stands.
  struct Pen {
    // \pp draws from here only within the same sink.
    Drawing* sink = nullptr;
    double x = 0, y = 0;
  } pen_;
};

}  // namespace

// Starts with no definitions.
PictureReader::PictureReader() : support_(std::make_unique<Definitions>()) {}

// Reads the three support files in turn, each as a document with no output, so later ones can use
// and redefine earlier ones' macros; a file that cannot be opened throws.
PictureReader::PictureReader(const std::filesystem::path& tex_dir) : PictureReader() {
  for (const char* name : {"sav.txt", "kolco.txt", "ris1.txt"}) {
    std::ifstream file(tex_dir / name, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + (tex_dir / name).string());
    std::ostringstream text;
    text << file.rdbuf();
    const std::string content = text.str();
    // The temporary Executor refers to content and support_, both alive through Run.
    Executor(*support_, content, nullptr).Run();
  }
}

PictureReader::~PictureReader() = default;
PictureReader::PictureReader(PictureReader&&) noexcept = default;

// Works on a copy of the support definitions, so the reader never changes and Read can be const;
// defined_before runs first with no output so its definitions apply to text.
std::vector<ReadPicture> PictureReader::Read(const std::string& text,
                                             const std::string& defined_before) const {
  Definitions defs = *support_;
  if (!defined_before.empty()) Executor(defs, defined_before, nullptr).Run();
  std::vector<ReadPicture> pictures;
  Executor(defs, text, &pictures).Run();
  // Hatching is judged picture by picture, once all its segments are known.
  for (ReadPicture& picture : pictures) MarkHatching(picture.segments);
  return pictures;
}

const PictureReader& RepositoryPictureReader() {
  // Built once on first use from the tex directory under TARBEL_SOURCE_DIR; a support file that
  // cannot be read throws on that first use.
  static const PictureReader reader(std::filesystem::path(TARBEL_SOURCE_DIR) / "tex");
  return reader;
}

// Offset of the first "\begin{picture}(" at or after from whose width, read by strtod right after
// the parenthesis, is at least min_width; npos when none.
std::size_t FindPictureAtLeast(const std::string& text, double min_width, std::size_t from) {
  static constexpr std::string_view kHead = "\\begin{picture}(";
  for (std::size_t at = text.find(kHead, from); at != std::string::npos;
       at = text.find(kHead, at + 1)) {
    if (std::strtod(text.c_str() + at + kHead.size(), nullptr) >= min_width) return at;
  }
  return std::string::npos;
}

}  // namespace testing_support
