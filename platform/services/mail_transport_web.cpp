// Outgoing e-mail in the browser: a page cannot open a connection to a mail server, so every send
// fails with the reason, and the worker runs its jobs at once on the page's one thread.
#include "platform/base/background.h"
#include "platform/services/mail_program.h"
#include "platform/services/mail_transport.h"

namespace arcade {

MailResult sendMail(const MailServer&, const MailMessage&) { return MailResult::failure(mailprogram::kNoSmtp); }

MailWorker::~MailWorker() { stopping_ = true; }

void MailWorker::send(MailServer server, MailMessage message, std::function<void(MailResult)> done) {
  background::begin();
  queue_.push_back({std::move(server), std::move(message), std::move(done)});
  if (!working_) run();
}

bool MailWorker::busy() const { return working_ || !queue_.empty(); }

void MailWorker::waitIdle(double) {}

void MailWorker::run() {
  working_ = true;
  while (!queue_.empty() && !stopping_) {
    Job job = std::move(queue_.front());
    queue_.pop_front();
    MailResult result = sendMail(job.server, job.message);
    if (job.done) job.done(std::move(result));
    background::end();
  }
  working_ = false;
}

}  // namespace arcade
