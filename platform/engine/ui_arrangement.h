// The steps by which UiLayout adapts a scene's plain layout to a screen, each tried on a copy of the
// rectangles and kept only when it covers nothing the plain layout left free. Internal to the layout.
#pragma once
#include <vector>

#include "platform/engine/ui_layout.h"

namespace arcade::layout {

// The object at the top of obj's parents (obj itself when it has none).
const GameObject* rootOf(const GameObject* obj);

// One scene's elements being arranged. Every change is tried on a copy of the rectangles and kept
// only when it covers nothing that the plain layout left free and keeps inside the window what was.
class Arrangement {
public:
  struct Item {
    const GameObject* obj;
    const UIElement* ui;
    ScreenRect base;  // the plain layout
    float scale;
    int group;        // the anchor; kFolded once in the folded top bar, kMoved once a kept panel moved,
                      // kUpright where the scene gives it its own upright place
    bool solid;       // takes room that others must not cover
    bool button;
    bool baseInside;
    bool scrolls = false;  // lies on the page that scrolls under the window's fixed top
  };
  static constexpr int kFolded = 9, kMoved = 10, kUpright = 11;

  Arrangement(const UiScreen& screen)
      : w_(screen.w), h_(screen.h), s_(uiScale(screen.w, screen.h)), pageBottom_(screen.h) {}

  void add(const GameObject& obj);

  void foldTopBar(float minPx);
  void deepenTopBar(float minPx);
  void moveKeptPanels();
  void growForReading();
  void restackRows(float minPx);
  void growTargets(float minPx);
  void scrollPage(float minPx);

  size_t size() const { return items_.size(); }
  const Item& item(size_t i) const { return items_[i]; }
  const ScreenRect& rect(size_t i) const { return rects_[i]; }
  // Where the page ends when it scrolls (the window's height when it does not), and where the band
  // it scrolls in begins (under the top bar).
  float pageBottom() const { return pageBottom_; }
  float bandTop() const { return bandTop_; }

private:
  using Rects = std::vector<ScreenRect>;
  // gap: how far a grown element keeps from one that was not that close already.
  bool fits(const Rects& cand, const std::vector<char>& changed, float gap = 0) const;
  void keep(const Rects& cand, const std::vector<char>& changed, float scaleBy);
  float need(int group, float minPx) const;
  bool growGroup(int group, float by);
  void growAlone(size_t i, float minPx);
  void widenAside(size_t i, float minPx);

  float w_, h_, s_;
  float barBottom_ = 0;  // where the folded top bar ends: the top groups below it grow from there
  float pageBottom_ = 0, bandTop_ = 0;
  std::vector<Item> items_;
  Rects rects_;
};

}  // namespace arcade::layout
