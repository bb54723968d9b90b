#pragma once
// A global shortcut through the desktop portal (org.freedesktop.portal.
// GlobalShortcuts, which KDE Plasma and other Wayland desktops offer): the
// program asks the desktop to bind its activation key, and the portal
// reports the key pressed wherever the keyboard focus is. The binding lasts
// while the program's connection to the session bus does, so it is made
// anew at every start; the desktop may ask the user to confirm it.

#include <QObject>
#include <QString>
#include <QVariantMap>

class QDBusMessage;

namespace platform {

class PortalShortcut : public QObject {
  Q_OBJECT
public:
  explicit PortalShortcut(QObject *parent = nullptr);
  // The portal's session is closed with the program's connection; a rebind
  // closes the one before.
  ~PortalShortcut() override;

  // True when the session bus has a desktop portal that offers global
  // shortcuts (asked once a run, answered within a second).
  static bool available();

  // Asks for `trigger` ("F9") to bring the program up; an empty trigger
  // gives the binding back.
  void bind(const QString &trigger);

  // What the desktop bound, once it answered ("F9", or its own wording).
  QString boundTrigger() const { return boundTrigger_; }

signals:
  void activated();
  // The desktop answered a bind: `ok` false when it refused or failed.
  void bindAnswered(bool ok);

private slots:
  void sessionCreated(uint response, const QVariantMap &results);
  void shortcutsBound(uint response, const QVariantMap &results);
  void shortcutActivated(const QDBusMessage &signal);

private:
  // The path of the Request object the portal makes for `token`, to be
  // listened to before the call that makes it.
  static QString requestPath(const QString &token);
  QString nextToken();
  void listenForResponse(const QString &token, const char *slot);
  void createSession();
  void closeSession();

  QString trigger_, boundTrigger_, session_, waitingRequest_;
  int tokens_ = 0;
};

} // namespace platform
