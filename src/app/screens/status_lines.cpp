// The DATE, UT and STATUS lines, rewritten in every cycle.
#include "app/screens/text_screens.h"

namespace {

// "label a sep b sep c" and two blanks. The two closing blanks and the last
// number's own trailing blank wipe what a previous, longer line left behind:
// up to one digit per number.
void printFields(ScreenServices& screen, int row, int col, const char* label, const char* sep,
                 float a, float b, float c) {
  screen.locate(row, col);
  screen.printText(label);
  screen.printNumber(a);
  screen.printText(sep);
  screen.printNumber(b);
  screen.printText(sep);
  screen.printNumber(c);
  screen.printText("  ");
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
