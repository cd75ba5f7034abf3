#pragma once
// One question of the home page to the user (sign-out, close, automatic paste, updates), as the view
// shows it; a default one (no title) is no question.
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace scrivo {

struct HomeQuestion {
  Q_GADGET
  QML_ANONYMOUS
  Q_PROPERTY(bool open READ isOpen)
  Q_PROPERTY(QString kind MEMBER kind)
  Q_PROPERTY(QString title MEMBER title)
  Q_PROPERTY(QString text MEMBER text)
  Q_PROPERTY(QString yes MEMBER yes)
  Q_PROPERTY(QString no MEMBER no)
  // Escape and a click outside answer no.
  Q_PROPERTY(bool dismissible MEMBER dismissible)
  // The yes button in the error colour.
  Q_PROPERTY(bool destructive MEMBER destructive)

 public:
  QString kind;
  QString title;
  QString text;
  QString yes;
  QString no;
  bool dismissible = false;
  bool destructive = false;

  bool isOpen() const { return !title.isEmpty(); }
  bool operator==(const HomeQuestion&) const = default;
};

}  // namespace scrivo
