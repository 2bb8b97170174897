// username: the name entry. Its confirm button stores the name field's text in the class-wide
// username.thename, which the race's ranking row shows.
#pragma once
#include "core/shared/racing.h"
#include "platform/game.h"

namespace arcade {

class username : public Component, public shared::username {
public:
  Ref<GameObject> inputfieldtext;  // the name field
  Ref<GameObject> storedText;      // optional label that confirms the stored name

  void storename();
};

}  // namespace arcade
