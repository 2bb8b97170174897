// Outgoing e-mail over SMTP: a blocking send and a background worker.
// The connection is always upgraded with STARTTLS and the server certificate is verified;
// a server that cannot do TLS gets nothing, not even the login.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/base/job_result.h"
#include "platform/files/safe_file.h"

namespace arcade {

struct MailServer {
    std::string host;
    int port = 587;
    std::string user;         // empty: no login
    std::string password;
    std::string extraCaFile;  // optional PEM trusted in addition to the system store
    long timeoutSeconds = 15; // connect timeout, and the longest wait for any server reply or stalled upload
};

struct MailMessage {
    std::string from, to, subject, body;  // body: UTF-8 plain text
    // The attachment's name (empty: none). Sent from `attachment` when the caller opened and checked
    // it (safefile::openToSend); else opened here: a regular file outside /proc, /sys and /dev, not
    // through a final symbolic link, of at most `maxAttachmentBytes`.
    std::string attachmentPath;
    std::shared_ptr<const safefile::OpenedFile> attachment;
    std::uint64_t maxAttachmentBytes = 25u << 20;  // a larger attachment is refused before sending
};

// The error never contains the password.
using MailResult = JobResult;

MailResult sendMail(const MailServer& server, const MailMessage& message);

// Sends queued messages one after another on its own thread. `done` runs on that thread.
// The destructor sends whatever is still queued, then joins.
class MailWorker {
public:
    MailWorker() = default;
    MailWorker(const MailWorker&) = delete;
    MailWorker& operator=(const MailWorker&) = delete;
    ~MailWorker();

    void send(MailServer server, MailMessage message, std::function<void(MailResult)> done);
    bool busy() const;                 // a message is queued or being sent, or its `done` is running
    void waitIdle(double maxSeconds);  // returns when idle or after maxSeconds

private:
    struct Job {
        MailServer server;
        MailMessage message;
        std::function<void(MailResult)> done;
    };
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    bool working_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace arcade
