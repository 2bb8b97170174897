// Why a mail was not sent, in the words a player reads on the form. Every reason the sender and the
// transport give (one readable line each) is turned into words here and nowhere else.
#pragma once
#include <string>

namespace arcade::mailtext {

struct PlainFailure {
  std::string headline;  // what went wrong and what to check, in plain words
  std::string detail;    // the reason as the sender or the mail library gave it
};

// `error` is the reason the send carried (empty when it carried none); `cancelled` its flag.
PlainFailure inPlainWords(const std::string& error, bool cancelled);

}  // namespace arcade::mailtext
