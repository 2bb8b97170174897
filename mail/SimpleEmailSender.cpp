// SimpleEmailSender: checks and builds the message on the game thread, sends it on the mail worker,
// and posts the outcome back to the engine that asked, as long as that engine still takes it.
#include "mail/SimpleEmailSender.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <vector>

#include "mail/mail_text.h"
#include "platform/services/mail_transport.h"

namespace arcade {

// Shared by the game thread and the mail worker: outcomes wait here until the game thread takes them.
struct SimpleEmailSender::Delivery {
  explicit Delivery(Engine* e) : engine(e) {}
  std::mutex mutex;
  Engine* engine;                               // null once that engine shuts down
  std::vector<std::function<void()>> arrived;  // outcomes not yet handed to their handlers

  void handOver() {  // game thread
    std::vector<std::function<void()>> batch;
    {
      std::lock_guard lock(mutex);
      batch.swap(arrived);
    }
    for (auto& outcome : batch) outcome();
  }
};

namespace {

Ref<SimpleEmailSender> g_keeper;

// Never destroyed: a send stuck in a slow server must not hold the program at exit for longer
// than the few seconds the keeper waits.
MailWorker& worker() {
  static MailWorker* w = new MailWorker;
  return *w;
}

// Empty when the send can start; otherwise the reason.
std::string prepare(const EmailSettings& s, const std::string& to, const std::string& subject, const std::string& body,
                    const std::string& attachFile, MailServer& server, MailMessage& message) {
  if (auto e = mailtext::checkServer(s.STMPClient, s.SMTPPort); !e.empty()) return e;
  if (auto e = mailtext::checkAddress("user name", s.UserName); !e.empty()) return e;
  if (auto e = mailtext::checkAddress("recipient", to); !e.empty()) return e;
  if (auto e = mailtext::checkSubject(subject); !e.empty()) return e;
  server.host = s.STMPClient;
  server.port = s.SMTPPort;
  server.user = s.UserName;
  server.password = s.UserPass;
  server.extraCaFile = settings().get("mail.extra_ca_file");
  server.timeoutSeconds = settings().getInt("mail.timeout", int(server.timeoutSeconds));
  if (!server.extraCaFile.empty() && !mailtext::readable(server.extraCaFile))
    return "the extra CA file named by mail.extra_ca_file cannot be read";
  message.from = s.UserName;
  message.to = to;
  message.subject = subject;
  message.body = body;
  const std::uint64_t limitMb = std::uint64_t(std::max(0, settings().getInt("mail.max_attachment_mb", 25)));
  message.maxAttachmentBytes = limitMb << 20;
  if (!attachFile.empty() && mailtext::namesSomething(attachFile)) {
    std::string e;
    message.attachment = mailtext::openAttachment(attachFile, {settings().path(), prefs().path()},
                                                  SimpleEmailSender::attachmentsOf, message.maxAttachmentBytes, e);
    if (!message.attachment) return e + (e.find("limit") != std::string::npos ? " (mail.max_attachment_mb)" : "");
    message.attachmentPath = attachFile;
  } else if (!attachFile.empty()) {
    log::info("SimpleEmail: No file at the attachment path; sending without attachment.");
  }
  return {};
}

}  // namespace

void SimpleEmailSender::Send(const std::string& to, const std::string& subject, const std::string& body,
                             const std::string& attachFile, SendCompletedEventHandler callback) {
  const EmailSettings s = emailSettings;
  MailServer server;
  MailMessage message;
  if (std::string error = prepare(s, to, subject, body, attachFile, server, message); !error.empty()) {
    log::warn("SimpleEmail: " + error);
    SendCompletedEventArgs e;
    e.Error = error;
    e.Cancelled = true;
    if (callback) callback("", e);
    return;
  }
  const std::string sender = server.host + ":" + std::to_string(server.port);
  worker().send(std::move(server), std::move(message),
                [delivery = keeper().delivery_, callback = std::move(callback), sender](MailResult r) {
                  SendCompletedEventArgs e;
                  if (!r.ok) e.Error = r.error;
                  std::lock_guard lock(delivery->mutex);
                  if (!delivery->engine) return;
                  delivery->arrived.push_back([callback, sender, e] {
                    if (callback) callback(sender, e);
                  });
                  postToGameThread(*delivery->engine, [delivery] { delivery->handOver(); });
                });
  log::info("SimpleEmail: Sending Email.");
}

bool SimpleEmailSender::sending() { return worker().busy(); }

SimpleEmailSender& SimpleEmailSender::keeper() {
  SimpleEmailSender* k = g_keeper.get();
  if (!k || k->delivery_->engine != &engine()) {
    GameObject* obj = createObject("SimpleEmailSender");
    dontDestroyOnLoad(obj);
    k = obj->add<SimpleEmailSender>();
    k->delivery_ = std::make_shared<Delivery>(&engine());
    g_keeper = k;
  }
  return *k;
}

void SimpleEmailSender::onDestroy() {
  if (!delivery_) return;  // not the keeper
  if (worker().busy()) worker().waitIdle(quitWaitSeconds);
  const bool unfinished = worker().busy();
  {
    std::lock_guard lock(delivery_->mutex);
    delivery_->engine = nullptr;
  }
  delivery_->handOver();  // what ended during the wait is reported now: the next frame will not come
  if (unfinished) log::warn("Mail: a send is still under way after " + formatNumber(float(quitWaitSeconds)) +
                            " s; its outcome will not be reported.");
}

ARCADE_COMPONENT(SimpleEmailSender) {
  // The password stays out of the class-wide fields the input script and the state dump reach.
  c.global("emailSettings.STMPClient", &(SimpleEmailSender::emailSettings.STMPClient));
  c.global("emailSettings.SMTPPort", &(SimpleEmailSender::emailSettings.SMTPPort));
  c.global("emailSettings.UserName", &(SimpleEmailSender::emailSettings.UserName));
}

}  // namespace arcade
