// The flat API's calls: the running engine behind the helpers that game.h and the parts declare for
// game code.
#include "platform/game.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/ui_layout.h"

namespace arcade {

// Needs a running engine, since the pointer is not tested. Calls below that must also work without
// one ask Engine::current() themselves.
Engine& engine() { return *Engine::current(); }
void postToGameThread(Engine& e, std::function<void()> action) { e.post(std::move(action)); }

float unscaledDeltaTime() { return engine().unscaledDeltaTime(); }
double gameTime() { return engine().time(); }
float timeScale() { return engine().timeScale(); }
void setTimeScale(float s) { engine().setTimeScale(s); }
float fixedDeltaTime() { return engine().fixedDeltaTime(); }
void setFixedDeltaTime(float s) { engine().setFixedDeltaTime(s); }
int frameCount() { return engine().frameCount(); }

void loadScene(int index) { engine().requestLoad(index); }
void loadScene(const std::string& name) { engine().requestLoad(name); }
// The same request as loadScene, with the second argument set to true.
void loadSceneAsync(int index) { engine().requestLoad(index, true); }
void loadSceneAsync(const std::string& name) { engine().requestLoad(name, true); }
int activeSceneIndex() { return engine().activeIndex(); }
const std::string& activeSceneName() { return engine().activeName(); }
int buildIndexOf(const std::string& sceneName) { return engine().buildIndexOf(sceneName); }

GameObject* findObject(const std::string& name) { return engine().find(name); }
GameObject* findAnyObject(const std::string& name) { return engine().findAny(name); }
GameObject* findWithTag(const std::string& tag) { return engine().findWithTag(tag); }
std::vector<GameObject*> findObjectsWithTag(const std::string& tag) { return engine().findAllWithTag(tag); }
GameObject* createObject(const std::string& name) { return engine().create(name); }
const std::vector<std::unique_ptr<GameObject>>& allObjects() { return engine().objects(); }
const std::vector<Component*>& liveComponents() { return engine().liveComponents(); }
// A null template gives a null object, so callers can pass an unset template and test only the
// result.
GameObject* instantiate(const ObjectTemplate* t, Vec3 position, Quat rotation) {
  return t ? engine().instantiate(*t, position, rotation) : nullptr;
}
GameObject* instantiate(const ObjectTemplate* t) {
  // The template keeps its turn as Euler angles, which are converted to a quaternion here.
  return t ? engine().instantiate(*t, t->position, Quat::euler(t->rotation)) : nullptr;
}
void destroy(GameObject* obj) { engine().destroyAtEndOfFrame(obj); }
void destroyNow(GameObject* obj) { engine().destroyNow(obj); }
void destroy(GameObject* obj, float delay) { engine().destroyAfter(obj, delay); }
void destroy(Component* c) { engine().destroyComponent(c); }
GameObject* mainCamera() { return engine().mainCamera(); }

// Handed out as const: game code reads the input here and changes it through calls such as
// withholdKeys and lockCursor.
const Input& input() { return engine().input(); }
KeyBindings& keyBindings() { return engine().bindings(); }
void withholdKeys(bool on, std::vector<Key> through) { engine().input().withhold(on, std::move(through)); }
float uiScaleNow() { return uiScale(float(input().screenWidth()), float(input().screenHeight())); }
float guiScaleNow() {
  const float w = float(input().screenWidth()), h = float(input().screenHeight());
  // Only a window taller than wide takes the upright scale; a square one counts as wide. A scale
  // of 0.5 is raised to 1, while 2 stays 2.
  return std::max(1.0f, h > w ? uprightScale(w, h) : uiScale(w, h));
}
void lockCursor(bool on) { engine().input().cursorLocked = on; }
void setSliderValue(GameObject* slider, float value) { engine().setSlider(slider, value); }

Prefs& prefs() { return engine().prefs(); }
int randomInt(int minInclusive, int maxExclusive) { return engine().randomInt(minInclusive, maxExclusive); }
float randomFloat(float minInclusive, float maxInclusive) { return engine().randomFloat(minInclusive, maxInclusive); }
uint64_t nowTicks() { return engine().nowTicks(); }
Advertising& advertising() { return engine().ads(); }
RatingPrompt& ratingPrompt() { return engine().rating(); }
Settings& settings() { return engine().settings(); }
void quitApplication() { engine().requestQuit(); }

bool startReplay(const ReplayRequest& r) { return engine().startReplay(r); }
bool replaying() { return engine().replaying(); }
const ReplayResult& lastReplay() { return engine().lastReplay(); }

bool uiScreenRect(GameObject* element, GuiRect& out) { return engine().uiRect(element, out); }

// Immediate-mode panels: items for the window to draw this frame, buttons pressed from the queue.
namespace gui {
namespace {
// Appends one item to the engine's list for the frame, so a panel must be called again each frame
// to stay on screen. Without an engine the item is dropped.
void add(GuiItem::Kind kind, GuiRect r, const std::string& text, float v = 0, float lo = 0, float hi = 1, float font = 0) {
  if (Engine* e = Engine::current()) e->guiItems().push_back({kind, r, text, v, lo, hi, font});
}
}  // namespace

void box(GuiRect r, const std::string& text, float fontSize) { add(GuiItem::Box, r, text, 0, 0, 1, fontSize); }
void label(GuiRect r, const std::string& text, float fontSize) { add(GuiItem::Label, r, text, 0, 0, 1, fontSize); }
bool button(GuiRect r, const std::string& text, float fontSize) {
  // Added whether or not the button was pressed, so it is still drawn in the frame that reports
  // the click.
  add(GuiItem::Button, r, text, 0, 0, 1, fontSize);
  Engine* e = Engine::current();
  // A press is looked up by both text and rectangle, so a caller should pass the same ones from
  // frame to frame. Without an engine the answer is false.
  return e && e->guiPressed(text, r);
}
// No value is kept here: the caller stores the returned one and passes it in again next frame.
float slider(GuiRect r, float value, float lo, float hi) {
  if (Engine* e = Engine::current()) e->guiSliderMoved(r, value);
  // Comes after the engine's call and before the item is added, so the value drawn and returned is
  // in range. The min and max allow a reversed slider: with lo 10 and hi 0, a value of 12 becomes
  // 10, whereas std::clamp needs its bounds in order.
  value = std::clamp(value, std::min(lo, hi), std::max(lo, hi));
  add(GuiItem::Slider, r, "", value, lo, hi);
  return value;
}
// Turns a pointer's x into a slider value. For x 100, width 212 and a range of 0 to 10, the span
// is 200; a pointer at 156 gives (156 - 100 - 6) / 200 = 0.25, so 2.5. Only the horizontal
// position counts.
float sliderValueAt(const GuiRect& r, float lo, float hi, float px) {
  // The thumb's centre runs from 6 pixels in at either end, as the window draws it.
  float span = r.w - 12;
  // Pointers beyond either end give the end's value. A slider 12 pixels wide or less has no span
  // to divide by and gives `lo`.
  float t = span > 0 ? std::clamp((px - r.x - 6) / span, 0.0f, 1.0f) : 0.0f;
  return lo + (hi - lo) * t;
}
}  // namespace gui

// Label text of UI elements.
void setText(GameObject* obj, const std::string& text) {
  // An object that is null or has no UI element is passed over silently.
  if (obj && obj->ui) obj->ui->text = text;
}

// The text is returned as a copy. An empty result can mean an empty label, no UI element or a null
// object.
std::string getText(const GameObject* obj) { return obj && obj->ui ? obj->ui->text : std::string(); }

void ignoreCollision(Collider* a, Collider* b, bool ignore) {
  // Both colliders are dereferenced, so a null on either side makes the call do nothing.
  if (a && b && Engine::current()) Engine::current()->physics().ignoreCollision(*a, *b, ignore);
}

std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance) {
  // Without an engine the result is empty, which a caller cannot tell from a ray that hits
  // nothing.
  return Engine::current() ? Engine::current()->physics().raycast(origin, direction, maxDistance) : std::nullopt;
}

// Reads as 1 when no engine runs; setting the volume then has no effect and is not remembered.
float masterVolume() { return Engine::current() ? Engine::current()->masterVolume() : 1; }
void setMasterVolume(float v) {
  if (Engine* e = Engine::current()) e->setMasterVolume(v);
}
// `music` selects which of the two channels is meant, here and in the setter. Without an engine
// both read as 1.
float channelVolume(bool music) { return Engine::current() ? Engine::current()->channelVolume(music) : 1; }
void setChannelVolume(bool music, float v) {
  if (Engine* e = Engine::current()) e->setChannelVolume(music, v);
}

}  // namespace arcade
