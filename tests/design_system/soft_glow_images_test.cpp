// The glow images' provider: the id that SoftGlowSource writes comes back as the same shape, the
// image is full strength where both ramps are, and an id that is not one of its own (malformed, or
// a size no glow has) gives no image rather than a guess or a huge allocation.
#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include "ui/design_system/soft_glow.h"

namespace scrivo::test {
namespace {

TEST(SoftGlowImages, TheIdOfAShapeGivesItsImage) {
  const SoftGlowShape shape{115, 115, 57.5, 0.2, QColor::fromRgba(0x8022C55E)};
  const QUrl url = SoftGlowSource().url(shape.width, shape.height, shape.ramp, shape.spread, shape.color);
  ASSERT_EQ(url.scheme(), QStringLiteral("image"));
  ASSERT_EQ(url.host(), QStringLiteral("softglow"));

  SoftGlowImages provider;
  QSize size;
  const QImage image = provider.requestImage(url.path().mid(1), &size, {});
  ASSERT_EQ(image.size(), QSize(115, 115));
  EXPECT_EQ(size, QSize(115, 115));
  // The colour itself (premultiplied) in the middle, where both ramps are at their full; nothing in
  // the outermost corner; symmetric about both middles.
  const auto premultiplied = [](int channel) { return qRound(channel * 128 / 255.0); };
  EXPECT_EQ(image.pixel(57, 57), qRgba(premultiplied(0x22), premultiplied(0xC5), premultiplied(0x5E), 128));
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  EXPECT_GT(qAlpha(image.pixel(20, 57)), 0);
  EXPECT_LT(qAlpha(image.pixel(20, 57)), 128);
  EXPECT_EQ(image.pixel(20, 57), image.pixel(115 - 1 - 20, 57));
  EXPECT_EQ(image.pixel(20, 57), image.pixel(57, 20));
}

TEST(SoftGlowImages, AnIdThatIsNotAGlowGivesNoImage) {
  const char* ids[] = {
      "",
      "40x40/10/0",                 // no colour
      "40x40/10/0/ff0000",          // a colour without its alpha
      "40x40/10/0/ff00000g",        // not hexadecimal
      "40/10/0/ff000000",           // no height
      "0x40/10/0/ff000000",         // empty
      "40x-4/10/0/ff000000",        // negative
      "5000x40/10/0/ff000000",      // larger than any glow
      "40x40/-1/0/ff000000",        // a ramp less than nothing
      "40x40/ten/0/ff000000",
      "40x40/10/0/ff000000/extra",
  };
  SoftGlowImages provider;
  for (const char* id : ids) {
    SCOPED_TRACE(id);
    QSize size(-1, -1);
    EXPECT_TRUE(provider.requestImage(QString::fromLatin1(id), &size, {}).isNull());
    EXPECT_TRUE(size.isEmpty());
  }
}

}  // namespace
}  // namespace scrivo::test
