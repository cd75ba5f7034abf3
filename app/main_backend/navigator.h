#pragma once
// The main window's navigator: the named routes and the stack of pages that the StackView of the
// window shows. Code outside the views pushes routes through it.
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

namespace scrivo {

class Navigator : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool attached READ attached NOTIFY attachedChanged)
  Q_PROPERTY(int depth READ depth NOTIFY depthChanged)

 public:
  struct Route {
    QString name;        // "/signin"
    QString screenName;  // "SignInPage"
    QString viewPath;    // where the screen's own view lives once it exists ("ui/auth/SignInPage.qml")
  };

  explicit Navigator(QObject* parent = nullptr);

  static const QList<Route>& routes();
  // The view of a screen: its own when the library holds it, else the placeholder with its name.
  static QUrl viewOf(const QString& screenName, const QString& viewPath);

  // The process-wide navigator of the main window (the navigator key); null while there is none.
  static Navigator* current();

  bool attached() const { return attached_; }
  int depth() const { return depth_; }

  // The StackView reports itself and its depth.
  Q_INVOKABLE void attach(bool attached);
  Q_INVOKABLE void reportDepth(int depth);

  // Pushes a named route; false for a name outside the table. `argument` reaches the screen as
  // its "routeArgument" property.
  Q_INVOKABLE bool pushNamed(const QString& name, const QVariant& argument = {});
  Q_INVOKABLE bool pushReplacementNamed(const QString& name, const QVariant& argument = {});
  // Pushes a screen's view directly as a page, outside the route table, with its properties
  // (the verification page with its e-mail, the forgot-password page with its initial e-mail).
  Q_INVOKABLE void pushPage(const QUrl& view, const QVariantMap& properties = {});
  Q_INVOKABLE void pop();
  Q_INVOKABLE void popToRoot();
  // The page below the one popped is shown again (screens listen for their own route name).
  Q_INVOKABLE void reportPopped(const QString& uncoveredRoute);

 Q_SIGNALS:
  void pushRequested(const QUrl& view, const QVariantMap& properties, bool replace);
  void popRequested(bool toRoot);
  void didPopNext(const QString& route);
  void attachedChanged();
  void depthChanged();
  void navigated(const QString& name, const QVariant& argument);

 private:
  bool push(const QString& name, const QVariant& argument, bool replace);
  bool attached_ = false;
  int depth_ = 0;
};

}  // namespace scrivo
