#pragma once
// A QR code of a text, drawn from libqrencode's symbol: the smallest version that holds the text
// (8-bit, case-sensitive, error correction L), black modules without antialiasing on white, inside
// a 10 px quiet margin of the item's square.
#include <QQuickPaintedItem>
#include <QString>
#include <QVector>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace scrivo {

struct QrSymbol {
  int version = 0;
  int width = 0;             // modules per side
  QVector<bool> dark;        // width * width, row by row
  bool isDark(int x, int y) const { return dark[y * width + x]; }
};

// Nothing when the text does not fit in any QR version.
std::optional<QrSymbol> encodeQrSymbol(const QString& text);

class QrCodeItem : public QQuickPaintedItem {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
  Q_PROPERTY(int version READ version NOTIFY textChanged)

 public:
  static constexpr int kMargin = 10;

  explicit QrCodeItem(QQuickItem* parent = nullptr);

  QString text() const { return text_; }
  void setText(const QString& text);
  // 0 while there is no symbol.
  int version() const { return symbol_ ? symbol_->version : 0; }

  void paint(QPainter* painter) override;

 Q_SIGNALS:
  void textChanged();

 private:
  QString text_;
  std::optional<QrSymbol> symbol_;
};

}  // namespace scrivo
