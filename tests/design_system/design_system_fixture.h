#pragma once
// Loads design-system components in one QML engine for the whole test program (singleton instances
// serve one engine only), with the theme and window singletons registered and the icon font added.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantMap>
#include <gtest/gtest.h>
#include <memory>

#include "services/theme_controller.h"
#include "ui/design_system/design_system_types.h"
#include "ui/design_system/icon_font.h"

namespace scrivo::test {

inline ThemeController& designSystemTheme() {
  static ThemeController* theme = [] {
    // Offscreen windows draw with the software renderer: there is no GPU in the test session.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    auto* controller = new ThemeController;  // lives as long as the registered singleton
    controller->setFallbackMode(ThemeService::ThemeMode::Light);
    setDesignSystemTheme(controller);
    loadIconFont();
    return controller;
  }();
  return *theme;
}

// The program's engine; deleted after the last test (design_system_fixture.cpp).
inline QQmlEngine*& designSystemEngineSlot() {
  static QQmlEngine* engine = nullptr;
  return engine;
}
inline QQmlEngine& designSystemEngine() {
  designSystemTheme();
  QQmlEngine*& engine = designSystemEngineSlot();
  if (!engine) {
    engine = new QQmlEngine;
    prepareQmlEngine(*engine);
  }
  return *engine;
}

// Creates qrc:/Scrivo/<file> with the given initial properties; null (and a failure) when it does not load.
inline std::unique_ptr<QObject> loadView(const QString& file, const QVariantMap& properties = {}) {
  QQmlComponent component(&designSystemEngine(), QUrl(QStringLiteral("qrc:/Scrivo/") + file));
  std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
  EXPECT_TRUE(object) << component.errorString().toStdString();
  return object;
}

// Every Text item (Label derives from it) in the visual tree under `root`.
inline void collectTextItems(QQuickItem* item, QList<QQuickItem*>& found) {
  if (item->inherits("QQuickText")) found.append(item);
  for (QQuickItem* child : item->childItems()) collectTextItems(child, found);
}
inline QList<QQuickItem*> textItems(QObject* root) {
  QList<QQuickItem*> found;
  if (auto* item = qobject_cast<QQuickItem*>(root)) collectTextItems(item, found);
  return found;
}

}  // namespace scrivo::test
