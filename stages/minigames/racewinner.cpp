// The two-player race's winner, named on screen.
#include "stages/minigames/racewinner.h"

namespace arcade {

// Turns the first entry by a tagged player into label text, once per component.
void racewinner::onTriggerEnter(GameObject& other) {
  if (named) return;
  const std::string* name = other.tag == "Player1" ? &player1 : other.tag == "Player2" ? &player2 : nullptr;
  if (!name || !ARCADE_ASSERT(label)) return;
  // Set only after the checks, so another object entering first doesn't use up the naming.
  named = true;
  setText(label.get(), *name);
  show(label.get());
}

ARCADE_COMPONENT(racewinner) {
  c.field<Ref<GameObject>>("label", &racewinner::label);
  c.field("player1", &racewinner::player1);
  c.field("player2", &racewinner::player2);
}

}  // namespace arcade
