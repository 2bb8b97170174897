// The window's main loop: SDL events in, one engine frame on the real clock, the scene and the UI
// drawn, then screenshots, the input record and the frame-time report.
#include "platform/window/window.h"

#include <SDL.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#ifndef __EMSCRIPTEN__
#include <sys/resource.h>
#endif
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
#ifndef __EMSCRIPTEN__
#include <future>
#endif

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/engine/engine.h"
#include "platform/base/log.h"
#include "platform/objects/object.h"
#include "platform/window/frame_stats.h"
#include "platform/window/late_sound.h"
#include "platform/window/gl.h"
#include "platform/window/mixer.h"
#include "platform/window/recorder.h"
#include "platform/window/scene_renderer.h"
#include "platform/window/screenshot.h"
#include "platform/window/sdl_input.h"
#include "platform/window/ui_layer.h"
#include "platform/window/ui_view.h"

namespace arcade {

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kMaxFrameSeconds = 0.1;  // a stall does not make the game jump further than this
const Clock::time_point kStarted = Clock::now();  // as the program loads, for the first frame's report

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The processor time the program has used on all its threads (the software rasteriser's among
// them), in seconds: unlike a frame's time, it barely grows when other programs crowd the machine.
double processorSeconds() {
#ifdef __EMSCRIPTEN__
  return 0;  // a page is not told
#else
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto s = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return s(u.ru_utime) + s(u.ru_stime);
#endif
}

// What SDL and ImGui hold for the life of the window; torn down in reverse order.
struct Video {
  UiView::Fonts fonts;  // outlives the ImGui context made with its atlas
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
#ifndef __EMSCRIPTEN__  // in the browser the page's canvas is the only display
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
#endif
}


// The draw calls ImGui's OpenGL back end makes for a frame: one per command with something to draw
// and a clip rectangle that is not empty.
int uiDraws(const ImDrawData* data) {
  if (!data) return 0;
  int n = 0;
  for (int l = 0; l < data->CmdListsCount; ++l)
    for (const ImDrawCmd& c : data->CmdLists[l]->CmdBuffer)
      n += !c.UserCallback && c.ElemCount > 0 && c.ClipRect.z > c.ClipRect.x && c.ClipRect.w > c.ClipRect.y;
  return n;
}

bool saveShot(const std::string& path, int w, int h) {
  std::string error;
  if (!writePng(path, readFramebuffer(w, h), error)) {
    log::error("screenshot: " + error);
    return false;
  }
  return true;
}

// A window asked for larger than the display's usable area opens as large as fits, keeping its shape.
void fitToDisplay(int& width, int& height) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  const double k = std::min({1.0, double(usable.w) / width, double(usable.h) / height});
  if (k >= 1) return;
  width = std::max(1, int(width * k));
  height = std::max(1, int(height * k));
}

// Opens the window and its OpenGL 3.3 context; false, said on stderr, when it cannot.
bool openWindow(Video& video, const RunOptions& o) {
#ifdef __EMSCRIPTEN__
  // WebGL 2: an OpenGL ES 3.0 context on the page's canvas, sized by the page.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  // The canvas draws as many pixels as it covers on the page: a phone's two or three device pixels
  // to a page pixel would make every frame four to nine times the work for a software renderer and
  // a small phone's graphics alike.
  const Uint32 density = 0;
#else
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  const Uint32 density = SDL_WINDOW_ALLOW_HIGHDPI;
#endif
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  video.window = SDL_CreateWindow(o.app.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | density);
  if (!video.window) {
    std::fprintf(stderr, "arcade: cannot open a window (%s); try --headless\n", SDL_GetError());
    return false;
  }
  video.context = SDL_GL_CreateContext(video.window);
  if (!video.context) {
    std::fprintf(stderr, "arcade: no OpenGL 3.3 core context (%s); try --headless\n", SDL_GetError());
    return false;
  }
  SDL_GL_MakeCurrent(video.window, video.context);
  SDL_GL_SetSwapInterval(o.unpaced ? 0 : 1);
  return true;
}

// The display's density in dots per inch of window units (a high-density drawable has more pixels
// than the window has units), 0 when the display does not say.
float displayDpi(SDL_Window* window, int winW, int fbW) {
  float dpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &dpi, nullptr, nullptr) != 0 || dpi <= 0) return 0;
  return fbW > 0 && winW > 0 ? dpi * float(winW) / float(fbW) : dpi;
}

int refreshRate(SDL_Window* window) {
  SDL_DisplayMode mode{};
  return SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 && mode.refresh_rate > 0
             ? mode.refresh_rate : 60;
}

// The game's fonts, rasterised beside the window's opening (a tenth of a second's work on the CPU that
// the display's start need not wait for); the browser builds them at once.
class FontBuilding {
public:
  void start() {
#ifdef __EMSCRIPTEN__
    fonts_ = UiView::buildFonts();
#else
    pending_ = std::async(std::launch::async, &UiView::buildFonts);
#endif
  }
  UiView::Fonts take() {
#ifndef __EMSCRIPTEN__
    if (pending_.valid()) fonts_ = pending_.get();
#endif
    return std::move(fonts_);
  }

private:
  UiView::Fonts fonts_;
#ifndef __EMSCRIPTEN__
  std::future<UiView::Fonts> pending_;
#endif
};

// Dear ImGui on the window, with the game's fonts; false, said on stderr, when it cannot start.
bool startImGui(Video& video, UiView& ui, FontBuilding& building) {
  IMGUI_CHECKVERSION();
  video.fonts = building.take();  // finished before the context exists: the atlas knows no context
  ImGui::CreateContext(video.fonts.atlas.get());
  video.imgui = true;
  ImGui::GetIO().IniFilename = nullptr;
  ImGui::StyleColorsDark();
  ui.useFonts(video.fonts);
  if (video.fonts.file.empty()) log::warn("the DejaVu Sans font (fonts-dejavu-core) is missing: using the built-in font");
  ui.setTouchScreen(SDL_GetNumTouchDevices() > 0);  // the layout is chosen once, from the device started on
  video.imguiSdl = ImGui_ImplSDL2_InitForOpenGL(video.window, video.context);
  video.imguiGl = ImGui_ImplOpenGL3_Init(kUiShaderVersion);
  if (!video.imguiSdl || !video.imguiGl) {
    std::fprintf(stderr, "arcade: the user interface cannot start on this OpenGL\n");
    return false;
  }
  return true;
}

bool openRecorder(InputRecorder& recorder, const RunOptions& o) {
  if (o.recordPath.empty()) return true;
  std::string error;
  std::string heading = "input recorded in the window; replay: arcade --scene " + o.scene + " --seed " +
                        std::to_string(o.seed) + " --input FILE (add --headless to replay without a window)";
  if (recorder.open(o.recordPath, heading, error)) return true;
  std::fprintf(stderr, "arcade: %s\n", error.c_str());
  return false;
}

// The sound device, opened beside the UI's start and the first frames: a sound server that does not
// answer can hold the open for a tenth of a second, which the first frame need not wait for. Until it
// is open the engine plays into a LateSound, which then starts what it kept on the device. The
// browser opens it at once (a page has no threads to spare).
class SoundOpening {
public:
  SoundOpening() = default;
  SoundOpening(const SoundOpening&) = delete;
  SoundOpening& operator=(const SoundOpening&) = delete;

  void start() {
#ifdef __EMSCRIPTEN__
    opened_.mixer = SdlMixer::open(opened_.error);
#else
    pending_ = std::async(std::launch::async, [] {
      Opened o;
      o.mixer = SdlMixer::open(o.error);
      return o;
    });
#endif
    waiting_ = true;
  }

  // The engine's device until the real one is open.
  void standIn(Engine& engine) {
    auto late = std::make_unique<LateSound>();
    late_ = late.get();
    engine.setAudioDevice(std::move(late));
  }

  // Hands the device to the stand-in once it is open; says once when there is none.
  void poll() {
    if (!waiting_ || !late_) return;
#ifndef __EMSCRIPTEN__
    if (pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    opened_ = pending_.get();
#endif
    waiting_ = false;
    if (!opened_.mixer) log::warn("no sound device (" + opened_.error + "): the game runs silent");
    late_->attach(std::move(opened_.mixer));
  }

private:
  struct Opened {
    std::unique_ptr<SdlMixer> mixer;
    std::string error;
  };
  Opened opened_;
#ifndef __EMSCRIPTEN__
  std::future<Opened> pending_;  // its end waits for an open still under way
#endif
  LateSound* late_ = nullptr;  // owned by the engine
  bool waiting_ = false;
};

// A session in the open window: SDL events in, one engine frame, the scene and the UI drawn, the
// frame paced.
class Session {
public:
  Session(RunOptions& o, Video& video, Engine& engine, UiView& ui, SceneRenderer& renderer, UiLayer& uiLayer,
          SoundOpening& sound, InputRecorder& recorder)
      : o_(o), video_(video), engine_(engine), ui_(ui), renderer_(renderer), uiLayer_(uiLayer), sound_(sound),
        recorder_(recorder),
        refresh_(refreshRate(video.window)),
        period_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / refresh_))),
        fixedClock_(!o.inputPath.empty() || !o.recordPath.empty() || o.unpaced), windowId_(SDL_GetWindowID(video.window)) {
    // --screenshot alone draws one frame.
    lastFrame_ = o.frames;
    if (!o.screenshotPath.empty()) lastFrame_ = std::max(o.frames.value_or(1), 1);
    if (!o.frameLogPath.empty()) {
      frameLog_.reset(std::fopen(o.frameLogPath.c_str(), "w"));
      if (frameLog_)
        std::fputs("# frame game_ms scene_ms ui_ms layer_ms swap_ms frame_ms draws triangles ui_vertices ui_tiles\n", frameLog_.get());
      else
        log::warn("frame log: cannot write " + o.frameLogPath);
    }
    ui_.onTyped = [this](const std::string& name, const std::string& text, bool password) {
      recorder_.typed(frame_ + 1, name, text, password);
    };
  }

  // Before the first step.
  void begin() {
#ifdef __linux__
    // Linux lets a sleep run up to 50 µs late by default; the frames' deadlines want to be kept closer.
    prctl(PR_SET_TIMERSLACK, 1000UL, 0, 0, 0);
#endif
    previous_ = Clock::now();
    frameEnd_ = deadline_ = previous_;
  }

  // One frame; false once the window is closed, the script or the game ends, or the frame limit.
  bool step() {
    if (lastFrame_ && frame_ >= *lastFrame_) return false;
    const Clock::time_point start = Clock::now();
    // A recorded or replayed session steps the game by whole frames of the headless clock, so a
    // recording replays headless (and a script in the window) frame for frame.
    const double dt = fixedClock_ || frame_ == 0 ? 1.0 / (fixedClock_ ? o_.fps : refresh_)
                                                 : std::min(seconds(start - previous_), kMaxFrameSeconds);
    previous_ = start;
    int winW = 0, winH = 0;
    SDL_GetWindowSize(video_.window, &winW, &winH);
    bool shot = false;
    if (!pollEvents(winW, winH, shot)) {
      recorder_.quit(frame_);
      return false;
    }
    sound_.poll();
    const bool more = applyScript(engine_, o_.script, frame_, cursor_);
    engine_.input().setScreen(winW, winH);
    engine_.frame(dt);
    gameDone_ = Clock::now();
    lockCursor(engine_.input().cursorLocked);
    const bool last = !more || engine_.quitRequested() || (lastFrame_ && frame_ + 1 >= *lastFrame_);
    int fbW = 0, fbH = 0;
    draw(winW, winH, fbW, fbH);
    if (last && !o_.screenshotPath.empty() && !saveShot(o_.screenshotPath, fbW, fbH)) exitCode_ = 1;
    if (shot) {
      std::string name = screenshotName();
      if (saveShot(name, fbW, fbH)) log::info("screenshot saved: " + name);
    }
    uiDone_ = Clock::now();
    SDL_GL_SwapWindow(video_.window);
    swapDone_ = Clock::now();
    if (frame_ == 0 && o_.stats) {
      std::printf("first frame shown %.0f ms after start\n", seconds(Clock::now() - kStarted) * 1000);
      std::fflush(stdout);
      firstFrameProcessor_ = processorSeconds();
    }
    // The swap counts: a software rasteriser does most of its work there.
    const ImDrawData* ui = ImGui::GetDrawData();
    pace(start, seconds(Clock::now() - start), renderer_.draws() + uiDraws_, renderer_.triangles() + uiTriangles_,
         ui ? ui->TotalVtxCount : 0);
    ++frame_;
    return !last;
  }

  // The frame-time report; the exit code.
  int finish() {
    if (o_.stats) std::printf("%s\n", stats_.count() ? stats_.report().c_str() : "frame time: too few frames to measure");
#ifndef __EMSCRIPTEN__
    if (o_.stats && frame_ > 1)
      std::printf("processor time per frame after the first: %.2f ms on all threads\n",
                  (processorSeconds() - firstFrameProcessor_) * 1000 / (frame_ - 1));
#endif
    std::fflush(stdout);
    return exitCode_;
  }

private:
  void lockCursor(bool lock) {
    if (lock == (SDL_GetRelativeMouseMode() == SDL_TRUE)) return;
    SDL_SetRelativeMouseMode(lock ? SDL_TRUE : SDL_FALSE);
    // Locking warps the pointer to the centre; that jump is not the player's movement.
    if (lock) {
      SDL_PumpEvents();
      SDL_FlushEvent(SDL_MOUSEMOTION);
      SDL_GetRelativeMouseState(nullptr, nullptr);
    }
  }

  // The window's events to the engine and the recorder; false once the window is closed.
  bool pollEvents(int winW, int winH, bool& shot) {
    bool open = true;
    const bool typing = ImGui::GetIO().WantTextInput;
    for (SDL_Event ev; SDL_PollEvent(&ev);) {
      if (SdlInput::leavesField(ev, typing)) {
        ui_.leaveField();
        continue;
      }
      ImGui_ImplSDL2_ProcessEvent(&ev);
      if (ev.type == SDL_QUIT || (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_CLOSE &&
                                  ev.window.windowID == windowId_))
        open = false;
      if (ev.type == SDL_KEYDOWN && !ev.key.repeat && ev.key.keysym.sym == SDLK_F11) {
        // The choice is kept in the settings file, so the next start opens the same way.
        Settings& settings = engine_.settings();
        settings.set("fullscreen", settings.getBool("fullscreen", false) ? "false" : "true");
        if (std::string why; !settings.path().empty() && !settings.save(why)) log::warn("settings: " + why);
      }
      if (ev.type == SDL_KEYDOWN && !ev.key.repeat && ev.key.keysym.sym == SDLK_F12) shot = true;
      events_.clear();
      input_.translate(ev, winW, winH, typing, events_);
      for (const InputEvent& e : events_) {
        engine_.input().push(e);
        recorder_.event(frame_, e);
      }
    }
    return open;
  }

  void draw(int winW, int winH, int& fbW, int& fbH) {
    SDL_GL_GetDrawableSize(video_.window, &fbW, &fbH);
    renderer_.setReducedMotion(engine_.settings().getBool("reduced_motion", false));
    // The "fullscreen" setting is followed as it changes, from F11 or from an options screen.
    if (bool full = engine_.settings().getBool("fullscreen", false); full != fullscreen_) {
      fullscreen_ = full;
      SDL_SetWindowFullscreen(video_.window, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
#ifndef __EMSCRIPTEN__
      // The display answers the change a little later: waiting for the new size (briefly, at a change
      // of mode) draws this frame, and a screenshot taken of it, at the size the window now has. (A
      // page cannot wait: the browser resizes it between frames.)
      const int oldW = fbW, oldH = fbH;
      for (int waited = 0; waited < 250 && fbW == oldW && fbH == oldH; waited += 5) {
        SDL_Delay(5);
        SDL_PumpEvents();
        SDL_GL_GetDrawableSize(video_.window, &fbW, &fbH);
      }
#endif
    }
    renderer_.draw(engine_, fbW, fbH);
    sceneDone_ = Clock::now();
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // ImGui's widgets follow the engine's pointer, so scripted mouse and touch events drive them too.
    ImGuiIO& io = ImGui::GetIO();
    float px = 0, py = 0;
    bool down = false;
    ui_.primaryPointer(engine_, float(winH), px, py, down);
    const bool covered = engine_.ads().showing();  // the advert overlay takes the pointer
    io.MousePos = covered ? ImVec2(-FLT_MAX, -FLT_MAX) : ImVec2(px, py);
    io.MouseDown[0] = down && !covered;
    ImGui::NewFrame();
    ui_.setDisplayDpi(displayDpi(video_.window, winW, fbW));
    ui_.draw(engine_, float(winW), float(winH));
    input_.setMenu(ui_.menu());
    input_.setBindings(&engine_.bindings());
    ImGui::Render();
    uiBuilt_ = Clock::now();
    // The UI through its layer, which draws again only what changed; directly where the layer cannot be.
    ImDrawData* ui = ImGui::GetDrawData();
    if (uiLayer_.draw(*ui, fbW, fbH)) {
      uiDraws_ = uiLayer_.draws();
      uiTriangles_ = uiLayer_.triangles();
    } else {
      ImGui_ImplOpenGL3_RenderDrawData(ui);
      uiDraws_ = uiDraws(ui);
      uiTriangles_ = ui->TotalIdxCount / 3;
    }
  }

  // Where vsync does not hold the frame (a virtual display, a hidden window), the clock does, on
  // fixed deadlines so that sleeping late does not add up.
  // Unpaced, the next frame starts at once.
  void pace(Clock::time_point start, double work, int draws, long triangles, long uiVertices) {
    Clock::time_point end = Clock::now();
#ifdef __EMSCRIPTEN__
    // The browser's animation frames pace the page; a page cannot sleep.
    (void)start;
#else
    if (!o_.unpaced && end - start < period_ * 9 / 10) {
      deadline_ = std::max(deadline_ + period_, end);
      std::this_thread::sleep_until(deadline_);
      end = Clock::now();
    } else {
      deadline_ = end;
    }
#endif
    stats_.add(seconds(end - frameEnd_), work, draws, triangles, uiVertices);
    if (frameLog_) {
      auto ms = [](Clock::time_point a, Clock::time_point b) { return seconds(b - a) * 1000; };
      std::fprintf(frameLog_.get(), "%d %.3f %.3f %.3f %.3f %.3f %.3f %d %ld %ld %d\n", frame_, ms(start, gameDone_),
                   ms(gameDone_, sceneDone_), ms(sceneDone_, uiBuilt_), ms(uiBuilt_, uiDone_), ms(uiDone_, swapDone_),
                   ms(frameEnd_, end), draws, triangles, uiVertices, uiLayer_.redrawnTiles());
    }
    frameEnd_ = end;
  }

  RunOptions& o_;
  Video& video_;
  bool fullscreen_ = false;  // what the window was last set to
  Engine& engine_;
  UiView& ui_;
  SceneRenderer& renderer_;
  UiLayer& uiLayer_;
  SoundOpening& sound_;
  int uiDraws_ = 0;
  long uiTriangles_ = 0;
  InputRecorder& recorder_;
  const int refresh_;
  const Clock::duration period_;
  const bool fixedClock_;
  const Uint32 windowId_;
  std::optional<int> lastFrame_;
  SdlInput input_;
  FrameStats stats_;
  std::vector<InputEvent> events_;
  size_t cursor_ = 0;
  int frame_ = 0, exitCode_ = 0;
  double firstFrameProcessor_ = 0;
  Clock::time_point previous_, frameEnd_, deadline_;
  Clock::time_point gameDone_, sceneDone_, uiBuilt_, uiDone_, swapDone_;  // where the frame's time went
  struct CloseFile {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, CloseFile> frameLog_;
};

// Everything an open game holds, torn down in reverse order: the session, the renderer, the engine
// (which flushes the preferences and closes the sound device), the UI, the recorder, a sound device
// still opening (waited for), the window.
struct Game {
  explicit Game(RunOptions& options) : o(options) {}
  RunOptions& o;
  Video video;
  SoundOpening sound;
  InputRecorder recorder;
  UiView ui;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<SceneRenderer> renderer;
  std::unique_ptr<UiLayer> uiLayer;
  std::unique_ptr<Session> session;
};

// Opens the window, the engine, the sound and the renderer; 0, or the exit code when one cannot start.
int openGame(Game& g) {
  RunOptions& o = g.o;
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");  // the mouse's touch stand-in is made here
  chooseVideoDrivers();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "arcade: no display (%s); try --headless\n", SDL_GetError());
    return 1;
  }
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) log::warn(std::string("no gamepads: ") + SDL_GetError());

  FontBuilding fonts;
  fonts.start();  // beside the engine and the window
  int failCode = 1;
  g.engine = makeEngine(o, /*headless=*/false, &failCode);
  if (!g.engine) return failCode;
  g.sound.standIn(*g.engine);
  fitToDisplay(o.width, o.height);
  if (!openRecorder(g.recorder, o) || !openWindow(g.video, o)) return 1;
  g.sound.start();  // beside the UI's and the renderer's start and the first frames

  std::string error;
  if (!startImGui(g.video, g.ui, fonts)) return 1;
  g.sound.poll();  // the sooner the device is taken, the less late the first scene's sounds start
  g.renderer = std::make_unique<SceneRenderer>();
  if (!g.renderer->init(error)) {
    std::fprintf(stderr, "arcade: %s\n", error.c_str());
    return 1;
  }
  g.uiLayer = std::make_unique<UiLayer>();
  if (!g.uiLayer->init(error)) {
    std::fprintf(stderr, "arcade: %s\n", error.c_str());
    return 1;
  }
  g.sound.poll();
  g.session = std::make_unique<Session>(o, g.video, *g.engine, g.ui, *g.renderer, *g.uiLayer, g.sound, g.recorder);
  return 0;
}

// After the last frame: the frame-time report and the state dump; the exit code.
int closeGame(Game& g) {
  int exitCode = g.session->finish();
  if (!g.o.dumpPath.empty() && !writeDump(*g.engine, g.o.dumpPath)) exitCode = 1;
  return exitCode;
}

}  // namespace

#ifdef __EMSCRIPTEN__
namespace {
// The game and the options it runs with, both kept past windowMain's return.
struct BrowserGame {
  explicit BrowserGame(const RunOptions& o) : options(o) {}
  RunOptions options;
  Game game{options};
  std::string reportedScene;  // the scene the page was last told of
};

// The page's frames drive the game: one step per animation frame, on the browser's own thread. When
// the game ends, it is torn down (the store flushed) and the page is told, to show its own screen.
void browserFrame(void* state) {
  auto* browser = static_cast<BrowserGame*>(state);
  Game* g = &browser->game;
  const bool more = g->session->step();
  // The page (and a check driving it) reads the running scene: told whenever it changes.
  if (const std::string& scene = g->engine->activeName(); scene != browser->reportedScene) {
    browser->reportedScene = scene;
    EM_ASM({ Module.gameScene = UTF8ToString($0); if (Module.onSceneChanged) Module.onSceneChanged(Module.gameScene); },
           scene.c_str());
  }
  if (more) return;
  emscripten_cancel_main_loop();
  int code = closeGame(*g);
  delete browser;
  EM_ASM({ if (Module.onGameEnded) Module.onGameEnded($0); }, code);
}
}  // namespace

int windowMain(RunOptions& o) {
  // The session outlives this call: the options go with it.
  auto* browser = new BrowserGame(o);
  if (int code = openGame(browser->game); code != 0) {
    delete browser;
    EM_ASM({ if (Module.onGameFailed) Module.onGameFailed($0); }, code);  // what went wrong is on stderr
    return code;
  }
  browser->game.session->begin();
  // The page learns that the frames run; a start that ends before this (bad options) it shows as failed.
  EM_ASM({ Module.gameStarted = true; });
  emscripten_set_main_loop_arg(browserFrame, browser, 0, /*simulate_infinite_loop=*/1);
  return 0;
}
#else
int windowMain(RunOptions& o) {
  Game g(o);
  if (int code = openGame(g); code != 0) return code;
  g.session->begin();
  while (g.session->step()) {
  }
  return closeGame(g);
}
#endif

}  // namespace arcade
