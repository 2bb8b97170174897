// The layout's steps: folding and deepening the top bar, moving kept panels, growing groups toward a
// reading size and buttons toward a finger's.
#include "platform/engine/ui_arrangement.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/objects/object.h"

namespace arcade::layout {

namespace {

bool isTop(Anchor a) { return a == Anchor::TopLeft || a == Anchor::Top || a == Anchor::TopRight; }

bool overlaps(const ScreenRect& a, const ScreenRect& b) {
  float ox = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  float oy = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return ox > 0.5f && oy > 0.5f;
}

bool inside(const ScreenRect& r, float w, float h) {
  return r.x >= -0.5f && r.y >= -0.5f && r.x + r.w <= w + 0.5f && r.y + r.h <= h + 0.5f;
}
}  // namespace

const GameObject* rootOf(const GameObject* obj) {
  while (obj->parent()) obj = obj->parent();
  return obj;
}

void Arrangement::add(const GameObject& obj) {
    const UIElement& ui = *obj.ui;
    ScreenRect r = layoutRect(ui, w_, h_);
    bool solid = !ui.stacks && !ui.stretch;
    // An element with an upright place of its own keeps it: the steps that adapt a landscape layout
    // leave it where the scene put it.
    const int group = placedUpright(ui, w_, h_) ? kUpright : int(ui.anchor);
    items_.push_back({&obj, &ui, r, textScale(ui, w_, h_), group, solid, ui.kind == UIKind::Button, inside(r, w_, h_)});
    rects_.push_back(r);
}

bool Arrangement::fits(const Rects& cand, const std::vector<char>& changed, float gap) const {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (!changed[i] || !items_[i].solid) continue;
    if (items_[i].baseInside && !inside(cand[i], w_, h_)) return false;
    for (size_t j = 0; j < items_.size(); ++j) {
      if (j == i || !items_[j].solid || (changed[j] && j < i)) continue;
      if (overlaps(cand[i], cand[j]) && !overlaps(items_[i].base, items_[j].base)) return false;
      if (gap <= 0) continue;
      auto widened = [gap](const ScreenRect& c) { return ScreenRect{c.x - gap, c.y - gap, c.w + 2 * gap, c.h + 2 * gap}; };
      if (overlaps(widened(cand[i]), cand[j]) && !overlaps(widened(rects_[i]), rects_[j])) return false;
    }
  }
  return true;
}

void Arrangement::keep(const Rects& cand, const std::vector<char>& changed, float scaleBy) {
  for (size_t i = 0; i < items_.size(); ++i)
    if (changed[i] && !items_[i].ui->stretch) items_[i].scale *= scaleBy;
  rects_ = cand;
}

void Arrangement::foldTopBar(float minPx) {
  if (h_ <= w_) return;
  float bar = 0;  // the bar's height in reference pixels
  for (const Item& it : items_)
    if (it.group != kUpright && it.ui->stretch && isTop(it.ui->anchor) && it.ui->offset.y == 0) bar = std::max(bar, it.ui->size.y);
  if (bar <= 0) return;
  // The bar's left-anchored elements make the upper row and its right-anchored ones the lower; its
  // centred ones (the clock) join whichever row lets both rows take the larger scale.
  std::vector<int> row(items_.size(), -1);
  std::vector<ScreenRect> ref(items_.size());
  for (size_t i = 0; i < items_.size(); ++i) {
    const UIElement& ui = *items_[i].ui;
    if (!isTop(ui.anchor) || ui.stretch || items_[i].group == kUpright) continue;
    ScreenRect r = layoutRect(ui, kUiReferenceWidth, kUiReferenceHeight);
    if (r.y < -0.5f || r.y + r.h > bar + 0.5f) continue;
    ref[i] = r;
    row[i] = ui.anchor == Anchor::TopLeft ? 0 : ui.anchor == Anchor::TopRight ? 1 : 2;
  }
  // Each row keeps the bar's own margins: the upper row from the left edge, the lower from the right.
  auto fit = [&](int centred) {
    float maxLeft = 0, minRight = kUiReferenceWidth, leftMargin = kUiReferenceWidth, rightMargin = kUiReferenceWidth;
    int counts[2] = {0, 0};
    for (size_t i = 0; i < items_.size(); ++i) {
      if (row[i] < 0) continue;
      const ScreenRect& r = ref[i];
      leftMargin = std::min(leftMargin, r.x);
      rightMargin = std::min(rightMargin, kUiReferenceWidth - r.x - r.w);
      const int in = row[i] == 2 ? centred : row[i];
      ++counts[in];
      if (in == 0) maxLeft = std::max(maxLeft, r.x + r.w);
      else minRight = std::min(minRight, r.x);
    }
    if (counts[0] == 0 || counts[1] == 0) return 0.0f;
    return std::min(w_ / (maxLeft + rightMargin), w_ / (kUiReferenceWidth - minRight + leftMargin));
  };
  const int centred = fit(1) >= fit(0) ? 1 : 0;
  float k = std::min(fit(centred), 0.1f * h_ / bar);  // the two rows take at most a fifth of the height
  // Where two rows would read smaller than the bar does on the window turned, the centred elements
  // take a row of their own between them, if that reads larger (three rows: at most a fifth too).
  bool three = false;
  if (k < uprightScale(w_, h_) - 0.001f) {
    float cMin = kUiReferenceWidth, cMax = 0, lMax = 0, rMin = kUiReferenceWidth, lMargin = kUiReferenceWidth, rMargin = kUiReferenceWidth;
    for (size_t i = 0; i < items_.size(); ++i) {
      if (row[i] < 0) continue;
      const ScreenRect& r = ref[i];
      lMargin = std::min(lMargin, r.x);
      rMargin = std::min(rMargin, kUiReferenceWidth - r.x - r.w);
      if (row[i] == 2) cMin = std::min(cMin, r.x), cMax = std::max(cMax, r.x + r.w);
      else if (row[i] == 0) lMax = std::max(lMax, r.x + r.w);
      else rMin = std::min(rMin, r.x);
    }
    if (cMax > cMin) {
      const float k3 = std::min({w_ / (lMax + rMargin), w_ / (kUiReferenceWidth - rMin + lMargin), w_ / (cMax - cMin + lMargin + rMargin),
                                 0.2f * h_ / (3 * bar), uprightScale(w_, h_)});
      if (k3 > k) k = k3, three = true;
    }
  }
  if (!three)
    for (int& r : row)
      if (r == 2) r = centred;
  if (k <= s_ * 1.05f) return;
  // A row holding a button is tall enough for it to grow to a finger's size; with three rows, the
  // others keep the bar's own height.
  bool buttons = false, rowButtons[3] = {false, false, false};
  for (size_t i = 0; i < items_.size(); ++i)
    if (row[i] >= 0 && items_[i].button) buttons = rowButtons[row[i]] = true;
  const float rowH = std::max(bar * k, buttons && minPx > 0 ? minPx + 8 * k : 0), inRow = (rowH - bar * k) / 2;
  float rowTop[3] = {0, rowH, 2 * rowH}, rowIn[3] = {inRow, inRow, inRow}, barH = 2 * rowH;
  if (three) {
    // Top to bottom: the left elements, the centred ones, the right ones.
    float y = 0;
    for (int r : {0, 2, 1}) {
      const float hr = std::max(bar * k, rowButtons[r] && minPx > 0 ? minPx + 8 * k : 0);
      rowTop[r] = y;
      rowIn[r] = (hr - bar * k) / 2;
      y += hr;
    }
    barH = y;
  }
  const float drop = barH - bar * s_;  // how much further down the bar now ends
  // The row with room to spare spreads its elements apart (their sizes stay), so a button among
  // labels has room to grow.
  float spread[2] = {w_, w_}, leftMargin = kUiReferenceWidth, rightMargin = kUiReferenceWidth;
  for (size_t i = 0; i < items_.size(); ++i)
    if (row[i] >= 0) {
      leftMargin = std::min(leftMargin, ref[i].x);
      rightMargin = std::min(rightMargin, kUiReferenceWidth - ref[i].x - ref[i].w);
    }
  for (size_t i = 0; i < items_.size(); ++i) {
    const ScreenRect& r = ref[i];
    if (row[i] == 0 && r.x > 0) spread[0] = std::min(spread[0], (w_ - (rightMargin + r.w) * k) / r.x);
    if (row[i] == 1) spread[1] = std::min(spread[1], (w_ - leftMargin * k) / (kUiReferenceWidth - r.x));
  }
  for (float& x : spread) x = std::max(x, k);
  Rects cand = rects_;
  std::vector<char> changed(items_.size(), 0);
  for (size_t i = 0; i < items_.size(); ++i) {
    const UIElement& ui = *items_[i].ui;
    if (!isTop(ui.anchor) || items_[i].group == kUpright) continue;
    changed[i] = 1;
    const ScreenRect& r = ref[i];
    if (row[i] == 0) cand[i] = {r.x * spread[0], rowTop[0] + rowIn[0] + r.y * k, r.w * k, r.h * k};
    else if (row[i] == 1) cand[i] = {w_ - (kUiReferenceWidth - r.x) * spread[1], rowTop[1] + rowIn[1] + r.y * k, r.w * k, r.h * k};
    else if (row[i] == 2) cand[i] = {w_ / 2 + (r.x - kUiReferenceWidth / 2) * k, rowTop[2] + rowIn[2] + r.y * k, r.w * k, r.h * k};
    else if (ui.stretch && ui.offset.y == 0) cand[i].h = barH;
    else cand[i].y += drop;
  }
  if (!fits(cand, changed)) return;
  rects_ = cand;
  barBottom_ = barH;
  for (size_t i = 0; i < items_.size(); ++i)
    if (row[i] >= 0) {
      items_[i].scale = k;
      items_[i].group = kFolded;
    }
}

// A landscape touch screen keeps the bar in one row, but a button in it needs a finger's height:
// the bar deepens to hold it, what lies in the bar moves to the middle of the deeper bar, and what
// hangs below it moves down by as much.
void Arrangement::deepenTopBar(float minPx) {
  if (h_ > w_ || minPx <= 0) return;
  float bar = 0;  // the bar's height in reference pixels
  for (const Item& it : items_)
    if (it.ui->stretch && isTop(it.ui->anchor) && it.ui->offset.y == 0) bar = std::max(bar, it.ui->size.y);
  const float depth = minPx + 8 * s_, drop = depth - bar * s_;
  if (bar <= 0 || drop <= 0) return;
  std::vector<char> inBar(items_.size(), 0);
  bool shortButton = false, under[9] = {};  // the anchors of the bar's short buttons
  for (size_t i = 0; i < items_.size(); ++i) {
    const UIElement& ui = *items_[i].ui;
    if (!isTop(ui.anchor) || ui.stretch) continue;
    const ScreenRect r = layoutRect(ui, kUiReferenceWidth, kUiReferenceHeight);
    if (r.y < -0.5f || r.y + r.h > bar + 0.5f) continue;
    inBar[i] = 1;
    if (items_[i].button && items_[i].solid && rects_[i].h < minPx - 0.5f) shortButton = under[int(ui.anchor)] = true;
  }
  if (!shortButton) return;
  // Everything in and under the bar moves, or, where that covers something, only what shares an
  // anchor with those buttons.
  for (bool all : {true, false}) {
    Rects cand = rects_;
    std::vector<char> changed(items_.size(), 0);
    for (size_t i = 0; i < items_.size(); ++i) {
      const UIElement& ui = *items_[i].ui;
      if (!isTop(ui.anchor) || (!all && !ui.stretch && !under[int(ui.anchor)])) continue;
      changed[i] = 1;
      if (ui.stretch && ui.offset.y == 0) cand[i].h = depth;
      else cand[i].y += inBar[i] ? drop / 2 : drop;
    }
    if (fits(cand, changed)) {
      keep(cand, changed, 1);
      return;
    }
  }
}


// A panel kept from an earlier scene was laid out for that scene, not for this one: where it lies
// over one of this scene's buttons or labels, its elements on that anchor move, at a compact size, to the
// first free place in the band under the top bar (left, middle, right), clear of the lane below.
void Arrangement::moveKeptPanels() {
  constexpr float kCompact = 0.6f;
  float top = 8 * s_;
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].ui->stretch && isTop(items_[i].ui->anchor)) top = std::max(top, rects_[i].y + rects_[i].h + 8 * s_);
  std::vector<char> done(items_.size(), 0);
  for (size_t i = 0; i < items_.size(); ++i) {
    const GameObject* root = rootOf(items_[i].obj);
    if (done[i] || !root->surviveLoads || !items_[i].solid) continue;
    bool covers = false;
    for (size_t j = 0; j < items_.size() && !covers; ++j)
      covers = items_[j].solid && !rootOf(items_[j].obj)->surviveLoads && overlaps(rects_[i], rects_[j]);
    if (!covers) continue;
    std::vector<char> changed(items_.size(), 0);
    ScreenRect u = rects_[i];
    for (size_t k = 0; k < items_.size(); ++k) {
      if (items_[k].ui->anchor != items_[i].ui->anchor || rootOf(items_[k].obj) != root || items_[k].ui->stretch) continue;
      changed[k] = done[k] = 1;
      const ScreenRect& r = rects_[k];
      const float x0 = std::min(u.x, r.x), y0 = std::min(u.y, r.y);
      u = {x0, y0, std::max(u.x + u.w, r.x + r.w) - x0, std::max(u.y + u.h, r.y + r.h) - y0};
    }
    // An upright window's band has the height to spare: the panel keeps its size there, up to half
    // the width.
    const float c = h_ > w_ ? std::min(1.0f, 0.5f * w_ / u.w) : kCompact, cw = u.w * c, ch = u.h * c;
    // Row by row down the upper third (what lies in it, shown or not, keeps its place); on a screen
    // whose upper third is full, further down.
    bool placed = false;
    for (float limit : {h_ / 3, h_})
      for (float y = top; !placed && y + ch <= limit; y += ch / 4)
        for (float x : {20 * s_, (w_ - cw) / 2, w_ - 20 * s_ - cw}) {
          if (placed) break;
          Rects cand = rects_;
          for (size_t k = 0; k < items_.size(); ++k)
            if (changed[k]) {
              const ScreenRect& r = rects_[k];
              cand[k] = {x + (r.x - u.x) * c, y + (r.y - u.y) * c, r.w * c, r.h * c};
            }
          if (x < 0 || !fits(cand, changed)) continue;
          keep(cand, changed, c);
          for (size_t k = 0; k < items_.size(); ++k)
            if (changed[k]) items_[k].group = kMoved;
          placed = true;
        }
  }
}

float Arrangement::need(int group, float minPx) const {
  float most = 1;
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].group == group && items_[i].button && items_[i].solid) {
      float side = std::min(rects_[i].w, rects_[i].h);
      if (side > 0) most = std::max(most, minPx / side);
    }
  return most;
}

// Scales a group about its anchor point by `by`; for a bottom corner, the bottom-centre group (the
// controls' hint) may move up above it to make room.
bool Arrangement::growGroup(int group, float by) {
  const Anchor a = Anchor(group);
  const float ax = w_ * 0.5f * float(group % 3), ay = isTop(a) ? barBottom_ : h_ * 0.5f * float(group / 3);
  Rects cand = rects_;
  std::vector<char> changed(items_.size(), 0);
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].group != group || items_[i].ui->stretch) continue;
    const ScreenRect& r = rects_[i];
    cand[i] = {ax + (r.x - ax) * by, ay + (r.y - ay) * by, r.w * by, r.h * by};
    changed[i] = 1;
  }
  if (fits(cand, changed)) {
    keep(cand, changed, by);
    return true;
  }
  if (a != Anchor::BottomLeft && a != Anchor::BottomRight) return false;
  const int hint = int(Anchor::Bottom);
  float lift = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].group != hint || !items_[i].solid) continue;
    for (size_t j = 0; j < items_.size(); ++j) {
      const int g = items_[j].group;
      if (!items_[j].solid || (g != int(Anchor::BottomLeft) && g != int(Anchor::BottomRight))) continue;
      const ScreenRect &b = cand[i], &q = cand[j];
      if (std::min(b.x + b.w, q.x + q.w) - std::max(b.x, q.x) > 0.5f) lift = std::max(lift, b.y + b.h - q.y + 4 * s_);
    }
  }
  if (lift <= 0) return false;
  Rects lifted = cand;
  std::vector<char> both = changed;
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].group == hint) {
      lifted[i].y -= lift;
      both[i] = 1;
    }
  if (!fits(lifted, both)) return false;
  keep(lifted, changed, by);
  return true;
}

// Grows one button about its centre (kept inside the window), both sides together as far as they
// can go, then each side on its own.
void Arrangement::growAlone(size_t i, float minPx) {
  // It may keep its centre, or an edge where a neighbour stands close on the other side.
  auto attempt = [&](float nw, float nh) {
    const ScreenRect r = rects_[i];
    std::vector<char> changed(items_.size(), 0);
    changed[i] = 1;
    for (float ay : {0.5f, 0.0f, 1.0f})
      for (float ax : {0.5f, 0.0f, 1.0f}) {
        ScreenRect n{r.x + (r.w - nw) * ax, r.y + (r.h - nh) * ay, nw, nh};
        if (items_[i].baseInside) {
          n.x = std::clamp(n.x, 0.0f, std::max(0.0f, w_ - nw));
          n.y = std::clamp(n.y, 0.0f, std::max(0.0f, h_ - nh));
        }
        Rects cand = rects_;
        cand[i] = n;
        if (fits(cand, changed, 4 * s_)) {
          rects_ = cand;
          return true;
        }
      }
    return false;
  };
  auto search = [&](bool wide, bool tall) {
    const ScreenRect r = rects_[i];
    const float tw = wide ? std::max(r.w, minPx) : r.w, th = tall ? std::max(r.h, minPx) : r.h;
    if (attempt(tw, th)) return;
    float lo = 0, hi = 1;  // the largest share of the growth that fits, to within a pixel or so
    for (int k = 0; k < 8; ++k) {
      const float t = (lo + hi) / 2;
      if (attempt(r.w + (tw - r.w) * t, r.h + (th - r.h) * t)) lo = t;
      else hi = t;
    }
    if (lo > 0) attempt(r.w + (tw - r.w) * lo, r.h + (th - r.h) * lo);
  };
  search(true, true);
  search(true, false);
  search(false, true);
}

// An upright window would show the 1280-wide reference at half a phone's reading size: each group
// grows toward the scale at which half the reference fills the window's width, as far as it fits.
void Arrangement::growForReading() {
  if (h_ <= w_ || s_ <= 0) return;
  const float most = std::min(2.0f, w_ / (kUiReferenceWidth / 2) / s_);
  if (most <= 1.001f) return;
  constexpr int kSteps = 12;
  // The steps toward the phone's size, and among them the size the text has on the window turned,
  // which is the least a group should read at.
  const float turned = std::min(most, uprightScale(w_, h_) / s_);
  std::vector<float> steps;
  for (int k = kSteps; k > 0; --k) steps.push_back(1 + (most - 1) * float(k) / kSteps);
  steps.insert(std::upper_bound(steps.begin(), steps.end(), turned, std::greater<float>()), turned);
  for (Anchor a : {Anchor::BottomLeft, Anchor::BottomRight, Anchor::Bottom, Anchor::Center, Anchor::TopLeft, Anchor::Top,
                   Anchor::TopRight, Anchor::Left, Anchor::Right})
    for (float by : steps)
      if (by > 1.001f && growGroup(int(a), by)) break;
}

// An upright window has height to spare where a column of short buttons has none across: each
// group's rows (elements side by side, or lying over one another) that hold a shown button too low
// for a finger are stretched downward to that height (its buttons and panels grow, its labels and
// fields keep their size and spread with it), the rows below them moved along. A top group
// grows down from its first row, a bottom group up from its last, a middle one about its centre, so
// the columns stay side by side and keep their order; a group that cannot take the whole stretch
// takes as much of it as fits.
void Arrangement::restackRows(float minPx) {
  if (h_ <= w_ || minPx <= 0) return;
  struct Row {
    float top, bottom, stretch;
    std::vector<size_t> items;
  };
  constexpr int kSteps = 12;
  for (int group = 0; group < 9; ++group) {
    std::vector<size_t> members;
    for (size_t i = 0; i < items_.size(); ++i)
      if (items_[i].group == group && !items_[i].ui->stretch) members.push_back(i);
    std::sort(members.begin(), members.end(), [&](size_t a, size_t b) { return rects_[a].y < rects_[b].y; });
    std::vector<Row> rows;
    for (size_t i : members) {
      const ScreenRect& r = rects_[i];
      if (rows.empty() || r.y >= rows.back().bottom - 0.5f) rows.push_back({r.y, r.y + r.h, 1, {}});
      rows.back().bottom = std::max(rows.back().bottom, r.y + r.h);
      rows.back().items.push_back(i);
    }
    bool any = false;
    for (Row& row : rows)
      for (size_t i : row.items) {
        const Item& it = items_[i];
        if (!it.button || !it.solid || !it.obj->activeInHierarchy() || rects_[i].h <= 0 || rects_[i].h >= minPx) continue;
        row.stretch = std::max(row.stretch, minPx / rects_[i].h);
        any = true;
      }
    if (!any) continue;
    const Anchor a = Anchor(group);
    const bool bottom = a == Anchor::BottomLeft || a == Anchor::Bottom || a == Anchor::BottomRight;
    const bool middle = a == Anchor::Left || a == Anchor::Center || a == Anchor::Right;
    for (int step = kSteps; step > 0; --step) {
      const float t = float(step) / kSteps;
      Rects cand = rects_;
      std::vector<char> changed(items_.size(), 0);
      float moved = 0;  // how far the rows met so far have pushed the next one
      auto place = [&](const Row& row, float newTop, float k) {
        for (size_t i : row.items) {
          // Buttons and the panels behind them take the row's stretch; labels and fields keep
          // their height, their middles spread with the row.
          const ScreenRect& r = rects_[i];
          const UIKind kind = items_[i].ui->kind;
          const float h = kind == UIKind::Button || kind == UIKind::Image ? r.h * k : r.h;
          cand[i] = {r.x, newTop + (r.y + r.h / 2 - row.top) * k - h / 2, r.w, h};
          changed[i] = 1;
        }
      };
      if (bottom) {
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
          const float k = 1 + (row->stretch - 1) * t, tall = (row->bottom - row->top) * k;
          place(*row, row->bottom - moved - tall, k);
          moved += tall - (row->bottom - row->top);
        }
      } else {
        for (const Row& row : rows) {
          const float k = 1 + (row.stretch - 1) * t;
          place(row, row.top + moved, k);
          moved += (row.bottom - row.top) * (k - 1);
        }
        if (middle)
          for (size_t i : members) cand[i].y -= moved / 2;
      }
      if (fits(cand, changed)) {
        keep(cand, changed, 1);
        break;
      }
    }
  }
}

void Arrangement::growTargets(float minPx) {
  if (minPx <= 0) return;
  constexpr int kSteps = 12;
  // The bottom corners first: they hold a stage's steering and action buttons.
  for (int group : {int(Anchor::BottomLeft), int(Anchor::BottomRight), int(Anchor::Bottom), int(Anchor::TopLeft),
                    int(Anchor::Top), int(Anchor::TopRight), int(Anchor::Left), int(Anchor::Center), int(Anchor::Right)}) {
    const float most = need(group, minPx);
    for (int k = kSteps; k > 0 && most > 1.001f; --k)
      if (growGroup(group, 1 + (most - 1) * float(k) / kSteps)) break;
  }
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].button && items_[i].solid && std::min(rects_[i].w, rects_[i].h) < minPx - 0.5f) growAlone(i, minPx);
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].button && items_[i].solid && rects_[i].w < minPx - 0.5f) widenAside(i, minPx);
}

// A button hemmed in across by the labels of its own row (the top bar's stage number and points
// beside its pause button) widens to a finger's width by moving what lies on one side of it (or
// half as far on both) along the row, where there is the room.
void Arrangement::widenAside(size_t i, float minPx) {
  const ScreenRect r = rects_[i];
  const float more = minPx - r.w;
  for (float right : {1.0f, 0.0f, 0.5f}) {
    Rects cand = rects_;
    std::vector<char> changed(items_.size(), 0);
    changed[i] = 1;
    cand[i].w = minPx;
    cand[i].x -= more * (1 - right);
    // Taller than a finger needs, it gives up the extra height about its middle, so it reaches into
    // no row above or below as it widens.
    if (r.h > minPx) cand[i].y += (r.h - minPx) / 2, cand[i].h = minPx;
    for (size_t j = 0; j < items_.size(); ++j) {
      const ScreenRect& q = rects_[j];
      if (j == i || items_[j].group != items_[i].group || items_[j].ui->stretch) continue;
      // In its row: each one's middle lies within the other's height.
      const float rm = r.y + r.h / 2, qm = q.y + q.h / 2;
      if (rm < q.y || rm > q.y + q.h || qm < r.y || qm > r.y + r.h) continue;
      if (q.x >= r.x + r.w - 0.5f) cand[j].x += more * right;
      else if (q.x + q.w <= r.x + 0.5f) cand[j].x -= more * (1 - right);
      else continue;
      changed[j] = 1;
    }
    if (fits(cand, changed)) {
      rects_ = cand;
      return;
    }
  }
}

namespace {
// The overlay panel obj lies on (itself or its nearest parent marked modal), or null.
const GameObject* overlayOf(const GameObject* obj) {
  for (; obj; obj = obj->parent())
    if (obj->ui && obj->ui->modal) return obj;
  return nullptr;
}
}  // namespace

// Where the window is too short for a screen's buttons at a finger's height (a landscape phone, a
// dense phone held upright), the screen becomes a page taller than the window that scrolls under
// its fixed top (the top bar): the page is stretched downward along y, never across, each stretch
// of height that a short button spans taking the factor that button needs, the gaps between
// buttons keeping theirs. Buttons and panels stretch with the page; labels and fields keep their
// height, centred where their middle went. As the stretch never shrinks a height and keeps the
// order along y, what did not overlap still does not; what reached up under the top bar moves down
// below it. A screen played with held steering buttons never scrolls; an overlay that shows scrolls
// on its own, over a screen that stays put.
void Arrangement::scrollPage(float minPx) {
  pageBottom_ = h_;
  if (minPx <= 0) return;
  const GameObject* overlay = nullptr;
  for (const Item& it : items_) {
    if (it.button && !it.ui->onDown.empty() && it.obj->activeInHierarchy()) return;
    if (it.ui->modal && it.obj->activeInHierarchy()) overlay = it.obj;
  }
  // The top bar stays: the page scrolls in the band under it.
  float top = barBottom_;
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].ui->stretch && isTop(items_[i].ui->anchor) && items_[i].ui->offset.y == 0 && !overlay)
      top = std::max(top, rects_[i].y + rects_[i].h);
  std::vector<size_t> page;
  struct Span {
    float top, bottom, by;
  };
  std::vector<Span> short_;
  for (size_t i = 0; i < items_.size(); ++i) {
    const Item& it = items_[i];
    const ScreenRect& r = rects_[i];
    if (it.ui->stretch || it.group == kFolded || overlayOf(it.obj) != overlay || !inside(r, w_, h_) || r.y + r.h <= top + 0.5f) continue;
    page.push_back(i);
    if (it.button && it.solid && it.obj->activeInHierarchy() && r.h > 0 && r.h < minPx - 0.5f)
      short_.push_back({r.y, r.y + r.h, minPx / r.h});
  }
  if (short_.empty()) return;
  // The page's breaks: every element's top and bottom; between two, the largest factor of the short
  // buttons spanning that stretch.
  std::vector<float> breaks;
  for (size_t i : page) breaks.insert(breaks.end(), {rects_[i].y, rects_[i].y + rects_[i].h});
  std::sort(breaks.begin(), breaks.end());
  breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
  // What reached up under the bar (a group grown about its anchor) comes down below it.
  const float lift = std::max(0.0f, top - breaks.front());
  // Where nothing lies (the gaps between rows, what is left under the last), the page may close up
  // instead: if that takes in all it grew by, with a quarter of the gaps to spare, the screen fits
  // the window after all and nothing scrolls.
  std::vector<float> by(breaks.size(), 1);
  float grown = lift, free = std::max(0.0f, h_ - breaks.back());
  for (size_t k = 1; k < breaks.size(); ++k) {
    for (const Span& s : short_)
      if (s.top <= breaks[k - 1] + 0.01f && s.bottom >= breaks[k] - 0.01f) by[k] = std::max(by[k], s.by);
    grown += (breaks[k] - breaks[k - 1]) * (by[k] - 1);
    const bool empty = std::none_of(page.begin(), page.end(), [&](size_t i) {
      return rects_[i].y <= breaks[k - 1] + 0.01f && rects_[i].y + rects_[i].h >= breaks[k] - 0.01f;
    });
    if (empty) by[k] = 0, free += breaks[k] - breaks[k - 1];  // 0 marks a gap
  }
  const float closeUp = free > 0 && grown <= 0.75f * free ? 1 - grown / free : 1;
  std::vector<float> at(breaks.size(), 0);  // where each break lies on the page
  at[0] = breaks[0] + lift;
  for (size_t k = 1; k < breaks.size(); ++k) at[k] = at[k - 1] + (breaks[k] - breaks[k - 1]) * (by[k] > 0 ? by[k] : closeUp);
  auto map = [&](float y) {
    if (y <= breaks.front()) return y + lift;
    if (y >= breaks.back()) return at.back() + (y - breaks.back()) * closeUp;
    const size_t k = size_t(std::upper_bound(breaks.begin(), breaks.end(), y) - breaks.begin());
    return at[k - 1] + (y - breaks[k - 1]) * (at[k] - at[k - 1]) / (breaks[k] - breaks[k - 1]);
  };
  for (size_t i : page) {
    ScreenRect& r = rects_[i];
    const UIKind kind = items_[i].ui->kind;
    if (kind == UIKind::Button || kind == UIKind::Image) {
      const float y0 = map(r.y), y1 = map(r.y + r.h);
      r.y = y0, r.h = y1 - y0;
    } else {
      r.y = map(r.y + r.h / 2) - r.h / 2;
    }
    items_[i].scrolls = true;
  }
  pageBottom_ = map(h_);
  bandTop_ = top;
  // Buttons still too narrow for a finger grow across where their neighbours let them, anywhere on
  // the page.
  const float window = h_;
  h_ = pageBottom_;
  for (size_t i : page)
    if (items_[i].button && items_[i].solid && std::min(rects_[i].w, rects_[i].h) < minPx - 0.5f) growAlone(i, minPx);
  h_ = window;
}

}  // namespace arcade::layout
