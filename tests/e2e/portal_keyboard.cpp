#include "portal_keyboard.h"

#include <QDBusObjectPath>
#include <QHash>

#include "portal_request.h"
#include "support/async.h"

namespace scrivo::test {
namespace {
using namespace scrivo::linux_platform;
const QString kInterface = QStringLiteral("org.freedesktop.portal.RemoteDesktop");
constexpr uint kKeyboardDevice = 1;
constexpr int kLimitMs = 10000;
}  // namespace

PortalKeyboard::PortalKeyboard(QDBusConnection bus) : bus_(std::move(bus)) {}

PortalKeyboard::~PortalKeyboard() {
  if (!session_.isEmpty()) closePortalSession(bus_, session_);
}

QString PortalKeyboard::open() {
  const PortalResponse created = await(callPortalRequest(bus_, kInterface, QStringLiteral("CreateSession"), {},
                                                         {{QStringLiteral("session_handle_token"), QStringLiteral("bench_keyboard")}}, kLimitMs));
  if (!created.succeeded()) return QStringLiteral("no session: ") + created.error;
  const QString session = portalSessionHandle(created.results);
  const QVariantList onSession{QVariant::fromValue(QDBusObjectPath(session))};
  const PortalResponse selected =
      await(callPortalRequest(bus_, kInterface, QStringLiteral("SelectDevices"), onSession,
                              {{QStringLiteral("types"), kKeyboardDevice}, {QStringLiteral("persist_mode"), 2u}}, kLimitMs));
  if (!selected.succeeded()) return QStringLiteral("no keyboard: ") + selected.error;
  const PortalResponse started =
      await(callPortalRequest(bus_, kInterface, QStringLiteral("Start"), onSession + QVariantList{QString()}, {}, kLimitMs));
  if (!started.succeeded() || (started.results.value(QStringLiteral("devices")).toUInt() & kKeyboardDevice) == 0)
    return QStringLiteral("not started: ") + started.error;
  session_ = session;
  return {};
}

bool PortalKeyboard::key(int code, bool pressed) {
  if (session_.isEmpty()) return false;
  const QString error = await(callPortal(bus_, kInterface, QStringLiteral("NotifyKeyboardKeycode"),
                                         {QVariant::fromValue(QDBusObjectPath(session_)), QVariantMap(), code, uint(pressed ? 1 : 0)}));
  return error.isEmpty();
}

QList<int> PortalKeyboard::codesOf(const QString& combination) {
  // linux/input-event-codes.h
  static const QHash<QString, int> codes{
      {QStringLiteral("ctrl"), 29}, {QStringLiteral("shift"), 42}, {QStringLiteral("alt"), 56}, {QStringLiteral("super"), 125},
      {QStringLiteral("q"), 16},    {QStringLiteral("w"), 17},     {QStringLiteral("e"), 18},   {QStringLiteral("r"), 19},
      {QStringLiteral("t"), 20},    {QStringLiteral("y"), 21},     {QStringLiteral("u"), 22},   {QStringLiteral("i"), 23},
      {QStringLiteral("o"), 24},    {QStringLiteral("p"), 25},     {QStringLiteral("a"), 30},   {QStringLiteral("s"), 31},
      {QStringLiteral("d"), 32},    {QStringLiteral("f"), 33},     {QStringLiteral("g"), 34},   {QStringLiteral("h"), 35},
      {QStringLiteral("j"), 36},    {QStringLiteral("k"), 37},     {QStringLiteral("l"), 38},   {QStringLiteral("z"), 44},
      {QStringLiteral("x"), 45},    {QStringLiteral("c"), 46},     {QStringLiteral("v"), 47},   {QStringLiteral("b"), 48},
      {QStringLiteral("n"), 49},    {QStringLiteral("m"), 50},
  };
  QList<int> found;
  for (const QString& part : combination.split(u'+')) {
    const auto it = codes.constFind(part.trimmed().toLower());
    if (it == codes.constEnd()) return {};
    found << *it;
  }
  return found;
}

}  // namespace scrivo::test
