// The account screen's rules as tables: the user record's keys, dates and ages, the export's text
// form, picture types and sources, the QR symbol's version, the support link.
#include <QTimeZone>
#include <gtest/gtest.h>
#include <time.h>

#include "l10n/app_localizations.h"
#include "ui/user/qr_code_item.h"
#include "ui/user/user_account_rules.h"
#include "ui/user/user_management_controller.h"

namespace scrivo::test {
namespace {

using Json = nlohmann::ordered_json;
namespace rules = user_account;

// Runs the case under a local time zone of its own.
class LocalZone {
 public:
  explicit LocalZone(const char* zone) : old_(qgetenv("TZ")) {
    qputenv("TZ", zone);
    tzset();
  }
  ~LocalZone() {
    if (old_.isEmpty())
      qunsetenv("TZ");
    else
      qputenv("TZ", old_);
    tzset();
  }

 private:
  QByteArray old_;
};

const AppLocalizations& english() {
  static const auto table = lookupAppLocalizations(LocaleCode(QStringLiteral("en")));
  return *table;
}

TEST(UserAccountRules, ExportIsThePlainTextFormOfTheRecordAsReceived) {
  LocalZone zone("Europe/Paris");
  const QDateTime at(QDate(2025, 3, 7), QTime(14, 5, 9, 123), Qt::LocalTime);
  const Json record = Json::parse(R"({"id":12,"first_name":"A","z":1.0,"a":[1,true,null,{"b":"c"}]})");
  EXPECT_EQ(rules::exportText(record, at),
            "{user: {id: 12, first_name: A, z: 1.0, a: [1, true, null, {b: c}]}, usage_stats: null, "
            "export_date: 2025-03-07T14:05:09.123}");
  EXPECT_EQ(rules::exportText(std::nullopt, at.addMSecs(-123)),
            "{user: null, usage_stats: null, export_date: 2025-03-07T14:05:09.000}");
  // The moment is written in local time, whatever zone the clock's value carries.
  EXPECT_EQ(rules::exportText(std::nullopt, at.toUTC()),
            "{user: null, usage_stats: null, export_date: 2025-03-07T14:05:09.123}");
  EXPECT_EQ(rules::plainText(Json::parse(R"({"n":-2.5,"big":1e300,"e":"","q":"say \"hi\""})")),
            "{n: -2.5, big: 1e+300, e: , q: say \"hi\"}");
}

TEST(UserAccountRules, FieldsFollowTheKeyTable) {
  const Json record = Json::parse(
      R"({"firstName":"Ada","first_name":"old","last_name":null,"lastName":null,"email":42,"id":7})");
  EXPECT_EQ(rules::textField(record, {"firstName", "first_name"}), "Ada");
  EXPECT_EQ(rules::textField(Json::parse(R"({"first_name":"Ann"})"), {"firstName", "first_name"}), "Ann");
  EXPECT_EQ(rules::textField(record, {"lastName", "last_name"}), "") << "null holds no value";
  EXPECT_EQ(rules::textField(record, {"email"}), "42") << "another value by its text form";
  EXPECT_EQ(rules::textField(Json(), {"email"}), "") << "no record";

  const struct {
    const char* record;
    QString shown;
  } ids[] = {{R"({"id":42})", "42"}, {R"({"id":"u-1"})", "u-1"}, {R"({})", "N/A"}, {R"({"id":1.5})", "1.5"},
             {R"({"id":null})", "N/A"}, {R"({"id":[1]})", "[1]"}};
  for (const auto& c : ids)
    EXPECT_EQ(rules::formatUserId(rules::firstValue(Json::parse(c.record), {"id"}), "N/A"), c.shown) << c.record;
}

TEST(UserAccountRules, OnlyTheBooleanTrueCountsAsVerifiedOrSwitchedOn) {
  const struct {
    const char* record;
    bool verified;
  } cases[] = {{R"({"email_verified":true})", true},  {R"({"emailVerified":true})", true},
               {R"({"email_verified":false,"emailVerified":true})", true},
               {R"({"email_verified":1})", false},     {R"({"email_verified":"true"})", false},
               {R"({"email_verified":"1"})", false},   {R"({"email_verified":1.0})", false},
               {R"({})", false}};
  for (const auto& c : cases) EXPECT_EQ(rules::isVerified(Json::parse(c.record)), c.verified) << c.record;
  EXPECT_TRUE(rules::isTwoFactorEnabled(Json::parse(R"({"two_factor_enabled":true})")));
  EXPECT_FALSE(rules::isTwoFactorEnabled(Json::parse(R"({"two_factor_enabled":1})")));
}

TEST(UserAccountRules, KindOfAccountAndProviderNames) {
  const struct {
    const char* record;
    bool emailPassword;
    QString display;
  } cases[] = {{R"({})", true, ""},
               {R"({"auth_provider":"email"})", true, "email"},
               {R"({"auth_provider":"local"})", true, "local"},
               {R"({"auth_provider":null})", true, ""},
               {R"({"auth_provider":"google"})", false, "Google"},
               {R"({"auth_provider":"apple"})", false, "Apple"},
               {R"({"auth_provider":"Google"})", false, "Google"},
               {R"({"auth_provider":"github"})", false, "github"}};
  for (const auto& c : cases) {
    const Json record = Json::parse(c.record);
    EXPECT_EQ(rules::isEmailPasswordAccount(record), c.emailPassword) << c.record;
    EXPECT_EQ(rules::providerDisplayName(rules::providerName(record)), c.display) << c.record;
  }
}

TEST(UserAccountRules, DatesAreDayMonthYearFromTextsAndEpochNumbers) {
  LocalZone zone("Asia/Tokyo");
  const struct {
    Json value;
    QString shown;
  } cases[] = {
      {1'700'000'000, "15/11/2023"},             // seconds
      {1'700'000'000'000LL, "15/11/2023"},       // milliseconds
      {1'000'000'000'000LL, "27/9/33658"},       // exactly 10^12: still seconds
      {1'000'000'000'001LL, "9/9/2001"},         // above it: milliseconds
      {"2025-03-07T23:30:00Z", "7/3/2025"},      // a zone designator: the day in UTC
      {"2025-03-08T01:00:00+09:00", "7/3/2025"}, // the same with an offset
      {"2025-03-07T23:30:00", "7/3/2025"},       // no zone: local
      {"2025-03-07", "7/3/2025"},
      {"yesterday", "yesterday"},
      {true, "true"},
  };
  for (const auto& c : cases) EXPECT_EQ(rules::formatDate(c.value, "N/A"), c.shown) << c.value.dump();
  EXPECT_EQ(rules::formatDate(std::nullopt, "N/A"), "N/A");
  // The same texts in another zone: a designator keeps its UTC day.
  LocalZone west("America/Los_Angeles");
  EXPECT_EQ(rules::formatDate(Json("2025-03-07T23:30:00Z"), "N/A"), "7/3/2025");
  EXPECT_EQ(rules::formatDate(Json(1'700'000'000), "N/A"), "14/11/2023");
}

TEST(UserAccountRules, AccountAgeInWholeDaysMonthsAndYears) {
  const QDateTime now = QDateTime::fromSecsSinceEpoch(1'750'000'000);
  const struct {
    qint64 daysAgo;
    qint64 extraSeconds;
    QString shown;
  } cases[] = {{0, 0, "0 days"},     {1, 0, "1 days"},        {1, 86399, "1 days"}, {29, 0, "29 days"},
               {30, 0, "1 months"},  {364, 0, "12 months"},   {365, 0, "1 years"},  {800, 0, "2 years"}};
  for (const auto& c : cases) {
    const qint64 created = now.toSecsSinceEpoch() - c.daysAgo * 86400 - c.extraSeconds;
    EXPECT_EQ(rules::accountAge(Json(created), now, english()), c.shown) << c.daysAgo;
  }
  EXPECT_EQ(rules::accountAge(Json("2025-01-01T00:00:00Z"), QDateTime(QDate(2025, 1, 31), QTime(0, 0), Qt::UTC),
                              english()),
            "1 months");
  EXPECT_EQ(rules::accountAge(std::nullopt, now, english()), "N/A");
  EXPECT_EQ(rules::accountAge(Json("yesterday"), now, english()), "N/A");
}

TEST(UserAccountRules, PictureTypesAndSources) {
  const struct {
    const char* name;
    const char* mime;
  } names[] = {{"photo.JPG", "image/jpeg"}, {"a.jpeg", "image/jpeg"}, {"x.GIF", "image/gif"},
               {"y.webp", "image/webp"},    {"scan.bmp", "image/png"}, {"noextension", "image/png"},
               {"archive.png.jpg", "image/jpeg"}, {"/dir.jpg/file", "image/png"}};
  for (const auto& c : names) EXPECT_EQ(rules::imageMimeType(QString::fromUtf8(c.name)), c.mime) << c.name;

  using Source = rules::AvatarSource;
  const struct {
    QString url;
    Source source;
  } urls[] = {{"", Source::None},
              {"data:image/png;base64,iVBORw0KGgo=", Source::DataImage},
              {"data:image/JPEG;base64,/9j/", Source::DataImage},
              {"data:image/webp;base64,", Source::DataImage},
              {"data:image/png", Source::DataImage},  // no comma: decodes to nothing later
              {"data:image/svg+xml;base64,PHN2Zz4=", Source::Refused},
              {"data:text/html;base64,PGI+", Source::Refused},
              {"https://cdn.example.com/a.png", Source::Https},
              {"http://cdn.example.com/a.png", Source::Refused},
              {"file:///etc/passwd", Source::Refused},
              {"https://", Source::Refused},
              {"data:image/png;base64," + QString(4'000'000, QLatin1Char('A')), Source::Refused}};
  for (const auto& c : urls) EXPECT_EQ(rules::avatarSource(c.url), c.source) << c.url.left(60).toStdString();
  EXPECT_FALSE(rules::dataUrlBytes("data:image/png"));
  EXPECT_FALSE(rules::dataUrlBytes("data:image/png;base64,@@@"));
  EXPECT_EQ(rules::dataUrlBytes("data:image/png;base64,YWJj"), QByteArray("abc"));
}

TEST(UserAccountRules, QrSymbolsTakeTheSmallestVersion) {
  const struct {
    int bytes;
    int version;
  } cases[] = {{17, 1}, {18, 2}, {32, 2}, {33, 3}};
  for (const auto& c : cases) {
    const std::optional<QrSymbol> symbol = encodeQrSymbol(QString(c.bytes, QLatin1Char('q')));
    ASSERT_TRUE(symbol) << c.bytes;
    EXPECT_EQ(symbol->version, c.version) << c.bytes;
    EXPECT_EQ(symbol->width, 17 + 4 * c.version);
  }
  // Upper-case letters and digits pack tighter (alphanumeric mode): 18 of them still fit version 1.
  EXPECT_EQ(encodeQrSymbol(QString(18, QLatin1Char('Q')))->version, 1);
  EXPECT_FALSE(encodeQrSymbol(QString(3000, QLatin1Char('q')))) << "beyond version 40";
}

TEST(UserAccountRules, SupportLinkIsTheExactMailto) {
  EXPECT_EQ(UserManagementController::supportMailto("help@scrivo.test").toString(QUrl::FullyEncoded),
            "mailto:help@scrivo.test?subject=Scrivo%20Support%20Request&body=Hello%20Scrivo%20Support,%0A%0A");
}

}  // namespace
}  // namespace scrivo::test
