#pragma once
// The main window's navigator: the named routes and the stack of pages that the StackView of the
// window shows. Code outside the views pushes routes through it. The route "/" is the session
// shell's own page, which shows the screen the shell chooses.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

namespace scrivo {

class Navigator : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool attached READ attached NOTIFY attachedChanged)
  Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
  // The route names of the pages on the stack, bottom first, as the view reports them.
  Q_PROPERTY(QStringList stack READ stack NOTIFY stackChanged)

 public:
  struct Route {
    QString name;        // "/signin"
    QString screenName;  // "SignInPage"; none for the root route, whose page is the shell's
  };

  static inline const QString kRootRoute = QStringLiteral("/");

  explicit Navigator(QObject* parent = nullptr);

  static const QList<Route>& routes();
  // The view of a screen: its own when the library holds it, else the placeholder with its name.
  static QUrl viewOf(const QString& screenName);

  // The process-wide navigator of the main window (the navigator key); null while there is none.
  static Navigator* current();

  bool attached() const { return attached_; }
  int depth() const { return depth_; }
  QStringList stack() const { return stack_; }

  // The StackView reports itself and its depth.
  Q_INVOKABLE void attach(bool attached);
  Q_INVOKABLE void reportDepth(int depth);
  Q_INVOKABLE void reportStack(const QStringList& routeNames);

  // Pushes a named route; false for a name outside the table. `argument` reaches the screen as
  // its "routeArgument" property.
  Q_INVOKABLE bool pushNamed(const QString& name, const QVariant& argument = {});
  Q_INVOKABLE bool pushReplacementNamed(const QString& name, const QVariant& argument = {});
  // The stack becomes exactly [name]; false for a name outside the table. The root page alone stays
  // as it is.
  Q_INVOKABLE bool resetTo(const QString& name, const QVariant& argument = {});
  // Pushes a screen's view directly as a page, outside the route table, with its properties
  // (the verification page with its e-mail, the forgot-password page with its initial e-mail).
  Q_INVOKABLE void pushPage(const QUrl& view, const QVariantMap& properties = {});
  // At the root the page stays; the pop is then the root screen's back request.
  Q_INVOKABLE void pop();
  Q_INVOKABLE void popToRoot();
  // The page below the one popped is shown again (screens listen for their own route name).
  Q_INVOKABLE void reportPopped(const QString& uncoveredRoute);

 Q_SIGNALS:
  void pushRequested(const QUrl& view, const QVariantMap& properties, bool replace);
  void resetRequested(const QUrl& view, const QVariantMap& properties);
  void popRequested(bool toRoot);
  void backRequestedAtRoot();
  void didPopNext(const QString& route);
  void attachedChanged();
  void depthChanged();
  void stackChanged();
  void navigated(const QString& name, const QVariant& argument);

 private:
  enum class Mode { Push, Replace, Reset };
  bool push(const QString& name, const QVariant& argument, Mode mode);
  bool attached_ = false;
  int depth_ = 0;
  QStringList stack_;
};

}  // namespace scrivo
