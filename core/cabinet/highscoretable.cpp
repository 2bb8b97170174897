// highscoretable: the table on screen; empty places show dashes.
#include "core/cabinet/highscoretable.h"

#include "core/cabinet/HighScores.h"

namespace arcade {

void highscoretable::update() {
  auto table = HighScores::load(false);  // damage is reported where the table is read for a game
  for (size_t i = 0; i < rows.size(); ++i) {
    int place = int(i) + 1;
    setText(rows[i].get(), i < table.size() ? HighScores::line(place, table[i]) : HighScores::emptyLine(place));
  }
}

ARCADE_COMPONENT(highscoretable) { c.field("rows", &highscoretable::rows); }

}  // namespace arcade
