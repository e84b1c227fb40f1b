// The window host.
//
// Picture: the 640 x 350 surface goes through the EGA palette into a streaming
// texture, is enlarged by whole numbers (nearest neighbour) into a second
// texture at least as large as the place it is shown in, and that texture is
// fitted with linear filtering into the largest 4:3 rectangle of the drawable,
// centred with black bars. A 640 x 350 screen filled a 4:3 monitor, so each
// pixel is shown 1 wide and 480 / 350 = 1.3714 tall; whole-number enlarging
// first keeps the edges sharp where a plain linear fit would blur them. The
// drawable size is read from the renderer, so HiDPI screens get their pixels.
// A new picture is presented only when the surface's version changed or the
// window needs it (exposed, resized, full screen toggled). Of a changed
// surface only the rectangle around the pixels that differ from the last
// upload is converted, uploaded and enlarged again: both textures keep their
// pixels between pictures. The fit into the drawable is drawn whole each time,
// as a presented frame must be.
//
// Keys: characters from SDL's text input (UTF-8, turned into code page 437),
// Enter, Backspace, Escape and Tab from key events, keys without a character as
// NUL plus the PC scan code. F12 is kept in the key queue as a marker so that
// the picture it saves is the one the program shows after the keys before it.
//
// Waiting: waitKey() sleeps in SDL_WaitEvent and idle() in
// SDL_WaitEventTimeout; idle() ends as soon as a key is waiting, so pacing
// never delays an answer. A stop signal is turned into an SDL_QUIT event by a
// watcher thread, which wakes such a wait at once.
//
// Size: the window is never larger than the usable desktop or the renderer's
// largest texture; --scale is cut to what fits, and a resize beyond the limit
// (a window manager may ignore the hint) is undone.
#include "display/host/window_host.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <thread>
#include <vector>

#include "display/host/local_clock.h"
#include "display/host/png_file.h"
#include "display/host/stop_signal.h"
#include "display/host/typed_text.h"
#include "display/host/window_keys.h"

namespace {

constexpr int shownWidth = 640;  // the picture at scale 1: 640 x 480, 4:3
constexpr int shownHeight = 480;
constexpr int maxScale = 16;
constexpr int maxUnknownSide = 8192;              // a window side where the renderer names no limit
const std::string screenshotMarker("\0\x86", 2);  // F12's own scan code, never handed out

// The largest 4:3 rectangle inside w x h, centred.
SDL_Rect letterbox(int w, int h) {
  SDL_Rect r{0, 0, w, h};
  if (static_cast<long long>(w) * 3 <= static_cast<long long>(h) * 4) {
    r.h = std::max(1, static_cast<int>((static_cast<long long>(w) * 3 + 2) / 4));
  } else {
    r.w = std::max(1, static_cast<int>((static_cast<long long>(h) * 4 + 1) / 3));
  }
  r.x = (w - r.w) / 2;
  r.y = (h - r.h) / 2;
  return r;
}

// The smallest rectangle holding every pixel where the two surfaces' pixels
// differ; w = 0 when none do.
SDL_Rect changedArea(const std::uint8_t* a, const std::uint8_t* b) {
  int top = -1;
  int bottom = -1;
  int left = surfaceWidth;
  int right = -1;
  for (int y = 0; y < surfaceHeight; ++y) {
    const std::uint8_t* rowA = a + y * surfaceWidth;
    const std::uint8_t* rowB = b + y * surfaceWidth;
    if (std::memcmp(rowA, rowB, surfaceWidth) == 0) continue;
    int first = 0;
    while (rowA[first] == rowB[first]) ++first;
    int last = surfaceWidth - 1;
    while (rowA[last] == rowB[last]) --last;
    if (top < 0) top = y;
    bottom = y;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  if (top < 0) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

// The scale of the first window: as asked, but no larger than fits the usable
// desktop (with a note); 0 asks for the largest that fits with room for the
// window's frame and the desktop's panels. An unknown desktop (w = 0) leaves
// the asked scale, and 0 becomes 1.
int windowScale(int asked, const SDL_Rect& usable) {
  asked = std::clamp(asked, 0, maxScale);
  if (usable.w <= 0 || usable.h <= 0) return std::max(asked, 1);
  if (asked == 0) {
    return std::clamp(std::min(usable.w * 9 / 10 / shownWidth, usable.h * 9 / 10 / shownHeight), 1,
                      maxScale);
  }
  const int fits = std::max(1, std::min(usable.w / shownWidth, usable.h / shownHeight));
  if (asked <= fits) return asked;
  std::fprintf(stderr, "talvorin: --scale %d does not fit the desktop (%d x %d); using %d\n", asked,
               usable.w, usable.h, fits);
  return fits;
}

class WindowHost final : public Host {
 public:
  explicit WindowHost(const WindowSettings& settings)
      : clockStart_(settings.clock), started_(std::chrono::steady_clock::now()) {
    for (char c : settings.keys) keys_.emplace_back(1, c);
  }
  ~WindowHost() override;
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  bool open(const WindowSettings& settings, std::string& error);

  std::string pollKey() override;
  std::optional<std::string> waitKey(const Surface& surface) override;
  void idle(const Surface& surface, std::chrono::milliseconds delay) override;
  bool stopRequested() const override { return quit_ || stopSignalReceived(); }
  LocalTime now() override;

 private:
  void handle(const SDL_Event& event);
  void handleKeyDown(const SDL_KeyboardEvent& key);
  void drainEvents();
  void holdToMaximumSize();
  // Saves the surface for each screenshot marker at the front of the queue.
  void takeScreenshots(const Surface& surface);
  void saveScreenshot(const Surface& surface);
  void show(const Surface& surface);
  bool createTextures();
  bool preparePrescaled(int width, int height);

  std::optional<LocalTime> clockStart_;
  std::chrono::steady_clock::time_point started_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* source_ = nullptr;
  SDL_Texture* prescaled_ = nullptr;  // null where render targets are missing
  int maxWidth_ = maxUnknownSide;     // the largest window: desktop and texture limits
  int maxHeight_ = maxUnknownSide;
  int prescaleX_ = 0;
  int prescaleY_ = 0;
  std::vector<std::uint32_t> rgb_ = std::vector<std::uint32_t>(surfaceWidth * surfaceHeight);
  // The surface's pixels as source_ holds them, to find what changed since.
  std::vector<std::uint8_t> uploaded_ = std::vector<std::uint8_t>(surfaceWidth * surfaceHeight);
  bool prescaledStale_ = true;  // the enlarged texture must be drawn whole
  std::uint64_t shownVersion_ = 0;
  bool redraw_ = true;
  std::deque<std::string> keys_;
  bool quit_ = false;
  bool sdlStarted_ = false;
  std::atomic<bool> closing_ = false;
  std::thread signalWatcher_;
};

WindowHost::~WindowHost() {
  if (signalWatcher_.joinable()) {
    closing_ = true;
    releaseStopSignalWaiter();
    signalWatcher_.join();
  }
  if (prescaled_ != nullptr) SDL_DestroyTexture(prescaled_);
  if (source_ != nullptr) SDL_DestroyTexture(source_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
}

bool WindowHost::open(const WindowSettings& settings, std::string& error) {
  // SIGINT, SIGTERM and SIGHUP are the program's own (see stop_signal.h).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Wayland cannot be reached without its runtime folder, and its library
  // would say so on stderr; leave it out so that a failure stays one line.
  const char* runtimeDir = SDL_getenv("XDG_RUNTIME_DIR");
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  if (SDL_getenv("SDL_VIDEODRIVER") == nullptr && (runtimeDir == nullptr || *runtimeDir == 0) &&
      (wayland == nullptr || *wayland != '/')) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display found: ") + SDL_GetError();
    return false;
  }
  sdlStarted_ = true;
  // Without a display SDL falls back to drivers that show nothing; a window
  // nobody can see would wait for keys forever. Only a driver asked for by
  // name in SDL_VIDEODRIVER is taken as it is.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  const bool invisible =
      driver == nullptr || SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0;
  if (invisible && (wanted == nullptr || driver == nullptr || SDL_strcmp(wanted, driver) != 0)) {
    error = "no display found";
    return false;
  }

  SDL_Rect usable{0, 0, 0, 0};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
    usable = {0, 0, 0, 0};  // unknown: only the texture limit holds
  }
  const int scale = windowScale(settings.scale, usable);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow("talvorin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             shownWidth * scale, shownHeight * scale, flags);
  if (window_ == nullptr) {
    error = SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, shownWidth / 4, shownHeight / 4);
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr || !createTextures()) {
    error = SDL_GetError();
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  maxWidth_ = info.max_texture_width > 0 ? info.max_texture_width : maxUnknownSide;
  maxHeight_ = info.max_texture_height > 0 ? info.max_texture_height : maxUnknownSide;
  if (usable.w > 0) {
    maxWidth_ = std::min(maxWidth_, usable.w);
    maxHeight_ = std::min(maxHeight_, usable.h);
  }
  SDL_SetWindowMaximumSize(window_, maxWidth_, maxHeight_);
  SDL_StartTextInput();
  signalWatcher_ = std::thread([this] {
    if (waitForStopSignal() && !closing_) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);  // wakes the main thread's event wait
    }
  });
  return true;
}

bool WindowHost::createTextures() {
  source_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                              surfaceWidth, surfaceHeight);
  if (source_ == nullptr) return false;
  SDL_SetTextureScaleMode(source_, SDL_ScaleModeNearest);
  // A copy replaces the pixels under it; no blending with what was there.
  SDL_SetTextureBlendMode(source_, SDL_BLENDMODE_NONE);
  prescaled_ = nullptr;
  prescaleX_ = prescaleY_ = 0;
  return true;
}

// Makes the enlarged texture fit a picture shown width x height; false when the
// renderer cannot draw into textures, and the picture is then fitted directly.
bool WindowHost::preparePrescaled(int width, int height) {
  if (SDL_RenderTargetSupported(renderer_) != SDL_TRUE) return false;
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_, &info);
  const int maxW = info.max_texture_width > 0 ? info.max_texture_width : 16384;
  const int maxH = info.max_texture_height > 0 ? info.max_texture_height : 16384;
  const int kx =
      std::clamp((width + surfaceWidth - 1) / surfaceWidth, 1, std::max(1, maxW / surfaceWidth));
  const int ky = std::clamp((height + surfaceHeight - 1) / surfaceHeight, 1,
                            std::max(1, maxH / surfaceHeight));
  if (prescaled_ != nullptr && kx == prescaleX_ && ky == prescaleY_) return true;
  if (prescaled_ != nullptr) SDL_DestroyTexture(prescaled_);
  prescaled_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 surfaceWidth * kx, surfaceHeight * ky);
  if (prescaled_ == nullptr) return false;
  SDL_SetTextureScaleMode(prescaled_, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(prescaled_, SDL_BLENDMODE_NONE);
  prescaleX_ = kx;
  prescaleY_ = ky;
  prescaledStale_ = true;
  return true;
}

void WindowHost::show(const Surface& surface) {
  if (!redraw_ && surface.version == shownVersion_) return;
  int outW = 0;
  int outH = 0;
  if (SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0 || outW <= 0 || outH <= 0) {
    redraw_ = true;  // try again at the next chance
    return;
  }
  shownVersion_ = surface.version;
  // After an exposure or a lost render target everything is sent again.
  const SDL_Rect whole{0, 0, surfaceWidth, surfaceHeight};
  const SDL_Rect changed = redraw_ ? whole : changedArea(uploaded_.data(), surface.pixels.data());
  redraw_ = false;
  if (changed.w == 0) return;  // changed and changed back: the window shows it already

  for (int y = changed.y; y < changed.y + changed.h; ++y) {
    for (int x = changed.x; x < changed.x + changed.w; ++x) {
      const int i = y * surfaceWidth + x;
      uploaded_[i] = surface.pixels[i];
      rgb_[i] = 0xFF000000u | egaPalette[surface.pixels[i] & 15];
    }
  }
  SDL_UpdateTexture(source_, &changed, &rgb_[changed.y * surfaceWidth + changed.x],
                    surfaceWidth * sizeof(std::uint32_t));
  const SDL_Rect place = letterbox(outW, outH);

  // Whole-number factors enlarge a rectangle of the source to exactly the
  // pixels that enlarging all of it gives there.
  SDL_Texture* fitted = source_;
  if (preparePrescaled(place.w, place.h) && SDL_SetRenderTarget(renderer_, prescaled_) == 0) {
    const SDL_Rect from = prescaledStale_ ? whole : changed;
    const SDL_Rect to{from.x * prescaleX_, from.y * prescaleY_, from.w * prescaleX_,
                      from.h * prescaleY_};
    SDL_RenderCopy(renderer_, source_, &from, &to);
    prescaledStale_ = false;
    fitted = prescaled_;
  } else {
    prescaledStale_ = true;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  if (place.w != outW || place.h != outH) {  // black bars; elsewhere the fit covers all
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  SDL_RenderCopy(renderer_, fitted, nullptr, &place);
  SDL_RenderPresent(renderer_);
}

void WindowHost::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          quit_ = true;
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          holdToMaximumSize();
          redraw_ = true;
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED:
          redraw_ = true;  // the picture is needed again, maybe at a new size
          break;
        default:
          break;
      }
      break;
    case SDL_RENDER_TARGETS_RESET:
      redraw_ = true;
      break;
    case SDL_RENDER_DEVICE_RESET:
      if (prescaled_ != nullptr) SDL_DestroyTexture(prescaled_);
      if (source_ != nullptr) SDL_DestroyTexture(source_);
      source_ = nullptr;
      if (!createTextures()) quit_ = true;  // nothing left to draw with
      redraw_ = true;
      break;
    case SDL_TEXTINPUT:
      for (std::uint32_t cp : codePointsOf(event.text.text)) {
        if (const std::optional<char> byte = codePageByteOf(cp)) keys_.emplace_back(1, *byte);
      }
      break;
    case SDL_KEYDOWN:
      handleKeyDown(event.key);
      break;
    default:
      break;
  }
}

void WindowHost::handleKeyDown(const SDL_KeyboardEvent& key) {
  const SDL_Keycode code = key.keysym.sym;
  const bool enter = code == SDLK_RETURN || code == SDLK_KP_ENTER;
  if (enter && (key.keysym.mod & KMOD_ALT) != 0) {
    if (key.repeat == 0) {
      const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
      SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      redraw_ = true;
    }
  } else if (enter) {
    keys_.emplace_back("\r");
  } else if (code == SDLK_BACKSPACE) {
    keys_.emplace_back("\b");
  } else if (code == SDLK_ESCAPE) {
    keys_.emplace_back("\x1b");
  } else if (code == SDLK_TAB) {
    keys_.emplace_back("\t");
  } else if (code == SDLK_F12) {
    if (key.repeat == 0) keys_.push_back(screenshotMarker);
  } else if (const std::optional<char> scan = scanCodeOf(code)) {
    keys_.push_back(std::string(1, '\0') + *scan);
  }
}

// A window manager may ignore the maximum size, and a program may resize the
// window directly; such a resize is undone before anything is drawn at it.
void WindowHost::holdToMaximumSize() {
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) return;
  int w = 0;
  int h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  if (w > maxWidth_ || h > maxHeight_) {
    SDL_SetWindowSize(window_, std::min(w, maxWidth_), std::min(h, maxHeight_));
  }
}

void WindowHost::drainEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) == 1) handle(event);
}

void WindowHost::takeScreenshots(const Surface& surface) {
  while (!keys_.empty() && keys_.front() == screenshotMarker) {
    keys_.pop_front();
    saveScreenshot(surface);
  }
}

void WindowHost::saveScreenshot(const Surface& surface) {
  const LocalTime t = systemLocalTime();
  char stem[40];
  std::snprintf(stem, sizeof stem, "talvorin-%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day,
                t.hour, t.minute, t.second);
  // Claim a name no file has yet, so that no earlier picture is overwritten,
  // and write through the descriptor that claimed it.
  std::string path;
  int fd = -1;
  int error = 0;
  for (int n = 1; n < 1000 && fd < 0; ++n) {
    path = stem;
    if (n > 1) {
      path += '-';
      path += std::to_string(n);
    }
    path += ".png";
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    error = errno;
    if (fd < 0 && error != EEXIST) break;
  }
  WriteResult written{fd < 0 ? std::strerror(error) : ""};
  if (fd >= 0) {
    const std::optional<std::string> png =
        encodePng(surface, 0, 0, surfaceWidth, surfaceHeight, egaPixelAspect);
    written = png ? writeAllBytes(fd, *png) : WriteResult{"the picture cannot be encoded"};
    if (::close(fd) != 0 && written) written = WriteResult{std::strerror(errno)};
    if (!written) ::unlink(path.c_str());  // created above, by this program
  }
  if (!written) {
    std::fprintf(stderr, "talvorin: could not save a screenshot in the current folder: %s\n",
                 written.error.c_str());
    return;
  }
  // Standard output may be a closed pipe: the message is lost, the program
  // goes on (SIGPIPE is ignored).
  std::error_code ec;
  const std::filesystem::path full = std::filesystem::absolute(path, ec);
  std::printf("%s\n", (ec ? path : full.string()).c_str());
  std::fflush(stdout);
}

std::string WindowHost::pollKey() {
  drainEvents();
  if (stopRequested() || keys_.empty() || keys_.front() == screenshotMarker) return "";
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

std::optional<std::string> WindowHost::waitKey(const Surface& surface) {
  for (;;) {
    drainEvents();
    takeScreenshots(surface);
    show(surface);
    if (stopRequested()) return std::nullopt;
    if (!keys_.empty()) {
      std::string key = std::move(keys_.front());
      keys_.pop_front();
      return key;
    }
    SDL_Event event;
    if (SDL_WaitEvent(&event) != 1) {
      quit_ = true;  // the event system failed: waiting again would spin
      return std::nullopt;
    }
    handle(event);
  }
}

void WindowHost::idle(const Surface& surface, std::chrono::milliseconds delay) {
  using namespace std::chrono;
  // Held to a day, so that no delay can overflow the clock arithmetic.
  const milliseconds wait = std::clamp<milliseconds>(delay, milliseconds(0), hours(24));
  const steady_clock::time_point until = steady_clock::now() + wait;
  for (;;) {
    drainEvents();
    takeScreenshots(surface);
    show(surface);
    if (stopRequested()) return;
    const auto left = ceil<milliseconds>(until - steady_clock::now()).count();
    if (left <= 0) return;
    if (!keys_.empty()) return;  // a key is never kept waiting by pacing
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(std::min<long long>(left, 1000000))) == 1) {
      handle(event);
    }
  }
}

LocalTime WindowHost::now() {
  if (!clockStart_) return systemLocalTime();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started_;
  return addSeconds(*clockStart_, elapsed.count());
}

}  // namespace

std::unique_ptr<Host> openWindowHost(const WindowSettings& settings, std::string& error) {
  auto host = std::make_unique<WindowHost>(settings);
  if (!host->open(settings, error)) return nullptr;
  return host;
}
