// AppIcon draws Material icons as font ligatures: each name shapes into a single glyph of the
// Material Icons font. A missing font is one log line, and the icon then draws nothing.
#include <QDir>
#include <QFontDatabase>
#include <QTest>
#include <gtest/gtest.h>

#include "design_system_fixture.h"
#include "support/log_capture.h"

namespace scrivo::test {
namespace {

// The names the screens and shared components use.
const QStringList kIconNames{"person", "mail", "lock", "visibility", "history", "calendar_today", "chevron_right",
                             "content_copy", "settings", "logout", "remove", "crop_square", "close", "refresh",
                             "wifi_off", "bolt", "notes", "lightbulb", "system_update", "open_in_new"};

TEST(IconFont, LoadsTheInstalledFontOnce) {
  designSystemTheme();
  LogCapture log;
  EXPECT_TRUE(loadIconFont());
  EXPECT_TRUE(QFontDatabase::families().contains("Material Icons"));
  EXPECT_EQ(QFontDatabase::families().count("Material Icons"), 1);
  EXPECT_TRUE(log.lines().isEmpty()) << log.joined().toStdString();
}

TEST(IconFont, AMissingFontIsOneLogLineAndNoCrash) {
  LogCapture log;
  EXPECT_FALSE(loadIconFont("/nonexistent/fonts/MaterialIcons-Regular.ttf"));
  EXPECT_FALSE(loadIconFont("/nonexistent/fonts/MaterialIcons-Regular.ttf"));
  EXPECT_EQ(log.lines(), QStringList({"Material Icons font not found: /nonexistent/fonts/MaterialIcons-Regular.ttf"}));
}

// A name that did not shape would be several glyphs as wide as the letters; a ligature is one
// square glyph of the icon's size.
TEST(AppIcon, EveryNamedIconIsOneGlyphOfItsSize) {
  for (const QString& name : kIconNames) {
    auto icon = loadView("DesignSystem/AppIcon.qml", {{"name", name}, {"size", 24}});
    ASSERT_TRUE(icon);
    auto* glyph = icon->findChild<QQuickItem*>("iconGlyph");
    ASSERT_TRUE(glyph);
    EXPECT_TRUE(glyph->isVisible()) << name.toStdString();
    EXPECT_NEAR(glyph->property("contentWidth").toReal(), 24, 1) << name.toStdString();
    EXPECT_EQ(glyph->property("textFormat").toInt(), Qt::PlainText);
  }
}

// A row of icons in both themes, written into the build tree to be looked at.
TEST(AppIcon, RendersARowOfIconsInBothThemes) {
  for (const auto mode : {ThemeService::ThemeMode::Light, ThemeService::ThemeMode::Dark}) {
    designSystemTheme().setFallbackMode(mode);
    QQmlComponent row(&designSystemEngine());
    row.setData(R"(
import QtQuick
import Scrivo.DesignSystem
Rectangle {
    width: 560; height: 64
    color: Theme.current.scaffoldBackground
    Row {
        anchors.centerIn: parent
        spacing: 16
        Repeater {
            model: ["person", "mail", "lock", "visibility", "history", "calendar_today", "chevron_right",
                    "content_copy", "settings", "logout"]
            AppIcon { name: modelData; size: 24; color: Theme.current.iconColor }
        }
    }
})", QUrl("qrc:/Scrivo/DesignSystem/icon_row.qml"));
    std::unique_ptr<QObject> root(row.create());
    auto* item = qobject_cast<QQuickItem*>(root.get());
    ASSERT_TRUE(item) << row.errorString().toStdString();
    QQuickWindow window;
    window.resize(static_cast<int>(item->width()), static_cast<int>(item->height()));
    item->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.grabWindow();
    item->setParentItem(nullptr);
    ASSERT_FALSE(image.isNull());
    // Icons drawn: pixels of the icon colour besides the background.
    const QColor background = designSystemTheme().current()->scaffoldBackground;
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (QColor(image.pixel(x, y)) != background) ++inked;
    EXPECT_GT(inked, 200);
    if (qEnvironmentVariableIsSet("SCRIVO_BUILD_DIR")) {
      const QString dir = qEnvironmentVariable("SCRIVO_BUILD_DIR") + "/looks";
      QDir().mkpath(dir);
      image.save(dir + "/icons-" + ThemeService::nameOf(mode) + ".png");
    }
  }
  designSystemTheme().setFallbackMode(ThemeService::ThemeMode::Light);
}

}  // namespace
}  // namespace scrivo::test
