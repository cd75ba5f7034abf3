#pragma once
// What the charts plug-in (scrivo-charts) offers the dashboard: the pens and brushes of QtCharts'
// series, which QML does not reach. QtCharts, with Qt OpenGL and its widgets, loads with the first
// chart, not with the program.
#include <QBrush>
#include <QPen>
#include <QtPlugin>

class QObject;

namespace scrivo {

class SeriesPainter {
 public:
  virtual ~SeriesPainter() = default;
  // `line` a QLineSeries, `area` a QAreaSeries (its own border off); either may be null.
  virtual void paint(QObject* line, QObject* area, const QPen& linePen, const QBrush& areaBrush, bool dots) = 0;
};

}  // namespace scrivo

#define ScrivoSeriesPainter_iid "app.scrivo.Scrivo.SeriesPainter/1"
Q_DECLARE_INTERFACE(scrivo::SeriesPainter, ScrivoSeriesPainter_iid)
