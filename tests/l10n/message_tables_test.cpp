// The eight language tables: completeness, the texts given verbatim, and how methods build their text.
#include <gtest/gtest.h>

#include <QHash>
#include <QRegularExpression>
#include <map>

#include "l10n/app_localizations.h"
#include "l10n/localized_texts.h"
#include "l10n_support.h"
#include "support/log_capture.h"
#include "support/other_systems.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

QString groupOf(const QString& key) {
  for (const char* prefix : {"analytics", "userMgmt", "auth", "customHotkeys", "language", "help"}) {
    if (key.startsWith(QLatin1String(prefix))) return QString::fromLatin1(prefix);
  }
  return QStringLiteral("others");
}

// A value for each argument: numbers by their type, texts that no template holds by chance.
QVariant sampleArgument(const QString& method, int index, const QString& name) {
  if (takesNumber(method, index)) return 42;
  return QStringLiteral("<") + name + QStringLiteral(">");
}

QVariantList sampleArguments(const QString& method) {
  QVariantList arguments;
  const QStringList names = parameterNames(method);
  for (int i = 0; i < names.size(); ++i) arguments.append(sampleArgument(method, i, names.at(i)));
  return arguments;
}

bool hasNonAsciiDigit(const QString& text) {
  for (QChar c : text) {
    if (c.isDigit() && c.unicode() > 0x7f) return true;
  }
  return false;
}

}  // namespace

TEST(MessageTables, TheKeyListHoldsEveryKeyOfEachGroup) {
  const QStringList getters = LocalizedTexts::getterNames();
  const QStringList methods = LocalizedTexts::methodNames();
  EXPECT_EQ(getters.size(), 407);
  EXPECT_EQ(methods.size(), 45);

  std::map<QString, int> perGroup;
  for (const QString& key : getters + methods) ++perGroup[groupOf(key)];
  const std::map<QString, int> expected{{"analytics", 100}, {"userMgmt", 75}, {"auth", 57}, {"customHotkeys", 43},
                                        {"language", 10},   {"help", 8},      {"others", 159}};
  EXPECT_EQ(perGroup, expected);
  EXPECT_EQ((getters + methods).removeDuplicates(), 0);
}

TEST(MessageTables, EveryTableAnswersEveryKeyWithText) {
  for (const QString& language : allLanguages()) {
    SCOPED_TRACE(language.toStdString());
    const LocalizedTexts texts(tableOf(language));
    for (const QString& getter : LocalizedTexts::getterNames()) {
      EXPECT_FALSE(texts.text(getter).trimmed().isEmpty()) << getter.toStdString();
    }
    for (const QString& method : LocalizedTexts::methodNames()) {
      // With empty texts and zero, the fixed pieces of the template alone remain.
      QVariantList empty;
      for (int i = 0; i < parameterNames(method).size(); ++i) {
        empty.append(takesNumber(method, i) ? QVariant(0) : QVariant(QString()));
      }
      const QString text = texts.message(method, empty);
      EXPECT_FALSE(text.trimmed().isEmpty() || text.trimmed() == QLatin1String("0")) << method.toStdString();
    }
  }
}

TEST(MessageTables, TextsGivenVerbatimMatchExactly) {
  const auto verbatim = loadVerbatimTexts();
  ASSERT_FALSE(verbatim.empty()) << "verbatim_texts.json did not load";
  QHash<QString, std::shared_ptr<const AppLocalizations>> tables;
  for (const QString& language : allLanguages()) tables.insert(language, tableOf(language));

  for (const VerbatimText& entry : verbatim) {
    SCOPED_TRACE((entry.language + QLatin1Char(' ') + entry.key).toStdString());
    const LocalizedTexts texts(tables.value(entry.language));
    if (!entry.isMethod) {
      EXPECT_EQ(texts.text(entry.key).toUtf8(), entry.text.toUtf8());
      continue;
    }
    const QStringList names = parameterNames(entry.key);
    QVariantList arguments;
    QHash<QString, QString> asText;
    for (int i = 0; i < names.size(); ++i) {
      const QVariant value = sampleArgument(entry.key, i, names.at(i));
      arguments.append(value);
      asText.insert(names.at(i), value.toString());
    }
    QString expected;
    for (const TemplatePiece& piece : entry.pieces) {
      ASSERT_TRUE(piece.argument.isEmpty() || asText.contains(piece.argument)) << piece.argument.toStdString();
      expected += piece.argument.isEmpty() ? piece.text : asText.value(piece.argument);
    }
    EXPECT_EQ(texts.message(entry.key, arguments).toUtf8(), expected.toUtf8());
  }
}

// On Linux no text names another system or its facilities, in any language. The automatic paste
// section's texts are left out: that section is still the other system's own.
TEST(MessageTables, NoTextNamesAnotherSystem) {
  const auto leftOut = [](const QString& key) { return key.startsWith(QLatin1String("macOSAutomaticPaste")); };
  for (const QString& language : allLanguages()) {
    SCOPED_TRACE(language.toStdString());
    const LocalizedTexts texts(tableOf(language));
    for (const QString& getter : LocalizedTexts::getterNames()) {
      if (leftOut(getter)) continue;
      EXPECT_EQ(otherSystemNamesIn(texts.text(getter)), QStringList()) << getter.toStdString();
    }
    for (const QString& method : LocalizedTexts::methodNames()) {
      if (leftOut(method)) continue;
      EXPECT_EQ(otherSystemNamesIn(texts.message(method, sampleArguments(method))), QStringList()) << method.toStdString();
    }
  }
}

// Each method has one template: whatever the arguments, the text is that template with the arguments
// put in unchanged. Texts that look like format placeholders must survive, and numbers of any size or
// sign go in as plain ASCII digits with no grouping and no plural form.
TEST(MessageTables, MethodsPutArgumentsInUnchangedWithOneTemplateForEveryValue) {
  const QString numberMarker = QStringLiteral("987654321");
  const QVariantList textValues{QStringLiteral("%1"), QStringLiteral("{0}"), QStringLiteral("$1"),
                                QStringLiteral("%2 {1} $2 \\n \"q\""), QString()};
  const QList<int> numbers{10000, -5, 0, 1, 2, 21};

  for (const QString& language : allLanguages()) {
    SCOPED_TRACE(language.toStdString());
    const LocalizedTexts texts(tableOf(language));
    for (const QString& method : LocalizedTexts::methodNames()) {
      SCOPED_TRACE(method.toStdString());
      const QStringList names = parameterNames(method);
      QVariantList markers;
      for (int i = 0; i < names.size(); ++i) {
        markers.append(takesNumber(method, i) ? QVariant(numberMarker.toInt())
                                              : QVariant(QStringLiteral("\x01") + QString::number(i)));
      }
      const QString pattern = texts.message(method, markers);
      ASSERT_FALSE(hasNonAsciiDigit(pattern));

      auto expectedFor = [&](const QVariantList& values) {
        QString text = pattern;
        for (int i = 0; i < values.size(); ++i) {
          text.replace(markers.at(i).toString(), takesNumber(method, i) ? QString::number(values.at(i).toInt())
                                                                        : values.at(i).toString());
        }
        return text;
      };
      for (int round = 0; round < textValues.size(); ++round) {
        QVariantList values;
        for (int i = 0; i < names.size(); ++i) {
          // Two text arguments get different placeholders, so a swapped or re-substituted argument shows.
          values.append(takesNumber(method, i) ? QVariant(numbers.at((round + i) % numbers.size()))
                                               : textValues.at((round + i) % textValues.size()));
        }
        EXPECT_EQ(texts.message(method, values), expectedFor(values));
      }
      for (int number : numbers) {
        QVariantList values;
        for (int i = 0; i < names.size(); ++i) {
          values.append(takesNumber(method, i) ? QVariant(number) : QVariant(QStringLiteral("x")));
        }
        const QString text = texts.message(method, values);
        EXPECT_EQ(text, expectedFor(values));
        if (number == 10000 && names.size() == 1 && takesNumber(method, 0)) {
          EXPECT_TRUE(text.contains(QLatin1String("10000"))) << text.toStdString();
        }
      }
    }
  }
}

TEST(MessageTables, NumbersArePlainDigitsInTheTypedInterface) {
  for (const QString& language : allLanguages()) {
    SCOPED_TRACE(language.toStdString());
    const auto table = tableOf(language);
    for (int number : {10000, -5, 0}) {
      const QString digits = QString::number(number);
      for (const QString& text : {table->errorInputTooLong(number), table->statusTextSelectedChars(number),
                                  table->statusResponseReceived(number), table->statusCustomHotkeysRegistered(number),
                                  table->analyticsTotalCount(number), table->analyticsUsesCount(number),
                                  table->userMgmtDays(number), table->userMgmtMonths(number),
                                  table->userMgmtYears(number)}) {
        EXPECT_TRUE(text.contains(digits)) << text.toStdString();
        EXPECT_FALSE(hasNonAsciiDigit(text)) << text.toStdString();
        for (const char* grouped : {"10,000", "10.000", "10 000", "10\u00a0000", "10\u202f000", "10\u066c000"}) {
          EXPECT_FALSE(text.contains(QString::fromUtf8(grouped))) << text.toStdString();
        }
      }
    }
  }
}

TEST(MessageTables, ArgumentsStandWhereEachLanguagePutsThem) {
  struct Case {
    QString language;
    QString totalCount;       // analyticsTotalCount(7)
    QString registered;       // statusCustomHotkeysRegistered(3)
    bool loginErrorStartsWithProvider;
  };
  const Case cases[] = {
      {"ar", "الإجمالي 7", "تم تسجيل 3 اختصاراً مخصصاً", false},
      {"de", "7 gesamt", "Benutzerdefinierte Shortcuts registriert (3)", false},
      {"en", "7 total", "Custom hotkeys registered (3)", false},
      {"es", "7 en total", "Atajos personalizados registrados (3)", false},
      {"fr", "7 au total", "Raccourcis personnalisés enregistrés (3)", false},
      {"ja", "合計 7", "カスタムホットキーを登録しました（3件）", true},
      {"ru", "7 всего", "Зарегистрировано пользовательских горячих клавиш: 3", false},
      {"zh", "总计 7", "已注册 3 个自定义热键", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language.toStdString());
    const auto table = tableOf(c.language);
    EXPECT_EQ(table->analyticsTotalCount(7), c.totalCount);
    EXPECT_EQ(table->statusCustomHotkeysRegistered(3), c.registered);

    const QString loginError = table->authSocialLoginError(QStringLiteral("Google"), QStringLiteral("timed out"));
    EXPECT_TRUE(loginError.endsWith(QLatin1String("timed out"))) << loginError.toStdString();
    EXPECT_EQ(loginError.startsWith(QLatin1String("Google")), c.loginErrorStartsWithProvider) << loginError.toStdString();
    EXPECT_TRUE(loginError.contains(QLatin1String("Google")));
  }
  EXPECT_EQ(tableOf("ja")->authSocialLoginError(QStringLiteral("google"), QStringLiteral("E")),
            QStringLiteral("google ログイン中にエラー: E"));
  EXPECT_EQ(tableOf("zh")->authSocialLoginError(QStringLiteral("google"), QStringLiteral("E")),
            QStringLiteral("google 登录出错：E"));
  EXPECT_EQ(tableOf("en")->authSocialLoginError(QStringLiteral("google"), QStringLiteral("E")),
            QStringLiteral("Error during google login: E"));
}

TEST(MessageTables, AnyValueArgumentsGoInByTheirTextForm) {
  const auto table = tableOf("en");
  EXPECT_EQ(table->authSocialLoginFailed(QVariant(12)), QStringLiteral("Failed to start 12 login"));
  EXPECT_EQ(table->authSocialLoginFailed(QVariant(true)), QStringLiteral("Failed to start true login"));
  EXPECT_EQ(table->authSocialLoginFailed(QVariant()), QStringLiteral("Failed to start null login"));
  EXPECT_EQ(table->customHotkeysErrorInvalidPlaceholder(QVariantList{QStringLiteral("{{a}}"), 2}, QStringLiteral("{{-}}")),
            QStringLiteral("Invalid placeholder [{{a}}, 2]. Use only {{-}} (clipboard text)."));
  EXPECT_EQ(table->customHotkeysErrorInvalidPlaceholder(QStringLiteral("{{x}}"), QStringLiteral("{{-}}")),
            QStringLiteral("Invalid placeholder {{x}}. Use only {{-}} (clipboard text)."));
}

// Keys that show another key's text in every language stay separate members with equal texts.
TEST(MessageTables, KeysThatShareATextAgreeInEveryLanguage) {
  const std::pair<const char*, const char*> pairs[] = {
      {"trayRewrite", "hotkeyRewriteText"},
      {"trayReply", "hotkeyEmailReply"},
      {"traySummarize", "hotkeySummarize"},
      {"trayExplain", "hotkeyExplainSimply"},
      {"signOutDialogTitle", "signOutDialogConfirm"},
      {"signOutDialogTitle", "tileSignOut"},
      {"signOutDialogTitle", "titleBarSignOutTooltip"},
      {"signOutDialogTitle", "traySignOut"},
      {"settingsTitle", "titleBarSettingsTooltip"},
      {"tileReportAiContent", "reportAiDialogTitle"},
      {"analyticsMetricSuccessRate", "analyticsColumnSuccessRate"},
      {"analyticsRecommendationImproveSuccessRateTitle", "analyticsImproveSuccessRateDialogTitle"},
      {"analyticsRecommendationReduceResponseTimeTitle", "analyticsReduceResponseTimeDialogTitle"},
      {"analyticsTopHotkeys", "analyticsCsvTopTransformations"},
  };
  for (const QString& language : allLanguages()) {
    const LocalizedTexts texts(tableOf(language));
    for (const auto& [first, second] : pairs) {
      EXPECT_EQ(texts.text(first), texts.text(second)) << language.toStdString() << ": " << first << " / " << second;
    }
  }
}

TEST(MessageTables, TheProductNameStaysInLatinLetters) {
  const QStringList everywhere{"appName",
                               "closeConfirmTitle",
                               "statusPleaseSignIn",
                               "macOSAutomaticPasteSettingsSubtitle",
                               "macOSAutomaticPasteDialogMessage",
                               "macOSAutomaticPasteGuideIntro",
                               "macOSAutomaticPasteGuideStep1",
                               "macOSAutomaticPasteGuideStep2",
                               "macOSAutomaticPasteGuideStep4",
                               "macOSAutomaticPasteNotReadyHint",
                               "macOSAutomaticPasteSettingsGrantHint",
                               "authSignUpTitle",
                               "authJoinScrivo"};
  const QStringList closeMessageWithoutProduct{"de", "fr", "ru"};
  for (const QString& language : allLanguages()) {
    SCOPED_TRACE(language.toStdString());
    const LocalizedTexts texts(tableOf(language));
    for (const QString& key : everywhere) EXPECT_TRUE(texts.text(key).contains(QLatin1String("Scrivo"))) << key.toStdString();
    EXPECT_EQ(texts.text("closeConfirmMessage").contains(QLatin1String("Scrivo")),
              !closeMessageWithoutProduct.contains(language));
  }
}

TEST(MessageTables, NoTextUsesNonAsciiDigits) {
  for (const QString& language : allLanguages()) {
    const LocalizedTexts texts(tableOf(language));
    for (const QString& getter : LocalizedTexts::getterNames()) {
      EXPECT_FALSE(hasNonAsciiDigit(texts.text(getter))) << language.toStdString() << " " << getter.toStdString();
    }
    for (const QString& method : LocalizedTexts::methodNames()) {
      EXPECT_FALSE(hasNonAsciiDigit(texts.message(method, sampleArguments(method))))
          << language.toStdString() << " " << method.toStdString();
    }
  }
}

TEST(MessageTables, MethodsByNameRefuseUnknownNamesAndWrongArgumentCounts) {
  const LocalizedTexts texts(tableOf("en"));
  LogCapture log;
  EXPECT_EQ(texts.text(QStringLiteral("noSuchKey")), QString());
  EXPECT_TRUE(log.contains(QStringLiteral("Unknown message key: noSuchKey")));
  EXPECT_EQ(texts.text(QStringLiteral("welcomeUser")), QString());
  EXPECT_EQ(texts.message(QStringLiteral("welcomeUser"), {}), QString());
  EXPECT_EQ(texts.message(QStringLiteral("welcomeUser"), {"a", "b"}), QString());
  EXPECT_TRUE(log.contains(QStringLiteral("Message welcomeUser takes 1 arguments, got 2")));
  EXPECT_EQ(texts.message(QStringLiteral("welcomeUser"), {"Ana"}), QStringLiteral("Welcome, Ana!"));
}
