// SMTP transport: checks the envelope, composes the MIME message and hands it to libcurl
// (STARTTLS required, peer and host verified), and runs sends on a background worker.
#include "platform/services/mail_transport.h"

#include "platform/base/background.h"
#include "platform/files/safe_file.h"

#include <curl/curl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <random>
#include <string_view>
#include <vector>

#include "platform/files/files.h"
#include "platform/services/mail_address.h"

namespace arcade {
namespace {

// Sends one mail per call, either directly through sendMail or queued on MailWorker. sendMail
// checks the envelope, opens the attachment, composes the text around it and starts the curl
// transfer. curl then pulls the message through readUpload, which asks Upload for the next piece
// whenever the last one is used up, while onCurlDebug collects the server's replies for the error
// text. MailWorker runs the same sendMail on a single thread, in queue order, and guards its queue
// and flags with one mutex.
constexpr std::string_view kCrlf = "\r\n";

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }
// Takes unsigned char so that bytes from 0x80 up do not turn negative and pass for controls; UTF-8
// in a subject gets through checkEnvelope and is left to encodeSubject.
bool isControl(unsigned char c) { return c < 0x20 || c == 0x7f; }
bool isAsciiPrintable(unsigned char c) { return c >= 0x20 && c < 0x7f; }

// Empty string when fine, else the reason. The address itself is not echoed: it may hold the
// very control characters that made it unusable.
std::string checkAddress(std::string_view what, std::string_view address) {
    const AddressFault fault = addressFault(address);
    const std::string lead = std::string(what) + " address ";
    switch (fault.kind) {
        case AddressFault::None: return {};
        case AddressFault::Empty: return lead + "is empty";
        case AddressFault::LineBreak: return lead + "contains a line break";
        case AddressFault::Control:
        case AddressFault::Space:
        case AddressFault::NonAscii: return lead + "contains a space, a control or a non-ASCII character";
        case AddressFault::Special: return lead + "contains the character '" + fault.character + "'";
        case AddressFault::NotNameAtDomain: return lead + "is not of the form name@domain";
    }
    return {};
}

// A host name or an IP literal: nothing that could change the meaning of the URL it goes into.
std::string checkHost(std::string_view host) {
    if (host.empty()) return "server host name is empty";
    for (unsigned char c : host) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '-' || c == '_' || c == ':' || c == '[' || c == ']';
        if (!ok) return "server host name contains an invalid character";
    }
    return {};
}

// Reports the first problem found, before a file is opened or a connection made. Addresses and
// subject are copied into header lines, where a CR or LF would begin a new header. The body needs
// no check because quotedPrintable escapes its control characters.
std::string checkEnvelope(const MailServer& server, const MailMessage& message) {
    if (auto e = checkHost(server.host); !e.empty()) return e;
    if (server.port < 1 || server.port > 65535) return "server port " + std::to_string(server.port) + " is not in 1..65535";
    for (unsigned char c : server.user)
        if (isControl(c)) return isLineBreak(c) ? "user name contains a line break" : "user name contains a control character";
    if (auto e = checkAddress("sender", message.from); !e.empty()) return e;
    if (auto e = checkAddress("recipient", message.to); !e.empty()) return e;
    for (unsigned char c : message.subject)
        if (isControl(c) && c != '\t') return isLineBreak(c) ? "subject contains a line break" : "subject contains a control character";
    return {};
}

// An IPv6 literal needs brackets because transfer appends ':' and the port, which could not be
// told from the literal's own colons. front() is reached only after a colon was found, so the
// string is not empty there.
std::string urlHost(const std::string& host) {
    if (host.find(':') != std::string::npos && host.front() != '[') return "[" + host + "]";
    return host;
}

// ---- message composition ---------------------------------------------------------------

std::string base64(std::string_view in, bool wrapLines) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve(in.size() * 4 / 3 + in.size() / 38 + 8);
    size_t lineLength = 0;
    for (size_t i = 0; i < in.size(); i += 3) {
        // The last group may hold one or two bytes; missing ones count as zero bits and their
        // digits become '='. The single byte "M" (0x4D) gives the digits 19 and 16, so "TQ==".
        const size_t n = std::min<size_t>(3, in.size() - i);
        uint32_t v = static_cast<unsigned char>(in[i]) << 16;
        if (n > 1) v |= static_cast<unsigned char>(in[i + 1]) << 8;
        if (n > 2) v |= static_cast<unsigned char>(in[i + 2]);
        out += kDigits[(v >> 18) & 63];
        out += kDigits[(v >> 12) & 63];
        out += n > 1 ? kDigits[(v >> 6) & 63] : '=';
        out += n > 2 ? kDigits[v & 63] : '=';
        lineLength += 4;
        if (wrapLines && lineLength == 76 && i + 3 < in.size()) {
            out += kCrlf;
            lineLength = 0;
        }
    }
    return out;
}

// Every line break of the text (CRLF, LF or a lone CR) becomes one CRLF.
std::vector<std::string_view> splitLines(std::string_view text) {
    // The views point into `text`, which must outlive them. There is at least one entry, and a
    // final line break leaves an empty one: "a\r\nb\n" gives "a", "b" and "", from which
    // quotedPrintable rebuilds the closing CRLF.
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!isLineBreak(text[i])) continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Quoted-printable (RFC 2045): 7-bit lines of at most 76 characters. Dots are left alone;
// SMTP dot-stuffing is the transfer's job.
std::string quotedPrintable(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() + text.size() / 8 + 16);
    const auto lines = splitLines(text);
    for (size_t l = 0; l < lines.size(); ++l) {
        const std::string_view line = lines[l];
        size_t lineLength = 0;
        for (size_t i = 0; i < line.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(line[i]);
            // A blank at the end of a line may be stripped on the way, so it is escaped: "a "
            // becomes "a=20".
            const bool trailingBlank = (c == ' ' || c == '\t') && i + 1 == line.size();
            char token[3] = {static_cast<char>(c), 0, 0};
            size_t tokenLength = 1;
            if (c == '=' || c >= 0x7f || (c < 0x20 && c != '\t') || trailingBlank) {
                token[0] = '=';
                token[1] = kHex[c >> 4];
                token[2] = kHex[c & 15];
                tokenLength = 3;
            }
            // 75 rather than 76 leaves room for the '=' of the soft break. Whole tokens are
            // measured, so an escape such as =C3 is never split over two lines.
            if (lineLength + tokenLength > 75) {
                out += "=\r\n";
                lineLength = 0;
            }
            out.append(token, tokenLength);
            lineLength += tokenLength;
        }
        if (l + 1 < lines.size()) out += kCrlf;
    }
    return out;
}

// Plain ASCII goes as it is; anything else becomes RFC 2047 encoded words of whole UTF-8
// characters, folded onto continuation lines.
std::string encodeSubject(std::string_view subject) {
    // The cap keeps an unfolded header line below the 998 characters that mail allows. Text with
    // "=?" is encoded even when it is ASCII, or a mail reader could take it for an encoded word.
    bool plain = subject.size() <= 900 && subject.find("=?") == std::string_view::npos;
    for (unsigned char c : subject)
        if (!isAsciiPrintable(c) && c != '\t') plain = false;
    if (plain) return std::string(subject);
    std::string out;
    size_t i = 0;
    while (i < subject.size()) {
        // 39 bytes make 52 base64 digits; with 12 characters of wrapper and 9 for "Subject: " that
        // is 73 columns. The loop below backs up while the next word would begin on a UTF-8
        // continuation byte, and its end > i + 1 bound guarantees progress on malformed input.
        size_t end = std::min(subject.size(), i + 39);  // keeps "Subject: " + word within 76 columns
        while (end < subject.size() && end > i + 1 && (static_cast<unsigned char>(subject[end]) & 0xC0) == 0x80) --end;
        if (!out.empty()) out += "\r\n ";
        out += "=?UTF-8?B?" + base64(subject.substr(i, end - i), false) + "?=";
        i = end;
    }
    return out;
}

// A MIME parameter on folded lines of its own, to follow a ';'. Short plain ASCII is quoted;
// anything else is RFC 2231 percent-encoded UTF-8, split into numbered continuations.
std::string mimeParameter(std::string_view name, std::string_view value) {
    // The 3 counts the equals sign and the two quotes.
    bool plain = name.size() + value.size() + 3 <= 70;
    for (unsigned char c : value)
        if (!isAsciiPrintable(c) || c == '"' || c == '\\') plain = false;
    if (plain) return "\r\n " + std::string(name) + "=\"" + std::string(value) + "\"";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::vector<std::string> segments(1);
    for (unsigned char c : value) {
        const bool attrChar = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                              std::string_view("!#$&+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
        // Tested before a byte is added, so a %XX triple stays within one segment, which can grow
        // to 59 characters.
        if (segments.back().size() > 56) segments.emplace_back();
        if (attrChar) {
            segments.back() += static_cast<char>(c);
        } else {
            segments.back() += '%';
            segments.back() += kHex[c >> 4];
            segments.back() += kHex[c & 15];
        }
    }
    std::string out;
    for (size_t i = 0; i < segments.size(); ++i) {
        if (i > 0) out += ';';
        // A single segment is written as name*=UTF-8''..., several as name*0*=UTF-8''... and
        // name*1*=...; the charset prefix belongs to the first one alone.
        out += "\r\n " + std::string(name) + "*";
        if (segments.size() > 1) out += std::to_string(i) + "*";
        out += "=" + std::string(i == 0 ? "UTF-8''" : "") + segments[i];
    }
    return out;
}

std::string rfc5322Date() {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    // gmtime_r fills a struct of our own instead of a shared one, which matters because sends also
    // run on the worker thread. The fixed tables give the English names a mail date needs,
    // whatever the locale.
    gmtime_r(&now, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[utc.tm_wday], utc.tm_mday,
                  kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::string randomHex(int bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device device;
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        const unsigned v = device() & 0xff;
        out += kHex[v >> 4];
        out += kHex[v & 15];
    }
    return out;
}

// The attachment, open before anything is sent: the caller's checked file, or the named file
// opened here under the transport's own rules (never a kernel or device file: those hold the
// environment, or never end).
std::shared_ptr<const safefile::OpenedFile> openAttachment(const MailMessage& message, std::string& error) {
    // A file the caller has already opened is used as it is; maxAttachmentBytes applies only to
    // one opened here by path.
    if (message.attachment) return message.attachment;
    safefile::SendRules rules;
    rules.maxBytes = message.maxAttachmentBytes;
    std::string why;
    auto file = safefile::openToSend(message.attachmentPath, rules, why);
    if (!file) error = "attachment \"" + message.attachmentPath + "\" " + why;
    return file;
}

// The message around the attachment: everything before its base64 lines, and everything after.
struct Composed {
    std::string head, tail;
};

Composed composeMessage(const MailMessage& message) {
    // checkEnvelope has already made sure that the sender has an '@' with text after it.
    const std::string domain = message.from.substr(message.from.rfind('@') + 1);
    Composed c;
    std::string& out = c.head;
    out += "From: " + message.from + "\r\n";
    out += "To: " + message.to + "\r\n";
    out += "Subject: " + encodeSubject(message.subject) + "\r\n";
    out += "Date: " + rfc5322Date() + "\r\n";
    out += "Message-ID: <" + randomHex(16) + "@" + domain + ">\r\n";
    out += "MIME-Version: 1.0\r\n";
    const std::string textPart =
        "Content-Type: text/plain; charset=UTF-8\r\n"
        "Content-Transfer-Encoding: quoted-printable\r\n\r\n" +
        quotedPrintable(message.body) + "\r\n";
    // sendMail decides by the same test whether to open a file. The two must agree, or the headers
    // would announce a part that Upload does not stream.
    if (message.attachmentPath.empty()) {
        out += textPart;
        return c;
    }
    // "=_" never occurs in quoted-printable or base64 output, so the boundary cannot clash.
    const std::string boundary = "=_arcade_" + randomHex(12);
    const std::string name = std::filesystem::path(message.attachmentPath).filename().string();
    out += "Content-Type: multipart/mixed;\r\n boundary=\"" + boundary + "\"\r\n\r\n";
    out += "--" + boundary + "\r\n" + textPart;
    out += "--" + boundary + "\r\n";
    out += "Content-Type: application/octet-stream;" + mimeParameter("name", name) + "\r\n";
    out += "Content-Disposition: attachment;" + mimeParameter("filename", name) + "\r\n";
    out += "Content-Transfer-Encoding: base64\r\n\r\n";
    // The line end before this closing boundary comes from Upload, once the file is used up.
    c.tail = "--" + boundary + "--\r\n";
    return c;
}

// ---- transfer -----------------------------------------------------------------------

// The message as curl reads it: the head, the attachment streamed from its file as base64 lines
// of 76 characters, then the tail. Only a few lines of the file are in memory at a time.
struct Upload {
    Composed parts;
    std::shared_ptr<const safefile::OpenedFile> file;  // the attachment, or none
    std::uint64_t offset = 0, left = 0;                // into the attachment; bytes still to read
    std::string pending;         // encoded text not yet handed to curl
    size_t sent = 0;             // of pending
    int stage = 0;               // 0 head, 1 attachment, 2 tail, 3 done
    std::string error;           // why the upload stopped

    bool refill() {
        pending.clear();
        sent = 0;
        switch (stage) {
            case 0:
                // Moves the text out of parts, so an Upload serves one transfer and cannot be
                // rewound.
                pending = std::move(parts.head);
                stage = file ? 1 : 2;
                return true;
            case 1: {
                // Ends the last base64 line, so that the closing boundary starts on a line of its
                // own. An empty file comes straight here.
                if (left == 0) {
                    pending = "\r\n";
                    stage = 2;
                    return true;
                }
                constexpr size_t kLine = 57;  // 57 bytes make one 76-character base64 line
                char buffer[kLine * 256];
                const size_t want = size_t(std::min<std::uint64_t>(sizeof buffer, left));
                size_t got = 0;
                // pread may return less than asked, so the loop fills the buffer up to `want`.
                // Full blocks of 57 * 256 = 14592 bytes divide evenly into lines, and '=' padding
                // can appear only at the file's end. The explicit offset leaves the descriptor's
                // own position alone.
                while (got < want) {
                    const ssize_t n = ::pread(file->fd(), buffer + got, want - got, off_t(offset + got));
                    if (n < 0 && errno == EINTR) continue;
                    // Zero means the file ended before the size sendMail recorded, and counts as a
                    // failure like a read error. Bytes appended after that moment are not read.
                    if (n <= 0) {
                        error = "the attachment changed or could not be read while sending";
                        return false;
                    }
                    got += size_t(n);
                }
                left -= got;
                offset += got;
                for (size_t i = 0; i < got; i += kLine) {
                    pending += base64(std::string_view(buffer + i, std::min(kLine, got - i)), false);
                    // `left` is already reduced here, so the file's last line gets no CRLF in this
                    // pass. A 100-byte file gives 76 characters, CRLF and 60 characters (from 43
                    // bytes); the next refill adds the final CRLF.
                    if (left > 0 || i + kLine < got) pending += kCrlf;
                }
                return true;
            }
            case 2:
                pending = std::move(parts.tail);
                stage = 3;
                return true;
            default: return false;
        }
    }
};

size_t readUpload(char* buffer, size_t size, size_t count, void* user) {
    auto& upload = *static_cast<Upload*>(user);
    // Loops because a refill can produce nothing, as with the empty tail of a plain message.
    // Returning 0 tells curl that the upload is complete, while the abort code makes
    // curl_easy_perform fail and transfer report upload.error.
    while (upload.sent == upload.pending.size()) {
        if (upload.stage == 3) return 0;
        if (!upload.refill()) return CURL_READFUNC_ABORT;
    }
    const size_t n = std::min(size * count, upload.pending.size() - upload.sent);
    upload.pending.copy(buffer, n, upload.sent);
    upload.sent += n;
    return n;
}

// Keeps the server's most recent 4xx/5xx reply (all lines of a multi-line reply). Only what
// the server sent is looked at, never what we sent, so the login never ends up here.
struct ServerReplies {
    std::string current;
    std::string lastFailure;

    void addLine(std::string_view line) {
        while (!line.empty() && isLineBreak(line.back())) line.remove_suffix(1);
        if (line.size() < 3) return;
        std::string clean;
        for (unsigned char c : line.substr(0, 300)) clean += isAsciiPrintable(c) ? static_cast<char>(c) : '?';
        if (!current.empty()) current += ' ';
        current += clean;
        // A dash after the code announces more lines: "550-No" waits, "550 user" completes the
        // reply. A line of just three characters also completes it, and testing the size first
        // keeps line[3] in range.
        const bool last = line.size() == 3 || line[3] != '-';
        if (!last) return;
        if (line[0] == '4' || line[0] == '5') lastFailure = current;
        // Cleared after successes too, or the next reply would begin with this one's text.
        current.clear();
    }
};

int onCurlDebug(CURL*, curl_infotype type, char* data, size_t size, void* user) {
    if (type != CURLINFO_HEADER_IN) return 0;
    auto& replies = *static_cast<ServerReplies*>(user);
    // curl's data has no terminating zero, so its length is needed. One block may hold several
    // lines, and a last one without '\n' runs to the end.
    std::string_view text(data, size);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        replies.addLine(text.substr(start, end - start));
        start = end + 1;
    }
    return 0;
}

// CURLOPT_CAINFO and CURLOPT_CAINFO_BLOB both replace curl's default CA bundle file, so to
// trust the extra certificate *as well as* the system store the blob carries curl's own
// default bundle followed by the extra PEM. curl's default CA directory (CURLOPT_CAPATH) is
// untouched by the blob and stays in effect.
bool caBundleWithExtra(const std::string& extraCaFile, std::string& bundle, std::string& error) {
    std::optional<std::string> extra = readFile(extraCaFile);
    if (!extra) {
        error = "CA file \"" + extraCaFile + "\" cannot be read";
        return false;
    }
    const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    bundle.clear();
    // cainfo may be null and the default file unreadable; the blob then holds the extra
    // certificate alone.
    if (info->cainfo) bundle = readFile(info->cainfo).value_or("");
    // Keeps the END line of one certificate and the BEGIN line of the next from running together.
    if (!bundle.empty() && bundle.back() != '\n') bundle += '\n';
    bundle += *extra;
    return true;
}

void initCurlOnce() {
    // sendMail may be called beside the worker thread, so two first uses can coincide; call_once
    // makes the later caller wait until the setup is done.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Owns the handle and the recipient list, so each early return in transfer frees both. curl does
// not copy the list, which is why it is kept until the transfer is over. Do not copy this struct:
// two destructors would free the same pointers.
struct CurlHandles {
    CURL* easy = curl_easy_init();
    curl_slist* recipients = nullptr;
    ~CurlHandles() {
        curl_slist_free_all(recipients);
        if (easy) curl_easy_cleanup(easy);
    }
};

void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    // An empty password would match at every position and the loop would not end.
    if (what.empty()) return;
    // The search resumes behind the inserted text, so it ends even when that contains `what`, as
    // with "*" replaced by "***".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

MailResult transfer(const MailServer& server, const MailMessage& message, Upload& upload) {
    initCurlOnce();
    CurlHandles h;
    if (!h.easy) return {false, "cannot create a curl handle"};
    CURL* c = h.easy;
    // curl reads 0 as "use the default" or "off", so the value is raised to at least one second.
    const long timeout = std::max(1L, server.timeoutSeconds);
    const std::string url = "smtp://" + urlHost(server.host) + ":" + std::to_string(server.port);
    const std::string from = "<" + message.from + ">";
    h.recipients = curl_slist_append(nullptr, ("<" + message.to + ">").c_str());
    ServerReplies replies;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    std::string caBundle;
    if (!server.extraCaFile.empty()) {
        std::string error;
        if (!caBundleWithExtra(server.extraCaFile, caBundle, error)) return {false, error};
    }

    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp");
    // The smtp scheme starts unencrypted. With CURLUSESSL_ALL the transfer fails when the server
    // offers no STARTTLS, before the login or the message is sent.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caBundle.empty()) {
        // With CURL_BLOB_COPY curl keeps its own copy, so the struct may end with this block.
        curl_blob blob{caBundle.data(), caBundle.size(), CURL_BLOB_COPY};
        if (curl_easy_setopt(c, CURLOPT_CAINFO_BLOB, &blob) != CURLE_OK)
            return {false, "this libcurl cannot take an extra CA certificate"};
    }
    if (!server.user.empty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, server.user.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, server.password.c_str());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, h.recipients);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, readUpload);
    curl_easy_setopt(c, CURLOPT_READDATA, &upload);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, timeout);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, timeout);
    // Together with LOW_SPEED_TIME this ends a transfer that stays below one byte per second for
    // `timeout` seconds. The total time has no limit, so a large attachment on a slow line can
    // still get through.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, timeout);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(c, CURLOPT_DEBUGFUNCTION, onCurlDebug);
    curl_easy_setopt(c, CURLOPT_DEBUGDATA, &replies);
    curl_easy_setopt(c, CURLOPT_VERBOSE, 1L);  // feeds onCurlDebug; it prints nothing

    const CURLcode rc = curl_easy_perform(c);
    if (rc == CURLE_OK) return {true, {}};

    // After a failed file read curl knows only that a callback aborted, so the upload's own text
    // is preferred as the cause.
    std::string reason = upload.error.empty() ? curl_easy_strerror(rc) : upload.error;
    const std::string detail = errorBuffer;
    if (!detail.empty() && detail != reason) reason += ": " + detail;
    std::string error = "sending mail via " + server.host + ":" + std::to_string(server.port) + " failed: " + reason;
    if (!replies.lastFailure.empty()) error += " (server replied: " + replies.lastFailure + ")";
    // Done last, on the finished text, since a server reply or curl's detail could repeat the
    // password.
    replaceAll(error, server.password, "***");
    return {false, error};
}

}  // namespace

MailResult sendMail(const MailServer& server, const MailMessage& message) {
    // An exception escaping from the worker's thread would end the process, so a std::exception
    // becomes a failed result instead.
    try {
        if (auto e = checkEnvelope(server, message); !e.empty()) return {false, e};
        Upload upload;
        if (!message.attachmentPath.empty()) {
            std::string error;
            upload.file = openAttachment(message, error);
            if (!upload.file) return {false, error};
            upload.left = upload.file->size();
        }
        upload.parts = composeMessage(message);
        return transfer(server, message, upload);
    } catch (const std::exception& e) {
        MailResult result{false, std::string("sending mail failed: ") + e.what()};
        replaceAll(result.error, server.password, "***");
        return result;
    }
}

// ---- background worker ----------------------------------------------------------------

MailWorker::~MailWorker() {
    {
        // Set under the mutex so that run cannot miss it between testing its condition and going
        // to sleep. run returns only when the queue is empty, so the join below waits until every
        // queued mail has been tried.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void MailWorker::send(MailServer server, MailMessage message, std::function<void(MailResult)> done) {
    std::lock_guard lock(mutex_);
    // Counted once per job; run makes the matching end call after the job's callback.
    background::begin();
    queue_.push_back({std::move(server), std::move(message), std::move(done)});
    // The first job starts the thread. Holding the mutex keeps two callers from starting two, and
    // the new thread waits for it before looking at the queue.
    if (!thread_.joinable()) thread_ = std::thread(&MailWorker::run, this);
    wake_.notify_one();
}

bool MailWorker::busy() const {
    std::lock_guard lock(mutex_);
    return working_ || !queue_.empty();
}

// Does not say whether it timed out; busy() tells. Called from a `done` callback it would wait the
// full time, because working_ is still true then.
void MailWorker::waitIdle(double maxSeconds) {
    std::unique_lock lock(mutex_);
    idle_.wait_for(lock, std::chrono::duration<double>(maxSeconds), [this] { return !working_ && queue_.empty(); });
}

void MailWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;
        {
            // The inner scope destroys the job, with whatever `done` captured, before the lock is
            // taken again and the worker can count as idle.
            Job job = std::move(queue_.front());
            queue_.pop_front();
            working_ = true;
            // Unlocked while sending, so send and busy do not block for a whole transfer, and
            // `done`, which runs on this thread, may queue another mail.
            lock.unlock();
            MailResult result = sendMail(job.server, job.message);
            if (job.done) job.done(std::move(result));
            background::end();
        }
        lock.lock();
        working_ = false;
        // waitIdle needs both an empty queue and working_ false, so there is nothing to announce
        // while jobs remain.
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace arcade
