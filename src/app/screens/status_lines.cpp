// The DATE, UT and STATUS lines, rewritten in every cycle.
#include "app/screens/text_screens.h"

void showDateTime(const SessionState& s, ScreenServices& screen) {
  // The two closing blanks and the last number's own trailing blank wipe what
  // a previous, longer line left behind: up to one digit per number.
  screen.locate(2, 56);
  screen.printText("DATE :");
  screen.printNumber(s.ut.month);
  screen.printText("-");
  screen.printNumber(s.ut.day);
  screen.printText("-");
  screen.printNumber(s.ut.year);
  screen.printText("  ");
  screen.newLine();

  screen.locate(3, 58);
  screen.printText("UT :");
  screen.printNumber(s.ut.hour);
  screen.printText(":");
  screen.printNumber(s.ut.minute);
  screen.printText(":");
  screen.printNumber(s.ut.second);
  screen.printText("  ");
  screen.newLine();
}

void showStatus(const SessionState& s, ScreenServices& screen) {
  screen.locate(21, 53);
  screen.printText("STATUS : ");
  screen.printText(s.statusText);
  screen.newLine();
}
