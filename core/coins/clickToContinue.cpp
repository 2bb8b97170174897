// clickToContinue: U starts paid play for a coin, J and the menu button enter the play-mode menu.
#include "core/coins/clickToContinue.h"

#include "core/audio/zuvevozedited.h"
#include "core/coins/Credits.h"
#include "core/score/pointsnotdestroy.h"
#include "core/cabinet/Bookkeeping.h"
#include "core/cabinet/CabinetSettings.h"
#include "core/shared/scenes.h"

namespace arcade {

namespace {
constexpr int kMenuScene = shared::buildIndex::menu, kFirstStage = shared::buildIndex::firstStage;
}

void clickToContinue::start() {
  freeplayon = noMode;
  pointsnotdestroy::canvas = false;
  zuvevozedited::destroythis = true;
}

void clickToContinue::update() {
  if (keyDown(Key::U) && CabinetSettings::freePlay()) {
    freeplayon = freePlay;
    Bookkeeping::add(Bookkeeping::FreePlays);
    loadScene(kFirstStage);
  } else if (keyDown(Key::U) && Credits::spend(Credits::Reason::PaidPlay)) {
    // The coin just paid makes this a paid game: its continue and its closing on the end screen count.
    freeplayon = paidPlay;
    loadScene(kFirstStage);
  }
  if (keyDown(Key::J)) {
    if (!CabinetSettings::freePlay()) Credits::spend(Credits::Reason::MenuEntry);
    loadScene(kMenuScene);
  }
}

void clickToContinue::click(int /*ChangeToScene*/) {
  if (CabinetSettings::freePlay()) {
    loadScene(kMenuScene);
    return;
  }
  if (Credits::left() >= 1) loadScene(kMenuScene);
  Credits::spendAnyway(Credits::Reason::MenuEntry);
}

ARCADE_COMPONENT(clickToContinue) {
  c.global("freeplayon", &clickToContinue::freeplayon);
  c.method("click", &clickToContinue::click);
}

}  // namespace arcade
