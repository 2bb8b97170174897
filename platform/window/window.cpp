// The window's main loop: SDL events in, one engine frame on the real clock, the scene and the UI
// drawn, then screenshots, the input record and the frame-time report.
#include "platform/window/window.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/window/frame_stats.h"
#include "platform/window/gl.h"
#include "platform/window/mixer.h"
#include "platform/window/recorder.h"
#include "platform/window/scene_renderer.h"
#include "platform/window/screenshot.h"
#include "platform/window/sdl_input.h"
#include "platform/window/ui_view.h"

namespace arcade {

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kMaxFrameSeconds = 0.1;  // a stall does not make the game jump further than this

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// What SDL and ImGui hold for the life of the window; torn down in reverse order.
struct Video {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool imgui = false, imguiSdl = false, imguiGl = false;
  ~Video() {
    if (imguiGl) ImGui_ImplOpenGL3_Shutdown();
    if (imguiSdl) ImGui_ImplSDL2_Shutdown();
    if (imgui) ImGui::DestroyContext();
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

// Without an explicit SDL_VIDEODRIVER only real displays count: SDL's offscreen and dummy drivers
// would "succeed" on a machine with no screen at all.
void chooseVideoDrivers() {
  auto set = [](const char* var) {
    const char* v = std::getenv(var);
    return v && *v;
  };
  if (set("SDL_VIDEODRIVER")) return;
  std::string list;
  if (set("DISPLAY")) list += "x11,";
  if (set("WAYLAND_DISPLAY")) list += "wayland,";
  list += "KMSDRM";
  SDL_SetHint(SDL_HINT_VIDEODRIVER, list.c_str());
}


bool saveShot(const std::string& path, int w, int h) {
  std::string error;
  if (!writePng(path, readFramebuffer(w, h), error)) {
    log::error("screenshot: " + error);
    return false;
  }
  return true;
}

}  // namespace

// A window asked for larger than the display's usable area opens as large as fits, keeping its shape.
static void fitToDisplay(int& width, int& height) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  const double k = std::min({1.0, double(usable.w) / width, double(usable.h) / height});
  if (k >= 1) return;
  width = std::max(1, int(width * k));
  height = std::max(1, int(height * k));
}

int windowMain(RunOptions& o) {
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse's touch stand-in is made here
  chooseVideoDrivers();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "arcade: no display (%s); try --headless\n", SDL_GetError());
    return 1;
  }
  Video video;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) log::warn(std::string("no gamepads: ") + SDL_GetError());

  int failCode = 1;
  std::unique_ptr<Engine> engine = makeEngine(o, /*headless=*/false, &failCode);
  if (!engine) return failCode;

  InputRecorder recorder;
  if (!o.recordPath.empty()) {
    std::string error;
    std::string heading = "input recorded in the window; replay: arcade --scene " + o.scene + " --seed " +
                          std::to_string(o.seed) + " --input FILE (add --headless to replay without a window)";
    if (!recorder.open(o.recordPath, heading, error)) {
      std::fprintf(stderr, "arcade: %s\n", error.c_str());
      return 1;
    }
  }

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  fitToDisplay(o.width, o.height);
  video.window = SDL_CreateWindow("Coin-op Arcade", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!video.window) {
    std::fprintf(stderr, "arcade: cannot open a window (%s); try --headless\n", SDL_GetError());
    return 1;
  }
  video.context = SDL_GL_CreateContext(video.window);
  if (!video.context) {
    std::fprintf(stderr, "arcade: no OpenGL 3.3 core context (%s); try --headless\n", SDL_GetError());
    return 1;
  }
  SDL_GL_MakeCurrent(video.window, video.context);
  SDL_GL_SetSwapInterval(1);
  SDL_DisplayMode mode{};
  int refresh = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(video.window), &mode) == 0 && mode.refresh_rate > 0
                    ? mode.refresh_rate : 60;
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / refresh));
  const bool fixedClock = !o.inputPath.empty() || !o.recordPath.empty();

  std::string error;
  auto mixer = SdlMixer::open(error);
  if (mixer) {
    engine->setAudioDevice(std::move(mixer));
  } else {
    log::warn("no sound device (" + error + "): the game runs silent");
  }

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  video.imgui = true;
  ImGui::GetIO().IniFilename = nullptr;
  ImGui::StyleColorsDark();
  UiView ui;
  if (ui.loadFonts().empty()) log::warn("the DejaVu Sans font (fonts-dejavu-core) is missing: using the built-in font");
  video.imguiSdl = ImGui_ImplSDL2_InitForOpenGL(video.window, video.context);
  video.imguiGl = ImGui_ImplOpenGL3_Init("#version 330 core");
  if (!video.imguiSdl || !video.imguiGl) {
    std::fprintf(stderr, "arcade: the user interface cannot start on this OpenGL\n");
    return 1;
  }
  auto renderer = std::make_unique<SceneRenderer>();
  if (!renderer->init(error)) {
    std::fprintf(stderr, "arcade: %s\n", error.c_str());
    return 1;
  }

  SdlInput input;
  FrameStats stats;
  std::vector<InputEvent> events;
  size_t cursor = 0;
  int frame = 0, exitCode = 0;
  // --screenshot alone draws one frame.
  std::optional<int> lastFrame = o.frames;
  if (!o.screenshotPath.empty()) lastFrame = std::max(o.frames.value_or(1), 1);
  ui.onTyped = [&](const std::string& name, const std::string& text, bool password) {
    recorder.typed(frame + 1, name, text, password);
  };
  const Uint32 windowId = SDL_GetWindowID(video.window);
  Clock::time_point previous = Clock::now(), frameEnd = previous, deadline = previous;

  for (bool running = true; running && (!lastFrame || frame < *lastFrame);) {
    const Clock::time_point start = Clock::now();
    // A recorded or replayed session steps the game by whole frames of the headless clock, so a
    // recording replays headless (and a script in the window) frame for frame.
    const double dt = fixedClock || frame == 0 ? 1.0 / (fixedClock ? o.fps : refresh)
                                               : std::min(seconds(start - previous), kMaxFrameSeconds);
    previous = start;

    int winW = 0, winH = 0;
    SDL_GetWindowSize(video.window, &winW, &winH);
    bool shot = false;
    const bool typing = ImGui::GetIO().WantTextInput;
    for (SDL_Event ev; SDL_PollEvent(&ev);) {
      ImGui_ImplSDL2_ProcessEvent(&ev);
      if (ev.type == SDL_QUIT || (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_CLOSE &&
                                  ev.window.windowID == windowId))
        running = false;
      if (ev.type == SDL_KEYDOWN && !ev.key.repeat && ev.key.keysym.sym == SDLK_F11) {
        bool full = SDL_GetWindowFlags(video.window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(video.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      }
      if (ev.type == SDL_KEYDOWN && !ev.key.repeat && ev.key.keysym.sym == SDLK_F12) shot = true;
      events.clear();
      input.translate(ev, winW, winH, typing, events);
      for (const InputEvent& e : events) {
        engine->input().push(e);
        recorder.event(frame, e);
      }
    }
    if (!running) {
      recorder.quit(frame);
      break;
    }

    const bool more = applyScript(*engine, o.script, frame, cursor);
    engine->input().setScreen(winW, winH);
    engine->frame(dt);
    const bool lock = engine->input().cursorLocked;
    if (lock != (SDL_GetRelativeMouseMode() == SDL_TRUE)) {
      SDL_SetRelativeMouseMode(lock ? SDL_TRUE : SDL_FALSE);
      // Locking warps the pointer to the centre; that jump is not the player's movement.
      if (lock) {
        SDL_PumpEvents();
        SDL_FlushEvent(SDL_MOUSEMOTION);
        SDL_GetRelativeMouseState(nullptr, nullptr);
      }
    }
    const bool last = !more || engine->quitRequested() || (lastFrame && frame + 1 >= *lastFrame);

    int fbW = 0, fbH = 0;
    SDL_GL_GetDrawableSize(video.window, &fbW, &fbH);
    renderer->draw(*engine, fbW, fbH);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // ImGui's widgets follow the engine's pointer, so scripted mouse and touch events drive them too.
    ImGuiIO& io = ImGui::GetIO();
    float px = 0, py = 0;
    bool down = false;
    ui.primaryPointer(*engine, float(winH), px, py, down);
    const bool covered = engine->ads().showing();  // the advert overlay takes the pointer
    io.MousePos = covered ? ImVec2(-FLT_MAX, -FLT_MAX) : ImVec2(px, py);
    io.MouseDown[0] = down && !covered;
    ImGui::NewFrame();
    ui.draw(*engine, float(winW), float(winH));
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

    if (last && !o.screenshotPath.empty() && !saveShot(o.screenshotPath, fbW, fbH)) exitCode = 1;
    if (shot) {
      std::string name = screenshotName();
      if (saveShot(name, fbW, fbH)) log::info("screenshot saved: " + name);
    }
    const double work = seconds(Clock::now() - start);
    SDL_GL_SwapWindow(video.window);
    // Where vsync does not hold the frame (a virtual display, a hidden window), the clock does, on
    // fixed deadlines so that sleeping late does not add up.
    Clock::time_point end = Clock::now();
    if (end - start < period * 9 / 10) {
      deadline = std::max(deadline + period, end);
      std::this_thread::sleep_until(deadline);
      end = Clock::now();
    } else {
      deadline = end;
    }
    stats.add(seconds(end - frameEnd), work);
    frameEnd = end;
    ++frame;
    if (last) running = false;
  }

  if (o.stats) std::printf("%s\n", stats.count() ? stats.report().c_str() : "frame time: too few frames to measure");
  std::fflush(stdout);
  if (!o.dumpPath.empty() && !writeDump(*engine, o.dumpPath)) exitCode = 1;
  renderer.reset();
  engine.reset();  // flushes the preferences and closes the sound device
  return exitCode;
}

}  // namespace arcade
