#pragma once
// The account screen's rules that need no screen: reading the user record by its key table, dates
// and account ages, the export's plain-text form, the picture's MIME type and which picture URLs
// may be shown.
#include <QDateTime>
#include <QString>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>

namespace scrivo {

class AppLocalizations;

namespace user_account {

using Json = nlohmann::ordered_json;

// The plain-text form of a value: objects as {name: value, ...}, lists as [a, b], texts unquoted,
// null, true, false, numbers in decimal with a fractional number always carrying its point (1.0).
QString plainText(const Json& value);

// The first of `keys` that holds a value (present and not null), or nothing.
std::optional<Json> firstValue(const Json& record, std::initializer_list<const char*> keys);
// A text field of the record: the text as is, another value by its text form, absent as empty.
QString textField(const Json& record, std::initializer_list<const char*> keys);
// Verified only when "email_verified" or "emailVerified" is the boolean true.
bool isVerified(const Json& record);
// "two_factor_enabled" is the boolean true.
bool isTwoFactorEnabled(const Json& record);
// "auth_provider" absent, "email" or "local": an e-mail and password account.
bool isEmailPasswordAccount(const Json& record);
// The provider as stored, for a provider account.
QString providerName(const Json& record);
// "google" -> "Google", "apple" -> "Apple", any other name unchanged.
QString providerDisplayName(const QString& provider);

// A date value as a point in time: an ISO 8601 text (with a zone designator: in UTC), seconds since
// 1970 up to 10^12 and milliseconds above (local time); nothing when it does not parse.
std::optional<QDateTime> pointInTime(const Json& value);
// day/month/year without leading zeros; the value's own text when it does not parse; null or absent: `notAvailable`.
QString formatDate(const std::optional<Json>& value, const QString& notAvailable);
// "N days", "N months", "N years" from whole days between the value and `now`; "N/A" when absent or unparsable.
QString accountAge(const std::optional<Json>& value, const QDateTime& now, const AppLocalizations& texts);
// The "id" member: a text as is, an integer in decimal, another value by its text form.
QString formatUserId(const std::optional<Json>& value, const QString& notAvailable);

// The export: {user: <record or null>, usage_stats: null, export_date: <local yyyy-MM-ddTHH:mm:ss.zzz>}.
QString exportText(const std::optional<Json>& record, const QDateTime& now);

// The extensions the picture chooser offers.
const QStringList& imageExtensions();
// From the text after the last "." (lower-cased): jpg, jpeg, gif, webp; anything else image/png.
QString imageMimeType(const QString& fileName);

// What an "avatar_url" value asks the header to show.
enum class AvatarSource {
  None,      // absent or empty: the person icon
  DataImage, // a data URL of a png, jpeg, gif or webp image, at most 4 MB: decoded in place
  Https,     // an https URL: fetched
  Refused,   // anything else: the empty disc
};
AvatarSource avatarSource(const QString& url);
// The bytes of an accepted data URL (after the first ","), or nothing when it does not decode.
std::optional<QByteArray> dataUrlBytes(const QString& url);

inline constexpr qint64 kMaxPictureBytes = 2'097'152;
inline constexpr qint64 kMaxDataUrlChars = 4'000'000;

}  // namespace user_account
}  // namespace scrivo
