#include "main_backend/global_hotkey_manager.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QUuid>
#include <memory>

#include "hotkey_test_support.h"
#include "platform/platform.h"
#include "services/hotkey_conflicts.h"
#include "support/log_capture.h"

namespace scrivo {

struct GlobalHotkeyManagerTestPeer {
  static std::optional<GlobalHotkeyManager::Hotkey> parse(const QString& text) {
    return GlobalHotkeyManager::parseKeyCombo(text);
  }
};

namespace {
using namespace scrivo::test;
using M = HotkeyModifier;

constexpr quint16 kT = 0x17, kR = 0x15, kS = 0x16, kE = 0x08, kK = 0x0E, kJ = 0x0D;

class GlobalHotkeyManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalHotkeyManager::resetForTesting();
    KeystrokeSender::resetTargetsForTesting();
    grantDesktop();
    GlobalHotkeyManager::reportConflictsTo(&reported);
    QObject::connect(&reported, &HotkeyConflicts::refused, [this](const QString& label) { conflicts.append(label); });
  }
  void TearDown() override { GlobalHotkeyManager::resetForTesting(); }

  HotkeyConflicts reported;
  QStringList conflicts;  // the labels the manager reported, in order

  // Hands over the transformer and lets the registration it starts finish.
  void signIn() {
    GlobalHotkeyManager::setTextTransformerService(&transformer);
    fakeClock().runDue();
  }

  void pressAt(qint64 atMs, quint16 usage, QList<M> modifiers) {
    fakeClock().advance(atMs - (fakeClock().nowMs() - start));
    ASSERT_TRUE(fakeGlobalHotkeys().press(usage, modifiers)) << "nothing registered for the pressed keys";
  }

  RecordingTransformer transformer;
  qint64 start = fakeClock().nowMs();
};

TEST(GlobalHotkeyParser, ReadsKeyCombinationStrings) {
  struct Case {
    const char* text;
    std::optional<quint16> usage;
    QList<M> modifiers;
  };
  const Case cases[] = {
      {"Ctrl+Shift+F5", 0x3E, {M::Control, M::Shift}},
      {"alt+cmd+k", kK, {M::Option, M::Command}},
      {"ctrl+a+b", 0x05, {M::Control}},
      {"ctrl+a+x1", std::nullopt, {}},
      {"ctrl+a+", std::nullopt, {}},
      {"shift", std::nullopt, {}},
      {"ctrl+ctrl+k", kK, {M::Control, M::Control}},
      {" Meta + Space ", 0x2C, {M::Command}},
      {"windows+esc", 0x29, {M::Command}},
      {"control+option+0", 0x27, {M::Control, M::Option}},
      {"win+arrowup", 0x52, {M::Command}},
      {"shift+f12", 0x45, {M::Shift}},
      {"ctrl+f13", std::nullopt, {}},
      {"ctrl+f01", std::nullopt, {}},
      {"fn+k", kK, {}},  // "fn" is no modifier here: an unknown key, then k decides
      {"ctrl+k+fn", std::nullopt, {}},
      {"cmd+super", std::nullopt, {}},
      {"t", kT, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto hotkey = GlobalHotkeyManagerTestPeer::parse(QString::fromUtf8(c.text));
    ASSERT_EQ(hotkey.has_value(), c.usage.has_value());
    if (!hotkey) continue;
    EXPECT_EQ(hotkey->combination.usage, *c.usage);
    EXPECT_EQ(hotkey->combination.modifiers, c.modifiers);
  }
}

TEST(GlobalHotkeyParser, GivesEachHotkeyANewIdentifier) {
  const auto first = GlobalHotkeyManagerTestPeer::parse(QStringLiteral("ctrl+k"));
  const auto second = GlobalHotkeyManagerTestPeer::parse(QStringLiteral("ctrl+k"));
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->identifier, second->identifier);
  EXPECT_EQ(QUuid::fromString(first->identifier).version(), QUuid::Random);
}

TEST_F(GlobalHotkeyManagerTest, RegistersTheFiveBuiltinsAndTheirControlOptionTwins) {
  LogCapture log;
  signIn();
  EXPECT_TRUE(GlobalHotkeyManager::isRegistered());
  QList<HotkeyCombination> registered;
  for (const auto& r : fakeGlobalHotkeys().registrations()) registered.append(r.combination);
  const QList<std::pair<quint16, QList<M>>> expected = {
      {kT, {M::Command, M::Option}},          {kR, {M::Command, M::Option}}, {kR, {M::Command, M::Option, M::Shift}},
      {kS, {M::Command, M::Option}},          {kE, {M::Command, M::Option}}, {kT, {M::Control, M::Option}},
      {kR, {M::Control, M::Option}},          {kR, {M::Control, M::Option, M::Shift}},
      {kS, {M::Control, M::Option}},          {kE, {M::Control, M::Option}},
  };
  ASSERT_EQ(registered.size(), expected.size());
  for (int i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(registered[i].usage, expected[i].first) << i;
    EXPECT_EQ(registered[i].modifiers, expected[i].second) << i;
  }
  // The probe was registered first and let go at once.
  EXPECT_EQ(fakeGlobalHotkeys().attempts(), 11);
  EXPECT_TRUE(log.contains(QStringLiteral("Test hotkey registered successfully")));
  EXPECT_TRUE(log.contains(QStringLiteral("Default hotkey registration complete. Registered: 5/5")));
}

TEST_F(GlobalHotkeyManagerTest, ARefusedBuiltinIsReportedOnceAndItsTwinStaysSilent) {
  fakeGlobalHotkeys().refuse(kE, {M::Command, M::Option});
  fakeGlobalHotkeys().refuse(kE, {M::Control, M::Option});
  LogCapture log;
  signIn();
  EXPECT_TRUE(log.contains(QStringLiteral("Default hotkey registration complete. Registered: 4/5")));
  EXPECT_TRUE(GlobalHotkeyManager::isRegistered());
  EXPECT_EQ(conflicts, QStringList{QStringLiteral("Command+Option+E")});
}

TEST_F(GlobalHotkeyManagerTest, ARefusalAfterTheReporterWentAwayReachesNothing) {
  auto shortLived = std::make_unique<HotkeyConflicts>();
  GlobalHotkeyManager::reportConflictsTo(shortLived.get());
  shortLived.reset();
  fakeGlobalHotkeys().refuse(kE, {M::Command, M::Option});
  LogCapture log;
  signIn();
  EXPECT_TRUE(log.contains(QStringLiteral("Default hotkey registration complete. Registered: 4/5")));
  EXPECT_TRUE(conflicts.isEmpty());
}

TEST_F(GlobalHotkeyManagerTest, NoBuiltinRegisteredLeavesHotkeysUnregistered) {
  for (quint16 key : {kT, kR, kS, kE}) fakeGlobalHotkeys().refuse(key, {M::Command, M::Option});
  fakeGlobalHotkeys().refuse(kR, {M::Command, M::Option, M::Shift});
  LogCapture log;
  signIn();
  EXPECT_FALSE(GlobalHotkeyManager::isRegistered());
  EXPECT_TRUE(log.contains(QStringLiteral("WARNING: No default hotkeys registered")));
}

TEST_F(GlobalHotkeyManagerTest, ARegistrationBeforeTheTransformerOnlyDefers) {
  LogCapture log;
  await(GlobalHotkeyManager::registerHotkeys());
  await(GlobalHotkeyManager::ensureHotkeysRegistered());
  EXPECT_EQ(fakeGlobalHotkeys().attempts(), 0);
  EXPECT_EQ(fakeGlobalHotkeys().unregisterAllCalls(), 0);
  EXPECT_FALSE(GlobalHotkeyManager::isRegistered());
  EXPECT_TRUE(log.contains(QStringLiteral("Hotkey registration deferred - BackendTextTransformerService not available")));

  signIn();
  EXPECT_TRUE(GlobalHotkeyManager::isRegistered());
  EXPECT_EQ(fakeGlobalHotkeys().registrations().size(), 10);
}

TEST_F(GlobalHotkeyManagerTest, ASecondTransformerDoesNotRegisterAgain) {
  signIn();
  RecordingTransformer other;
  LogCapture log;
  GlobalHotkeyManager::setTextTransformerService(&other);
  fakeClock().runDue();
  EXPECT_TRUE(log.contains(QStringLiteral("Hotkeys already registered, service updated")));
  EXPECT_EQ(fakeGlobalHotkeys().unregisterAllCalls(), 1);
  EXPECT_EQ(GlobalHotkeyManager::textTransformerService(), &other);
}

TEST_F(GlobalHotkeyManagerTest, RegistrationsNeverOverlap) {
  fakeMethodChannel().setAnswerDelay(50);  // the registration waits on the permission check
  LogCapture log;
  GlobalHotkeyManager::setTextTransformerService(&transformer);
  auto second = GlobalHotkeyManager::registerHotkeys(true);
  EXPECT_TRUE(log.contains(QStringLiteral("Hotkey registration already in progress, waiting...")));
  EXPECT_FALSE(second.isReady());
  runOnClock(std::move(second));
  EXPECT_TRUE(GlobalHotkeyManager::isRegistered());
  EXPECT_EQ(fakeGlobalHotkeys().unregisterAllCalls(), 1);
  EXPECT_EQ(fakeGlobalHotkeys().attempts(), 11);
}

TEST_F(GlobalHotkeyManagerTest, AFailedRegistrationIsRetriedOnceAfterFiveSeconds) {
  auto kept = std::make_shared<FakeGlobalHotkeys>();
  Platform::remove<GlobalHotkeys>();  // every step that reaches the facility now throws
  LogCapture log;
  signIn();
  EXPECT_FALSE(GlobalHotkeyManager::isRegistered());
  EXPECT_TRUE(log.contains(QStringLiteral("Global hotkey registration failed: ")));
  EXPECT_TRUE(log.contains(QStringLiteral("macOS: will retry hotkey registration in 5 seconds")));

  fakeClock().advance(4999);
  EXPECT_FALSE(log.contains(QStringLiteral("macOS: retrying hotkey registration...")));
  fakeClock().advance(1);
  EXPECT_TRUE(log.contains(QStringLiteral("macOS: retrying hotkey registration...")));
  EXPECT_EQ(log.lines().count(QStringLiteral("macOS: will retry hotkey registration in 5 seconds")), 1);

  // The retry failed as well; no further retry comes, however long the program runs.
  fakeClock().advance(60'000);
  EXPECT_EQ(log.lines().count(QStringLiteral("macOS: retrying hotkey registration...")), 1);

  // A manual retry still works once the facility is back.
  Platform::provide<GlobalHotkeys>(kept);
  await(GlobalHotkeyManager::registerHotkeys());
  EXPECT_TRUE(GlobalHotkeyManager::isRegistered());
  EXPECT_EQ(kept->registrations().size(), 10);
}

TEST_F(GlobalHotkeyManagerTest, TheRetryIsDroppedWhenHotkeysGotRegisteredMeanwhile) {
  auto kept = std::make_shared<FakeGlobalHotkeys>();
  Platform::remove<GlobalHotkeys>();
  LogCapture log;
  signIn();
  Platform::provide<GlobalHotkeys>(kept);
  await(GlobalHotkeyManager::registerHotkeys());
  fakeClock().advance(5000);
  EXPECT_FALSE(log.contains(QStringLiteral("macOS: retrying hotkey registration...")));
  EXPECT_EQ(kept->unregisterAllCalls(), 1);
}

TEST_F(GlobalHotkeyManagerTest, PressesDispatchToTheTransformerByKey) {
  signIn();
  struct Case {
    quint16 usage;
    QList<M> modifiers;
    const char* action;
  };
  const Case cases[] = {
      {kT, {M::Command, M::Option}, "rewrite"},
      {kR, {M::Command, M::Option}, "positive"},
      {kR, {M::Command, M::Option, M::Shift}, "negative"},
      {kS, {M::Command, M::Option}, "summarize"},
      {kE, {M::Command, M::Option}, "explain"},
      {kT, {M::Control, M::Option}, "rewrite"},
      {kR, {M::Control, M::Option}, "positive"},
      {kR, {M::Control, M::Option, M::Shift}, "negative"},
      {kS, {M::Control, M::Option}, "summarize"},
      {kE, {M::Control, M::Option}, "explain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    transformer.actions.clear();
    fakeClock().advance(1000);
    ASSERT_TRUE(fakeGlobalHotkeys().press(c.usage, c.modifiers));
    EXPECT_EQ(transformer.actions, QStringList{QString::fromLatin1(c.action)});
  }
}

TEST_F(GlobalHotkeyManagerTest, RepeatedPressesWithin200MillisecondsAreIgnored) {
  signIn();
  pressAt(0, kT, {M::Command, M::Option});
  pressAt(150, kT, {M::Command, M::Option});
  pressAt(250, kT, {M::Command, M::Option});
  EXPECT_EQ(transformer.actions, (QStringList{QStringLiteral("rewrite"), QStringLiteral("rewrite")}));
}

TEST_F(GlobalHotkeyManagerTest, ADifferentKeyBetweenTwoPressesLetsBothThrough) {
  signIn();
  pressAt(0, kT, {M::Command, M::Option});
  pressAt(50, kS, {M::Command, M::Option});
  pressAt(100, kT, {M::Command, M::Option});
  EXPECT_EQ(transformer.actions,
            (QStringList{QStringLiteral("rewrite"), QStringLiteral("summarize"), QStringLiteral("rewrite")}));
}

TEST_F(GlobalHotkeyManagerTest, TheNegativeReplyHotkeySkipsTheRepeatFilterAndTheCapture) {
  signIn();
  const auto capturesBefore = fakeProcessRunner().commandsOf(QStringLiteral("/usr/bin/swift")).size();
  pressAt(0, kR, {M::Command, M::Option, M::Shift});
  pressAt(10, kR, {M::Command, M::Option, M::Shift});
  EXPECT_EQ(transformer.actions, (QStringList{QStringLiteral("negative"), QStringLiteral("negative")}));
  EXPECT_EQ(fakeProcessRunner().commandsOf(QStringLiteral("/usr/bin/swift")).size(), capturesBefore);
  // Nor does it count as the last press: T right after it is not filtered.
  pressAt(20, kT, {M::Command, M::Option});
  pressAt(30, kR, {M::Command, M::Option, M::Shift});
  EXPECT_EQ(transformer.actions.size(), 4);
}

TEST_F(GlobalHotkeyManagerTest, EachAcceptedPressCapturesTheFrontApplication) {
  signIn();
  pressAt(0, kT, {M::Command, M::Option});
  pressAt(100, kT, {M::Command, M::Option});  // filtered: no capture
  pressAt(300, kS, {M::Command, M::Option});
  const auto captures = fakeProcessRunner().commandsOf(QStringLiteral("/usr/bin/swift"));
  ASSERT_EQ(captures.size(), 2);
  EXPECT_EQ(captures[0].arguments.value(0), QStringLiteral("-e"));
  EXPECT_TRUE(captures[0].arguments.value(1).contains(QStringLiteral("NSWorkspace.shared.frontmostApplication")));
}

TEST_F(GlobalHotkeyManagerTest, AStoredCustomHotkeyWinsWhateverItsModifierOrder) {
  signIn();
  await(GlobalHotkeyManager::syncCustomHotkeys({customRecord(QStringLiteral("42"), QStringLiteral("alt+cmd+k")),
                                                customRecord(QStringLiteral("43"), QStringLiteral("cmd+alt+t"))}));
  LogCapture log;
  pressAt(0, kK, {M::Command, M::Option});
  pressAt(300, kT, {M::Command, M::Option});
  EXPECT_EQ(transformer.actions, (QStringList{QStringLiteral("custom:42"), QStringLiteral("custom:43")}));
  EXPECT_FALSE(log.contains(QStringLiteral("Unknown hotkey pressed")));
  EXPECT_TRUE(log.contains(QStringLiteral("Executing custom hotkey by ID: 42")));
}

TEST_F(GlobalHotkeyManagerTest, ModifiersAreComparedWithRepetition) {
  signIn();
  await(GlobalHotkeyManager::syncCustomHotkeys({customRecord(QStringLiteral("7"), QStringLiteral("ctrl+ctrl+t"))}));
  // The built-in twin Control+Option+T is not the custom Control+Control+T.
  pressAt(0, kT, {M::Control, M::Option});
  EXPECT_EQ(transformer.actions, QStringList{QStringLiteral("rewrite")});
}

TEST_F(GlobalHotkeyManagerTest, APressWithoutATransformerStartsNothing) {
  signIn();
  LogCapture log;
  {
    RecordingTransformer shortLived;
    GlobalHotkeyManager::setTextTransformerService(&shortLived);
  }
  pressAt(0, kT, {M::Command, M::Option});
  pressAt(10, kR, {M::Command, M::Option, M::Shift});
  EXPECT_TRUE(transformer.actions.isEmpty());
  EXPECT_TRUE(log.contains(QStringLiteral("BackendTextTransformerService not available for hotkey: Key T|Command,Option")));
  EXPECT_TRUE(log.contains(QStringLiteral("BackendTextTransformerService not available for negative reply")));
}

TEST_F(GlobalHotkeyManagerTest, AnUnchangedCustomListIsNotSyncedAgain) {
  signIn();
  const std::vector<CustomHotkey> records{customRecord(QStringLiteral("1"), QStringLiteral("ctrl+shift+k"))};
  await(GlobalHotkeyManager::syncCustomHotkeys(records));
  const int attempts = fakeGlobalHotkeys().attempts();
  LogCapture log;
  await(GlobalHotkeyManager::syncCustomHotkeys(records));
  EXPECT_TRUE(log.contains(QStringLiteral("Custom hotkey sync skipped (no changes)")));
  EXPECT_EQ(fakeGlobalHotkeys().attempts(), attempts);

  // A changed prompt is a change.
  await(GlobalHotkeyManager::syncCustomHotkeys(
      {customRecord(QStringLiteral("1"), QStringLiteral("ctrl+shift+k"), true, QStringLiteral("New {{-}}"))}));
  EXPECT_EQ(fakeGlobalHotkeys().attempts(), attempts + 1);
}

TEST_F(GlobalHotkeyManagerTest, SyncWithoutATransformerDoesNothing) {
  LogCapture log;
  await(GlobalHotkeyManager::syncCustomHotkeys({customRecord(QStringLiteral("1"), QStringLiteral("ctrl+k"))}));
  EXPECT_EQ(fakeGlobalHotkeys().attempts(), 0);
  EXPECT_TRUE(log.contains(QStringLiteral("Text transformer service not available - cannot sync custom hotkeys")));
}

TEST_F(GlobalHotkeyManagerTest, SyncRegistersOnlyActiveReadableCustomHotkeys) {
  signIn();
  fakeGlobalHotkeys().refuse(kK, {M::Control, M::Shift});
  LogCapture log;
  await(GlobalHotkeyManager::syncCustomHotkeys({
      customRecord(QStringLiteral("1"), QStringLiteral("Ctrl+Shift+K")),         // refused by the system
      customRecord(QStringLiteral("2"), QStringLiteral("alt+meta+j")),           // registered
      customRecord(QStringLiteral("3"), QStringLiteral("ctrl+y"), false),        // inactive
      customRecord(QStringLiteral("4"), QStringLiteral("ctrl+super")),           // unreadable
  }));
  EXPECT_EQ(conflicts, QStringList{QStringLiteral("Ctrl+Shift+K")});
  EXPECT_TRUE(log.contains(QStringLiteral("Custom hotkey 3 is inactive, skipping registration")));
  EXPECT_TRUE(log.contains(QStringLiteral("Invalid key combination for hotkey 4: ctrl+super")));
  EXPECT_TRUE(log.contains(QStringLiteral("Custom hotkey sync complete. Registered: 1")));
  EXPECT_TRUE(fakeGlobalHotkeys().press(kJ, {M::Option, M::Command}));
  EXPECT_EQ(transformer.actions, QStringList{QStringLiteral("custom:2")});
}

TEST_F(GlobalHotkeyManagerTest, ANewListReplacesTheRegisteredCustomHotkeys) {
  signIn();
  await(GlobalHotkeyManager::syncCustomHotkeys({customRecord(QStringLiteral("1"), QStringLiteral("ctrl+shift+k"))}));
  await(GlobalHotkeyManager::syncCustomHotkeys({customRecord(QStringLiteral("2"), QStringLiteral("ctrl+shift+j"))}));
  EXPECT_FALSE(fakeGlobalHotkeys().press(kK, {M::Control, M::Shift}));
  EXPECT_TRUE(fakeGlobalHotkeys().press(kJ, {M::Control, M::Shift}));
  EXPECT_EQ(fakeGlobalHotkeys().registrations().size(), 11);
}

TEST_F(GlobalHotkeyManagerTest, AForcedRegistrationRegistersTheCustomHotkeysAgain) {
  transformer.active = {customRecord(QStringLiteral("9"), QStringLiteral("ctrl+shift+k"))};
  signIn();
  ASSERT_EQ(fakeGlobalHotkeys().registrations().size(), 11);
  LogCapture log;
  await(GlobalHotkeyManager::ensureHotkeysRegistered(true));
  EXPECT_FALSE(log.contains(QStringLiteral("Custom hotkey sync skipped (no changes)")));
  EXPECT_EQ(fakeGlobalHotkeys().registrations().size(), 11);
  EXPECT_TRUE(fakeGlobalHotkeys().press(kK, {M::Control, M::Shift}));
  EXPECT_EQ(transformer.actions, QStringList{QStringLiteral("custom:9")});

  // Not forced and registered: nothing happens.
  const int attempts = fakeGlobalHotkeys().attempts();
  await(GlobalHotkeyManager::ensureHotkeysRegistered());
  EXPECT_EQ(fakeGlobalHotkeys().attempts(), attempts);
}

TEST_F(GlobalHotkeyManagerTest, UnregisteringAnUnknownCustomHotkeyAnswersFalse) {
  signIn();
  EXPECT_FALSE(await(GlobalHotkeyManager::unregisterCustomHotkey(QStringLiteral("nope"))));
  await(GlobalHotkeyManager::syncCustomHotkeys({customRecord(QStringLiteral("5"), QStringLiteral("ctrl+shift+k"))}));
  EXPECT_TRUE(await(GlobalHotkeyManager::unregisterCustomHotkey(QStringLiteral("5"))));
  EXPECT_FALSE(fakeGlobalHotkeys().press(kK, {M::Control, M::Shift}));
}

TEST_F(GlobalHotkeyManagerTest, ARecordWithoutATextCombinationFailsWithoutThrowing) {
  signIn();
  LogCapture log;
  const CustomHotkey record = CustomHotkey::fromJson({{"id", 12}, {"key_combination", 5}, {"is_active", true}});
  EXPECT_FALSE(await(GlobalHotkeyManager::registerCustomHotkey(record)));
  EXPECT_TRUE(log.contains(QStringLiteral("Failed to register custom hotkey: ")));
  EXPECT_TRUE(log.contains(QStringLiteral("Hotkey config that failed: ")));
}

// A desktop shortcut bound to an action's command starts that action by name, as its key would.
TEST_F(GlobalHotkeyManagerTest, AnActionNameRunsTheRoadOfItsAction) {
  signIn();
  await(GlobalHotkeyManager::syncCustomHotkeys({customRecord(QStringLiteral("42"), QStringLiteral("cmd+alt+k"))}));
  const struct {
    const char* name;
    const char* action;
  } cases[] = {
      {"rewrite", "rewrite"},
      {"email-reply-positive", "positive"},
      {"email-reply-negative", "negative"},
      {"summarize", "summarize"},
      {"explain", "explain"},
      {"custom-42", "custom:42"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    transformer.actions.clear();
    fakeClock().advance(1000);
    EXPECT_TRUE(GlobalHotkeyManager::activateAction(QString::fromLatin1(c.name)));
    EXPECT_EQ(transformer.actions, QStringList{QString::fromLatin1(c.action)});
  }
  transformer.actions.clear();
  for (const char* unknown : {"", "rewrite ", "custom-43", "email_reply_positive", "Rewrite"})
    EXPECT_FALSE(GlobalHotkeyManager::activateAction(QString::fromLatin1(unknown))) << unknown;
  EXPECT_TRUE(transformer.actions.isEmpty());
}

TEST_F(GlobalHotkeyManagerTest, RegistrationsCarryTheActionAndADeletedCustomHotkeyLosesIts) {
  signIn();
  await(GlobalHotkeyManager::syncCustomHotkeys({customRecord(QStringLiteral("42"), QStringLiteral("cmd+alt+k"))}));
  // One named registration per action (the twins and the probe carry no name), each with the text
  // the desktop lists it by.
  QStringList named;
  for (const auto& registration : fakeGlobalHotkeys().registrations()) {
    if (registration.action.name.isEmpty()) continue;
    named.append(registration.action.name);
    EXPECT_FALSE(registration.action.description.isEmpty()) << registration.action.name.toStdString();
  }
  EXPECT_EQ(named, (QStringList{QStringLiteral("rewrite"), QStringLiteral("email-reply-positive"),
                                QStringLiteral("email-reply-negative"), QStringLiteral("summarize"),
                                QStringLiteral("explain"), QStringLiteral("custom-42")}));
  await(GlobalHotkeyManager::syncCustomHotkeys({}));
  EXPECT_FALSE(GlobalHotkeyManager::activateAction(QStringLiteral("custom-42")));
  EXPECT_EQ(GlobalHotkeyManager::bindingOf(QStringLiteral("custom-42")).state, HotkeyBinding::State::Refused);
}

// Ids the backend chose become names of letters, digits and "-" that no other id shares.
TEST(GlobalHotkeyActionNames, CustomIdsBecomeDistinctDBusNames) {
  EXPECT_EQ(GlobalHotkeyManager::customActionName(QStringLiteral("42")), QStringLiteral("custom-42"));
  EXPECT_EQ(GlobalHotkeyManager::customActionName(QStringLiteral("a1B2")), QStringLiteral("custom-a1B2"));
  // Ids that would read alike once encoded, or as another's plain form.
  const QStringList ids{QString(), QStringLiteral("x"), QStringLiteral("4 2"), QStringLiteral("4.2"), QStringLiteral("-61"),
                        QStringLiteral("a"), QStringLiteral("x-61"), QStringLiteral("ü/\n"), QStringLiteral("1f0e-2a")};
  QStringList names;
  for (const QString& id : ids) names.append(GlobalHotkeyManager::customActionName(id));
  EXPECT_EQ(QStringList(names).removeDuplicates(), 0) << names.join(u' ').toStdString();
  for (const QString& name : names)
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9-]+$")).match(name).hasMatch()) << name.toStdString();
}

// The desktop's answer reaches whoever listens, and the binding it reports is the one shown.
TEST_F(GlobalHotkeyManagerTest, TheDesktopsBindingOfAnActionIsWhatTheManagerReports) {
  int changes = 0;
  const ChangeListeners::Handle listening = GlobalHotkeyManager::bindingChanges().listen([&] { ++changes; });
  signIn();
  EXPECT_EQ(GlobalHotkeyManager::bindingOf(QStringLiteral("rewrite")).state, HotkeyBinding::State::Registered);
  const int before = changes;
  fakeGlobalHotkeys().setDesktopBinding(QStringLiteral("rewrite"),
                                        {HotkeyBinding::State::BoundByDesktop, QStringLiteral("Meta+Alt+T"), {}, {}});
  EXPECT_GT(changes, before);
  const HotkeyBinding bound = GlobalHotkeyManager::bindingOf(QStringLiteral("rewrite"));
  EXPECT_EQ(bound.state, HotkeyBinding::State::BoundByDesktop);
  EXPECT_EQ(bound.trigger, QStringLiteral("Meta+Alt+T"));
  EXPECT_EQ(GlobalHotkeyManager::bindingOf(QStringLiteral("summarize")).state, HotkeyBinding::State::Registered);
}

}  // namespace
}  // namespace scrivo
