// Starts tests/support/smtp_server.py in a private temp dir and reads back what it received.
#include "tests/support/smtp_fixture.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#ifndef ARCADE_TEST_DIR
#error "ARCADE_TEST_DIR must name the tests/ folder"
#endif

// POSIX leaves it to the program to declare this. It is handed to posix_spawnp so that children
// inherit the test's environment.
extern char** environ;

namespace arcade::test {
namespace {

namespace fs = std::filesystem;

// Debian's interpreter: python3-aiosmtpd is installed for it, not for any other python3 on PATH.
constexpr const char* kPython = "/usr/bin/python3";
// Joined by literal concatenation, so the macro must expand to a quoted string.
constexpr const char* kServerScript = ARCADE_TEST_DIR "/support/smtp_server.py";
constexpr int kServerLifetimeSeconds = 120;
// Limits the whole wait for the server's first line, not each read.
constexpr int kStartTimeoutMs = 30000;

// A missing file reads as an empty string, which the callers rely on for files that may not have
// been written.
std::string readAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs argv[0] from PATH with the given stdin/stdout (-1: /dev/null) and stderr into logFile.
pid_t spawn(const std::vector<std::string>& args, int in, int out, const std::string& logFile, std::string& error) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child runs these actions in the order they are added. dup2 leaves the copy without the
    // close-on-exec flag, so a pipe end survives as stdin while the original descriptor closes.
    if (in >= 0) posix_spawn_file_actions_adddup2(&actions, in, STDIN_FILENO);
    else posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    // Without an out descriptor, stdout is copied from stderr and lands in the log, so stderr has
    // to be opened first.
    if (out >= 0) posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    else posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    std::vector<char*> argv;
    // The pointers borrow the strings in args, which must stay unchanged until the spawn call
    // returns.
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number instead of setting errno. Some failures to run the
    // program can instead show up later, as a child that exits with 127.
    if (rc != 0) {
        error = "cannot run " + args[0] + ": " + std::strerror(rc);
        return -1;
    }
    return pid;
}

// The certificate is self-signed, so the one file serves both as the server's certificate and as
// the CA a client trusts. With otherHost it names a different host, so a client that checks names
// should refuse it.
bool makeCertificate(const std::string& dir, bool otherHost, std::string& caFile, std::string& error) {
    caFile = dir + "/cert.pem";
    const std::string log = dir + "/openssl.log";
    const pid_t pid = spawn({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                             "-subj", otherHost ? "/CN=mail.example.invalid" : "/CN=localhost", "-addext",
                             otherHost ? "subjectAltName=DNS:mail.example.invalid"
                                       : "subjectAltName=DNS:localhost,IP:127.0.0.1",
                             "-keyout", dir + "/key.pem", "-out", caFile},
                            -1, -1, log, error);
    if (pid < 0) return false;
    int status = 0;
    // Retried after a signal, because status would still be 0 and would pass for a successful
    // exit.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    error = "openssl could not make the test certificate: " + readAll(log);
    return false;
}

// Reads one line from fd, giving up after timeoutMs. Empty on EOF or timeout.
std::string readLine(int fd, int timeoutMs) {
    // Fixed once, so bytes trickling in or repeated signals cannot stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string line;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return {};
        pollfd p{fd, POLLIN, 0};
        const int n = poll(&p, 1, static_cast<int>(left.count()));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return {};
        char c;
        // One byte at a time, so nothing after the newline is taken from the pipe. A line cut
        // short by end of file or the deadline is dropped, not returned in part.
        const ssize_t got = read(fd, &c, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return {};
        if (c == '\n') return line;
        line += c;
    }
}

// A last line without a newline still counts, a trailing newline adds no empty entry, and empty
// text gives an empty list.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

ReceivedMail readMessage(const fs::path& dir) {
    ReceivedMail mail;
    for (const auto& line : lines(readAll(dir / "envelope"))) {
        // Splits at the first space only, so values may contain spaces. A line with no space
        // becomes a key with an empty value.
        const auto space = line.find(' ');
        const std::string key = line.substr(0, space);
        const std::string value = space == std::string::npos ? "" : line.substr(space + 1);
        // Repeated "to" lines collect every recipient, for the other keys the last line wins, and
        // unknown keys are ignored.
        if (key == "from") mail.from = value;
        else if (key == "to") mail.to.push_back(value);
        else if (key == "tls") mail.tls = value == "yes";
        else if (key == "login") mail.login = value;
    }
    mail.raw = readAll(dir / "message.eml");
    for (const auto& line : lines(readAll(dir / "headers"))) {
        // The first ": " divides name from value, so "Subject: Re: hi" keeps "Re: hi" whole. Lines
        // without it are skipped, and repeated headers stay in order.
        const auto colon = line.find(": ");
        if (colon != std::string::npos) mail.headers.emplace_back(line.substr(0, colon), line.substr(colon + 2));
    }
    mail.text = readAll(dir / "text");
    // Numbering starts at 1 and stops at the first gap: with files 1 and 3, only 1 is read.
    for (int i = 1; fs::exists(dir / ("attachment-" + std::to_string(i))); ++i) {
        const std::string base = "attachment-" + std::to_string(i);
        mail.attachments.push_back({readAll(dir / (base + ".name")), readAll(dir / base)});
    }
    if (fs::exists(dir / "parse-error")) mail.parseError = readAll(dir / "parse-error");
    return mail;
}

bool equalNoCase(const std::string& a, const std::string& b) {
    // The size test comes first because std::equal would otherwise read past a shorter b. The
    // casts are needed because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::string ReceivedMail::header(const std::string& name) const {
    // The first match wins, and a header that is absent looks the same as one with an empty value.
    for (const auto& [key, value] : headers)
        if (equalNoCase(key, name)) return value;
    return {};
}

// Each step needs the one before it: temp dir, mail folder, certificate, pipes, process, ready
// line. A failed step leaves its reason in error_ and returns, and the destructor then cleans up
// whatever was started.
SmtpTestServer::SmtpTestServer(SmtpServerOptions options) {
    if (!temp_.ok()) {
        error_ = std::string("cannot make a temp dir: ") + std::strerror(errno);
        return;
    }
    dir_ = temp_.path.string();
    maildir_ = dir_ + "/mail";
    fs::create_directory(maildir_);
    if (!makeCertificate(dir_, options.certificateForOtherHost, caFile_, error_)) return;

    int in[2], out[2];
    // Close-on-exec matters here: if the child inherited the write end of its own stdin, closing
    // ours would never give it the end of file that tells it to exit.
    if (pipe2(in, O_CLOEXEC) != 0) {
        error_ = std::string("pipe: ") + std::strerror(errno);
        return;
    }
    if (pipe2(out, O_CLOEXEC) != 0) {
        error_ = std::string("pipe: ") + std::strerror(errno);
        close(in[0]);
        close(in[1]);
        return;
    }
    std::vector<std::string> args = {kPython, kServerScript, "--maildir", maildir_, "--user", options.user,
                                      "--password", options.password, "--lifetime", std::to_string(kServerLifetimeSeconds)};
    if (options.starttls) args.insert(args.end(), {"--cert", caFile_, "--key", dir_ + "/key.pem"});
    else args.push_back("--no-starttls");
    if (!options.refuseRecipient.empty()) args.insert(args.end(), {"--refuse", options.refuseRecipient});

    const std::string log = dir_ + "/server.log";
    pid_ = spawn(args, in[0], out[1], log, error_);
    // The child has its own copies. If our out[1] stayed open, a server that died early would give
    // no end of file and readLine would sit out its full timeout.
    close(in[0]);
    close(out[1]);
    stdinFd_ = in[1];
    if (pid_ < 0) {
        close(out[0]);
        return;
    }
    const std::string ready = readLine(out[0], kStartTimeoutMs);
    close(out[0]);
    // The server announces its port, so "READY 2525" gives 2525. Anything else leaves no usable
    // port, and the error then includes the server's log.
    if (ready.rfind("READY ", 0) == 0) port_ = std::atoi(ready.c_str() + 6);
    if (port_ <= 0) error_ = "test SMTP server did not start: " + ready + readAll(log);
}

SmtpTestServer::~SmtpTestServer() {
    if (stdinFd_ >= 0) close(stdinFd_);  // the server exits when its stdin closes
    if (pid_ > 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int status = 0;
        pid_t done = 0;
        // waitpid gives 0 while the server is still running, so the loop ends on its exit, on an
        // error or after ten seconds. Only the last case leads to the kill.
        while ((done = waitpid(pid_, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (done == 0) {
            kill(pid_, SIGKILL);
            // SIGKILL cannot be ignored, so this wait ends soon, and it reaps the child so that no
            // zombie is left.
            waitpid(pid_, &status, 0);
        }
    }
}

std::vector<ReceivedMail> SmtpTestServer::received() const {
    std::vector<fs::path> dirs;
    std::error_code ec;
    // With the error code passed, a missing mail folder gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(maildir_, ec))
        if (entry.is_directory() && entry.path().filename().string().rfind("msg-", 0) == 0) dirs.push_back(entry.path());
    // Directory iteration has no fixed order, so sorting by name makes the result repeatable.
    std::sort(dirs.begin(), dirs.end());
    std::vector<ReceivedMail> mails;
    for (const auto& d : dirs) mails.push_back(readMessage(d));
    return mails;
}

std::vector<std::string> SmtpTestServer::logins() const { return lines(readAll(maildir_ + "/logins")); }

// Binding to port 0 lets the kernel pick a free port. The socket never listens and is closed at
// once, so a connection there should be refused, but the port is not reserved and another process
// may take it later. Returns 0 on failure.
int unusedLocalPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
        port = ntohs(address.sin_port);
    close(fd);
    return port;
}

}  // namespace arcade::test
