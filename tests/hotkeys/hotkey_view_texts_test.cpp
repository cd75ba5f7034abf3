// The custom hotkeys screen and its editor take every one of their texts from the message table: a
// view that types the English text instead shows English in every language once the table has a
// translation, and nothing at run time tells the two apart while the tables still hold English.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "l10n/localized_texts.h"
#include "support/test_paths.h"

namespace scrivo::test {
namespace {

// The views and controllers of the hotkeys screens, as one text.
QString hotkeysSources() {
  const QDir dir(sourceDir() + QStringLiteral("/app/ui/hotkeys"));
  QString all;
  for (const QString& name : dir.entryList({QStringLiteral("*.qml"), QStringLiteral("*.cpp")}, QDir::Files)) {
    QFile file(dir.filePath(name));
    if (file.open(QIODevice::ReadOnly)) all += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
  }
  return all;
}

TEST(HotkeyViewTexts, EveryCustomHotkeysMessageIsReadByTheHotkeysScreens) {
  const QString sources = hotkeysSources();
  ASSERT_TRUE(sources.contains(QStringLiteral("CustomHotkeyPage"))) << "the hotkeys views were not found";
  QStringList keys;
  for (const QStringList* names : {&LocalizedTexts::getterNames(), &LocalizedTexts::methodNames()})
    for (const QString& name : *names)
      if (name.startsWith(QLatin1String("customHotkeys"))) keys << name;
  ASSERT_FALSE(keys.isEmpty());
  QStringList unread;
  for (const QString& key : keys) {
    // A view reads `L10n.texts.<key>`, a controller `texts().<key>()` or `t.<key>()`.
    const QRegularExpression read(QStringLiteral(R"((L10n\.texts\.%1\b)|(\.%1\())").arg(key));
    if (!read.match(sources).hasMatch()) unread << key;
  }
  EXPECT_TRUE(unread.isEmpty()) << unread.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
}  // namespace scrivo::test
