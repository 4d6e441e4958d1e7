#include "diagram_reading.h"

#include <cstdlib>
#include <regex>
#include <sstream>

namespace structural_check {

namespace {

// Samples 101 evenly spaced points from end to end; strict comparisons mean a point exactly on the
// box edge does not count as touching.
bool LineTouchesBox(const std::array<double, 4>& l, const testing_support::PictureBox& b) {
  for (int i = 0; i <= 100; ++i) {
    const double x = l[0] + (l[2] - l[0]) * i / 100, y = l[1] + (l[3] - l[1]) * i / 100;
    if (x > b.x0 && x < b.x1 && y > b.y0 && y < b.y1) return true;
  }
  return false;
}

// Even-odd ray casting: each edge crossed by a rightward ray from (x, y) flips the result.
// Starting j at the last vertex includes the closing edge.
bool InsideArea(const std::vector<std::pair<double, double>>& a, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = a.size() - 1; i < a.size(); j = i++) {
    const auto [xi, yi] = a[i];
    const auto [xj, yj] = a[j];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

}  // namespace

DrawnLines ReadDrawnLines(const std::string& text, double unit, const std::string& area_colour,
                          bool to_axis) {
  DrawnLines out;
  const std::string num = R"(([-0-9.]+))";
  const std::regex step(R"(\\(mt|pp)\{)" + num + R"(\}\{)" + num + R"(\})");
  bool coloured = false;
  std::vector<std::pair<double, double>> chain;
  // Keeps the chain as an area only if it was coloured and has at least 3 points. With to_axis, a
  // point at the same x on y = 0 is appended.
  auto close = [&] {
    if (coloured && chain.size() >= 3) {
      if (to_axis && chain.back().second != 0) chain.emplace_back(chain.back().first, 0);
      out.areas.push_back(chain);
    }
    chain.clear();
  };
  std::size_t last = 0;
  for (auto m = std::sregex_iterator(text.begin(), text.end(), step); m != std::sregex_iterator();
       ++m) {
    const std::size_t at = static_cast<std::size_t>(m->position());
    const std::string between = text.substr(last, at - last);
    last = at + static_cast<std::size_t>(m->length());
    // A new chain starts at every \mt, or at a \pp with a brace since the last step. The chain is
    // coloured if the last area_colour comes after the last '}', uncoloured if a '}' follows it,
    // and unchanged if no brace appears.
    if ((*m)[1] == "mt" || between.find_first_of("{}") != std::string::npos) {
      close();
      const std::size_t c = between.rfind(area_colour), b = between.rfind('}');
      if (c != std::string::npos && (b == std::string::npos || b < c)) {
        coloured = true;
      } else if (b != std::string::npos) {
        coloured = false;
      }
    }
    const double x = std::stod((*m)[2]) * unit, y = std::stod((*m)[3]) * unit;
    // Only \pp draws a segment from the previous point; \mt just moves.
    if (!chain.empty() && (*m)[1] == "pp") {
      out.lines.push_back({chain.back().first, chain.back().second, x, y});
    }
    chain.emplace_back(x, y);
  }
  close();
  // Each vector with the \put before it.
  const std::regex vector(R"(\\vector\(([-0-9]+),([-0-9]+)\)\{)" + num);
  for (auto m = std::sregex_iterator(text.begin(), text.end(), vector); m != std::sregex_iterator();
       ++m) {
    // The arrow's start is read from the nearest preceding \put(x,y; strtod stops at the comma,
    // which end + 1 skips.
    const std::size_t put = text.rfind("\\put(", static_cast<std::size_t>(m->position()));
    if (put == std::string::npos) continue;
    char* end = nullptr;
    const double x = std::strtod(text.c_str() + put + 5, &end);
    const double y = std::strtod(end + 1, nullptr);
    const double len = std::stod((*m)[3]);
    const int dx = std::stoi((*m)[1]), dy = std::stoi((*m)[2]);
    // len is measured along x unless the arrow is vertical. For example, \vector(2,1){10} at (0,0)
    // ends at (10,5).
    const double ex = dx == 0 ? x : x + (dx > 0 ? len : -len);
    const double ey = dx == 0 ? y + (dy > 0 ? len : -len) : y + len * dy / std::abs(dx);
    out.lines.push_back({x * unit, y * unit, ex * unit, ey * unit});
  }
  return out;
}

std::vector<std::string> LabelFaults(const testing_support::ReadPicture& picture,
                                     const DrawnLines& drawn) {
  std::vector<std::string> faults;
  const auto& labels = picture.labels;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    testing_support::PictureBox b = labels[i].box;
    // Line and area tests use the box shrunk by 0.4 per side, while the overlap test uses the full
    // box. Each pair of labels is compared once, and each label reports at most one line fault and
    // one area fault.
    b.x0 += 0.4, b.y0 += 0.4, b.x1 -= 0.4, b.y1 -= 0.4;
    for (std::size_t j = i + 1; j < labels.size(); ++j) {
      if (labels[i].box.Overlaps(labels[j].box, 0.3))
        faults.push_back(labels[i].text + " on " + labels[j].text);
    }
    for (const auto& l : drawn.lines) {
      if (LineTouchesBox(l, b)) {
        std::ostringstream o;
        o << labels[i].text << " " << b.Describe() << " on a line from " << l[0] << "," << l[1]
          << " to " << l[2] << "," << l[3];
        faults.push_back(o.str());
        break;
      }
    }
    for (const auto& area : drawn.areas) {
      if (InsideArea(area, (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2)) {
        faults.push_back(labels[i].text + " " + b.Describe() + " on hatching");
        break;
      }
    }
  }
  return faults;
}

std::vector<std::string> AnswersLabelFaults(const testing_support::RunTexts& texts,
                                            const std::string& area_colour, bool to_axis,
                                            int* pictures) {
  const std::string& a = texts.answers;
  std::vector<std::string> faults;
  int read = 0;
  for (const auto& picture : testing_support::RepositoryPictureReader().Read(a, texts.main)) {
    const std::size_t unit_at = a.rfind("\\unitlength=", picture.offset);
    const double unit = unit_at == std::string::npos ? 1 : std::stod(a.substr(unit_at + 12));
    const std::size_t end = a.find("\\end{picture}", picture.offset);
    const DrawnLines drawn =
        ReadDrawnLines(a.substr(picture.offset, end - picture.offset), unit, area_colour, to_axis);
    for (const std::string& fault : LabelFaults(picture, drawn)) faults.push_back(fault);
    ++read;
  }
  if (pictures != nullptr) *pictures = read;
  return faults;
}

}  // namespace structural_check
