#pragma once
// The contrast of two opaque colours as the Web Content Accessibility Guidelines measure it: from 1:1
// to 21:1; normal-size text needs 4.5:1.
#include <QColor>
#include <algorithm>
#include <cmath>

namespace scrivo::test {

inline double relativeLuminance(const QColor& color) {
  const auto channel = [](double value) { return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
}

inline double contrastRatio(const QColor& a, const QColor& b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace scrivo::test
