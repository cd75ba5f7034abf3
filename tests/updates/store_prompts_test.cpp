// The two store update views load and show the texts they are given.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>
#include <memory>

#include "design_system/design_system_fixture.h"
#include "ui/design_system/design_system_types.h"
#include "update_fixtures.h"

namespace scrivo::test {
namespace {

std::unique_ptr<QObject> load(QQmlEngine& engine, const char* file, const QVariantMap& properties) {
  designSystemTheme();  // the views colour themselves from the theme
  prepareQmlEngine(engine);
  QQmlComponent component(&engine, QUrl(QString("qrc:/Scrivo/DesignSystem/") + file));
  std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
  EXPECT_TRUE(object) << component.errorString().toStdString();
  return object;
}

TEST(StorePrompts, TheBannerNamesTheVersion) {
  QQmlEngine engine;
  auto banner = load(engine, "StoreUpdateBanner.qml", {{"version", "2.1.0"}});
  ASSERT_TRUE(banner);
  auto* text = banner->findChild<QObject*>("bannerText");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->property("text").toString(), QString::fromUtf8("Update 2.1.0 available \u2014 install it from the Store."));
}

TEST(StorePrompts, TheOverlayShowsNotesOnlyWhenThereAreSome) {
  const QList<QPair<QVariant, bool>> cases{{QVariant("Security fixes"), true}, {QVariant(""), false}, {QVariant(), false}};
  for (const auto& [notes, shown] : cases) {
    QQmlEngine engine;
    auto overlay = load(engine, "MandatoryStoreUpdateOverlay.qml", {{"version", "3.0.0"}, {"notes", notes}});
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->findChild<QObject*>("overlayMessage")->property("text").toString(),
              "Version 3.0.0 is required to continue using Scrivo.");
    EXPECT_EQ(overlay->findChild<QObject*>("overlayNotes")->property("visible").toBool(), shown) << notes.toString().toStdString();
  }
}

}  // namespace
}  // namespace scrivo::test
