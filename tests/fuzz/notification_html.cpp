// The notification message: its clean-up, its division into HTML and video parts and the
// sanitiser. Whatever the sanitiser gives passes it again unchanged.
#include "fuzz/fuzz_support.h"
#include "ui/backend_home_page/notification_html.h"

using namespace scrivo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::setUpOnce();
  const QString text = QString::fromUtf8(fuzz::bytesOf(data, size));
  const QString base = QStringLiteral("https://scrivo.app/");

  const QList<MacNotificationPart> parts = parseMacNotificationParts(text);
  FUZZ_CHECK(!parts.isEmpty());

  const QString clean = sanitizeNotificationHtml(text, base);
  FUZZ_CHECK(sanitizeNotificationHtml(clean, base) == clean);

  for (const MacNotificationPart& part : prepareNotificationParts(text, base)) {
    if (part.kind == MacNotificationPart::Kind::Html) {
      FUZZ_CHECK(sanitizeNotificationHtml(part.html, base) == part.html);
    } else {
      FUZZ_CHECK(part.src.startsWith(QLatin1String("https://")));
      if (part.poster) FUZZ_CHECK(part.poster->startsWith(QLatin1String("https://")));
    }
  }
  if (const std::optional<QString> link = notificationLinkTarget(text, base))
    FUZZ_CHECK(link->startsWith(QLatin1String("https://")) || link->startsWith(QLatin1String("mailto:")));
  return 0;
}
