// servicemenu: bookkeeping and settings on screen.
#include "core/cabinet/servicemenu.h"

#include "core/cabinet/Bookkeeping.h"
#include "core/cabinet/CabinetSettings.h"
#include "core/menus/optionsscreen.h"

namespace arcade {

namespace {
// Keys and touches both lead to choose and change, which act on the settings or the bookkeeping
// and then redraw the whole screen through show. Rows are plain numbers: the settings from 0, then
// the reset, then the way out, and the labels in rows have to follow that order. The confirming
// flag arms the reset between its two presses.
constexpr int kTitle = 0;

std::string money(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", double(v));
  return buf;
}
}  // namespace

int servicemenu::optionsRow() const { return CabinetSettings::Count; }
int servicemenu::resetRow() const { return CabinetSettings::Count + 1; }
int servicemenu::backRow() const { return CabinetSettings::Count + 2; }
int servicemenu::quitRow() const { return CabinetSettings::Count + 3; }

void servicemenu::start() { show(); }

void servicemenu::update() {
  const int last = quitRow();
  if (keyDown(Key::Escape) || keyDown(Key::F2)) {
    loadScene(kTitle);
    return;
  }
  // The pad's A button arrives as Return together with W: acting wins over moving.
  if (keyDown(Key::Return) || keyDown(Key::Space)) choose(cursor);
  else if (keyDown(Key::W) || keyDown(Key::Up)) cursor = cursor == 0 ? last : cursor - 1, confirming = false, show();
  else if (keyDown(Key::S) || keyDown(Key::Down)) cursor = cursor == last ? 0 : cursor + 1, confirming = false, show();
  else if (keyDown(Key::A) || keyDown(Key::Left)) change(cursor, -1);
  else if (keyDown(Key::D) || keyDown(Key::Right)) change(cursor, 1);
}

void servicemenu::choose(int row) {
  cursor = row;
  if (row == backRow()) {
    loadScene(kTitle);
    return;
  }
  if (row == optionsRow()) {
    if (optionsscreen* screen = findComponent<optionsscreen>()) screen->open();
    show();
    return;
  }
  if (row == quitRow()) {
    quitApplication();  // the operator's way out, whatever the players' screens offer
    return;
  }
  if (row == resetRow()) {
    if (confirming) {
      Bookkeeping::reset();
      confirming = false;
      setText(note.get(), "Bookkeeping reset");
    } else {
      confirming = true;
    }
    show();
    return;
  }
  change(row, 1);
}

void servicemenu::change(int row, int direction) {
  // Left and right also arrive here on the reset and back rows, where the range check steps
  // nothing but the reset is still disarmed.
  confirming = false;
  if (row >= 0 && row < CabinetSettings::Count) CabinetSettings::step(CabinetSettings::Setting(row), direction);
  show();
}

void servicemenu::show() {
  using B = Bookkeeping;
  std::vector<std::string> lines;
  for (int f = 0; f < B::Count; ++f) lines.push_back(std::string(B::label(B::Figure(f))) + ":  " + std::to_string(B::count(B::Figure(f))));
  lines.push_back("Total play time:  " + B::clock(B::playSeconds()));
  lines.push_back("Average game time:  " + B::clock(B::averageGameSeconds()));
  int stage = B::stageReachedMostOften();
  lines.push_back("Stage reached most often:  " + (stage ? std::to_string(stage) : std::string("-")));
  lines.push_back("Earnings:  " + money(B::earnings()));
  lines.push_back("Cashed out:  " + money(B::cashedOutTotal()));
  for (size_t i = 0; i < books.size(); ++i) setText(books[i].get(), i < lines.size() ? lines[i] : "");

  for (size_t i = 0; i < rows.size(); ++i) {
    int r = int(i);
    std::string text;
    if (r < CabinetSettings::Count)
      text = std::string(CabinetSettings::row(CabinetSettings::Setting(r)).label) + ":  " + CabinetSettings::shown(CabinetSettings::Setting(r));
    else if (r == resetRow()) text = confirming ? "Reset the bookkeeping? Press again to confirm" : "Reset the bookkeeping";
    else if (r == optionsRow()) text = "Player options: sound, screen, keys";
    else if (r == backRow()) text = "Back to the game";
    else text = "Quit the game";
    setText(rows[i].get(), (r == cursor ? "> " : "   ") + text);
  }
}

ARCADE_COMPONENT(servicemenu) {
  c.field("books", &servicemenu::books);
  c.field("rows", &servicemenu::rows);
  c.field("note", &servicemenu::note);
  c.method("choose", &servicemenu::choose);
}

}  // namespace arcade
