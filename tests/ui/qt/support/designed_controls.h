#pragma once

// The window's controls as the design gives them, read from
// data/form1_controls.tsv: a flat copy of the design's table, kept apart from
// the program's own table so that each can catch the other's slips.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace widmark::testing {

struct DesignedControl {
  std::string name;
  std::string kind;                              // "label", "textbox" or "button"
  int left = 0, top = 0, width = 0, height = 0;  // twips
  std::string font;         // "window", or points and "bold" or "italic": "12 bold"
  std::string text_colour;  // "#RRGGBB" or "-"
  std::string back_colour;
  std::string alignment;  // "left", "centre", "right"
  bool sunken = false;
  int paint_order = 0;  // labels, 1 the furthest back
  int tab_order = 0;    // text boxes and buttons, 1 the first
  std::string text;     // UTF-8; "<credit>" for the credit lines, whose texts are ours
};

inline std::string Unescape(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 1 < field.size()) {
      const char next = field[++i];
      out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
    } else {
      out += field[i];
    }
  }
  return out;
}

inline const std::vector<DesignedControl>& DesignedControls() {
  static const std::vector<DesignedControl> controls = [] {
    std::vector<DesignedControl> read;
    std::ifstream file(WIDMARK_TEST_DATA "/form1_controls.tsv");
    EXPECT_TRUE(file) << "cannot read " WIDMARK_TEST_DATA "/form1_controls.tsv";
    std::string line;
    while (std::getline(file, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::vector<std::string> fields;
      std::stringstream row(line);
      for (std::string field; std::getline(row, field, '\t');) fields.push_back(field);
      if (line.back() == '\t') fields.emplace_back();
      EXPECT_EQ(fields.size(), 14u) << line;
      if (fields.size() != 14) continue;
      DesignedControl c;
      c.name = fields[0];
      c.kind = fields[1];
      c.left = std::stoi(fields[2]);
      c.top = std::stoi(fields[3]);
      c.width = std::stoi(fields[4]);
      c.height = std::stoi(fields[5]);
      c.font = fields[6];
      c.text_colour = fields[7];
      c.back_colour = fields[8];
      c.alignment = fields[9];
      c.sunken = fields[10] == "sunken";
      c.paint_order = std::stoi(fields[11]);
      c.tab_order = std::stoi(fields[12]);
      c.text = Unescape(fields[13]);
      read.push_back(c);
    }
    return read;
  }();
  return controls;
}

// The names of the controls that take the focus, in the designed Tab order.
inline std::vector<std::string> DesignedTabOrder() {
  std::vector<const DesignedControl*> focusable;
  for (const auto& c : DesignedControls())
    if (c.tab_order > 0) focusable.push_back(&c);
  std::sort(focusable.begin(), focusable.end(),
            [](auto* a, auto* b) { return a->tab_order < b->tab_order; });
  std::vector<std::string> names;
  for (const auto* c : focusable) names.push_back(c->name);
  return names;
}

}  // namespace widmark::testing
