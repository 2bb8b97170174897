"""SMTP server for the mail tests: STARTTLS and login required, stores every accepted message.

Listens on 127.0.0.1 on a free port and prints "READY <port>" once it takes connections.
Exits when its stdin closes or after --lifetime seconds, whichever comes first.

Each accepted message becomes a directory msg-NNNN in --maildir (renamed into place when complete):
  envelope     "from <addr>", one "to <addr>" per recipient, "tls yes|no", "login <user>"
  message.eml  the message bytes as received (after SMTP dot-unstuffing)
  headers      one "Name: decoded value" per header line
  text         the decoded text/plain part, "\n" line ends
  parse-error  only when the message could not be parsed or has MIME defects
  attachment-N, attachment-N.name   decoded bytes and file name of each attachment
Every login attempt appends "ok <user>" or "fail <user>" to --maildir/logins.

Needs Debian's python3-aiosmtpd, so run it with that interpreter (/usr/bin/python3).
"""

import argparse
import email.parser
import email.policy
import os
import socket
import ssl
import sys
import threading

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword


class BoundController(Controller):
    """A Controller serving a socket bound beforehand, so port 0 can pick a free port."""

    def __init__(self, handler, sock, **kwargs):
        self._sock = sock
        host, port = sock.getsockname()[:2]
        super().__init__(handler, hostname=host, port=port, **kwargs)

    def _create_server(self):
        return self.loop.create_server(self._factory_invoker, sock=self._sock, ssl=self.ssl_context)


class Store:
    def __init__(self, maildir, refused):
        self.maildir = maildir
        self.refused = set(refused)
        self.count = 0
        self.lock = threading.Lock()

    def log_login(self, line):
        with self.lock, open(os.path.join(self.maildir, "logins"), "a", encoding="utf-8") as f:
            f.write(line + "\n")

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address in self.refused:
            return "550 5.1.1 <%s>: Recipient address rejected" % address
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        with self.lock:
            self.count += 1
            name = "msg-%04d" % self.count
        tmp = os.path.join(self.maildir, "." + name)
        os.mkdir(tmp)
        raw = envelope.original_content
        auth = session.auth_data
        login = auth.login.decode("utf-8", "replace") if isinstance(auth, LoginPassword) else ""
        lines = ["from " + (envelope.mail_from or "")]
        lines += ["to " + r for r in envelope.rcpt_tos]
        lines += ["tls " + ("yes" if session.ssl else "no"), "login " + login]
        write(tmp, "envelope", "\n".join(lines) + "\n")
        write(tmp, "message.eml", raw)
        try:
            decode(tmp, raw)
        except Exception as error:  # the raw message is kept; the test sees what failed to parse
            write(tmp, "parse-error", repr(error))
        os.rename(tmp, os.path.join(self.maildir, name))
        return "250 Message accepted for delivery"


def write(folder, name, content):
    mode = "wb" if isinstance(content, bytes) else "w"
    with open(os.path.join(folder, name), mode, **({} if mode == "wb" else {"encoding": "utf-8", "newline": ""})) as f:
        f.write(content)


def decode(folder, raw):
    message = email.parser.BytesParser(policy=email.policy.default).parsebytes(raw)
    headers = "".join("%s: %s\n" % (k, " ".join(str(v).splitlines())) for k, v in message.items())
    write(folder, "headers", headers)
    body = message.get_body(preferencelist=("plain",))
    text = body.get_content() if body is not None else ""
    write(folder, "text", text.replace("\r\n", "\n"))
    for i, part in enumerate(message.iter_attachments(), 1):
        write(folder, "attachment-%d" % i, part.get_payload(decode=True) or b"")
        write(folder, "attachment-%d.name" % i, part.get_filename() or "")
    defects = [repr(d) for part in message.walk() for d in part.defects]
    if defects:
        write(folder, "parse-error", "\n".join(defects))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--maildir", required=True)
    parser.add_argument("--user", required=True)
    parser.add_argument("--password", required=True)
    parser.add_argument("--cert", help="PEM certificate for STARTTLS")
    parser.add_argument("--key", help="PEM private key for STARTTLS")
    parser.add_argument("--no-starttls", action="store_true",
                        help="plain server: no STARTTLS, login optional and offered in the clear")
    parser.add_argument("--refuse", action="append", default=[], metavar="ADDRESS",
                        help="answer RCPT TO for this address with 550 (repeatable)")
    parser.add_argument("--lifetime", type=float, default=120.0, help="seconds before the server exits on its own")
    args = parser.parse_args()

    watchdog = threading.Timer(args.lifetime, os._exit, (3,))
    watchdog.daemon = True
    watchdog.start()

    store = Store(args.maildir, args.refuse)

    def authenticator(server, session, envelope, mechanism, auth_data):
        if not isinstance(auth_data, LoginPassword):
            return AuthResult(success=False, handled=False)
        user = auth_data.login.decode("utf-8", "replace")
        ok = auth_data.login == args.user.encode() and auth_data.password == args.password.encode()
        store.log_login(("ok " if ok else "fail ") + user)
        return AuthResult(success=ok, handled=False, auth_data=auth_data)

    if args.no_starttls:
        smtp_options = dict(auth_required=False, auth_require_tls=False)
    else:
        if not args.cert or not args.key:
            parser.error("--cert and --key are required unless --no-starttls")
        context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
        context.load_cert_chain(args.cert, args.key)
        smtp_options = dict(tls_context=context, require_starttls=True, auth_required=True, auth_require_tls=True)

    sock = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    sock.bind(("127.0.0.1", 0))
    sock.listen(16)
    controller = BoundController(store, sock, authenticator=authenticator, server_hostname="localhost",
                                 decode_data=False, **smtp_options)
    controller.start()
    print("READY %d" % sock.getsockname()[1], flush=True)

    sys.stdin.buffer.read()
    controller.stop()


if __name__ == "__main__":
    main()
