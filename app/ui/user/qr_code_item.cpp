#include "ui/user/qr_code_item.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <qrencode.h>

namespace scrivo {

std::optional<QrSymbol> encodeQrSymbol(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  QRcode* code = QRcode_encodeString(bytes.constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
  if (!code) return std::nullopt;
  QrSymbol symbol;
  symbol.version = code->version;
  symbol.width = code->width;
  symbol.dark.resize(code->width * code->width);
  for (int i = 0; i < code->width * code->width; ++i) symbol.dark[i] = (code->data[i] & 1) != 0;
  QRcode_free(code);
  return symbol;
}

QrCodeItem::QrCodeItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(false);
  setImplicitSize(160, 160);
}

void QrCodeItem::setText(const QString& text) {
  if (text_ == text) return;
  text_ = text;
  symbol_ = text.isEmpty() ? std::nullopt : encodeQrSymbol(text);
  Q_EMIT textChanged();
  update();
}

void QrCodeItem::paint(QPainter* painter) {
  const QRectF whole = boundingRect();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->fillRect(whole, Qt::white);
  if (!symbol_) return;
  const double side = std::min(whole.width(), whole.height()) - 2 * kMargin;
  if (side <= 0) return;
  const int n = symbol_->width;
  // Module edges on whole pixels, so every module is a sharp square.
  const auto edge = [&](int i) { return kMargin + static_cast<int>(std::lround(i * side / n)); };
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (symbol_->isDark(x, y))
        painter->fillRect(QRect(QPoint(edge(x), edge(y)), QPoint(edge(x + 1) - 1, edge(y + 1) - 1)), Qt::black);
}

}  // namespace scrivo
