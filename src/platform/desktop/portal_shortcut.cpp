/*
 * Binds one shortcut, id "toggle", through the desktop portal as a chain of asynchronous D-Bus
 * calls: bind closes any old session and calls CreateSession, sessionCreated calls BindShortcuts
 * in the new session, and shortcutsBound records the trigger and emits bindAnswered. Each answer
 * comes as a Response signal on a Request object whose path follows from a token, so the listener
 * moves to that path before each call. Activated is listened to for the object's whole life and
 * passed on only for the current session and id.
 */
#include "platform/desktop/portal_shortcut.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QList>

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kShortcuts = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString kRequest = QStringLiteral("org.freedesktop.portal.Request");
// The id of the one shortcut asked for, matched again in the bound list and in Activated.
const QString kToggleId = QStringLiteral("toggle");

// One shortcut as the portal takes it: an id and its options, a(sa{sv}).
struct ShortcutSpec {
  QString id;
  QVariantMap options;
};

QDBusArgument &operator<<(QDBusArgument &out, const ShortcutSpec &spec) {
  out.beginStructure();
  out << spec.id << spec.options;
  out.endStructure();
  return out;
}

const QDBusArgument &operator>>(const QDBusArgument &in, ShortcutSpec &spec) {
  in.beginStructure();
  in >> spec.id >> spec.options;
  in.endStructure();
  return in;
}

// A portal answer's object path comes as a path or, from older portals, as
// a string.
QString pathOf(const QVariant &value) {
  if (value.canConvert<QDBusObjectPath>()) return value.value<QDBusObjectPath>().path();
  return value.toString();
}

} // namespace

Q_DECLARE_METATYPE(ShortcutSpec)

namespace platform {

PortalShortcut::PortalShortcut(QObject *parent) : QObject(parent) {
  // The struct and its list are registered before any call carries them or answers with them.
  qDBusRegisterMetaType<ShortcutSpec>();
  qDBusRegisterMetaType<QList<ShortcutSpec>>();
  // Catches Activated from any session on the portal's path; shortcutActivated keeps only this
  // object's.
  QDBusConnection::sessionBus().connect(kService, kPath, kShortcuts, QStringLiteral("Activated"), this,
                                        SLOT(shortcutActivated(QDBusMessage)));
}

PortalShortcut::~PortalShortcut() { closeSession(); }

bool PortalShortcut::available() {
  // Worked out on the first call only, with a blocking Properties.Get of the interface version; no
  // bus, no portal or no answer counts as unavailable.
  static const bool offered = [] {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()->isServiceRegistered(kService).value()) return false;
    QDBusMessage ask = QDBusMessage::createMethodCall(
        kService, kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << kShortcuts << QStringLiteral("version");
    const QDBusMessage reply = bus.call(ask, QDBus::Block, 1000);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
           reply.arguments().constFirst().value<QDBusVariant>().variant().toUInt() >= 1;
  }();
  return offered;
}

void PortalShortcut::bind(const QString &trigger) {
  trigger_ = trigger;
  // The old answer's trigger is dropped until the desktop answers again.
  boundTrigger_.clear();
  closeSession();
  if (!trigger_.isEmpty()) createSession();
}

QString PortalShortcut::requestPath(const QString &token) {
  // The unique bus name without its ':' and with '_' for '.': ':1.42' and token telvarin3 give
  // request/1_42/telvarin3.
  QString sender = QDBusConnection::sessionBus().baseService().mid(1);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

// Tokens count up from telvarin1 within the object, so each request gets a path of its own.
QString PortalShortcut::nextToken() { return QStringLiteral("telvarin%1").arg(++tokens_); }

void PortalShortcut::listenForResponse(const QString &token, const char *slot) {
  QDBusConnection bus = QDBusConnection::sessionBus();
  // Only the latest request is listened to, so a Response for a superseded one no longer reaches a
  // slot.
  if (!waitingRequest_.isEmpty())
    bus.disconnect(kService, waitingRequest_, kRequest, QStringLiteral("Response"), this, nullptr);
  waitingRequest_ = requestPath(token);
  bus.connect(kService, waitingRequest_, kRequest, QStringLiteral("Response"), this, slot);
}

void PortalShortcut::createSession() {
  const QString token = nextToken();
  listenForResponse(token, SLOT(sessionCreated(uint, QVariantMap)));
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kShortcuts, QStringLiteral("CreateSession"));
  call << QVariantMap{{QStringLiteral("handle_token"), token}, {QStringLiteral("session_handle_token"), token}};
  QDBusConnection::sessionBus().asyncCall(call);
}

void PortalShortcut::sessionCreated(uint response, const QVariantMap &results) {
  // A nonzero response is a refusal or failure; an empty trigger means bind cleared it while the
  // session was being made.
  if (response != 0 || trigger_.isEmpty()) {
    emit bindAnswered(false);
    return;
  }
  // Kept before BindShortcuts, so closeSession and shortcutActivated can use it.
  session_ = pathOf(results.value(QStringLiteral("session_handle")));
  const QString token = nextToken();
  listenForResponse(token, SLOT(shortcutsBound(uint, QVariantMap)));
  const QList<ShortcutSpec> shortcuts{{kToggleId,
                                       {{QStringLiteral("description"), tr("Bring Telvarin up or put it away")},
                                        {QStringLiteral("preferred_trigger"), trigger_}}}};
  QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kShortcuts, QStringLiteral("BindShortcuts"));
  // Arguments: the session path, the one shortcut, an empty parent window id and the options.
  call << QVariant::fromValue(QDBusObjectPath(session_)) << QVariant::fromValue(shortcuts) << QString()
       << QVariantMap{{QStringLiteral("handle_token"), token}};
  QDBusConnection::sessionBus().asyncCall(call);
}

void PortalShortcut::shortcutsBound(uint response, const QVariantMap &results) {
  QList<ShortcutSpec> bound;
  // On success the list arrives as a raw D-Bus argument and is read with the operator above;
  // otherwise it stays empty.
  if (response == 0) results.value(QStringLiteral("shortcuts")).value<QDBusArgument>() >> bound;
  for (const ShortcutSpec &spec : bound)
    if (spec.id == kToggleId) boundTrigger_ = spec.options.value(QStringLiteral("trigger_description")).toString();
  // Success needs a zero response and at least one shortcut bound.
  emit bindAnswered(response == 0 && !bound.isEmpty());
}

void PortalShortcut::shortcutActivated(const QDBusMessage &signal) {
  // (session handle, shortcut id, timestamp, options)
  const QList<QVariant> args = signal.arguments();
  if (args.size() < 2) return;
  if (pathOf(args.at(0)) == session_ && args.at(1).toString() == kToggleId) emit activated();
}

void PortalShortcut::closeSession() {
  // With no session there is nothing to close, so a repeated call does nothing.
  if (session_.isEmpty()) return;
  QDBusMessage close = QDBusMessage::createMethodCall(
      kService, session_, QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Close"));
  QDBusConnection::sessionBus().asyncCall(close);
  session_.clear();
}

} // namespace platform
