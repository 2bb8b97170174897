// Where a scene's UI elements lie on a screen: the plain layout scaled from the 1280x720 reference,
// then adapted to the screen (an upright window, a touch screen, a panel kept from an earlier scene).
// Drawing, pointer hit tests and the focus all read the same rectangles. Nothing here draws.
#pragma once
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ui/ui.h"

namespace arcade {

class Engine;
class GameObject;

// A rectangle in pixels from the top-left corner of the screen, y down.
struct ScreenRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// Scenes lay their UI out for a 1280x720 window; other windows scale it uniformly (keeping its
// proportions) by the factor that fits the reference into the window, so what fits and does not
// overlap at 1280x720 fits and does not overlap at any size.
inline constexpr float kUiReferenceWidth = 1280, kUiReferenceHeight = 720;
float uiScale(float screenW, float screenH);

// An upright window reads a scene's own upright places (a 720x1280 reference) at the scale the
// 1280x720 reference takes on the same window turned, so its text is as large as it is there.
inline constexpr float kUprightReferenceWidth = kUiReferenceHeight, kUprightReferenceHeight = kUiReferenceWidth;
float uprightScale(float screenW, float screenH);
// Whether the element takes its own upright place on this window (it has one, and the window is upright).
bool placedUpright(const UIElement& e, float screenW, float screenH);

// Where a UI element lies: its own point that matches the anchor (its top-left corner for a top-left
// anchor, its centre for a centre anchor, ...) sits at the anchor plus the offset, offset and size
// scaled by uiScale. A stretched element spans the window's whole width. On an upright window an
// element with an upright place takes that place instead, scaled by uprightScale.
ScreenRect layoutRect(const UIElement& e, float screenW, float screenH);
// The scale the element's text takes in the plain layout (its upright font where it has one; a
// world label's upright text takes uprightScale).
float textScale(const UIElement& e, float screenW, float screenH);

// The advert overlay's Skip button.
ScreenRect skipRect(float screenW, float screenH);

// A finger needs a target at least this wide and tall.
inline constexpr float kMinTouchMm = 9;
// A phone's screen measures about this much across its short side; a phone whose display reports no
// usable density is taken to be this wide.
inline constexpr float kPhoneShortSideMm = 68;

// The screen the UI is laid out for: its size in pixels and, on a touch screen, how many pixels make
// a millimetre (0 on a screen driven by a mouse or keys, where targets have no minimum size).
struct UiScreen {
  float w = kUiReferenceWidth, h = kUiReferenceHeight;
  float pixelsPerMm = 0;
  float minTouchPixels() const { return pixelsPerMm * kMinTouchMm; }
};

// How many pixels make a millimetre for touch targets, or 0 when no finger is expected:
// - a phone-shaped window (upright, short side at most 1100 px) stands for a phone even on a desktop,
//   so it gets the phone's density (short side over kPhoneShortSideMm) or the display's, if higher;
// - any other window on a touch screen gets the display's reported density (the phone's when the
//   display reports none);
// - otherwise targets have no minimum.
// reportedDpi is the display's dots per inch in window units, 0 when unknown.
float touchPixelsPerMm(float screenW, float screenH, float reportedDpi, bool touchScreen);

// Whether the touch layout applies: as the device the game started on says (Auto), always (On), or
// never (Off, a cabinet whose panel reports a touch screen it does not use). It never changes under a
// finger: a first touch on a screen laid out for keys keeps that layout.
enum class TouchLayout { Auto, On, Off };
// The settings value: "auto", "on" or "off"; anything else reads as Auto.
TouchLayout touchLayoutFrom(const std::string& setting);
// touchPixelsPerMm as the touch layout setting decides it.
float touchPixelsPerMm(float screenW, float screenH, float reportedDpi, bool touchScreen, TouchLayout mode);

// Where every UI element of a scene lies on a given screen. It starts from layoutRect and changes
// three things where the screen asks for it:
// - An upright window folds a scene's top bar (a stretched top-anchored strip and the labels and
//   buttons inside it) into two rows, the left half of the bar above the right half, each row scaled
//   to the window's width, so the HUD reads at a phone's size; elements hanging below the bar move
//   down with it.
// - On a touch screen, buttons smaller than kMinTouchMm grow: first the whole group of elements that
//   share the button's anchor (scaled about the anchor point, so the group keeps its shape and
//   margins), as far as it can without covering another group or leaving the window; the controls'
//   hint line between the bottom corners' buttons moves above them when that makes room. A button
//   still too small then grows on its own about its centre, as far as its neighbours let it.
// - Where the window is still too short for a screen's buttons at a finger's height, the screen
//   becomes a page taller than the window, stretched along y, that scrolls in the band under its
//   fixed top bar (a screen played with held steering buttons never does).
// - Nothing that did not overlap before overlaps afterwards, and nothing inside the window leaves it.
class UiLayout {
public:
  // Lays out every element of the engine's live objects (shown or hidden, so that a panel that opens
  // does not move what is already on screen).
  void arrange(const Engine& engine, const UiScreen& screen);

  const UiScreen& screen() const { return screen_; }
  // Where the element lies (on a page that scrolls, where it shows at the page's scroll), and the
  // scale its text and font take. An object the last arrange did not see gets the plain layoutRect.
  ScreenRect rect(const GameObject& obj) const;
  // A page taller than the window: how far it scrolls (0 when the screen fits), how far it is
  // scrolled now, and the band of the window it shows in (under the fixed top bar). The scroll is
  // kept while the page is laid out again, within its new range.
  float scrollRange() const { return pageBottom_ - screen_.h > 0.5f ? pageBottom_ - screen_.h : 0; }
  float scroll() const { return scroll_; }
  void scrollTo(float y);
  void scrollBy(float dy) { scrollTo(scroll_ + dy); }
  ScreenRect band() const { return {0, bandTop_, screen_.w, screen_.h - bandTop_}; }
  // Whether the element lies on the page that scrolls.
  bool scrolls(const GameObject& obj) const;
  // The part of the element a pointer can reach: on the page, only what shows in the band (empty
  // when it is scrolled out of it); elsewhere all of rect.
  ScreenRect reachable(const GameObject& obj) const;
  // Scrolls the least that shows the element whole in the band (its top where it is taller).
  void scrollIntoView(const GameObject& obj);
  float scale(const GameObject& obj) const;
  // The share of the screen's height, from the bottom edge, that the shown held buttons (onDown) in
  // the bottom corners take: a stage's steering and jump buttons over its lane; at most a quarter.
  float bottomBand() const { return bottomBand_; }
  // Where a world label (a 3D text label, r where it projects) shows: moved up or down the least
  // that keeps it off the HUD's shown labels, buttons and panels and inside the window, so a sign or
  // a hint in the world is never read through the top bar; r itself where no such place is near.
  // A label whose point is on screen slides sideways as far as it must to lie whole in the window.
  ScreenRect clearOfHud(const ScreenRect& r) const;
  // The same, for the world labels drawn this frame in turn: each also keeps off the labels placed
  // before it since the last arrange, so signs that project near one another (or are all moved off
  // one board) stack instead of printing over each other.
  ScreenRect placeWorldLabel(const ScreenRect& r) const;
  // Forgets the world labels placed so far: the window calls it before each frame's drawing.
  void beginWorldLabels() const { labels_.clear(); }

private:
  struct Placed {
    ScreenRect rect;
    float scale = 1;
    bool scrolls = false;
  };
  std::unordered_map<const GameObject*, Placed> placed_;
  UiScreen screen_;
  float bottomBand_ = 0;
  float pageBottom_ = 0, bandTop_ = 0, scroll_ = 0;
  std::vector<ScreenRect> hud_;  // the shown labels, buttons and panels that world labels keep off
  mutable std::vector<ScreenRect> labels_;  // the world labels placed since beginWorldLabels
  ScreenRect clearOf(const ScreenRect& r, const std::vector<ScreenRect>& others) const;
  std::vector<float> key_;  // what the arrangement was made from
};

}  // namespace arcade
