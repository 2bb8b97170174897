// username: copies the name field into username.thename (registered with the shared fields).
#include "mail/username.h"

namespace arcade {

void username::storename() {
  thename = getText(inputfieldtext.get());
  setText(storedText.get(), thename.empty() ? "No racing name stored." : "Racing name: " + thename);
}

ARCADE_COMPONENT(username) {
  c.field("inputfieldtext", &username::inputfieldtext);
  c.field("storedText", &username::storedText);
  c.method("storename", &username::storename);
}

}  // namespace arcade
