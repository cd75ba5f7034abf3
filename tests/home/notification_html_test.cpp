// The notification message: clean-up, parts, media addresses, and the rebuilt markup.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

#include "support/log_capture.h"
#include "support/rich_text_shape.h"
#include "support/worst_notices.h"
#include "ui/backend_home_page/notification_html.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace scrivo::test {
namespace {

const QString kSite = QStringLiteral("https://site.example/");
// The invisible break opportunity the cleaner puts into long runs of text.
const QChar kBreak(0x200B);

using Part = MacNotificationPart;

TEST(NotificationHtml, CleanUpTakesOffFencesEscapesAndDocuments) {
  struct Case {
    const char* name;
    QString input;
    QString expected;
  };
  const QList<Case> cases{
      {"trimmed", "  <p>Hi</p>\n", "<p>Hi</p>"},
      {"fence with html", "```html\n<p>Hi</p>\n```", "<p>Hi</p>"},
      {"fence without word", "```\n  <b>x</b>  \n```", "<b>x</b>"},
      {"fence upper case", "```HTML<i>y</i>```", "<i>y</i>"},
      {"escaped once is decoded", "&lt;p&gt;Hello &amp; bye&lt;/p&gt;", "<p>Hello & bye</p>"},
      {"escaped twice stays", "&amp;lt;p&amp;gt;x", "&amp;lt;p&amp;gt;x"},
      {"markup never decoded", "<p>&lt;b&gt;</p>", "<p>&lt;b&gt;</p>"},
      {"plain text stays", "No markup here", "No markup here"},
      {"document gives body", "<!DOCTYPE html><html><head><title>T</title></head><body>\n<p>In</p>\n</body></html>",
       "<p>In</p>"},
      {"body tag alone", "<body class=\"x\"><h1>A</h1>b</body>", "<h1>A</h1>b"},
      {"empty body keeps text", "<html><body>   </body></html>", "<html><body>   </body></html>"},
      {"htmlx is no document", "<htmlx>k</htmlx>", "<htmlx>k</htmlx>"},
  };
  for (const Case& c : cases) EXPECT_EQ(normalizeNotificationHtml(c.input), c.expected) << c.name;
}

TEST(NotificationHtml, AttributesAreReadOnlyWhenQuoted) {
  struct Case {
    QString attributes, name;
    std::optional<QString> expected;
  };
  const QList<Case> cases{
      {" src=\"a.mp4\"", "src", QString("a.mp4")},
      {" SRC = ' b.mp4 ' ", "src", QString("b.mp4")},
      {" data-src=\"no\" src=\"yes\"", "src", QString("no")},  // "-" is a word boundary
      {" xsrc=\"no\"", "src", std::nullopt},
      {" src=plain.mp4", "src", std::nullopt},
      {" src=\"it's\"", "src", QString("it's")},
      {" src='a\"b'", "src", QString("a\"b")},
      {" poster=\"\"", "poster", QString("")},
      {"", "src", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(extractAttribute(c.attributes, c.name), c.expected) << c.attributes.toStdString();
}

TEST(NotificationHtml, VideosSplitTheMessageInOrder) {
  struct Case {
    const char* name;
    QString input;
    QList<Part> expected;
  };
  const QList<Case> cases{
      {"no video", "<p>Only text</p>", {Part::htmlPart("<p>Only text</p>")}},
      {"single quoted src, text around",
       "<p>A</p><video controls src=' v.mp4 ' poster=\"p.png\"></video> <p>B</p>",
       {Part::htmlPart("<p>A</p>"), Part::videoPart("v.mp4", QString("p.png")), Part::htmlPart(" <p>B</p>")}},
      {"nested source only", "<VIDEO controls><source src=\"/m/a.webm\" type=\"video/webm\"></VIDEO>",
       {Part::videoPart("/m/a.webm", std::nullopt)}},
      {"16:9 wrapper taken whole",
       "x<div style=\"position:relative; padding-bottom: 56.25%;\">\n <video src=\"w.mp4\"></video>\n</div>y",
       {Part::htmlPart("x"), Part::videoPart("w.mp4", std::nullopt), Part::htmlPart("y")}},
      {"video without source disappears", "<p>a</p><video controls></video><p>b</p>",
       {Part::htmlPart("<p>a</p>"), Part::htmlPart("<p>b</p>")}},
      {"only a sourceless video", "<video></video>", {Part::htmlPart("<video></video>")}},
      {"blank src", "<video src=\"  \"></video>t", {Part::htmlPart("t")}},
      {"two videos, text between", "<video src=\"1\"></video>mid<video src=\"2\"></video>",
       {Part::videoPart("1", std::nullopt), Part::htmlPart("mid"), Part::videoPart("2", std::nullopt)}},
  };
  for (const Case& c : cases) {
    const QList<Part> parts = parseMacNotificationParts(c.input);
    ASSERT_EQ(parts.size(), c.expected.size()) << c.name;
    for (qsizetype i = 0; i < parts.size(); ++i) {
      EXPECT_EQ(parts[i].kind, c.expected[i].kind) << c.name << " #" << i;
      EXPECT_EQ(parts[i].html, c.expected[i].html) << c.name << " #" << i;
      EXPECT_EQ(parts[i].src, c.expected[i].src) << c.name << " #" << i;
      EXPECT_EQ(parts[i].poster, c.expected[i].poster) << c.name << " #" << i;
    }
  }
}

TEST(NotificationHtml, MediaAddressesResolveAgainstTheSite) {
  const QList<QPair<QString, QString>> cases{
      {" /media/p.png ", "https://site.example/media/p.png"},
      {"media/p.png", "https://site.example/media/p.png"},
      {"../../p.png", "https://site.example/p.png"},
      {"https://cdn.example/v.mp4", "https://cdn.example/v.mp4"},
      {"http://cdn.example/v.mp4", "http://cdn.example/v.mp4"},
  };
  for (const auto& [input, expected] : cases)
    EXPECT_EQ(resolveNotificationMediaUrl(input, "https://site.example/"), expected) << input.toStdString();
}

TEST(NotificationHtml, SanitiserKeepsWhatRichTextShowsAndDropsTheRest) {
  struct Case {
    const char* name;
    QString input;
    QString expected;
  };
  const QList<Case> cases{
      {"plain structure kept", "<h2>Title</h2><p>Some <b>bold</b> &amp; <i>it</i></p>",
       "<h2>Title</h2><p>Some <b>bold</b> &amp; <i>it</i></p>"},
      {"script and style gone", "<p>a<script>alert(1)</script><style>p{}</style>b</p>", "<p>ab</p>"},
      {"frames, plug-ins, media gone",
       "<iframe src=\"https://x\"></iframe><object data=x>o</object><embed src=x>"
       "<video src=v.mp4>v</video><audio>a</audio>k",
       "k"},
      // The parser ignores a form opening in a fragment: its controls go, its text stays.
      {"form controls gone", "<form action=\"https://x\"><input value=1><button>b</button>f</form>", "f"},
      {"event and style attributes gone",
       "<p onclick=\"x()\" style=\"background-image:url(http://evil/)\" align=\"CENTER\">t</p>",
       "<p align=\"center\">t</p>"},
      {"relative link resolved", "<a href=\"/pricing?plan=1\" onmouseover=\"x\">p</a>",
       "<a href=\"https://site.example/pricing?plan=1\">p</a>"},
      {"mailto kept", "<a href=\"mailto:help@site.example\">m</a>", "<a href=\"mailto:help@site.example\">m</a>"},
      {"javascript link is text", "<a href=\"javascript:alert(1)\">j</a>", "<span>j</span>"},
      {"app scheme link is text", "<a href=\"scrivo://reset-password?token=x\">r</a>", "<span>r</span>"},
      {"http link is text", "<a href=\"http://site.example/a\">h</a>", "<span>h</span>"},
      {"https image kept, sized", "<img src=\"https://cdn.example/i.png\" width=\"300\" height=\"x\" alt=\"i\">",
       "<img src=\"https://cdn.example/i.png\" width=\"300\" alt=\"i\">"},
      {"relative image resolved", "<img src=\"img/i.png\">", "<img src=\"https://site.example/img/i.png\">"},
      {"http image gone", "<p><img src=\"http://cdn.example/i.png\">x</p>", "<p>x</p>"},
      {"data image gone", "<img src=\"data:image/png;base64,AAAA\">", ""},
      {"sections become blocks", "<section><article>s</article></section>", "<div><div>s</div></div>"},
      {"unknown element unwrapped", "<custom-tag>c<b>d</b></custom-tag>", "c<b>d</b>"},
      {"comments gone", "a<!-- secret -->b", "ab"},
      {"table kept", "<table border=\"1\"><tr><td colspan=\"2\">c</td></tr></table>",
       "<table border=\"1\"><tbody><tr><td colspan=\"2\">c</td></tr></tbody></table>"},
      {"unclosed markup closed", "<p><b>open", "<p><b>open</b></p>"},
      {"text escaped", "1 &lt; 2 &gt; 0", "1 &lt; 2 &gt; 0"},
  };
  for (const Case& c : cases) EXPECT_EQ(sanitizeNotificationHtml(c.input, kSite), c.expected) << c.name;
}

TEST(NotificationHtml, RefusedAddressesAreLoggedWithoutTheirQuery) {
  LogCapture log;
  sanitizeNotificationHtml("<a href=\"scrivo://reset-password?token=secret1\">r</a>"
                           "<img src=\"http://cdn.example/i.png?sig=secret2\">",
                           kSite);
  EXPECT_TRUE(log.contains("Notification link refused: scrivo://reset-password")) << log.joined().toStdString();
  EXPECT_TRUE(log.contains("Notification image refused: http://cdn.example/i.png")) << log.joined().toStdString();
  EXPECT_FALSE(log.joined().contains("secret")) << log.joined().toStdString();
}

TEST(NotificationHtml, NestingIsCutAt64Levels) {
  const int depth = 10000;
  const QString deep = QString("<div>").repeated(depth) + "core" + QString("</div>").repeated(depth);
  const QString out = sanitizeNotificationHtml(deep, kSite);
  EXPECT_EQ(out.count("<div>"), 64);
  EXPECT_TRUE(out.contains("core"));
  // Unclosed all the way down, too.
  const QString unclosed = sanitizeNotificationHtml(QString("<span><i>").repeated(5000) + "x", kSite);
  EXPECT_LE(unclosed.count("<span>") + unclosed.count("<i>"), 64);
  EXPECT_TRUE(unclosed.contains("x"));
}

TEST(NotificationHtml, NumbersAreClampedToWhatANoticeCanUse) {
  struct Case {
    const char* name;
    QString input;
    QString expected;
  };
  const QList<Case> cases{
      {"spans capped", "<table><tr><td colspan=\"99999\" rowspan=\"65534\">c</td><th colspan=\"0\">h</th></tr></table>",
       "<table><tbody><tr><td colspan=\"8\" rowspan=\"8\">c</td><th colspan=\"1\">h</th></tr></tbody></table>"},
      {"small spans kept", "<table><tr><td colspan=\"3\" rowspan=\"008\">c</td></tr></table>",
       "<table><tbody><tr><td colspan=\"3\" rowspan=\"8\">c</td></tr></tbody></table>"},
      {"table sizes capped",
       "<table width=\"99999\" border=\"500\" cellspacing=\"99\" cellpadding=\"4\"><tr><td width=\"250%\">c</td></tr></table>",
       "<table width=\"1000\" border=\"20\" cellspacing=\"20\" cellpadding=\"4\"><tbody><tr><td width=\"100%\">c</td>"
       "</tr></tbody></table>"},
      {"image sizes capped", "<img src=\"https://cdn.example/i.png\" width=\"30000\" height=\"40%\">",
       "<img src=\"https://cdn.example/i.png\" width=\"1000\" height=\"40%\">"},
      {"percent only for lengths", "<table border=\"5%\"><tr><td colspan=\"50%\">c</td></tr></table>",
       "<table><tbody><tr><td>c</td></tr></tbody></table>"},
      {"font size capped", "<font size=\"99999\">f</font><font size=\"0\">g</font>",
       "<font size=\"7\">f</font><font size=\"1\">g</font>"},
      {"list numbers kept", "<ol start=\"99999\"><li value=\"12\">v</li></ol>",
       "<ol start=\"99999\"><li value=\"12\">v</li></ol>"},
      {"third table is its text",
       "<table><tr><td><table><tr><td><table><tr><td>in<b>ner</b></td></tr></table></td></tr></table></td></tr></table>",
       "<table><tbody><tr><td><table><tbody><tr><td>inner</td></tr></tbody></table></td></tr></tbody></table>"},
  };
  for (const Case& c : cases) EXPECT_EQ(sanitizeNotificationHtml(c.input, kSite), c.expected) << c.name;
}

// The worst notices the cleaner lets through: their layout stays bounded because the documents Qt
// builds from them are.
TEST(NotificationHtml, TheWorstNoticesBuildBoundedDocuments) {
  for (const WorstNotice& c : worstNotices()) {
    SCOPED_TRACE(c.name);
    RichTextShape whole;
    for (const Part& part : prepareNotificationParts(c.html, kSite)) {
      if (part.kind != Part::Kind::Html) continue;
      QTextDocument document;
      document.setHtml(withNotificationLinkColor(part.html, QColor("#005FEE")));
      document.setTextWidth(712);
      EXPECT_GT(document.size().height(), 0);
      const RichTextShape shape = shapeOf(document);
      whole.tableNesting = std::max(whole.tableNesting, shape.tableNesting);
      whole.widestSpan = std::max(whole.widestSpan, shape.widestSpan);
      whole.longestLength = std::max(whole.longestLength, shape.longestLength);
      whole.gridCells += shape.gridCells;
    }
    EXPECT_LE(whole.tableNesting, 2);
    EXPECT_LE(whole.widestSpan, 8);
    EXPECT_LE(whole.longestLength, 1000);
    EXPECT_LE(whole.gridCells, 1000);
    EXPECT_LE(whole.longestUnbrokenRun, 32);
  }
  // What does not fit stays as text (where it may break).
  const QString cleaned = sanitizeNotificationHtml(raggedTableNotice(), kSite);
  EXPECT_FALSE(cleaned.contains("<table")) << cleaned.left(200).toStdString();
  EXPECT_EQ(QString(cleaned).remove(kBreak), QString("x").repeated(300) + QString("y").repeated(300));
  // A table of 600 cells fits, alone; inside another its cells count twice, and it is its text.
  const QString cells = (QString("<tr>") + QString("<td>c</td>").repeated(20) + "</tr>").repeated(30);
  EXPECT_EQ(sanitizeNotificationHtml("<table>" + cells + "</table>", kSite).count("<table"), 1);
  const QString nested = sanitizeNotificationHtml("<table><tr><td><table>" + cells + "</table></td></tr></table>", kSite);
  EXPECT_EQ(nested.count("<table"), 1) << nested.left(200).toStdString();
  EXPECT_EQ(nested.count(u'c'), 600);
}

// A run of text longer than 32 characters without a place to break the line gets an invisible one
// every 32: Qt's line breaking is quadratic in such a run. Inline elements carry a run on, blocks and
// cells end it; ordinary words are left alone.
TEST(NotificationHtml, LongRunsOfTextGetPlacesToBreak) {
  const QString w32 = QString("W").repeated(32);
  struct Case {
    const char* name;
    QString input;
    QString expected;
  };
  const QList<Case> cases{
      {"ordinary words", "<p>" + QString("word ").repeated(40) + "</p>", "<p>" + QString("word ").repeated(40) + "</p>"},
      {"run of exactly 32", w32, w32},
      {"long run", w32 + w32 + "WW", w32 + kBreak + w32 + kBreak + "WW"},
      {"run through inline elements", "<b>" + w32.left(20) + "</b><i>" + w32 + "</i>",
       "<b>" + w32.left(20) + "</b><i>" + w32.left(12) + kBreak + w32.left(20) + "</i>"},
      {"blocks end a run", "<p>" + w32 + "</p><p>" + w32 + "</p>", "<p>" + w32 + "</p><p>" + w32 + "</p>"},
      {"cells end a run", "<table><tr><td>" + w32 + "</td><td>" + w32 + "</td></tr></table>",
       "<table><tbody><tr><td>" + w32 + "</td><td>" + w32 + "</td></tr></tbody></table>"},
      // No break before a space or after a no-break space: the whole is one run for Qt.
      {"no-break spaces", QString("WWWWWWW&nbsp;").repeated(5), QString("WWWWWWW&nbsp;").repeated(4) + kBreak + "WWWWWWW&nbsp;"},
      {"escaped characters count once", QString("&amp;").repeated(40), QString("&amp;").repeated(32) + kBreak + QString("&amp;").repeated(8)},
      {"an opening bracket holds on", QString("( ").repeated(20) + "(", QString("( ").repeated(16) + kBreak + QString("( ").repeated(4) + "("},
  };
  for (const Case& c : cases) EXPECT_EQ(sanitizeNotificationHtml(c.input, kSite), c.expected) << c.name;

  // Never inside a character of two halves nor before a combining mark; the result is stable.
  for (const QString& unit : {QString::fromUtf8("W\xF0\x9D\x90\x80"), QString::fromUtf8("ee\xCC\x81")}) {
    const QString cleaned = sanitizeNotificationHtml(unit.repeated(50), kSite);
    EXPECT_EQ(QString(cleaned).remove(kBreak), unit.repeated(50));
    EXPECT_LE(longestUnbrokenRunOf(cleaned), 32) << cleaned.toStdString();
    for (qsizetype at = cleaned.indexOf(kBreak); at >= 0; at = cleaned.indexOf(kBreak, at + 1)) {
      ASSERT_LT(at + 1, cleaned.size());
      EXPECT_FALSE(cleaned.at(at + 1).isLowSurrogate() || cleaned.at(at + 1).isMark()) << cleaned.toStdString();
    }
    EXPECT_EQ(sanitizeNotificationHtml(cleaned, kSite), cleaned);
  }
}

TEST(NotificationHtml, SanitisedMarkupIsAFixedPoint) {
  const QList<QString> inputs{
      "<p>a<p>b",
      "<table><tr><td>x</td></tr>stray<caption>c</caption></table>",
      "<b><p>x</b>y</p>",
      "<a href=\"https://a\">1<a href=\"https://b\">2</a></a>",
      "<a href=\"javascript:x\"><div>block</div></a>",
      "<pre>\n\nlead</pre>",
      "<ul><li>1<li>2</ul><dl><dt>t<dd>d</dl>",
      "<font color=\"red\" size=\"3\" face=\"x\">f</font>&nbsp;<sub>s</sub>",
      "<table><custom><tr><td>q</td></tr></custom><caption>cap</caption></table>",
      "<select><option>o</select><p>after",
      "<svg><script>x</script><p>in svg</p></svg>",
      "<noscript><p>ns</p></noscript>",
      "\r\nwin\r\nlines\0nul",
      QString("<div><b>").repeated(100) + "deep",
      "<img src=\"https://x/a b.png\"><a href=\"https://x/ü?q=ä\">u</a>",
      "<p dir=\"rtl\" align=\"justify\">r</p><ol type=\"a\" start=\"3\"><li value=\"5\">v</li></ol>",
  };
  for (const QString& input : inputs) {
    const QString once = sanitizeNotificationHtml(input, kSite);
    EXPECT_EQ(sanitizeNotificationHtml(once, kSite), once) << input.toStdString();
    EXPECT_FALSE(once.contains(QRegularExpression("<(script|style|svg|select|option|caption)", QRegularExpression::CaseInsensitiveOption)))
        << once.toStdString();
  }
}

TEST(NotificationHtml, PreparedPartsHaveOnlyHttpsMedia) {
  LogCapture log;
  const QString message =
      "```html\n<h1>News</h1><p><img src=\"https://cdn.example/a.png\"> <a href=\"https://site.example/x\">ok</a>"
      "<script>bad()</script><a href=\"javascript:bad()\">js</a></p>"
      "<div style=\"padding-bottom:56.25%\"><video poster=\"/p.jpg\" src=\"https://cdn.example/v.mp4\"></video></div>"
      "<video src=\"http://cdn.example/plain.mp4\"></video>"
      "<video src=\"/rel.mp4\" poster=\"http://cdn.example/p.jpg?k=1\"></video><p>end</p>\n```";
  const QList<Part> parts = prepareNotificationParts(message, kSite);
  ASSERT_EQ(parts.size(), 4);
  EXPECT_EQ(parts[0].html,
            "<h1>News</h1><p><img src=\"https://cdn.example/a.png\"> <a href=\"https://site.example/x\">ok</a>"
            "<span>js</span></p>");
  EXPECT_EQ(parts[1], Part::videoPart("https://cdn.example/v.mp4", QString("https://site.example/p.jpg")));
  EXPECT_EQ(parts[2], Part::videoPart("https://site.example/rel.mp4", std::nullopt));
  EXPECT_EQ(parts[3].html, "<p>end</p>");
  EXPECT_TRUE(log.contains("Notification video refused: http://cdn.example/plain.mp4"));
  EXPECT_TRUE(log.contains("Notification poster refused: http://cdn.example/p.jpg"));
  EXPECT_FALSE(log.joined().contains("k=1"));
}

TEST(NotificationHtml, BadInputGivesACleanResult) {
  const QList<QString> inputs{
      QString("<p>").repeated(200000),                       // about 1 MB of openings
      QString("<video src='a'>").repeated(20000),            // unclosed videos
      QString("x").repeated(1 << 20),                        // 1 MB of text
      "<<<>>>&&&;;;<a href=\"",                              // broken markup
      QString::fromUtf8("\xF0\x9F\x93\x9D <p>emoji</p>"),
  };
  for (const QString& input : inputs) {
    const QList<Part> parts = prepareNotificationParts(input, kSite);
    for (const Part& part : parts) {
      if (part.kind != Part::Kind::Html) continue;
      EXPECT_EQ(sanitizeNotificationHtml(part.html, kSite), part.html);
    }
  }
}

TEST(NotificationHtml, LinkTapsOpenOnlyHttpsAndMailto) {
  const QList<QPair<QString, std::optional<QString>>> cases{
      {"", std::nullopt},
      {" # ", std::nullopt},
      {" https://site.example/a ", QString("https://site.example/a")},
      {"/docs", QString("https://site.example/docs")},
      {"mailto:a@b.example", QString("mailto:a@b.example")},
      {"javascript:alert(1)", std::nullopt},
      {"scrivo://reset-password?token=x", std::nullopt},
      {"http://site.example/", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
  };
  for (const auto& [url, expected] : cases)
    EXPECT_EQ(notificationLinkTarget(url, kSite), expected) << url.toStdString();
}

// The colour a document parsed from `html` gives the text of its first link.
QColor firstLinkColor(const QString& html) {
  QTextDocument document;
  document.setHtml(html);
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
      if (fragment.fragment().charFormat().isAnchor()) return fragment.fragment().charFormat().foreground().color();
  return {};
}

// Qt's rich text draws links in the palette's link blue whatever the item's link colour says: the
// colour has to travel inside the markup, and the markup's own colours must not lose to it.
TEST(NotificationHtml, LinksTakeTheGivenColourInsideTheDocument) {
  const QColor primary("#79A8FF");
  const QString part = sanitizeNotificationHtml("<p>Read <a href=\"/news\">the news</a> today</p>", kSite);
  ASSERT_TRUE(part.contains("href")) << part.toStdString();
  EXPECT_NE(firstLinkColor(part), primary);
  EXPECT_EQ(firstLinkColor(withNotificationLinkColor(part, primary)), primary);
  EXPECT_EQ(firstLinkColor(withNotificationLinkColor(part, QColor("#005FEE"))), QColor("#005FEE"));

  const QString tinted = sanitizeNotificationHtml("<a href=\"/x\"><font color=\"#00aa00\">green</font></a>", kSite);
  EXPECT_EQ(firstLinkColor(withNotificationLinkColor(tinted, primary)), QColor("#00aa00"));
}

}  // namespace
}  // namespace scrivo::test
