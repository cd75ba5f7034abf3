// The message table as QML views see it, through the singleton `L10n` of the module "Scrivo" as the
// program hands it over: every key by name, bindings that follow the interface language, and the
// mirrored layout of Arabic.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QCoreApplication>
#include <QSignalSpy>

#include "l10n/localization_bridge.h"
#include "l10n_support.h"
#include "ui/design_system/design_system_types.h"
#include "ui/shell/shell_types.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

class QmlBridge : public ::testing::Test {
 protected:
  // The engine's views get this bridge as `L10n`, the way the program hands over its own.
  QmlBridge() {
    setQmlLocalization(&bridge);
    prepareQmlEngine(engine);
  }

  // An expression as a view of the module reads it.
  QVariant evaluate(const QString& expression) {
    if (!scope) scope = create("import QtQml\nimport Scrivo\nQtObject {}");
    QQmlExpression qml(qmlContext(scope.get()), scope.get(), expression);
    const QVariant value = qml.evaluate();
    EXPECT_FALSE(qml.hasError()) << expression.toStdString() << ": " << qml.error().toString().toStdString();
    return value;
  }

  std::unique_ptr<QObject> create(const QByteArray& source) {
    QQmlComponent component(&engine);
    component.setData(source, QUrl(QStringLiteral("qrc:/test/View.qml")));
    std::unique_ptr<QObject> object(component.create());
    EXPECT_NE(object, nullptr) << component.errorString().toStdString();
    return object;
  }

  // The bridge outlives the engine, as the program's does.
  LocalizationBridge bridge{QStringLiteral("en")};
  QQmlEngine engine;
  std::unique_ptr<QObject> scope;
};

}  // namespace

TEST_F(QmlBridge, EveryGetterIsReadableAndEveryMethodCallableByName) {
  ASSERT_TRUE(bridge.setLanguage(QStringLiteral("de")));
  const auto table = tableOf(QStringLiteral("de"));
  const LocalizedTexts expected(table);

  for (const QString& getter : LocalizedTexts::getterNames()) {
    SCOPED_TRACE(getter.toStdString());
    EXPECT_EQ(evaluate(QStringLiteral("L10n.texts.") + getter).toString(), expected.text(getter));
    EXPECT_EQ(evaluate(QStringLiteral("L10n.text('") + getter + QStringLiteral("')")).toString(), expected.text(getter));
  }
  for (const QString& method : LocalizedTexts::methodNames()) {
    SCOPED_TRACE(method.toStdString());
    QStringList literals;
    QVariantList arguments;
    const QStringList names = parameterNames(method);
    for (int i = 0; i < names.size(); ++i) {
      if (takesNumber(method, i)) {
        literals.append(QString::number(-17 + i));
        arguments.append(-17 + i);
      } else {
        literals.append(QStringLiteral("'%1 ") + names.at(i) + QStringLiteral("'"));
        arguments.append(QStringLiteral("%1 ") + names.at(i));
      }
    }
    const QString want = expected.message(method, arguments);
    EXPECT_EQ(evaluate(QStringLiteral("L10n.texts.") + method + QLatin1Char('(') + literals.join(", ") + QLatin1Char(')'))
                  .toString(),
              want);
    EXPECT_EQ(evaluate(QStringLiteral("L10n.message('") + method + QStringLiteral("', [") + literals.join(", ") +
                       QStringLiteral("])"))
                  .toString(),
              want);
  }
  EXPECT_EQ(evaluate(QStringLiteral("L10n.getterNames().length + L10n.methodNames().length")).toInt(), 452);
}

TEST_F(QmlBridge, BindingsFollowTheInterfaceLanguageAndArabicMirrorsTheLayout) {
  auto view = create(R"(
import QtQuick
import Scrivo
Item {
  width: 200; height: 40
  LayoutMirroring.enabled: L10n.layoutMirrored
  LayoutMirroring.childrenInherit: true
  property string title: L10n.texts.settingsTitle
  property string total: L10n.texts.analyticsTotalCount(12)
  property string greeting: L10n.texts.welcomeUser("Ana")
  property real badgeX: badge.x
  Item { id: badge; width: 50; height: 10; anchors.left: parent.left }
}
)");
  ASSERT_NE(view, nullptr);
  QSignalSpy changes(&bridge, &LocalizationBridge::languageChanged);

  struct Step {
    QString language;
    QString total;
    bool mirrored;
  };
  const Step steps[] = {{"en", "12 total", false}, {"ar", "الإجمالي 12", true}, {"ja", "合計 12", false},
                        {"ru", "12 всего", false}, {"zh", "总计 12", false}};
  int expectedChanges = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.language.toStdString());
    ASSERT_TRUE(bridge.setLanguage(step.language));
    if (step.language != QLatin1String("en")) ++expectedChanges;
    EXPECT_EQ(changes.count(), expectedChanges);
    const auto table = tableOf(step.language);
    EXPECT_EQ(bridge.language(), step.language);
    EXPECT_EQ(view->property("title").toString(), table->settingsTitle());
    EXPECT_EQ(view->property("greeting").toString(), table->welcomeUser(QStringLiteral("Ana")));
    EXPECT_EQ(view->property("total").toString(), step.total);
    EXPECT_EQ(bridge.layoutMirrored(), step.mirrored);
    EXPECT_EQ(view->property("badgeX").toReal(), step.mirrored ? 150.0 : 0.0);
  }
}

TEST_F(QmlBridge, QtsOwnDialogTextsFollowTheInterfaceLanguage) {
  const QString english = QStringLiteral("Look in:");
  auto shown = [&] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
  QStringList seen;
  for (const char* language : {"de", "zh", "ar", "ja"}) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(bridge.setLanguage(QString::fromLatin1(language)));
    EXPECT_NE(shown(), english);
    EXPECT_FALSE(seen.contains(shown())) << shown().toStdString();
    seen.append(shown());
  }
  ASSERT_TRUE(bridge.setLanguage(QStringLiteral("en")));
  EXPECT_EQ(shown(), english);
}

TEST_F(QmlBridge, ACodeWithoutATableChangesNothing) {
  ASSERT_TRUE(bridge.setLanguage(QStringLiteral("fr")));
  QSignalSpy changes(&bridge, &LocalizationBridge::languageChanged);
  for (const char* code : {"pt", "EN", "iw", "", "system"}) {
    EXPECT_FALSE(bridge.setLanguage(code)) << code;
  }
  EXPECT_TRUE(bridge.setLanguage(QStringLiteral("fr")));
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(bridge.language(), QStringLiteral("fr"));
  EXPECT_EQ(bridge.table().cancel(), tableOf(QStringLiteral("fr"))->cancel());

  LocalizationBridge fallback(QStringLiteral("pt"));
  EXPECT_EQ(fallback.language(), QStringLiteral("en"));
  EXPECT_EQ(fallback.table().cancel(), QStringLiteral("Cancel"));
}
