// talvorin: where Jupiter's four large moons stand. The command line chooses
// the host; the program itself runs the same on either.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/program.h"
#include "app/run_options.h"
#include "display/host/headless_host.h"
#include "display/host/png_file.h"
#include "display/screen_services.h"
#ifdef TALVORIN_HAS_WINDOW
#include "display/host/window_host.h"
#endif

namespace {

// Messages from libraries may hold line breaks; ours are one line each.
[[maybe_unused]] std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

std::unique_ptr<Host> openHost(const RunOptions& options) {
  if (options.headless) {
    return std::make_unique<HeadlessHost>(options.keys, options.clock, options.tickSeconds);
  }
#ifdef TALVORIN_HAS_WINDOW
  std::string error;
  std::unique_ptr<Host> host = openWindowHost(
      WindowSettings{options.scale, options.fullscreen, options.clock, options.keys}, error);
  if (!host) {
    std::cerr << "talvorin: cannot open a window (" << oneLine(error)
              << "); use --headless to run without one\n";
  }
  return host;
#else
  std::cerr << "talvorin: built without a window; use --headless\n";
  return nullptr;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
  const CommandLine commandLine = parseCommandLine(args);
  if (!commandLine.error.empty()) {
    std::cerr << "talvorin: " << commandLine.error << "\n" << usageText();
    return 2;
  }
  const RunOptions& options = commandLine.options;
  if (options.showHelp) {
    std::cout << usageText();
    return 0;
  }
  if (options.showVersion) {
    std::cout << "talvorin " << TALVORIN_VERSION << "\n";
    return 0;
  }

  installStopSignalHandlers();
  const std::unique_ptr<Host> host = openHost(options);
  if (!host) return 1;
  // The screen holds a 224,000-pixel surface: on the heap, not the stack.
  const auto screen = std::make_unique<ScreenServices>(*host);
  int status = runProgram(*screen, options);
  if (!options.screenshotPath.empty() && !writePng(options.screenshotPath, screen->surface())) {
    std::cerr << "talvorin: cannot write the screenshot " << options.screenshotPath << "\n";
    if (status == 0) status = 1;
  }
  return status;
}
