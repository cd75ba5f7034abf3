#pragma once
// The benchmarks' percentile: the nearest-rank value of `values` at `p` (0..1), 0 for no values.
#include <QList>
#include <algorithm>

namespace scrivo::test {

inline double percentile(QList<double> values, double p) {
  if (values.isEmpty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<qsizetype>(std::min<double>(values.size() - 1, p * (values.size() - 1) + 0.5));
  return values[index];
}

}  // namespace scrivo::test
