// Drawing the UI model with Dear ImGui: draw-list shapes and text for labels, images and buttons, ImGui
// widgets for sliders and input fields.
#include "platform/window/ui_view.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/objects/camera.h"
#include "platform/engine/engine.h"
#include "platform/objects/object.h"

namespace arcade {

namespace {

// font() takes the first entry that is large enough, so the sizes have to stay in ascending order.
constexpr float kFontSizes[] = {14, 18, 24, 32, 48, 64, 96};
constexpr float kGuiFont = gui::kFontSize;
const Color kButtonColor{0.16f, 0.22f, 0.36f, 0.92f};
const Color kDisabledColor{0.34f, 0.34f, 0.36f, 0.7f};

// Packs a colour for ImGui. Each channel is clamped to 0..1 and rounded to a byte, so 0.5 becomes
// 127.5 and then 128; `alpha` multiplies the colour's own alpha only.
ImU32 col(const Color& c, float alpha = 1) {
  auto byte = [](float v) { return unsigned(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha));
}

// A factor above 1 brightens and one below 1 darkens. Channels stop at 1 and alpha is kept, so a
// see-through colour stays equally see-through.
Color shade(Color c, float f) { return {std::min(c.r * f, 1.0f), std::min(c.g * f, 1.0f), std::min(c.b * f, 1.0f), c.a}; }

ImVec2 v2(float x, float y) { return ImVec2(x, y); }

// The first candidate that is a regular file wins, with ARCADE_FONT ahead of the system path. An
// ARCADE_FONT that is set but empty counts as unset. The error_code overload makes an unreadable
// path count as "not a file" instead of throwing.
std::string fontFile() {
  std::vector<std::string> candidates;
  if (const char* f = std::getenv("ARCADE_FONT"); f && *f) candidates.push_back(f);
  candidates.push_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  std::error_code ec;
  for (auto& c : candidates)
    if (std::filesystem::is_regular_file(c, ec)) return c;
  return "";
}
}  // namespace

UiView::Fonts UiView::buildFonts() {
  // Pairs of first and last code point, both included, closed by a 0; a lone character is written
  // twice. ImGui keeps the pointer rather than copying the table, hence static.
  static const ImWchar kRanges[] = {0x0020, 0x00FF, 0x2013, 0x2014, 0x2018, 0x201D, 0x2022, 0x2022, 0x2026, 0x2026,
                                    0x20AC, 0x20AC, 0x2190, 0x2193, 0x2605, 0x2606, 0x2665, 0x2665, 0};
  Fonts out;
  out.atlas = std::make_unique<ImFontAtlas>();
  out.file = fontFile();
  for (float size : kFontSizes) {
    ImFontConfig cfg;
    // Small glyphs get two horizontal samples for smoother sub-pixel placement. From 32 up one is
    // enough, and it keeps the large glyphs from taking twice the width in the atlas.
    cfg.OversampleH = size >= 32 ? 1 : 2;
    cfg.OversampleV = 1;
    ImFont* f = nullptr;
    if (!out.file.empty()) f = out.atlas->AddFontFromFileTTF(out.file.c_str(), size, &cfg, kRanges);
    // When the file is missing or will not load, the built-in font stands in at this size.
    // Clearing the name makes the sizes still to come go straight to the built-in font, and tells
    // the caller that it was used.
    if (!f) {
      cfg.SizePixels = size;
      f = out.atlas->AddFontDefault(&cfg);
      out.file.clear();
    }
    out.sizes.push_back({size, f});
  }
  // The atlas as the GL texture takes it (four bytes a texel), made here rather than on the first frame.
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  // This call builds the atlas. The pixels remain the atlas's property, so nothing is freed here.
  out.atlas->GetTexDataAsRGBA32(&pixels, &w, &h);
  return out;
}

void UiView::useFonts(const Fonts& fonts) {
  // Only the ImFont pointers are copied, so the atlas that owns them must outlive this view. They
  // are stored before the next line because font() searches them.
  fonts_ = fonts.sizes;
  ImGui::GetIO().FontDefault = font(kGuiFont);
}

ImFont* UiView::font(float size) const {
  for (auto& [s, f] : fonts_)
    if (s >= size * 0.95f) return f;
  return fonts_.empty() ? ImGui::GetFont() : fonts_.back().second;
}

// Draws `s` in the box `r`, with alignX and alignY running from 0 (left, top) to 1 (right,
// bottom). A box of zero width turns wrapping off and makes r.x an anchor: with alignX 0.5 the
// line is centred on it.
void UiView::text(ImDrawList* dl, const std::string& s, float size, const ScreenRect& r, ImU32 color, float alignX,
                  float alignY) const {
  if (s.empty()) return;
  ImFont* f = font(size);
  size = std::clamp(size, 4.0f, 400.0f);
  // Lines wider than a sized box wrap at spaces, so help and status lines stay inside their panels.
  std::vector<std::pair<const char*, const char*>> lines;
  size_t start = 0;
  // The `<=` lets text that ends in a newline yield one more, empty line: "a\n" counts as two
  // lines in the height below.
  while (start <= s.size()) {
    size_t end = s.find('\n', start);
    if (end == std::string::npos) end = s.size();
    const char* b = s.c_str() + start;
    const char* e = s.c_str() + end;
    while (r.w > 0 && b < e && f->CalcTextSizeA(size, FLT_MAX, 0, b, e).x > r.w) {
      // ImGui wants the scale relative to the font's rasterised size here, not the size in pixels.
      const char* cut = f->CalcWordWrapPositionA(size / f->FontSize, b, e, r.w);
      // Guarantees progress: if not even one character fits the width, the cut could stay at `b`
      // and the loop would never end.
      if (cut <= b) cut = b + 1;
      // Spaces around the cut are dropped from both lines, since they would otherwise count in the
      // line width and push centred or right-aligned text off its place.
      const char* lineEnd = cut;
      while (lineEnd > b && lineEnd[-1] == ' ') --lineEnd;
      lines.push_back({b, lineEnd});
      b = cut;
      while (b < e && *b == ' ') ++b;
    }
    lines.push_back({b, e});
    start = end + 1;
  }
  // The lines are placed as one block. Three lines of size 20 in a box 100 high with alignY 0.5
  // start 20 below its top; a block taller than its box gives a negative offset and spills over
  // above and below.
  float y = r.y + (r.h - size * float(lines.size())) * alignY;
  for (auto [b, e] : lines) {
    ImVec2 line = f->CalcTextSizeA(size, FLT_MAX, 0, b, e);
    // Whole-pixel positions keep the glyphs from blurring between pixels.
    dl->AddText(f, size, v2(std::floor(r.x + (r.w - line.x) * alignX), std::floor(y)), color, b, e);
    y += size;
  }
}

void UiView::primaryPointer(Engine& engine, float h, float& x, float& y, bool& down) const {
  const Input& in = engine.input();
  // The mouse also keeps the pointer on the frame its button comes up, so ImGui sees the release
  // at the mouse's position and not at a touch's. Input counts y from the bottom and ImGui from
  // the top, hence the flips by `h`.
  if (in.mouseButton(0) || in.mouseButtonUp(0) || in.touches().empty()) {
    Vec2 m = in.mousePosition();
    x = m.x;
    y = h - m.y;
    // A press begun this frame counts as down even if the button is no longer held, so a very
    // quick click is not lost.
    down = in.mouseButton(0) || in.mouseButtonDown(0);
    return;
  }
  const Touch& t = in.touches().front();
  x = t.position.x;
  y = h - t.position.y;
  // A touch that ends still gives its last position, with the button up, so a widget is released
  // where the finger left it.
  down = t.phase != TouchPhase::Ended;
}

void UiView::draw(Engine& engine, float w, float h) {
  // Cleared once no advert shows, so that the next one can queue its own end in drawAdvert().
  if (!engine.ads().showing()) advertEnding_ = false;
  // Comes before any drawing, as the code below asks pointers_ for rectangles, pressed states and
  // the focus.
  pointers_.route(engine, w, h);
  // The setting is a percentage: 60 gives an opacity of 0.6.
  heldOpacity_ = float(kTouchButtonOpacity.read(engine.settings())) / 100;

  ImGui::SetNextWindowPos(v2(0, 0));
  ImGui::SetNextWindowSize(v2(w, h));
  // Begin() reads the padding and border, so they are pushed before it. They are popped again
  // ahead of the widgets, which push styles of their own.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, v2(0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
  const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                                 ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                                 ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoFocusOnAppearing |
                                 ImGuiWindowFlags_NoScrollWithMouse;
  ImGui::Begin("##scene-ui", nullptr, flags);
  if (leaveField_) {
    // No window keeps the focus, so the field that had the keyboard lets it go as it stands (its
    // text was written as it was typed); Escape given to the field would have put back its old text.
    ImGui::SetWindowFocus(nullptr);
    leaveField_ = false;
  }
  ImGui::PopStyleVar(2);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  pointers_.layout().beginWorldLabels();
  // On a page that scrolls, what it carries shows only in its band, never over the fixed top bar.
  const UiLayout& layout = pointers_.layout();
  const ScreenRect band = layout.band();
  // The order of the objects is the painting order: a later element covers an earlier one. Text3D
  // labels are the exception, as they go to the background list behind this window.
  for (const auto& obj : engine.objects()) {
    if (!obj->ui || !obj->activeInHierarchy() || obj->destroyed()) continue;
    const bool clip = layout.scrollRange() > 0 && layout.scrolls(*obj);
    if (clip) ImGui::PushClipRect(v2(band.x, band.y), v2(band.x + band.w, band.y + band.h), true);
    // An index rather than a pointer, because the vertex buffer may move as it grows. All vertices
    // from here to the end after drawElement() belong to this element, which is what turn() relies
    // on.
    const int firstVertex = dl->VtxBuffer.Size;
    drawElement(engine, *obj, dl, w, h);
    // A Text3D label adds nothing to `dl`, so there would be no vertices here to turn.
    if (obj->ui->angle != 0 && obj->ui->kind != UIKind::Text3D) turn(dl, firstVertex, *obj);
    if (clip) ImGui::PopClipRect();
  }
  // Later calls paint over earlier ones: the immediate-mode items cover the elements, then come
  // the scroll hints, and the focus ring lies on top.
  drawGui(engine, dl);
  drawScrollHints(dl);
  drawFocus(dl);
  ImGui::End();
  if (engine.ads().showing()) drawAdvert(engine, w, h);
}

// Turns the vertices drawn for an element about its pivot (counter-clockwise on screen, y down).
void UiView::turn(ImDrawList* dl, int firstVertex, const GameObject& obj) {
  const UIElement& ui = *obj.ui;
  ScreenRect r = pointers_.layout().rect(obj);
  const float cx = r.x + ui.pivot.x * r.w, cy = r.y + ui.pivot.y * r.h;
  const float rad = ui.angle * 3.14159265f / 180, c = std::cos(rad), s = std::sin(rad);
  for (int i = firstVertex; i < dl->VtxBuffer.Size; ++i) {
    ImVec2& p = dl->VtxBuffer[i].pos;
    const float dx = p.x - cx, dy = p.y - cy;
    // With y pointing down the sine terms take these signs to turn counter-clockwise. At 90
    // degrees (c = 0, s = 1) a point 10 to the right of the pivot lands 10 above it.
    p = v2(cx + dx * c + dy * s, cy - dx * s + dy * c);
  }
}

void UiView::drawElement(Engine& engine, GameObject& obj, ImDrawList* dl, float w, float h) {
  UIElement& ui = *obj.ui;
  const ImU32 shadow = IM_COL32(0, 0, 0, 150);
  const float fontSize = ui.fontSize * pointers_.layout().scale(obj);
  if (ui.kind == UIKind::Text3D) {
    GameObject* cam = engine.mainCamera();
    Vec2 s;
    // Without a main camera, or when the position cannot be projected, the label is left out for
    // this frame.
    if (!cam || !worldToScreen(*cam, obj.position(), int(w), int(h), s)) return;
    ScreenRect at{s.x, h - s.y, 0, 0};
    // The label keeps off the HUD and off the labels drawn before it: where it would lie under the
    // top bar, a button or another sign, it shows just beside it instead.
    const ImVec2 size = font(fontSize)->CalcTextSizeA(fontSize, FLT_MAX, 0, ui.text.c_str());
    const ScreenRect clear = pointers_.layout().placeWorldLabel({at.x - size.x / 2, at.y - size.y / 2, size.x, size.y});
    // Back from the placed box to its centre as a box of no size, so text() centres on the point
    // and does not wrap.
    at = {clear.x + clear.w / 2, clear.y + clear.h / 2, 0, 0};
    ImDrawList* back = ImGui::GetBackgroundDrawList();
    // The drop shadow fades with the label.
    const ImU32 faded = IM_COL32(0, 0, 0, unsigned(std::lround(150 * std::clamp(ui.color.a, 0.0f, 1.0f))));
    text(back, ui.text, fontSize, {at.x + 1.5f, at.y + 1.5f, 0, 0}, faded, 0.5f, 0.5f);
    text(back, ui.text, fontSize, at, col(ui.color), 0.5f, 0.5f);
    return;
  }
  ScreenRect r = pointers_.layout().rect(obj);
  ImVec2 a = v2(r.x, r.y), b = v2(r.x + r.w, r.y + r.h);
  if (ui.kind != UIKind::Button && ui.kind != UIKind::InputField && ui.background.a > 0) dl->AddRectFilled(a, b, col(ui.background));
  // Every slider shares the label "##slider" and every field "##input"; the object's id is what
  // keeps their ImGui states apart.
  ImGui::PushID(int(obj.id()));
  switch (ui.kind) {
    case UIKind::Text:
      // The shadow is for text lying directly on the scene; a background already sets the text
      // off.
      if (ui.background.a <= 0) text(dl, ui.text, fontSize, {r.x + 1.5f, r.y + 1.5f, r.w, r.h}, shadow, 0.5f, 0.5f);
      text(dl, ui.text, fontSize, r, col(ui.color), 0.5f, 0.5f);
      break;
    case UIKind::Image: {
      // Filled from the left; the rest shows faintly.
      float split = r.x + r.w * std::clamp(ui.fillAmount, 0.0f, 1.0f);
      // At a fill of 0.25 an image 200 wide gets 50 solid pixels, then 150 at a quarter of its
      // alpha. The comparisons skip an empty part at 0 and at 1.
      if (split > r.x) dl->AddRectFilled(a, v2(split, b.y), col(ui.color));
      if (split < b.x) dl->AddRectFilled(v2(split, r.y), b, col(ui.color, 0.25f));
      break;
    }
    case UIKind::Button: drawButton(obj, dl, r, fontSize); break;
    case UIKind::Slider: drawSlider(engine, obj, r, fontSize); break;
    case UIKind::InputField: drawInputField(obj, r, fontSize); break;
    case UIKind::Text3D: break;
  }
  ImGui::PopID();
}

float UiView::fitted(const std::string& s, float size, float width) const {
  // A title too long for its box gets a smaller font rather than running over the edge.
  float w = font(size)->CalcTextSizeA(size, FLT_MAX, 0, s.c_str()).x;
  // Text width grows in step with font size, so scaling by width / w makes it fit: 300 wide at
  // size 20 in a box of 200 gives 13.3. The size stops at 10, where a very long title can still be
  // too wide.
  return w > width && w > 0 ? std::max(size * width / w, 10.0f) : size;
}

std::string UiView::wrapped(const std::string& s, float size, float width) const {
  // Breaks at spaces so a caption longer than its box goes on under itself instead of out of the panel.
  ImFont* f = font(size);
  // Text that already fits, or a box without a width, comes back unchanged.
  if (width <= 0 || f->CalcTextSizeA(size, FLT_MAX, 0, s.c_str()).x <= width) return s;
  std::string out, line;
  size_t start = 0;
  while (start <= s.size()) {
    size_t end = s.find(' ', start);
    if (end == std::string::npos) end = s.size();
    std::string word = s.substr(start, end - start);
    std::string tryLine = line.empty() ? word : line + " " + word;
    // The line is closed before the word that would overflow it. A single word wider than the box
    // is kept whole on its own line, since an empty line takes whatever comes.
    if (!line.empty() && f->CalcTextSizeA(size, FLT_MAX, 0, tryLine.c_str()).x > width) {
      out += line + "\n";
      line = word;
    } else {
      line = tryLine;
    }
    start = end + 1;
  }
  return out + line;
}

// Only paints; presses are decided in pointers_. Disabled wins over pressed, and pressed over
// hover. A button whose background is fully transparent takes the default colour.
void UiView::drawButton(GameObject& obj, ImDrawList* dl, const ScreenRect& r, float fontSize) {
  UIElement& ui = *obj.ui;
  ImVec2 a = v2(r.x, r.y), b = v2(r.x + r.w, r.y + r.h);
  bool pressed = ui.held || pointers_.pressing(&obj);
  ImVec2 mouse = ImGui::GetIO().MousePos;
  bool hover = r.contains(mouse.x, mouse.y);
  Color base = ui.background.a > 0 ? ui.background : kButtonColor;
  if (!ui.interactable) base = kDisabledColor;
  else if (pressed) base = shade(base, 0.7f);
  else if (hover) base = shade(base, 1.25f);
  float round = std::min(10.0f, r.h * 0.25f);
  // Held buttons (the steering and jump buttons over play) may be drawn see-through.
  const float alpha = ui.onDown.empty() ? 1 : heldOpacity_;
  dl->AddRectFilled(a, b, col(base, alpha), round);
  // The outline fades along with the fill: at a held opacity of 0.6 an enabled button's edge is
  // drawn at 0.9 * 0.6 = 0.54.
  dl->AddRect(a, b, col(shade(base, 1.6f), (ui.interactable ? 0.9f : 0.4f) * alpha), round, 0, 2);
  text(dl, ui.text, fontSize, r, col(ui.color, (ui.interactable ? 1 : 0.45f) * alpha), 0.5f, 0.5f);
}

void UiView::drawSlider(Engine& engine, GameObject& obj, const ScreenRect& r, float fontSize) {
  UIElement& ui = *obj.ui;
  ImVec2 a = v2(r.x, r.y);
  ImFont* f = font(std::min(fontSize, r.h * 0.7f));
  ImGui::PushFont(f);
  // ImGui makes a frame as tall as the font plus twice this padding, so the padding is chosen to
  // reach r.h. For a box 30 high, 0.7 * 30 = 21 picks the 24 font, and a padding of 3 gives 24 + 6
  // = 30. A font taller than the box gets no padding.
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, v2(6, std::max(0.0f, (r.h - f->FontSize) / 2)));
  ImGui::PushStyleVar(ImGuiStyleVar_GrabMinSize, std::max(12.0f, r.h * 0.6f));
  Color frame = ui.background.a > 0 ? ui.background : Color{0.08f, 0.1f, 0.18f, 0.85f};
  ImGui::PushStyleColor(ImGuiCol_FrameBg, col(frame));
  ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, col(shade(frame, 1.3f)));
  ImGui::PushStyleColor(ImGuiCol_FrameBgActive, col(shade(frame, 1.5f)));
  ImGui::PushStyleColor(ImGuiCol_SliderGrab, IM_COL32(240, 190, 60, 255));
  ImGui::PushStyleColor(ImGuiCol_SliderGrabActive, IM_COL32(255, 215, 90, 255));
  ImGui::PushStyleColor(ImGuiCol_Text, col(ui.color));
  ImGui::SetCursorScreenPos(a);
  ImGui::SetNextItemWidth(r.w);
  ImGui::BeginDisabled(!ui.interactable);
  // The widget edits a copy; ui.value itself is changed through engine.setSlider().
  float v = ui.value;
  // Decimals are dropped when both bounds are whole and at least 10 apart: 0 to 100 shows "42", 0
  // to 1 shows "0.42".
  bool whole = std::floor(ui.minValue) == ui.minValue && std::floor(ui.maxValue) == ui.maxValue && ui.maxValue - ui.minValue >= 10;
  // The empty format keeps ImGui from printing the value over the handle; it is drawn further
  // down. The change waits for the start of a frame instead of running inside draw()'s loop over
  // the objects. By then the object may be gone, so the reference is looked up again.
  if (ImGui::SliderFloat("##slider", &v, ui.minValue, ui.maxValue, "")) {
    Ref<GameObject> ref = &obj;
    engine.atFrameStart([&engine, ref, v] { if (GameObject* o = ref.get()) engine.setSlider(o, v); });
  }
  ImGui::EndDisabled();
  // The value reads on the side of the frame away from the handle, which never covers it.
  char shown[32];
  std::snprintf(shown, sizeof shown, whole ? "%.0f" : "%.2f", double(ui.value));
  // Equal bounds would divide by zero and count as the left end. At 30 in 0 to 100 the handle is
  // in the left half (0.3), so the value is aligned to the right.
  const float span = ui.maxValue - ui.minValue, at = span != 0 ? (ui.value - ui.minValue) / span : 0;
  const ScreenRect inner{r.x + r.h * 0.5f, r.y, std::max(0.0f, r.w - r.h), r.h};
  text(ImGui::GetWindowDrawList(), shown, f->FontSize, inner, col(ui.color, ui.interactable ? 1 : 0.5f), at < 0.5f ? 1.0f : 0.0f,
       0.5f);
  // The counts must match the six colours and two style variables pushed above, or the styles leak
  // into whatever is drawn next.
  ImGui::PopStyleColor(6);
  ImGui::PopStyleVar(2);
  ImGui::PopFont();
}

void UiView::drawInputField(GameObject& obj, const ScreenRect& r, float fontSize) {
  UIElement& ui = *obj.ui;
  ImVec2 a = v2(r.x, r.y);
  ImFont* f = font(std::min(fontSize, r.h * 0.7f));
  ImGui::PushFont(f);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, v2(8, std::max(0.0f, (r.h - f->FontSize) / 2)));
  ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, 4);
  Color frame = ui.background.a > 0 ? ui.background : Color{0.08f, 0.1f, 0.18f, 0.85f};
  ImGui::PushStyleColor(ImGuiCol_FrameBg, col(frame));
  ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, col(shade(frame, 1.3f)));
  ImGui::PushStyleColor(ImGuiCol_FrameBgActive, col(shade(frame, 1.5f)));
  ImGui::PushStyleColor(ImGuiCol_Text, col(ui.color));
  // A placeholder reads as a hint, never as typed text: dim and blue-grey against the field's white.
  ImGui::PushStyleColor(ImGuiCol_TextDisabled, IM_COL32(140, 155, 190, 150));
  ImGui::SetCursorScreenPos(a);
  ImGui::SetNextItemWidth(r.w);
  ImGui::BeginDisabled(!ui.interactable);
  ImGuiInputTextFlags tf = ui.password ? ImGuiInputTextFlags_Password : 0;
  // A field the focus keys move onto takes the keyboard, so a keys-only player can type into it.
  const UiFocus::Target* focus = pointers_.focus().focused();
  const GameObject* focusedField = focus && focus->field ? focus->object.get() : nullptr;
  // The keyboard is handed over only when the focus arrives at the field; asking every frame would
  // keep restarting the edit. The call applies to the next widget, so nothing may be submitted
  // between it and the input below.
  if (focusedField == &obj && typingInto_ != &obj) ImGui::SetKeyboardFocusHere();
  // Remembered for comparison only and never dereferenced, so a destroyed object does no harm
  // here. drawFocus() clears it when the focus moves off fields, so coming back hands the keyboard
  // over again.
  if (focusedField == &obj) typingInto_ = &obj;
  // ImGui edits ui.text in place and returns true on frames where it changed. The widget stands
  // first in the condition so that it is drawn even when no onTyped is set.
  if (ImGui::InputTextWithHint("##input", ui.placeholder.c_str(), &ui.text, tf) && onTyped)
    onTyped(obj.name, ui.text, ui.password);
  ImGui::EndDisabled();
  ImGui::PopStyleColor(5);
  ImGui::PopStyleVar(2);
  ImGui::PopFont();
}

void UiView::drawGui(Engine& engine, ImDrawList* dl) {
  ImVec2 mouse = ImGui::GetIO().MousePos;
  const ImU32 white = IM_COL32(255, 255, 255, 255);
  for (const GuiItem& g : engine.guiItems()) {
    ScreenRect r{g.rect.x, g.rect.y, g.rect.w, g.rect.h};
    ImVec2 a = v2(r.x, r.y), b = v2(r.x + r.w, r.y + r.h);
    // `k` carries the box's corners and margins along with the font: at twice kGuiFont a corner
    // radius of 4 becomes 8.
    const float size = g.fontSize > 0 ? g.fontSize : kGuiFont, k = size / kGuiFont;
    switch (g.kind) {
      case GuiItem::Box:
        dl->AddRectFilled(a, b, IM_COL32(20, 20, 28, 150), 4 * k);
        dl->AddRect(a, b, IM_COL32(255, 255, 255, 60), 4 * k);
        // The title is shrunk to leave a margin of 4 * k on either side and sits on one line at
        // the top of the box.
        text(dl, g.text, fitted(g.text, size, r.w - 8 * k), {r.x, r.y + 4 * k, r.w, size}, white, 0.5f, 0);
        break;
      case GuiItem::Label:
        text(dl, wrapped(g.text, size, r.w), size, r, white, 0, 0);
        break;
      case GuiItem::Button: {
        bool pressed = pointers_.pressingGui(g.text);
        Color base = pressed ? shade(kButtonColor, 0.7f) : r.contains(mouse.x, mouse.y) ? shade(kButtonColor, 1.25f) : kButtonColor;
        dl->AddRectFilled(a, b, col(base), 4);
        dl->AddRect(a, b, col(shade(base, 1.6f), 0.9f), 4);
        text(dl, g.text, size, r, white, 0.5f, 0.5f);
        break;
      }
      case GuiItem::Slider: {
        // Equal bounds put the knob at the left end, and a value outside the range stops at the
        // nearer end.
        float span = g.maxValue - g.minValue, t = span != 0 ? std::clamp((g.value - g.minValue) / span, 0.0f, 1.0f) : 0;
        float cy = r.y + r.h / 2;
        dl->AddRectFilled(v2(r.x, cy - 3), v2(r.x + r.w, cy + 3), IM_COL32(40, 40, 50, 200), 3);
        // The knob is 12 wide, so its centre travels from 6 inside the left edge to 6 inside the
        // right one and the knob never sticks out. In an item 100 wide, t = 0.5 puts it at 50.
        float tx = r.x + 6 + (r.w - 12) * t;
        dl->AddRectFilled(v2(tx - 6, r.y + 2), v2(tx + 6, r.y + r.h - 2), IM_COL32(200, 200, 220, 255), 3);
        break;
      }
    }
  }
}

// A page that scrolls shows where more of it lies: the band's edge on that side fades to dark under
// a chevron pointing there, and a thin bar at the window's right edge shows which part is in view.
void UiView::drawScrollHints(ImDrawList* dl) {
  const UiLayout& layout = pointers_.layout();
  const float range = layout.scrollRange();
  if (range <= 0) return;
  const ScreenRect band = layout.band();
  // All hint sizes derive from this: 3% of the smaller of the band's width and its lower edge, at
  // least 10. A band 1280 wide that ends at 720 gives 21.6.
  const float unit = std::max(10.0f, 0.03f * std::min(band.w, band.y + band.h)), cx = band.x + band.w / 2;
  const ImU32 dark = IM_COL32(8, 10, 18, 210), clear = IM_COL32(8, 10, 18, 0), gold = IM_COL32(255, 214, 64, 255);
  auto hint = [&](float edge, float dir) {  // dir: +1 at the lower edge, pointing down; -1 at the upper
    const float fade = 2.2f * unit, from = edge - dir * fade;
    const ImU32 near = dark, far = clear;
    // ImGui takes the upper-left and lower-right corners, then the colours clockwise from the
    // upper left. The two directions therefore swap both corners and colours to keep the dark side
    // at the band's edge.
    if (dir > 0) dl->AddRectFilledMultiColor(v2(band.x, from), v2(band.x + band.w, edge), far, far, near, near);
    else dl->AddRectFilledMultiColor(v2(band.x, edge), v2(band.x + band.w, from), near, near, far, far);
    const float cy = edge - dir * unit * 1.1f, s = unit * 1.1f;
    // The tip points towards the edge. With a unit of 20, s is 22 and the tip ends 11 inside the
    // edge, within a fade 44 deep.
    const ImVec2 a = v2(cx - s, cy - dir * s * 0.4f), b = v2(cx + s, cy - dir * s * 0.4f), c = v2(cx, cy + dir * s * 0.5f);
    dl->AddTriangleFilled(a, b, c, gold);
    dl->AddTriangle(a, b, c, IM_COL32(0, 0, 0, 200), std::max(1.5f, unit * 0.1f));
  };
  // Half a pixel of slack keeps a hint from lingering when the scroll stops a fraction short of
  // its end.
  if (layout.scroll() < range - 0.5f) hint(band.y + band.h, 1);
  if (layout.scroll() > 0.5f) hint(band.y, -1);
  const float barW = std::max(4.0f, unit * 0.3f), page = band.h + range;
  // The bar is to the band as the band is to the whole page. A band of 600 with a range of 200
  // makes a page of 800 and a bar of 450; at scroll 100 it starts 75 down, and at 200 it starts at
  // 150 and ends exactly at the band's bottom.
  const float top = band.y + band.h * layout.scroll() / page, length = band.h * band.h / page;
  dl->AddRectFilled(v2(band.x + band.w - barW, band.y), v2(band.x + band.w, band.y + band.h), IM_COL32(255, 255, 255, 30), barW / 2);
  dl->AddRectFilled(v2(band.x + band.w - barW, top), v2(band.x + band.w, top + length), IM_COL32(255, 214, 64, 170), barW / 2);
}

// The focus ring: a bright frame just outside the focused button or field.
void UiView::drawFocus(ImDrawList* dl) {
  const UiFocus::Target* t = pointers_.focus().focused();
  if (!t) {
    // Forgotten so that the same field gets the keyboard again when the focus returns to it.
    typingInto_ = nullptr;
    return;
  }
  if (!t->field) typingInto_ = nullptr;
  const float pad = std::clamp(t->rect.h * 0.08f, 2.0f, 6.0f), thick = std::clamp(t->rect.h * 0.07f, 2.0f, 5.0f);
  const ImVec2 a = v2(t->rect.x - pad, t->rect.y - pad), b = v2(t->rect.x + t->rect.w + pad, t->rect.y + t->rect.h + pad);
  const float round = std::min(12.0f, t->rect.h * 0.3f);
  // Strokes are centred on their path, so the dark one, 2 thicker, shows as an edge of 1 on both
  // sides of the gold. It has to be drawn first.
  dl->AddRect(a, b, IM_COL32(0, 0, 0, 200), round, 0, thick + 2);
  dl->AddRect(a, b, IM_COL32(255, 214, 64, 255), round, 0, thick);
}

void UiView::drawAdvert(Engine& engine, float w, float h) {
  Advertising& ads = engine.ads();
  // A negative shownAt counts as no time elapsed, leaving the full kAdvertSeconds. shownAt has to
  // be on the same clock as unscaledTime().
  double elapsed = ads.shownAt >= 0 ? engine.unscaledTime() - ads.shownAt : 0;
  double left = kAdvertSeconds - elapsed;
  // The time stays used up on every frame until the queued call has run, so the flag makes sure
  // the end is queued once. The call checks showing() again because the advert may have ended by
  // then.
  if (left <= 0 && !advertEnding_) {
    advertEnding_ = true;
    engine.atFrameStart([&engine] { if (engine.ads().showing()) engine.ads().finish(ShowResult::Finished); });
  }
  // The foreground list lies above all ImGui windows, and the opaque fill hides the UI already
  // drawn this frame.
  ImDrawList* dl = ImGui::GetForegroundDrawList();
  const ImU32 white = IM_COL32(255, 255, 255, 255), dim = IM_COL32(190, 200, 220, 255);
  dl->AddRectFilled(v2(0, 0), v2(w, h), IM_COL32(10, 12, 22, 255));
  float t = float(std::clamp(elapsed / kAdvertSeconds, 0.0, 1.0));
  dl->AddRectFilled(v2(0, h - 8), v2(w * t, h), IM_COL32(255, 200, 60, 255));
  // The placement's name is the operator's bookkeeping, not something a player should read.
  const float k = uiScale(w, h);
  const AdvertWords& words = ads.showingWords();
  text(dl, words.title, 48 * k, {0, h * 0.22f, w, 48 * k}, white, 0.5f, 0.5f);
  char secs[16];
  // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when the time is out.
  std::snprintf(secs, sizeof secs, "%d", int(std::ceil(std::max(left, 0.0))));
  // Each box is as high as its font, which keeps the rows apart: at k = 1 and h = 720 the
  // countdown spans 312 to 408 and the note 424 to 448.
  text(dl, secs, 96 * k, {0, h * 0.5f - 48 * k, w, 96 * k}, IM_COL32(255, 200, 60, 255), 0.5f, 0.5f);
  text(dl, words.note, 24 * k, {0, h * 0.5f + 64 * k, w, 24 * k}, dim, 0.5f, 0.5f);
  ScreenRect s = skipRect(w, h);
  Color base = pointers_.pressingSkip() ? shade(kButtonColor, 0.7f) : kButtonColor;
  dl->AddRectFilled(v2(s.x, s.y), v2(s.x + s.w, s.y + s.h), col(base), 10);
  dl->AddRect(v2(s.x, s.y), v2(s.x + s.w, s.y + s.h), col(shade(base, 1.6f)), 10, 0, 2);
  text(dl, words.skip, 32 * k, s, white, 0.5f, 0.5f);
}

}  // namespace arcade
