// The services a controller cannot work without: a view that leaves one out fails to load, and names
// it, instead of a screen that silently skips its steps.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

#include "support/log_capture.h"
#include "ui/design_system/design_system_types.h"

namespace scrivo {
namespace {

struct ControllerServices {
  const char* type;
  QStringList required;
};

const ControllerServices kControllers[] = {
    {"BackendHomePageController",
     {"auth", "locale", "tray", "aiService", "transformer", "emailReply", "keystrokes", "sounds", "messageBars",
      "hotkeyConflicts", "navigator", "l10n"}},
    {"UserManagementController", {"auth", "aiService", "socialAuth", "messageBars", "navigator", "l10n"}},
    {"SettingsController", {"auth", "locale", "keystrokes", "l10n", "messageBars"}},
    {"AnalyticsDashboardController", {"stats", "aiService", "messageBars", "navigator"}},
    {"ActivityLogController", {"aiService", "messageBars"}},
    {"CustomHotkeyPageController", {"service"}},
    {"HotkeyEditorController", {"service", "opening"}},
    {"SoundSettingsController", {"sounds", "messageBars"}},
    {"ThemeSettingsController", {"theme"}},
    {"StartupSettingsController", {"messageBars"}},
    {"OauthErrorSnackbarHostController", {"social", "messageBars"}},
};

class ControllerServicesTest : public ::testing::Test {
 protected:
  ControllerServicesTest() { prepareQmlEngine(engine); }

  // The controller made inline with `given` set to null; the object, or null and the errors.
  std::unique_ptr<QObject> make(const char* type, const QStringList& given, QString* errors) {
    QByteArray qml = QByteArray("import QtQml\nimport Scrivo\n") + type + " {\n";
    for (const QString& name : given) qml += "    " + name.toUtf8() + ": null\n";
    qml += "}\n";
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/test/View.qml")));
    std::unique_ptr<QObject> object(component.create());
    *errors = component.errorString();
    return object;
  }

  QQmlEngine engine;
};

TEST_F(ControllerServicesTest, AViewThatLeavesOutAServiceFailsToLoadAndNamesIt) {
  for (const ControllerServices& row : kControllers) {
    for (const QString& missing : row.required) {
      QStringList given = row.required;
      given.removeOne(missing);
      QString errors;
      const std::unique_ptr<QObject> object = make(row.type, given, &errors);
      EXPECT_EQ(object, nullptr) << row.type << " without " << missing.toStdString();
      EXPECT_TRUE(errors.contains(QStringLiteral("Required property %1 was not initialized").arg(missing)))
          << row.type << ": " << errors.toStdString();
    }
  }
}

TEST_F(ControllerServicesTest, AViewThatGivesExactlyItsServicesLoads) {
  for (const ControllerServices& row : kControllers) {
    QString errors;
    const std::unique_ptr<QObject> object = make(row.type, row.required, &errors);
    EXPECT_NE(object, nullptr) << row.type << ": " << errors.toStdString();
  }
}

// Null passes the view's check: the controller names what it lacks instead of starting without it.
TEST_F(ControllerServicesTest, AServiceGivenAsNullIsNamedAndTheControllerDoesNotStart) {
  const ControllerServices& home = kControllers[0];
  test::LogCapture log;
  QString errors;
  const std::unique_ptr<QObject> object = make(home.type, home.required, &errors);
  ASSERT_NE(object, nullptr) << errors.toStdString();
  const QString named = QString::fromLatin1(home.type) + " started without its required " + home.required.join(", ");
  EXPECT_TRUE(log.contains(named)) << log.joined().toStdString();
  EXPECT_TRUE(object->property("status").toString().isEmpty()) << "a started page shows a status at once";
}

}  // namespace
}  // namespace scrivo
