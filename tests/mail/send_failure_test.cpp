// The words a player reads for each reason a send fails, from the checks before a send and from the
// SMTP exchange as the mail library words it.
#include <gtest/gtest.h>

#include "mail/send_failure.h"

namespace arcade::mailtext {
namespace {

// Passes each raw error text through inPlainWords and checks the headline it picks, with the error
// itself carried along as the detail. The first rows are refusals made before anything is sent;
// the later ones mostly wrap the library's reason as "sending mail via host:port failed: reason".
// For those the headline has to follow the reason and not the host name. Texts that fit no known
// reason still get a general headline, and an empty error reads as a cancelled send.
TEST(SendFailureWords, EachReasonReadsAsWhatWentWrong) {
  struct Case {
    const char* error;
    const char* headline;
  };
  // One error can hold several clues, and the more telling one must win. The refused recipient's
  // row contains both "Failed sending data to the peer" and "RCPT failed: 550"; the expected
  // headline is about the address, not about the connection.
  const Case cases[] = {
      // Checks before anything is sent.
      {"no SMTP server is given", "Enter the mail server's name"},
      {"the SMTP server name contains a character a host name cannot have", "Check the mail server's name"},
      {"the port \"58x\" is not a whole number", "Check the port: a number such as 587"},
      {"the port 0 is not in 1..65535", "Check the port: a number such as 587"},
      {"the recipient is not an e-mail address (name@domain)", "Check the address"},
      {"no user name is given", "Check the user name: it is also the sender's e-mail address"},
      {"the subject contains a line break", "Check the subject: it must be one line"},
      {"the attachment \"a.bin\" is larger than the limit of 25 MB (mail.max_attachment_mb)",
       "The attachment is too large to send"},
      {"the attachment \"/dev/zero\" is a system file and is not sent", "Check the attachment"},
      {"the extra CA file named by mail.extra_ca_file cannot be read", "The certificate file in the mail settings cannot be read"},
      // The exchange: the library's words, the server's last refusal.
      {"sending mail via mail.example.org:587 failed: Couldn't connect to server: Failed to connect to "
       "mail.example.org port 587 after 3 ms: Connection refused",
       "Could not reach the mail server"},
      {"sending mail via mail.example.org:587 failed: Timeout was reached", "Could not reach the mail server"},
      {"sending mail via nowhere.invalid:587 failed: Couldn't resolve host name: Could not resolve host: nowhere.invalid",
       "Could not find the mail server: check its name"},
      {"sending mail via mail.example.org:587 failed: Login denied (server replied: 535 5.7.8 bad credentials)",
       "The server refused the login: check the user name and password"},
      {"sending mail via mail.example.org:587 failed: Failed sending data to the peer: RCPT failed: 550 "
       "(server replied: 550 no such user)",
       "Check the address: the server refused it"},
      {"sending mail via mail.example.org:587 failed: SSL peer certificate or SSH remote key was not OK",
       "The mail server's certificate is not trusted"},
      {"sending mail via mail.example.org:587 failed: Requested SSL level failed: STARTTLS not supported.",
       "The mail server offers no secure connection"},
      {"sending mail via mail.example.org:587 failed: SSL connect error", "The mail server offers no secure connection"},
      // Words in the host name do not decide: it is not the reason.
      {"sending mail via ssl-certificate-login.example:587 failed: Timeout was reached", "Could not reach the mail server"},
      {"sending mail failed: something no one foresaw", "The mail could not be sent"},
      {"", "The send was cancelled"},
  };
  for (const Case& c : cases) {
    // The checks below do not stop the loop, so the trace is what ties a failed headline to its
    // row.
    SCOPED_TRACE(c.error);
    // The second argument stays true for the whole table, so a difference between headlines comes
    // from the error text alone.
    const PlainFailure f = inPlainWords(c.error, true);
    EXPECT_EQ(f.headline, c.headline);
    // This holds for the empty error too, whose detail must stay empty.
    EXPECT_EQ(f.detail, c.error) << "the reason itself stays readable as the detail";
  }
}

}  // namespace
}  // namespace arcade::mailtext
