/*
 * Talks to an LDAP server through OpenLDAP's client API and turns each library result code into a
 * DirectoryOutcome, with detail text where there is some. One connection object keeps a single
 * bound handle and the server it was opened for. search reuses that handle while the server
 * compares equal; otherwise it closes and reopens through open, which builds the handle, secures
 * it, checks a pinned fingerprint, caps the size of one message and binds. Searches are sent
 * asynchronously and polled in short waits, so the cancel flag and the time limit are checked
 * between messages. test always reopens and then reads only the base entry.
 */
#include "directory/ldap_directory_connection.h"

#include <QCryptographicHash>
#include <QElapsedTimer>

#include <ldap.h>

#include <memory>

namespace {

// What one message from the server may take in memory: an entry with a few
// huge attributes still reads, a stream that claims gigabytes does not.
constexpr ber_len_t kLargestMessage = 16 * 1024 * 1024;
// How long one wait for the server's answer lasts before the cancel mark
// is looked at again: only while a request is under way.
constexpr int kCancelLookMs = 50;

// Unbinding also frees the handle and closes its connection, so dropping an LdapHandle ends the
// session.
struct LdapFree {
  void operator()(LDAP *ld) const { ldap_unbind_ext_s(ld, nullptr, nullptr); }
};
using LdapHandle = std::unique_ptr<LDAP, LdapFree>;

// unique_ptr calls the deleter only for a non-null pointer, so a Message wrapping a result that
// was never filled costs nothing.
struct MessageFree {
  void operator()(LDAPMessage *m) const { ldap_msgfree(m); }
};
using Message = std::unique_ptr<LDAPMessage, MessageFree>;

QString wordsOf(int code) { return QString::fromUtf8(ldap_err2string(code)); }

// Splits milliseconds into seconds and microseconds: 1500 gives {1, 500000}, and 50 gives {0,
// 50000}.
timeval timeOf(int ms) { return {ms / 1000, (ms % 1000) * 1000}; }

// Builds an answer that carries only an outcome and a detail; open also uses it to report success
// as Done.
DirectoryAnswer failed(DirectoryOutcome outcome, const QString &detail = {}) {
  DirectoryAnswer a;
  a.outcome = outcome;
  a.detail = detail;
  return a;
}

// The handle's own diagnostic, where the server or the library gave one.
QString diagnosticOf(LDAP *ld, int code) {
  char *text = nullptr;
  ldap_get_option(ld, LDAP_OPT_DIAGNOSTIC_MESSAGE, &text);
  QString words = wordsOf(code);
  // The server's text is cut to 200 characters and appended in parentheses after the code's own
  // words.
  if (text && *text) words += QStringLiteral(" (") + QString::fromUtf8(text).left(200) + QLatin1Char(')');
  // The option hands back a copy that the caller must free with ldap_memfree.
  if (text) ldap_memfree(text);
  return words;
}

// The certificate the server showed, as SHA-256 hex; empty without TLS.
QByteArray peerFingerprint(LDAP *ld) {
  berval certificate{0, nullptr};
  if (ldap_get_option(ld, LDAP_OPT_X_TLS_PEERCERT, &certificate) != LDAP_OPT_SUCCESS || !certificate.bv_val) return {};
  // The DER bytes are copied into the QByteArray before the library's buffer is freed, so the hash
  // reads the copy.
  const QByteArray der(certificate.bv_val, qsizetype(certificate.bv_len));
  ber_memfree(certificate.bv_val);
  return QCryptographicHash::hash(der, QCryptographicHash::Sha256).toHex();
}

// Holds at most one open handle. ld_ and server_ are set together only after a full successful
// open, so a non-null ld_ belongs to server_.
class LdapDirectoryConnection : public DirectoryConnection {
public:
  DirectoryAnswer search(const DirectoryServer &server, const DirectoryQuery &query,
                         const std::atomic<bool> &cancelled) override {
    // A handle is reused only while it is open and its server compares equal to the one asked for;
    // any other server gets a fresh handle.
    if (!ld_ || !(server == server_)) {
      close();
      DirectoryAnswer opened = open(server);
      if (opened.outcome != DirectoryOutcome::Done) return opened;
    }
    DirectoryAnswer answer = searchOpen(query, cancelled);
    // Lost and Unreachable drop the handle, so the next search opens again instead of reusing a
    // dead connection; other failures keep it.
    if (answer.outcome == DirectoryOutcome::Lost || answer.outcome == DirectoryOutcome::Unreachable) close();
    return answer;
  }

  DirectoryAnswer test(const DirectoryServer &server) override {
    close();
    DirectoryAnswer answer = open(server);
    if (answer.outcome != DirectoryOutcome::Done) return answer;
    // LDAP_NO_ATTRS asks for no attribute values, so the read only checks that the base entry can
    // be found with this bind.
    char noAttributes[] = LDAP_NO_ATTRS;
    char *attributes[] = {noAttributes, nullptr};
    timeval limit = timeOf(server_.timeLimitMs);
    LDAPMessage *raw = nullptr;
    // A base-scope read with a size limit of 1 and the server's time limit. Success shows that the
    // connection, the bind and the base work together.
    const int code = ldap_search_ext_s(ld_.get(), server_.base.constData(), LDAP_SCOPE_BASE, "(objectClass=*)",
                                       attributes, 0, nullptr, nullptr, &limit, 1, &raw);
    const Message result(raw);
    if (code == LDAP_SUCCESS) return answer;
    if (code == LDAP_NO_SUCH_OBJECT) return failed(DirectoryOutcome::BaseNotFound);
    if (code == LDAP_TIMEOUT || code == LDAP_TIMELIMIT_EXCEEDED) return failed(DirectoryOutcome::TimedOut);
    // The comma operator closes the handle first and then returns Lost.
    if (code == LDAP_SERVER_DOWN) return close(), failed(DirectoryOutcome::Lost, wordsOf(code));
    return failed(DirectoryOutcome::ServerSaid, diagnosticOf(ld_.get(), code));
  }

  void close() override { ld_.reset(); }
  bool isOpen() const override { return bool(ld_); }

private:
  // A handle for the server's address with the program's options; TLS
  // checked by the system (`verify`) or left to the fingerprint.
  static LdapHandle handleFor(const DirectoryServer &server, bool verify, int *code) {
    LDAP *raw = nullptr;
    *code = ldap_initialize(&raw, server.url.toUtf8().constData());
    // The handle is wrapped before the code is checked, so whatever ldap_initialize left behind is
    // released on every return.
    LdapHandle ld(raw);
    if (*code != LDAP_SUCCESS) return {};
    const int version = LDAP_VERSION3;
    ldap_set_option(ld.get(), LDAP_OPT_PROTOCOL_VERSION, &version);
    // A referral would take the search, and the bind's password, to a
    // server the user never named.
    ldap_set_option(ld.get(), LDAP_OPT_REFERRALS, LDAP_OPT_OFF);
    // One time limit serves both for connecting (NETWORK_TIMEOUT) and for each synchronous call
    // (TIMEOUT).
    const timeval limit = timeOf(server.timeLimitMs);
    ldap_set_option(ld.get(), LDAP_OPT_NETWORK_TIMEOUT, &limit);
    ldap_set_option(ld.get(), LDAP_OPT_TIMEOUT, &limit);
    // Without a pin the system's check is demanded. With a pin the library accepts any
    // certificate, and open compares the fingerprint itself.
    const int require = verify ? LDAP_OPT_X_TLS_DEMAND : LDAP_OPT_X_TLS_NEVER;
    ldap_set_option(ld.get(), LDAP_OPT_X_TLS_REQUIRE_CERT, &require);
    const int fresh = 0;
    ldap_set_option(ld.get(), LDAP_OPT_X_TLS_NEWCTX, &fresh); // the options above apply to this handle's TLS
    return ld;
  }

  // Connects (and, for ldaps:// or StartTLS, secures) a handle: LDAP_SUCCESS
  // or the library's code.
  static int secure(LDAP *ld, const DirectoryServer &server) {
    if (server.startTls) return ldap_start_tls_s(ld, nullptr, nullptr);
    return ldap_connect(ld);
  }

  static bool usesTls(const DirectoryServer &server) {
    return server.startTls || server.url.startsWith(QLatin1String("ldaps://"), Qt::CaseInsensitive);
  }

  static void limitMessages(LDAP *ld) {
    Sockbuf *sb = nullptr;
    // Skipped when the handle gives no socket buffer; otherwise kLargestMessage becomes the limit
    // for one incoming message.
    if (ldap_get_option(ld, LDAP_OPT_SOCKBUF, &sb) == LDAP_OPT_SUCCESS && sb) {
      ber_len_t most = kLargestMessage;
      ber_sockbuf_ctrl(sb, LBER_SB_OPT_SET_MAX_INCOMING, &most);
    }
  }

  DirectoryAnswer open(const DirectoryServer &server) {
    const bool tls = usesTls(server);
    const bool pinned = tls && !server.pinnedCertificate.isEmpty();
    int code = LDAP_SUCCESS;
    // verify is false exactly when a pin is in use.
    LdapHandle ld = handleFor(server, !pinned, &code);
    if (!ld) return failed(DirectoryOutcome::Unreachable, wordsOf(code));
    code = secure(ld.get(), server);
    if (code != LDAP_SUCCESS) {
      // Plain connections and pinned ones get no second look; their code is classified directly.
      if (!tls || pinned) return unsecured(server, code, pinned);
      // Refused by the system's check: looked at again without it, only to
      // show the user the certificate; nothing is sent on that connection.
      int again = LDAP_SUCCESS;
      // This second handle lives only in this block and is unbound on return.
      LdapHandle look = handleFor(server, false, &again);
      if (look && secure(look.get(), server) == LDAP_SUCCESS) {
        DirectoryAnswer answer = failed(DirectoryOutcome::CertificateUntrusted);
        answer.certificate = peerFingerprint(look.get());
        return answer;
      }
      // When even the unchecked look fails, the first code decides the outcome.
      return unsecured(server, code, false);
    }
    // The pin is compared before the bind, so the password is never sent when the certificate
    // differs. A mismatch returns the certificate that was shown.
    if (pinned) {
      const QByteArray shown = peerFingerprint(ld.get());
      if (shown != server.pinnedCertificate) {
        DirectoryAnswer answer = failed(DirectoryOutcome::CertificateUntrusted);
        answer.certificate = shown;
        return answer;
      }
    }
    // Caps the message size before the bind and before every search read on this handle.
    limitMessages(ld.get());
    // An empty bind name means an anonymous connection, and no bind is sent.
    if (!server.bindName.isEmpty()) {
      const QByteArray password = server.password.toUtf8();
      // The credentials point into password, which lives until the bind returns.
      berval credentials{ber_len_t(password.size()), const_cast<char *>(password.constData())};
      code = ldap_sasl_bind_s(ld.get(), server.bindName.constData(), LDAP_SASL_SIMPLE, &credentials, nullptr, nullptr,
                              nullptr);
      // These codes mean the name or password was not accepted. BindRefused makes OfficeDirectory
      // forget the password it holds.
      if (code == LDAP_INVALID_CREDENTIALS || code == LDAP_INVALID_DN_SYNTAX || code == LDAP_INAPPROPRIATE_AUTH ||
          code == LDAP_UNWILLING_TO_PERFORM)
        return failed(DirectoryOutcome::BindRefused, diagnosticOf(ld.get(), code));
      if (code == LDAP_TIMEOUT) return failed(DirectoryOutcome::TimedOut);
      if (code == LDAP_SERVER_DOWN) return failed(DirectoryOutcome::Lost, wordsOf(code));
      if (code != LDAP_SUCCESS) return failed(DirectoryOutcome::ServerSaid, diagnosticOf(ld.get(), code));
    }
    // Only here, after every step has passed, does the handle become the connection's. Earlier
    // returns drop the local handle, which unbinds it.
    ld_ = std::move(ld);
    server_ = server;
    return failed(DirectoryOutcome::Done);
  }

  // Why a connection could not be made (and secured).
  static DirectoryAnswer unsecured(const DirectoryServer &server, int code, bool pinned) {
    if (code == LDAP_TIMEOUT) return failed(DirectoryOutcome::TimedOut);
    // The server answered the StartTLS request with a refusal of its own.
    if (server.startTls && code != LDAP_SERVER_DOWN && code != LDAP_CONNECT_ERROR)
      return failed(DirectoryOutcome::TlsRefused, wordsOf(code));
    // For a pinned server, a connect error is reported as TlsRefused rather than Unreachable.
    if (pinned && code == LDAP_CONNECT_ERROR) return failed(DirectoryOutcome::TlsRefused, wordsOf(code));
    return failed(DirectoryOutcome::Unreachable, wordsOf(code));
  }

  DirectoryAnswer searchOpen(const DirectoryQuery &query, const std::atomic<bool> &cancelled) {
    LDAP *ld = ld_.get();
    // The wanted names are copied, so that their data() can fill the non-const char* array the API
    // takes; names must outlive the call.
    std::vector<QByteArray> names(query.wanted.begin(), query.wanted.end());
    std::vector<char *> attributes;
    for (QByteArray &n : names) attributes.push_back(n.data());
    // The attribute array must end with a null.
    attributes.push_back(nullptr);
    // One page of at most `limit` entries (RFC 2696); a server that knows
    // no paging answers anyway, and is cut off below.
    LDAPControl *page = nullptr;
    // When the paging control cannot be built, the search goes out without it.
    if (ldap_create_page_control(ld, ber_int_t(query.limit), nullptr, 0, &page) != LDAP_SUCCESS) page = nullptr;
    LDAPControl *controls[] = {page, nullptr};
    timeval limit = timeOf(server_.timeLimitMs);
    int id = 0;
    // Asynchronous: a message id comes back at once. A size limit of 0 leaves the count to the
    // page control and to the cut-off below.
    int code = ldap_search_ext(ld, server_.base.constData(), LDAP_SCOPE_SUBTREE, query.filter.constData(),
                               attributes.data(), 0, page ? controls : nullptr, nullptr, &limit, 0, &id);
    // ldap_search_ext has already encoded the control into the request, so the control can be
    // freed straight after.
    if (page) ldap_control_free(page);
    if (code == LDAP_SERVER_DOWN) return failed(DirectoryOutcome::Lost, wordsOf(code));
    if (code != LDAP_SUCCESS) return failed(DirectoryOutcome::ServerSaid, diagnosticOf(ld, code));

    DirectoryAnswer answer;
    answer.outcome = DirectoryOutcome::Done;
    // This clock gives the whole search timeLimitMs, whatever the server does with its own limit.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
      // Cancel is checked before time, so a cancelled search reports Cancelled even when it is
      // late. Both cases abandon the request on the server.
      if (cancelled.load()) {
        ldap_abandon_ext(ld, id, nullptr, nullptr);
        answer.outcome = DirectoryOutcome::Cancelled;
        return answer;
      }
      if (waited.elapsed() > server_.timeLimitMs) {
        ldap_abandon_ext(ld, id, nullptr, nullptr);
        answer.outcome = DirectoryOutcome::TimedOut;
        return answer;
      }
      timeval look = timeOf(kCancelLookMs);
      LDAPMessage *raw = nullptr;
      // Waits at most kCancelLookMs for one message of this search. A result of 0 means the wait
      // ran out, and the loop checks cancel and time again.
      const int type = ldap_result(ld, id, LDAP_MSG_ONE, &look, &raw);
      const Message message(raw);
      if (type == 0) continue;
      // A negative type is a failure on the connection. Its code is read from the handle, with
      // SERVER_DOWN as the default, and search then closes the handle.
      if (type < 0) {
        int error = LDAP_SERVER_DOWN;
        ldap_get_option(ld, LDAP_OPT_RESULT_CODE, &error);
        return failed(DirectoryOutcome::Lost, wordsOf(error));
      }
      if (type == LDAP_RES_SEARCH_ENTRY) {
        // With a limit of 200, the 201st entry sets more and abandons the request; the 200 entries
        // already read are returned as Done.
        if (int(answer.entries.size()) >= query.limit) {
          // A server without paging sends everything: what is beyond the
          // limit is not read.
          ldap_abandon_ext(ld, id, nullptr, nullptr);
          answer.more = true;
          return answer;
        }
        answer.entries.push_back(entryOf(ld, message.get()));
      } else if (type == LDAP_RES_SEARCH_RESULT) {
        return finished(ld, message.get(), std::move(answer));
      }
      // A search reference (a referral to another server) is not followed.
    }
  }

  static DirectoryAnswer finished(LDAP *ld, LDAPMessage *message, DirectoryAnswer answer) {
    int code = LDAP_SUCCESS;
    char *said = nullptr;
    LDAPControl **controls = nullptr;
    // The final 0 leaves the message alone; the caller's Message still owns it.
    if (ldap_parse_result(ld, message, &code, nullptr, &said, nullptr, &controls, 0) != LDAP_SUCCESS)
      return failed(DirectoryOutcome::Lost, wordsOf(LDAP_DECODING_ERROR));
    const QString words = said && *said ? QString::fromUtf8(said).left(200) : QString();
    if (said) ldap_memfree(said);
    if (controls) {
      if (LDAPControl *page = ldap_control_find(LDAP_CONTROL_PAGEDRESULTS, controls, nullptr)) {
        ber_int_t estimate = 0;
        berval cookie{0, nullptr};
        if (ldap_parse_pageresponse_control(ld, page, &estimate, &cookie) == LDAP_SUCCESS) {
          // A non-empty cookie means the server holds another page, so there are more entries than
          // were shown.
          if (cookie.bv_len > 0) answer.more = true;
          ber_memfree(cookie.bv_val);
        }
      }
      ldap_controls_free(controls);
    }
    // Size and admin limits keep what arrived and set more. A server time limit keeps the entries
    // but marks TimedOut. Any other code drops the entries.
    switch (code) {
    case LDAP_SUCCESS: return answer;
    case LDAP_SIZELIMIT_EXCEEDED: answer.more = true; return answer;
    case LDAP_ADMINLIMIT_EXCEEDED: answer.more = true; return answer;
    case LDAP_TIMELIMIT_EXCEEDED: answer.outcome = DirectoryOutcome::TimedOut; return answer;
    case LDAP_NO_SUCH_OBJECT: return failed(DirectoryOutcome::BaseNotFound);
    default:
      return failed(DirectoryOutcome::ServerSaid,
                    words.isEmpty() ? wordsOf(code) : wordsOf(code) + QStringLiteral(" (") + words + QLatin1Char(')'));
    }
  }

  static DirectoryRawEntry entryOf(LDAP *ld, LDAPMessage *message) {
    DirectoryRawEntry entry;
    if (char *dn = ldap_get_dn(ld, message)) {
      // The DN is cut to kLongestDirectoryValue bytes.
      entry.dn = QByteArray(dn).left(kLongestDirectoryValue);
      ldap_memfree(dn);
    }
    BerElement *walk = nullptr;
    for (char *name = ldap_first_attribute(ld, message, &walk); name; name = ldap_next_attribute(ld, message, walk)) {
      // Only what was asked for is kept; a server may send more.
      if (entry.attributes.size() >= kMostDirectoryAttributes) {
        ldap_memfree(name);
        continue;
      }
      QList<QByteArray> values;
      if (berval **all = ldap_get_values_len(ld, message, name)) {
        // At most kMostDirectoryValues values are kept, each cut to kLongestDirectoryValue bytes.
        for (int i = 0; all[i] && values.size() < kMostDirectoryValues; ++i)
          values << QByteArray(all[i]->bv_val, qsizetype(std::min<ber_len_t>(all[i]->bv_len, kLongestDirectoryValue)));
        ldap_value_free_len(all);
      }
      // Attribute names are cut to 128 bytes.
      entry.attributes.emplace_back(QByteArray(name).left(128), std::move(values));
      ldap_memfree(name);
    }
    // A second argument of 0 frees the walk state but not the message's buffer, which the message
    // still owns.
    if (walk) ber_free(walk, 0);
    return entry;
  }

  // Null while closed; resetting it unbinds the session.
  LdapHandle ld_;
  // The server the open handle was made for, which search compares to decide whether to reuse the
  // handle.
  DirectoryServer server_;
};

} // namespace

// Each call makes an independent connection with no handle open yet.
std::unique_ptr<DirectoryConnection> newLdapDirectoryConnection() {
  return std::make_unique<LdapDirectoryConnection>();
}
