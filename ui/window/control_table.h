#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/calculation_inputs.h"
#include "ui/window/twips.h"
#include "ui/window/window_services.h"

namespace widmark {

enum class ControlKind { Label, TextBox, Button };
enum class TextAlignment { Left, Centre, Right };

// 0xRRGGBB, or the platform's own colour for the role.
using Rgb = std::int32_t;
inline constexpr Rgb kSystemColour = -1;

// A control's own font: the window's face at this size. Size 0: the control
// has no font of its own and uses the window's.
struct ControlFont {
  double points = 0;
  bool bold = false;
  bool italic = false;
};

using Command = void (*)(WindowServices&);

// One control of the window, as designed.
struct ControlDef {
  std::string_view name;  // objectName, and what WindowServices calls it
  ControlKind kind = ControlKind::Label;
  TwipsRect rect;
  ControlFont font;
  Rgb text_colour = kSystemColour;
  Rgb back_colour = kSystemColour;
  TextAlignment alignment = TextAlignment::Left;
  bool sunken = false;        // the platform's sunken border
  int paint_order = 0;        // labels: 1 is painted first, furthest back; 0 otherwise
  int tab_order = 0;          // text boxes and buttons: 1 takes the focus first; 0 for labels
  Command command = nullptr;  // buttons: what a press runs
  std::string_view accessible_name;  // text boxes and the result label
  // The label beside that says what the name does not: a box's advice, the
  // result's unit. Its caption, as read aloud, describes this control.
  std::string_view described_by;
  std::string_view text;  // caption or initial text, UTF-8
};

// The window itself.
struct WindowDef {
  std::string_view caption;
  int client_width = 0;   // twips
  int client_height = 0;  // twips
  Rgb back_colour = 0;
  std::string_view font_face;        // every font of the window asks for this face
  std::string_view substitute_face;  // stands in where font_face is missing
  double font_points = 0;            // the window's font
};

const WindowDef& Form1Window();

// Every control of Form1, in reading order: top to bottom, then left to right.
std::span<const ControlDef> Form1Controls();

// Every control of Form1 in the order a toolkit that stacks later children
// above earlier ones creates them: the labels in their paint_order, then the
// text boxes and buttons, which lie above every label, in reading order.
std::vector<const ControlDef*> StackingOrder();

// The texts that a fresh window shows in Text1 to Text13: the texts of their
// rows in the table. "200" for Text1, "2000" for Text13.
const InputTexts& InitialInputTexts();

}  // namespace widmark
