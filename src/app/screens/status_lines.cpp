// The DATE, UT and STATUS lines, rewritten in every cycle.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/screens/text_screens.h"

namespace {

// A number as printNumber writes it (sign place, digits, one blank), with at
// most `digits` significant digits; 0 gives the shortest form that reads back
// as the same float, which is what printNumber itself prints.
std::string fieldNumber(float value, int digits) {
  std::string text(1, !std::isnan(value) && value < 0 ? '-' : ' ');
  char out[48];
  const double magnitude = std::fabs(double(value));
  if (std::isnan(value)) {
    text += "nan";
  } else if (digits == 0) {
    text.append(out, std::to_chars(out, out + sizeof out, std::fabs(value)).ptr);
  } else {
    std::snprintf(out, sizeof out, "%.*g", digits, magnitude);
    text += out;
  }
  return text + ' ';
}

// "label a sep b sep c" from column `col` to the end of the row, blanks after
// it, so that nothing a previous line left stays behind. A line too long for
// its field (typed fractions, huge values) is shown with fewer digits, and at
// worst cut at column 80: it never wraps onto the rows below.
void printFields(ScreenServices& screen, int row, int col, const char* label, const char* sep,
                 float a, float b, float c) {
  const auto field = static_cast<std::size_t>(textColumns - col + 1);
  std::string line;
  for (int digits : {0, 6, 4, 3, 2, 1}) {
    line = label + fieldNumber(a, digits) + sep + fieldNumber(b, digits) + sep +
           fieldNumber(c, digits);
    if (line.size() <= field) break;
  }
  line.resize(field, ' ');
  screen.locate(row, col);
  screen.printText(line);
  screen.newLine();
}

}  // namespace

void showDateTime(const SessionState& s, ScreenServices& screen) {
  printFields(screen, 2, 56, "DATE :", "-", s.ut.month, s.ut.day, s.ut.year);
  printFields(screen, 3, 58, "UT :", ":", s.ut.hour, s.ut.minute, s.ut.second);
}

void showStatus(const SessionState& s, ScreenServices& screen) {
  screen.locate(21, 53);
  screen.printText("STATUS : ");
  screen.printText(s.statusText);
  screen.newLine();
}
