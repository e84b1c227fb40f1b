// Line input with echo, and the number that an answer spells.
//
// Keys come one at a time from the host. Printable bytes (code page 437, so
// bytes from 128 on too) are echoed at the cursor and wrap at column 80 like
// printed text; Backspace and Escape take characters back off the screen as
// well as off the line. Answers are taken as far as they make sense: nothing
// typed is ever an error, and nothing is asked twice.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "numeric/stored.h"
#include "display/screen_services.h"

namespace {

constexpr unsigned char backspaceKey = '\b';
constexpr unsigned char deleteKey = 0x7F;
constexpr unsigned char escapeKey = 0x1B;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The answer proper: from the first non-blank character to the first comma,
// or, when it opens with a double quote, the text inside the quotes.
std::string_view fieldOf(std::string_view line) {
  const auto start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return {};
  line.remove_prefix(start);
  if (line.front() == '"') {
    line.remove_prefix(1);
    return line.substr(0, line.find('"'));
  }
  return line.substr(0, line.find(','));
}

// For a number beyond the range of a double (mantissa, then an optional
// exponent): true when it is huge rather than tiny, from the place of its first
// significant digit plus its exponent.
bool beyondDoubleIsHuge(std::string_view number) {
  int order = -1;  // decimal place of the leading significant digit, units at 0
  bool seenPoint = false;
  bool significant = false;
  std::size_t i = 0;
  for (; i < number.size() && (isDigit(number[i]) || number[i] == '.'); ++i) {
    const char c = number[i];
    if (c == '.') {
      seenPoint = true;
    } else if (!seenPoint) {
      if (significant || c != '0') {
        significant = true;
        ++order;
      }
    } else if (!significant) {
      if (c == '0') {
        --order;
      } else {
        significant = true;
      }
    }
  }
  if (!significant) return false;
  long long exponent = 0;
  bool negativeExponent = false;
  if (i < number.size()) ++i;  // the e or E
  if (i < number.size() && (number[i] == '+' || number[i] == '-')) {
    negativeExponent = number[i] == '-';
    ++i;
  }
  // An answer holds at most 255 characters, so capping the exponent far above
  // that keeps the sign of the sum right and the arithmetic from overflowing.
  for (; i < number.size(); ++i) exponent = std::min(exponent * 10 + (number[i] - '0'), 1000000LL);
  return order + (negativeExponent ? -exponent : exponent) >= 0;
}

// Rounds to the nearest float; values from the midpoint above the largest
// float on round to infinity, as the IEEE conversion does.
float toFloat(double magnitude) {
  constexpr double firstToInfinity = 0x1.ffffffp127;
  if (!(magnitude < firstToInfinity)) return std::numeric_limits<float>::infinity();
  return stored(magnitude);
}

// The number that the start of the field spells: optional sign, digits with an
// optional point and fraction, optional exponent. Anything else gives 0.
float leadingNumber(std::string_view field) {
  std::size_t i = 0;
  const bool negative = i < field.size() && field[i] == '-';
  if (i < field.size() && (field[i] == '+' || field[i] == '-')) ++i;
  const std::size_t start = i;
  int digits = 0;
  for (; i < field.size() && isDigit(field[i]); ++i) ++digits;
  if (i < field.size() && field[i] == '.') {
    for (++i; i < field.size() && isDigit(field[i]); ++i) ++digits;
  }
  if (digits == 0) return 0;
  std::size_t end = i;
  if (i < field.size() && (field[i] == 'e' || field[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < field.size() && (field[j] == '+' || field[j] == '-')) ++j;
    if (j < field.size() && isDigit(field[j])) {
      while (j < field.size() && isDigit(field[j])) ++j;
      end = j;
    }
  }
  const std::string_view number = field.substr(start, end - start);
  double magnitude = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), magnitude);
  if (result.ec == std::errc::result_out_of_range) {
    magnitude = beyondDoubleIsHuge(number) ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (result.ec != std::errc{}) {
    magnitude = 0;
  }
  const float value = toFloat(magnitude);
  return negative ? -value : value;
}

}  // namespace

std::string ScreenServices::inputLine(std::string_view prompt) {
  if (stopped()) return "";
  printText(prompt);
  std::string typed;
  std::vector<std::pair<int, int>> cells;  // row and column of each echoed character
  const auto eraseLast = [&] {
    const auto [row, col] = cells.back();
    cells.pop_back();
    typed.pop_back();
    putGlyph(row, col, ' ');
    row_ = row;
    column_ = col;
  };
  for (;;) {
    const std::optional<std::string> key = waitKey();
    // The run is ending: leave the picture as it is.
    if (!key || stopped()) return "";
    // Keys without a character (two bytes, the first NUL) are not typed.
    if (key->size() != 1) continue;
    const auto c = static_cast<unsigned char>(key->front());
    if (c == '\r' || c == '\n') break;
    if (c == backspaceKey || c == deleteKey) {
      if (!typed.empty()) eraseLast();
    } else if (c == escapeKey) {
      while (!typed.empty()) eraseLast();
    } else if (c >= ' ' && typed.size() < static_cast<std::size_t>(maxInputLength)) {
      writeChar(c);
      typed.push_back(static_cast<char>(c));
      cells.emplace_back(row_, column_ - 1);
    }
  }
  newLine();
  return std::string(fieldOf(typed));
}

float ScreenServices::inputNumber(std::string_view prompt) {
  return leadingNumber(inputLine(prompt));
}
