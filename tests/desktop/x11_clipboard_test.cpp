#include <QGuiApplication>
#include <QProcess>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "qt_clipboard.h"
#include "support/async.h"
#include "support/display.h"
#include "x11_clipboard_reader.h"

namespace scrivo {
namespace {
using namespace scrivo::test;
using linux_platform::QtClipboard;
using linux_platform::X11ClipboardReader;

QByteArray xclipOutput(const QStringList& arguments) {
  QProcess xclip;
  xclip.start(QStringLiteral("/usr/bin/xclip"), QStringList{QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")} + arguments);
  xclip.waitForFinished(5000);
  return xclip.readAllStandardOutput();
}

// Makes xclip the clipboard's owner, serving `bytes` as `target` only, and waits until the server
// names it the owner (xclip stays in the background serving them).
::testing::AssertionResult offerWithXclip(const QString& target, const QByteArray& bytes) {
  QProcess writer;
  writer.start(QStringLiteral("/usr/bin/xclip"),
               {QStringLiteral("-i"), QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"), target});
  if (!writer.waitForStarted()) return ::testing::AssertionFailure() << "xclip did not start";
  writer.write(bytes);
  writer.closeWriteChannel();
  if (!waitUntil([&] { return writer.state() == QProcess::NotRunning; })) return ::testing::AssertionFailure() << "xclip hung";
  return waitUntil([&] { return xclipOutput({QStringLiteral("-t"), QStringLiteral("TARGETS")}).split('\n').contains(target.toUtf8()); },
                   WaitClock::Stopped, 5000);
}

class X11ClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SCRIVO_SKIP_WITHOUT_DISPLAY(QGuiApplication::platformName() == u"xcb", "needs the xcb platform");
  }
};

TEST_F(X11ClipboardTest, ServesItsTextToOtherProgramsAndReadsTheirs) {
  QtClipboard clipboard;
  clipboard.writeText(QStringLiteral("from scrivo ✓"));
  QProcess reader;
  reader.start(QStringLiteral("/usr/bin/xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
  // The event loop must keep running while the other program asks for the text.
  ASSERT_TRUE(waitUntil([&] { return reader.state() == QProcess::NotRunning; }));
  EXPECT_EQ(QString::fromUtf8(reader.readAllStandardOutput()), QStringLiteral("from scrivo ✓"));

  QProcess writer;
  writer.start(QStringLiteral("/usr/bin/xclip"), {QStringLiteral("-i"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
  ASSERT_TRUE(writer.waitForStarted());
  writer.write("from another program");
  writer.closeWriteChannel();
  ASSERT_TRUE(waitUntil([&] { return writer.state() == QProcess::NotRunning; }));
  // xclip stays in the background as the owner; wait until the change of owner has reached us.
  std::optional<QString> text;
  waitUntil([&] {
    text = await(clipboard.readText());
    return text == QStringLiteral("from another program");
  }, WaitClock::Stopped, 5000);
  EXPECT_EQ(text, QStringLiteral("from another program"));
}

// Each form of text an owner may offer alone, and a clipboard without text.
TEST_F(X11ClipboardTest, ReadsAnotherProgramsTextInWhicheverFormItOffers) {
  const QString large = QStringLiteral("ünïcode line of a long text\n").repeated(120000);  // about 3.5 MB: INCR parts
  struct Case {
    const char* target;
    QByteArray bytes;
    std::optional<QString> expected;
  } cases[] = {
      {"UTF8_STRING", QByteArrayLiteral("grüße ✓"), QStringLiteral("grüße ✓")},
      {"text/plain;charset=utf-8", QByteArrayLiteral("naïve"), QStringLiteral("naïve")},
      {"STRING", QByteArrayLiteral("caf\xe9"), QStringLiteral("café")},
      {"UTF8_STRING", large.toUtf8(), large},
      {"image/png", QByteArrayLiteral("\x89PNG"), std::nullopt},
  };
  X11ClipboardReader reader;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    ASSERT_TRUE(offerWithXclip(QString::fromLatin1(c.target), c.bytes));
    const std::optional<QString> text = reader.readText();
    ASSERT_EQ(text.has_value(), c.expected.has_value());
    if (text) {
      EXPECT_EQ(text->size(), c.expected->size());
      EXPECT_TRUE(*text == *c.expected);
    }
  }
}

TEST_F(X11ClipboardTest, AClipboardNobodyOwnsHoldsNoText) {
  ASSERT_TRUE(offerWithXclip(QStringLiteral("UTF8_STRING"), "soon gone"));
  xcb_connection_t* other = xcb_connect(nullptr, nullptr);
  ASSERT_FALSE(xcb_connection_has_error(other));
  xcb_intern_atom_reply_t* clipboard = xcb_intern_atom_reply(other, xcb_intern_atom(other, 0, 9, "CLIPBOARD"), nullptr);
  ASSERT_NE(clipboard, nullptr);
  xcb_set_selection_owner(other, XCB_NONE, clipboard->atom, XCB_CURRENT_TIME);
  std::free(xcb_get_input_focus_reply(other, xcb_get_input_focus(other), nullptr));  // the server has done it
  std::free(clipboard);
  xcb_disconnect(other);

  X11ClipboardReader reader;
  EXPECT_EQ(reader.readText(), std::nullopt);
}

}  // namespace
}  // namespace scrivo
