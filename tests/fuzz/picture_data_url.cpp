// An "avatar_url" of the profile record as the backend sends it: the data URL's split at its first
// comma, the base64 decoding and the picture decoders behind QImage. The first byte, when even, puts
// a png data URL's head before the rest.
#include <QImage>

#include "fuzz/fuzz_support.h"
#include "ui/user/user_account_rules.h"

using namespace scrivo;
namespace rules = scrivo::user_account;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::setUpOnce();
  if (size == 0) return 0;
  QByteArray text = fuzz::bytesOf(data + 1, size - 1);
  if (data[0] % 2 == 0) text.prepend("data:image/png;base64,");
  const QString url = QString::fromUtf8(text);
  const rules::AvatarSource source = rules::avatarSource(url);
  if (source != rules::AvatarSource::DataImage) return 0;
  FUZZ_CHECK(url.startsWith(QLatin1String("data:image/")) && url.size() <= rules::kMaxDataUrlChars);
  const std::optional<QByteArray> bytes = rules::dataUrlBytes(url);
  if (!bytes) return 0;
  // The decoded bytes are the base64 text after the first comma, and nothing else.
  FUZZ_CHECK(QByteArray::fromBase64(url.mid(url.indexOf(QLatin1Char(',')) + 1).toLatin1()) == *bytes);
  const QImage picture = QImage::fromData(*bytes);
  FUZZ_CHECK(picture.isNull() || (picture.width() > 0 && picture.height() > 0));
  return 0;
}
