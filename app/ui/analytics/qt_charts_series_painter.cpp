// The charts plug-in's root object.
#include <QObject>
#include <QtCharts/QAreaSeries>
#include <QtCharts/QLineSeries>

#include "ui/analytics/series_painter.h"

namespace scrivo {

class QtChartsSeriesPainter : public QObject, public SeriesPainter {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID ScrivoSeriesPainter_iid)
  Q_INTERFACES(scrivo::SeriesPainter)

 public:
  void paint(QObject* line, QObject* area, const QPen& linePen, const QBrush& areaBrush, bool dots) override {
    if (auto* series = qobject_cast<QLineSeries*>(line)) {
      series->setPen(linePen);
      series->setPointsVisible(dots);
    }
    // The area's own border would also run down its sides and along its base.
    if (auto* series = qobject_cast<QAreaSeries*>(area)) {
      series->setPen(Qt::NoPen);
      series->setBrush(areaBrush);
    }
  }
};

}  // namespace scrivo

#include "qt_charts_series_painter.moc"
