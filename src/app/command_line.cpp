// The command line: every option is checked in full before the program starts,
// and anything wrong gives one line of text instead of a guess.
#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "display/host/local_clock.h"
#include "display/host/printable_text.h"
#include "display/host/typed_text.h"

namespace {

constexpr int maxScale = 16;
constexpr double minPace = 0.001;  // days per second; a week in about two hours
constexpr double maxPace = 10000;
constexpr int maxScreenshotScale = 8;  // 5120 x 3840

// A value as it may appear in a one-line message.
std::string shown(std::string_view value) { return quotedText(value, 40); }

std::optional<double> finiteNumber(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<long long> wholeNumber(std::string_view text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

// `\n` Enter, `\b` Backspace, `\e` Escape, `\\` a backslash; any other
// character is one key press, decoded from UTF-8 into the screen's code page
// as typed text in a window is (so "é" is one key). ASCII bytes, control
// codes among them, are keys as they stand; characters the code page lacks
// and malformed sequences give no key.
std::optional<std::string> decodeKeys(std::string_view text) {
  const std::vector<std::uint32_t> typed = codePointsOf(std::string(text).c_str());
  std::string keys;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const std::uint32_t c = typed[i];
    if (c >= 0x80) {
      if (const std::optional<char> key = codePageByteOf(c)) keys += *key;
      continue;
    }
    if (c != '\\') {
      keys += static_cast<char>(c);
      continue;
    }
    if (++i == typed.size()) return std::nullopt;
    switch (typed[i]) {
      case 'n':
        keys += '\r';
        break;
      case 'b':
        keys += '\b';
        break;
      case 'e':
        keys += '\x1b';
        break;
      case '\\':
        keys += '\\';
        break;
      default:
        return std::nullopt;
    }
  }
  return keys;
}

// Applies one option that takes a value; returns the error text, "" when fine.
std::string applyValue(std::string_view name, std::string_view value, RunOptions& o) {
  const std::string bad = "bad value " + shown(value) + " for --" + std::string(name) + ": ";
  if (name == "clock") {
    const std::optional<LocalTime> t = parseLocalTime(value);
    if (!t) return bad + "expected \"MM-DD-YYYY HH:MM:SS\", a real date and time";
    o.clock = t;
  } else if (name == "tick") {
    const std::optional<double> v = finiteNumber(value);
    if (!v) return bad + "expected a number of seconds";
    o.tickSeconds = *v;
  } else if (name == "keys") {
    const std::optional<std::string> keys = decodeKeys(value);
    if (!keys) return bad + "a backslash must be followed by n, b, e or another backslash";
    o.keys = *keys;
  } else if (name == "cycles") {
    const std::optional<long long> v = wholeNumber(value);
    if (!v || *v < 0) return bad + "expected a whole number, 0 or more";
    o.cycles = v;
  } else if (name == "screenshot" || name == "trace") {
    if (value.empty()) return bad + "expected a file name";
    (name == "trace" ? o.tracePath : o.screenshotPath) = std::string(value);
  } else if (name == "scale") {
    const std::optional<long long> v = wholeNumber(value);
    if (!v || *v < 1 || *v > maxScale) return bad + "expected a whole number from 1 to 16";
    o.scale = static_cast<int>(*v);
  } else if (name == "screenshot-scale") {
    const std::optional<long long> v = wholeNumber(value);
    if (!v || *v < 1 || *v > maxScreenshotScale) return bad + "expected a whole number from 1 to 8";
    o.screenshotScale = static_cast<int>(*v);
  } else if (name == "pace") {
    const std::optional<double> v = finiteNumber(value);
    if (!v || (*v != 0 && (*v < minPace || *v > maxPace))) {
      return bad + "expected 0 (unpaced) or days per second from 0.001 to 10000";
    }
    o.forecastDaysPerSecond = *v;
  }
  return "";
}

bool takesValue(std::string_view name) {
  return name == "clock" || name == "tick" || name == "keys" || name == "cycles" ||
         name == "screenshot" || name == "trace" || name == "scale" || name == "pace" ||
         name == "screenshot-scale";
}

// Options without a value; false when `name` is not one of them.
bool applyFlag(std::string_view name, RunOptions& o) {
  if (name == "headless") {
    o.headless = true;
  } else if (name == "fullscreen") {
    o.fullscreen = true;
  } else if (name == "help") {
    o.showHelp = true;
  } else if (name == "version") {
    o.showVersion = true;
  } else {
    return false;
  }
  return true;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
  CommandLine result;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i] == "-h" ? "--help" : std::string_view(args[i]);
    if (arg.size() < 3 || arg.substr(0, 2) != "--") {
      result.error = "unexpected argument " + shown(arg);
      return result;
    }
    // Both "--name value" and "--name=value".
    std::string_view name = arg.substr(2);
    std::optional<std::string_view> inlineValue;
    if (const std::size_t eq = name.find('='); eq != std::string_view::npos) {
      inlineValue = name.substr(eq + 1);
      name = name.substr(0, eq);
    }
    if (takesValue(name)) {
      std::string_view value;
      if (inlineValue) {
        value = *inlineValue;
      } else if (i + 1 < args.size()) {
        value = args[++i];
      } else {
        result.error = "option --" + std::string(name) + " needs a value";
        return result;
      }
      result.error = applyValue(name, value, result.options);
      if (!result.error.empty()) return result;
    } else if (applyFlag(name, result.options)) {
      if (inlineValue) {
        result.error = "option --" + std::string(name) + " takes no value";
        return result;
      }
    } else {
      result.error = "unknown option " + shown(arg);
      return result;
    }
  }
  return result;
}

std::string usageText() {
  return R"(Usage: talvorin [OPTIONS]
Shows where Jupiter's four large moons stand, on the computer's clock.

Options:
  --headless               draw into memory instead of a window
  --clock "MM-DD-YYYY HH:MM:SS"
                           start the local clock at this moment; in a window it
                           then runs in real time, headless it stays frozen
                           unless --tick is given
  --tick SECONDS           headless: advance the clock by SECONDS at the end of
                           every cycle (default 0)
  --keys TEXT              type TEXT before any real key, one character per key;
                           \n is Enter, \b Backspace, \e Escape, \\ a backslash
  --cycles N               stop after N cycles of the main loop
  --screenshot FILE        when the program stops, write the screen to FILE as a
                           640 x 350 PNG with the 16 EGA colours
  --screenshot-scale N     1 (default): the 640 x 350 picture; 2 to 8: the 4:3
                           picture as the window shows it, N x (640 x 480)
  --trace FILE             write one tab-separated line per cycle to FILE
  --scale N                window size: N times 640 x 480 (1 to 16; default:
                           as large as fits the desktop)
  --fullscreen             start in full screen (F11 or Alt+Enter toggles it)
  --pace DAYS_PER_SECOND   forecast speed in a window (default 1; 0 = unpaced)
  -h, --help               show this text and exit
  --version                show the version and licence and exit

Keys (either case; all others are ignored):
  At start-up              type the hours to add to local time to get UT, then
                           Enter (Enter alone: 5)
  Forecasting or current conditions
                           s  stop forecasting     h  help, then a new forecast
                           d  new date and time    x  exit
  A typed date shown       f  forward 30 minutes   b  back 30 minutes
                           a  advance by 1 day     w  backwards by 1 day
                           d  new date and time    c  current conditions
                           h  help                 x  exit
  In a window              F11 or Alt+Enter full screen
                           F12 save the picture (1280 x 960) as
                           talvorin-YYYYMMDD-HHMMSS.png in the current folder

Headless, the run also ends when the program waits for a key or a line and no
scripted key is left. Exit status: 0 normal end (also a closed window, SIGINT,
SIGTERM, SIGHUP), 1 no display, or a file or output that cannot be written,
2 a bad option.
)";
}

std::string versionText(std::string_view version) {
  return "talvorin " + std::string(version) +
         "\nFree software under the MIT licence; see the LICENSE file.\n";
}
