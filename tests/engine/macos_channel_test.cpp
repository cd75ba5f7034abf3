#include <QVariantMap>
#include <gtest/gtest.h>

#include "fakes/test_platform.h"
#include "platform/platform.h"
#include "support/async.h"
#include "support/log_capture.h"
#include "utils/macos_activation_channel.h"
#include "utils/macos_permission_helper.h"

namespace scrivo {
namespace {
using namespace scrivo::test;

const QStringList kMethods = {
    QStringLiteral("activateIgnoringOthers"),   QStringLiteral("captureFrontmostApplication"),
    QStringLiteral("activateApplication"),      QStringLiteral("postCopy"),
    QStringLiteral("postPaste"),                QStringLiteral("isAccessibilityTrusted"),
    QStringLiteral("requestAccessibilityAccess"), QStringLiteral("isInputMonitoringGranted"),
    QStringLiteral("requestInputMonitoringAccess"),
};

// Calls every client function; true when each gave its harmless result.
bool everyClientGivesNothing() {
  await(macosActivateIgnoringOthers());
  return !await(macosCaptureFrontmostApplication()) && !await(macosActivateApplication(12, QStringLiteral("org.x"))) &&
         !await(macosPostCopy(12)) && !await(macosPostPaste()) && !await(macosIsAccessibilityTrusted()) &&
         !await(macosRequestAccessibilityAccess()) && !await(macosIsInputMonitoringGranted()) &&
         !await(macosRequestInputMonitoringAccess());
}

TEST(MacosActivationChannel, EveryFailureBecomesNothingOrFalse) {
  struct Case {
    const char* name;
    std::function<void(FakeMethodChannel&)> arrange;
  };
  const Case cases[] = {
      {"not implemented", [](FakeMethodChannel&) {}},
      {"error answer",
       [](FakeMethodChannel& channel) {
         for (const QString& m : kMethods)
           channel.handle(m, [](const QVariant&) { return ChannelResult::error(QStringLiteral("E"), QStringLiteral("broken")); });
       }},
      {"channel raises",
       [](FakeMethodChannel& channel) {
         for (const QString& m : kMethods) channel.throwOn(m);
       }},
      {"answers of the wrong type",
       [](FakeMethodChannel& channel) {
         for (const QString& m : kMethods) channel.answer(m, QStringLiteral("true"));
       }},
      {"true as a number",
       [](FakeMethodChannel& channel) {
         for (const QString& m : kMethods) channel.answer(m, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    installFakePlatform();
    c.arrange(fakeMethodChannel());
    LogCapture log;
    EXPECT_TRUE(everyClientGivesNothing());
    EXPECT_EQ(fakeMethodChannel().calls().size(), kMethods.size());
    EXPECT_TRUE(log.lines().isEmpty()) << log.joined().toStdString();
  }
}

TEST(MacosActivationChannel, NoRunnerChannelIsAFailureToo) {
  Platform::remove<MethodChannel>();
  EXPECT_TRUE(everyClientGivesNothing());
}

TEST(MacosActivationChannel, TrueAnswersAreTaken) {
  for (const QString& m : kMethods) fakeMethodChannel().answer(m, true);
  EXPECT_TRUE(await(macosActivateApplication(12)));
  EXPECT_TRUE(await(macosPostCopy()));
  EXPECT_TRUE(await(macosPostPaste(3)));
  EXPECT_TRUE(await(macosIsAccessibilityTrusted()));
  EXPECT_TRUE(await(macosRequestAccessibilityAccess()));
  EXPECT_TRUE(await(macosIsInputMonitoringGranted()));
  EXPECT_TRUE(await(macosRequestInputMonitoringAccess()));
}

TEST(MacosActivationChannel, ReadsTheFrontmostApplication) {
  struct Case {
    const char* name;
    QVariant answer;
    std::optional<int> pid;
    QString bundleId;
    QString appName;
  };
  const QString bundle = QStringLiteral("org.gnome.TextEditor");
  const Case cases[] = {
      {"complete", QVariantMap{{"pid", 311}, {"bundleId", bundle}, {"name", QStringLiteral("Text Editor")}}, 311, bundle,
       QStringLiteral("Text Editor")},
      {"wide integer pid", QVariantMap{{"pid", qlonglong(312)}, {"bundleId", bundle}}, 312, bundle, QString()},
      {"bundle id not a text", QVariantMap{{"pid", 77}, {"bundleId", 5}, {"name", QStringLiteral("Ed")}}, 77, QString(),
       QStringLiteral("Ed")},
      {"no application", QVariantMap{{"pid", -1}, {"bundleId", QString()}, {"name", QString()}}, std::nullopt, {}, {}},
      {"pid zero", QVariantMap{{"pid", 0}, {"bundleId", bundle}}, std::nullopt, {}, {}},
      {"pid as a text", QVariantMap{{"pid", QStringLiteral("311")}, {"bundleId", bundle}}, std::nullopt, {}, {}},
      {"pid as a fraction", QVariantMap{{"pid", 311.0}, {"bundleId", bundle}}, std::nullopt, {}, {}},
      {"pid beyond 32 bits", QVariantMap{{"pid", qlonglong(1) << 40}}, std::nullopt, {}, {}},
      {"no pid", QVariantMap{{"bundleId", bundle}}, std::nullopt, {}, {}},
      {"null answer", QVariant(), std::nullopt, {}, {}},
      {"not a map", QVariantList{311}, std::nullopt, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fakeMethodChannel().answer(QStringLiteral("captureFrontmostApplication"), c.answer);
    const auto app = await(macosCaptureFrontmostApplication());
    ASSERT_EQ(app.has_value(), c.pid.has_value());
    if (!app) continue;
    EXPECT_EQ(app->pid, *c.pid);
    EXPECT_EQ(app->bundleId, c.bundleId);
    EXPECT_EQ(app->name, c.appName);
  }
}

TEST(MacosActivationChannel, SendsTheArgumentsOfEachMethod) {
  await(macosActivateApplication(0, QString()));
  await(macosActivateApplication(0));
  await(macosActivateApplication(812, QStringLiteral("org.mozilla.firefox")));
  await(macosPostPaste());
  await(macosPostCopy(0));
  await(macosPostCopy(-4));
  await(macosPostCopy(99));
  const auto& calls = fakeMethodChannel().calls();
  ASSERT_EQ(calls.size(), 7);
  EXPECT_EQ(calls[0].arguments.toMap(), (QVariantMap{{"pid", 0}}));
  EXPECT_EQ(calls[1].arguments.toMap(), (QVariantMap{{"pid", 0}}));
  EXPECT_EQ(calls[2].arguments.toMap(), (QVariantMap{{"pid", 812}, {"bundleId", QStringLiteral("org.mozilla.firefox")}}));
  for (int i = 3; i <= 5; ++i) {
    EXPECT_EQ(calls[i].arguments.typeId(), QMetaType::QVariantMap) << i;
    EXPECT_TRUE(calls[i].arguments.toMap().isEmpty()) << i;
  }
  EXPECT_EQ(calls[6].arguments.toMap(), (QVariantMap{{"pid", 99}}));
}

TEST(MacOSDesktopPermissionStatus, ListsTheMissingPermissionsInOrder) {
  EXPECT_EQ((MacOSDesktopPermissionStatus{false, false}).missingPermissionIds(),
            (QStringList{QStringLiteral("accessibility"), QStringLiteral("input_monitoring")}));
  EXPECT_EQ((MacOSDesktopPermissionStatus{true, false}).missingPermissionIds(), QStringList{QStringLiteral("input_monitoring")});
  EXPECT_EQ((MacOSDesktopPermissionStatus{false, true}).missingPermissionIds(), QStringList{QStringLiteral("accessibility")});
  EXPECT_TRUE((MacOSDesktopPermissionStatus{true, true}).missingPermissionIds().isEmpty());
}

TEST(MacOSPermissionHelper, DirectChecksFailIntoCouldNotCheckWithoutTheSystemLibraries) {
  LogCapture log;
  EXPECT_FALSE(MacOSPermissionHelper::isAccessibilityTrusted());
  EXPECT_FALSE(MacOSPermissionHelper::isInputMonitoringGranted());
  EXPECT_FALSE(MacOSPermissionHelper::requestAccessibilityIfNeeded());
  EXPECT_TRUE(log.contains(QStringLiteral("macOS: Could not check Accessibility trust: ")));
  EXPECT_TRUE(log.contains(QStringLiteral("macOS: Could not check Input Monitoring: ")));
  EXPECT_TRUE(log.contains(QStringLiteral("macOS: Could not request Accessibility: ")));
  EXPECT_TRUE(log.contains(QStringLiteral("ApplicationServices.framework/ApplicationServices")));
}

TEST(MacOSPermissionHelper, TheRunnerAnswersFirst) {
  fakeMethodChannel().answer(QStringLiteral("isAccessibilityTrusted"), true);
  LogCapture log;
  const auto status = await(MacOSPermissionHelper::getDesktopPermissionStatus());
  EXPECT_EQ(status, (MacOSDesktopPermissionStatus{true, false}));
  EXPECT_FALSE(log.contains(QStringLiteral("Could not check Accessibility trust")));
  EXPECT_TRUE(log.contains(QStringLiteral("macOS: Could not check Input Monitoring: ")));
  EXPECT_TRUE(log.contains(QStringLiteral("macOS permissions: accessibility=true inputMonitoring=false")));
}

TEST(MacOSPermissionHelper, EnsureWithBothGrantedRequestsNothing) {
  fakeMethodChannel().answer(QStringLiteral("isAccessibilityTrusted"), true);
  fakeMethodChannel().answer(QStringLiteral("isInputMonitoringGranted"), true);
  const auto status = await(MacOSPermissionHelper::ensureDesktopPermissions());
  EXPECT_TRUE(status.allGranted());
  QStringList methods;
  for (const auto& call : fakeMethodChannel().calls()) methods.append(call.method);
  EXPECT_EQ(methods, (QStringList{QStringLiteral("isAccessibilityTrusted"), QStringLiteral("isInputMonitoringGranted")}));
}

TEST(MacOSPermissionHelper, EnsureRequestsAccessibilityThenReadsAgainBeforeInputMonitoring) {
  fakeMethodChannel().answer(QStringLiteral("requestAccessibilityAccess"), false);
  bool accessibilityGranted = false;
  // Granting Accessibility in the system prompt is seen by the next check.
  fakeMethodChannel().handle(QStringLiteral("isAccessibilityTrusted"), [&](const QVariant&) {
    return ChannelResult::success(accessibilityGranted);
  });
  fakeMethodChannel().handle(QStringLiteral("requestInputMonitoringAccess"), [&](const QVariant&) {
    accessibilityGranted = true;
    return ChannelResult::success(false);
  });
  LogCapture log;
  const auto status = await(MacOSPermissionHelper::ensureDesktopPermissions());
  QStringList methods;
  for (const auto& call : fakeMethodChannel().calls()) methods.append(call.method);
  EXPECT_EQ(methods, (QStringList{
                         QStringLiteral("isAccessibilityTrusted"), QStringLiteral("isInputMonitoringGranted"),
                         QStringLiteral("requestAccessibilityAccess"), QStringLiteral("isAccessibilityTrusted"),
                         QStringLiteral("isInputMonitoringGranted"), QStringLiteral("isInputMonitoringGranted"),
                         QStringLiteral("requestInputMonitoringAccess"), QStringLiteral("isAccessibilityTrusted"),
                         QStringLiteral("isInputMonitoringGranted"),
                     }));
  // The runner refused, so the direct prompt ran as well.
  EXPECT_TRUE(log.contains(QStringLiteral("macOS: Could not request Accessibility: ")));
  EXPECT_TRUE(log.contains(QStringLiteral("macOS: Could not request Input Monitoring: ")));
  EXPECT_EQ(status, (MacOSDesktopPermissionStatus{true, false}));
}

TEST(MacOSPermissionHelper, OpensThePaneOfEachMissingPermission) {
  fakeProcessRunner().respondWith(QStringLiteral("/usr/bin/open"), 0);
  await(MacOSPermissionHelper::openSettingsForMissingPermissions({true, false}));
  auto commands = fakeProcessRunner().commandsOf(QStringLiteral("/usr/bin/open"));
  ASSERT_EQ(commands.size(), 1);
  EXPECT_EQ(commands[0].arguments,
            QStringList{QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_ListenEvent")});

  await(MacOSPermissionHelper::openSettingsForMissingPermissions({false, false}));
  commands = fakeProcessRunner().commandsOf(QStringLiteral("/usr/bin/open"));
  ASSERT_EQ(commands.size(), 3);
  EXPECT_EQ(commands[1].arguments,
            QStringList{QStringLiteral("x-apple.systempreferences:com.apple.preference.security?Privacy_Accessibility")});
}

TEST(MacOSPermissionHelper, APaneThatCannotBeOpenedGivesFalse) {
  LogCapture log;
  EXPECT_FALSE(await(MacOSPermissionHelper::openAccessibilitySettings()));
  EXPECT_TRUE(log.contains(QStringLiteral("macOS: Could not open Accessibility settings: ")));
  fakeProcessRunner().respondWith(QStringLiteral("/usr/bin/open"), 1);
  EXPECT_FALSE(await(MacOSPermissionHelper::openInputMonitoringSettings()));
  fakeProcessRunner().respondWith(QStringLiteral("/usr/bin/open"), 0);
  EXPECT_TRUE(await(MacOSPermissionHelper::openInputMonitoringSettings()));
}

}  // namespace
}  // namespace scrivo
