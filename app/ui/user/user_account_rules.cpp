#include "ui/user/user_account_rules.h"

#include <QLocale>
#include <QStringList>
#include <QTimeZone>
#include <QUrl>
#include <cmath>

#include "l10n/app_localizations.h"

namespace scrivo::user_account {

namespace {

QString qs(const std::string& text) { return QString::fromStdString(text); }

QString numberText(const Json& value) {
  if (value.is_number_integer()) return value.is_number_unsigned() ? QString::number(value.get<quint64>())
                                                                   : QString::number(value.get<qint64>());
  const double number = value.get<double>();
  if (std::isnan(number)) return QStringLiteral("NaN");
  if (std::isinf(number)) return number > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
  // The shortest text that reads back as the same number, always with a point.
  QString text = QString::number(number, 'g', QLocale::FloatingPointShortest);
  if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) text += QStringLiteral(".0");
  return text;
}

bool holdsValue(const Json& record, const char* key) {
  const auto it = record.find(key);
  return it != record.end() && !it->is_null();
}

}  // namespace

QString plainText(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
      return QStringLiteral("null");
    case Json::value_t::boolean:
      return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    case Json::value_t::string:
      return qs(value.get<std::string>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return numberText(value);
    case Json::value_t::array: {
      QStringList items;
      for (const Json& item : value) items.append(plainText(item));
      return QLatin1Char('[') + items.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    case Json::value_t::object: {
      QStringList members;
      for (auto it = value.begin(); it != value.end(); ++it)
        members.append(qs(it.key()) + QStringLiteral(": ") + plainText(it.value()));
      return QLatin1Char('{') + members.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    case Json::value_t::binary:
      break;
  }
  return QString();
}

std::optional<Json> firstValue(const Json& record, std::initializer_list<const char*> keys) {
  if (!record.is_object()) return std::nullopt;
  for (const char* key : keys)
    if (holdsValue(record, key)) return record.at(key);
  return std::nullopt;
}

QString textField(const Json& record, std::initializer_list<const char*> keys) {
  const std::optional<Json> value = firstValue(record, keys);
  return value ? plainText(*value) : QString();
}

bool isVerified(const Json& record) {
  if (!record.is_object()) return false;
  for (const char* key : {"email_verified", "emailVerified"}) {
    const auto it = record.find(key);
    if (it != record.end() && it->is_boolean() && it->get<bool>()) return true;
  }
  return false;
}

bool isTwoFactorEnabled(const Json& record) {
  if (!record.is_object()) return false;
  const auto it = record.find("two_factor_enabled");
  return it != record.end() && it->is_boolean() && it->get<bool>();
}

bool isEmailPasswordAccount(const Json& record) {
  if (!record.is_object() || !record.contains("auth_provider")) return true;
  const Json& provider = record.at("auth_provider");
  if (provider.is_null()) return true;
  const QString name = plainText(provider);
  return name == QLatin1String("email") || name == QLatin1String("local");
}

QString providerName(const Json& record) {
  const std::optional<Json> value = firstValue(record, {"auth_provider"});
  return value ? plainText(*value) : QString();
}

QString providerDisplayName(const QString& provider) {
  if (provider == QLatin1String("google")) return QStringLiteral("Google");
  if (provider == QLatin1String("apple")) return QStringLiteral("Apple");
  return provider;
}

std::optional<QDateTime> pointInTime(const Json& value) {
  if (value.is_number_integer()) {
    const double number = value.get<double>();
    const qint64 whole = value.is_number_unsigned() ? static_cast<qint64>(value.get<quint64>()) : value.get<qint64>();
    const qint64 ms = number <= 1e12 ? whole * 1000 : whole;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
  }
  const QString text = plainText(value).trimmed();
  if (text.isEmpty()) return std::nullopt;
  QDateTime parsed = QDateTime::fromString(text, Qt::ISODateWithMs);
  if (!parsed.isValid()) {
    const QDate day = QDate::fromString(text, Qt::ISODate);
    if (!day.isValid()) return std::nullopt;
    parsed = day.startOfDay(Qt::LocalTime);
  }
  // A zone designator ("Z" or an offset) gives the day in UTC; without one, local time.
  if (parsed.timeSpec() != Qt::LocalTime) return parsed.toUTC();
  return parsed;
}

QString formatDate(const std::optional<Json>& value, const QString& notAvailable) {
  if (!value || value->is_null()) return notAvailable;
  const std::optional<QDateTime> point = pointInTime(*value);
  if (!point) return plainText(*value);
  const QDate day = point->date();
  return QStringLiteral("%1/%2/%3").arg(day.day()).arg(day.month()).arg(day.year());
}

QString accountAge(const std::optional<Json>& value, const QDateTime& now, const AppLocalizations& texts) {
  if (!value || value->is_null()) return texts.userMgmtNotAvailable();
  const std::optional<QDateTime> point = pointInTime(*value);
  if (!point) return texts.userMgmtNotAvailable();
  const qint64 days = (now.toMSecsSinceEpoch() - point->toMSecsSinceEpoch()) / 86'400'000;
  if (days < 30) return texts.userMgmtDays(static_cast<int>(days));
  if (days < 365) return texts.userMgmtMonths(static_cast<int>(days / 30));
  return texts.userMgmtYears(static_cast<int>(days / 365));
}

QString formatUserId(const std::optional<Json>& value, const QString& notAvailable) {
  if (!value || value->is_null()) return notAvailable;
  return plainText(*value);
}

QString exportText(const std::optional<Json>& record, const QDateTime& now) {
  const QDateTime local = now.toLocalTime();
  QString date = local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
  Json content = Json::object();
  content["user"] = record ? *record : Json(nullptr);
  content["usage_stats"] = nullptr;
  content["export_date"] = date.toStdString();
  return plainText(content);
}

const QStringList& imageExtensions() {
  static const QStringList extensions{QStringLiteral("png"),  QStringLiteral("jpg"),  QStringLiteral("jpeg"),
                                      QStringLiteral("gif"),  QStringLiteral("webp"), QStringLiteral("PNG"),
                                      QStringLiteral("JPG"),  QStringLiteral("JPEG"), QStringLiteral("GIF"),
                                      QStringLiteral("WEBP")};
  return extensions;
}

QString imageMimeType(const QString& fileName) {
  const QString extension = fileName.section(QLatin1Char('.'), -1).toLower();
  if (extension == QLatin1String("jpg") || extension == QLatin1String("jpeg")) return QStringLiteral("image/jpeg");
  if (extension == QLatin1String("gif")) return QStringLiteral("image/gif");
  if (extension == QLatin1String("webp")) return QStringLiteral("image/webp");
  return QStringLiteral("image/png");
}

AvatarSource avatarSource(const QString& url) {
  if (url.isEmpty()) return AvatarSource::None;
  if (url.startsWith(QLatin1String("data:image/"))) {
    if (url.size() > kMaxDataUrlChars) return AvatarSource::Refused;
    const QString type = url.mid(11).section(QLatin1Char(';'), 0, 0).section(QLatin1Char(','), 0, 0).toLower();
    static const QStringList accepted{QStringLiteral("png"), QStringLiteral("jpeg"), QStringLiteral("gif"),
                                      QStringLiteral("webp")};
    return accepted.contains(type) ? AvatarSource::DataImage : AvatarSource::Refused;
  }
  const QUrl parsed(url, QUrl::StrictMode);
  if (parsed.isValid() && parsed.scheme() == QLatin1String("https") && !parsed.host().isEmpty())
    return AvatarSource::Https;
  return AvatarSource::Refused;
}

std::optional<QByteArray> dataUrlBytes(const QString& url) {
  const qsizetype comma = url.indexOf(QLatin1Char(','));
  if (comma < 0) return std::nullopt;
  const auto decoded = QByteArray::fromBase64Encoding(url.mid(comma + 1).toLatin1(),
                                                      QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) return std::nullopt;
  return *decoded;
}

}  // namespace scrivo::user_account
