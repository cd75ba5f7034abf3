#include "ui/backend_home_page/notification_html.h"

#include <gumbo.h>

#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTextBoundaryFinder>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "utils/debug_log.h"

namespace scrivo {
namespace {

using GumboPtr = std::unique_ptr<GumboOutput, void (*)(GumboOutput*)>;

void destroyGumbo(GumboOutput* output) { gumbo_destroy_output(&kGumboDefaultOptions, output); }

// The parser slows down by the square of the nesting of unclosed elements (seconds at a few thousand):
// start tags that would open more than this many levels are taken out before it sees them. Their
// text stays. Markup this module produces never comes near it.
constexpr int kMaxParsedNesting = 256;

QByteArray withBoundedNesting(const QString& html) {
  static const QRegularExpression tag(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9-]*)[^>]*>"));
  // Elements that do not nest: void ones, and those the next sibling closes by itself.
  static const QSet<QString> flat{
      QStringLiteral("area"), QStringLiteral("base"), QStringLiteral("br"), QStringLiteral("col"),
      QStringLiteral("embed"), QStringLiteral("hr"), QStringLiteral("img"), QStringLiteral("input"),
      QStringLiteral("link"), QStringLiteral("meta"), QStringLiteral("param"), QStringLiteral("source"),
      QStringLiteral("track"), QStringLiteral("wbr"), QStringLiteral("p"), QStringLiteral("li"),
      QStringLiteral("dt"), QStringLiteral("dd"), QStringLiteral("tr"), QStringLiteral("td"),
      QStringLiteral("th"), QStringLiteral("option")};
  QString out;
  qsizetype last = 0;
  int depth = 0;
  bool cut = false;
  QRegularExpressionMatchIterator tags = tag.globalMatch(html);
  while (tags.hasNext()) {
    const QRegularExpressionMatch match = tags.next();
    const QString name = match.captured(2).toLower();
    if (flat.contains(name) || match.captured(0).endsWith(QLatin1String("/>"))) continue;
    if (!match.captured(1).isEmpty()) {
      if (depth > 0) --depth;
      continue;
    }
    if (depth < kMaxParsedNesting) {
      ++depth;
      continue;
    }
    out += QStringView(html).mid(last, match.capturedStart() - last);
    last = match.capturedEnd();
    cut = true;
  }
  if (!cut) return html.toUtf8();
  out += QStringView(html).mid(last);
  return out.toUtf8();
}

GumboPtr parseDocument(const QString& html) {
  const QByteArray utf8 = withBoundedNesting(html);
  return GumboPtr(gumbo_parse_with_options(&kGumboDefaultOptions, utf8.constData(), utf8.size()),
                  destroyGumbo);
}

GumboPtr parseFragment(const QString& html) {
  const QByteArray utf8 = withBoundedNesting(html);
  GumboOptions options = kGumboDefaultOptions;
  options.fragment_context = GUMBO_TAG_BODY;
  return GumboPtr(gumbo_parse_with_options(&options, utf8.constData(), utf8.size()), destroyGumbo);
}

const GumboNode* findElement(const GumboNode* node, GumboTag tag) {
  // Iterative: a message may nest thousands deep.
  std::vector<const GumboNode*> stack{node};
  while (!stack.empty()) {
    const GumboNode* current = stack.back();
    stack.pop_back();
    if (current->type != GUMBO_NODE_ELEMENT && current->type != GUMBO_NODE_DOCUMENT) continue;
    if (current->type == GUMBO_NODE_ELEMENT && current->v.element.tag == tag) return current;
    const GumboVector& children = current->type == GUMBO_NODE_DOCUMENT
                                      ? current->v.document.children
                                      : current->v.element.children;
    for (unsigned i = children.length; i > 0; --i)
      stack.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
  }
  return nullptr;
}

// The nodes a fragment parse produced: the children of its root element.
const GumboVector* fragmentChildren(const GumboOutput* output) {
  if (const GumboNode* body = findElement(output->document, GUMBO_TAG_BODY))
    return &body->v.element.children;
  return &output->root->v.element.children;
}

const QSet<GumboTag>& droppedWithContent() {
  static const QSet<GumboTag> tags{
      GUMBO_TAG_SCRIPT,   GUMBO_TAG_STYLE,    GUMBO_TAG_IFRAME,   GUMBO_TAG_OBJECT,
      GUMBO_TAG_EMBED,    GUMBO_TAG_FORM,     GUMBO_TAG_VIDEO,    GUMBO_TAG_AUDIO,
      GUMBO_TAG_SOURCE,   GUMBO_TAG_TRACK,    GUMBO_TAG_TEMPLATE, GUMBO_TAG_NOSCRIPT,
      GUMBO_TAG_TEXTAREA, GUMBO_TAG_SELECT,   GUMBO_TAG_OPTION,   GUMBO_TAG_OPTGROUP,
      GUMBO_TAG_BUTTON,   GUMBO_TAG_INPUT,    GUMBO_TAG_FRAME,    GUMBO_TAG_FRAMESET,
      GUMBO_TAG_APPLET,   GUMBO_TAG_LINK,     GUMBO_TAG_META,     GUMBO_TAG_BASE,
      GUMBO_TAG_TITLE,    GUMBO_TAG_HEAD,     GUMBO_TAG_SVG,      GUMBO_TAG_MATH,
      GUMBO_TAG_CANVAS,   GUMBO_TAG_NOEMBED,  GUMBO_TAG_NOFRAMES, GUMBO_TAG_PARAM,
      GUMBO_TAG_XMP,      GUMBO_TAG_PLAINTEXT, GUMBO_TAG_CAPTION, GUMBO_TAG_COLGROUP,
      GUMBO_TAG_COL,      GUMBO_TAG_MAP,      GUMBO_TAG_AREA,     GUMBO_TAG_KEYGEN,
      GUMBO_TAG_BGSOUND,  GUMBO_TAG_MENUITEM, GUMBO_TAG_DATALIST, GUMBO_TAG_OUTPUT,
      GUMBO_TAG_PROGRESS, GUMBO_TAG_METER,    GUMBO_TAG_ISINDEX,
  };
  return tags;
}

// What Qt rich text renders, with the attributes kept for each (besides the common ones).
const QHash<GumboTag, QSet<QString>>& allowedTags() {
  static const QHash<GumboTag, QSet<QString>> tags{
      {GUMBO_TAG_A, {QStringLiteral("href")}},
      {GUMBO_TAG_ADDRESS, {}},
      {GUMBO_TAG_B, {}},
      {GUMBO_TAG_BIG, {}},
      {GUMBO_TAG_BLOCKQUOTE, {}},
      {GUMBO_TAG_BR, {}},
      {GUMBO_TAG_CENTER, {}},
      {GUMBO_TAG_CITE, {}},
      {GUMBO_TAG_CODE, {}},
      {GUMBO_TAG_DD, {}},
      {GUMBO_TAG_DFN, {}},
      {GUMBO_TAG_DIV, {}},
      {GUMBO_TAG_DL, {}},
      {GUMBO_TAG_DT, {}},
      {GUMBO_TAG_EM, {}},
      {GUMBO_TAG_FONT, {QStringLiteral("color"), QStringLiteral("size")}},
      {GUMBO_TAG_H1, {}},
      {GUMBO_TAG_H2, {}},
      {GUMBO_TAG_H3, {}},
      {GUMBO_TAG_H4, {}},
      {GUMBO_TAG_H5, {}},
      {GUMBO_TAG_H6, {}},
      {GUMBO_TAG_HR, {}},
      {GUMBO_TAG_I, {}},
      {GUMBO_TAG_IMG, {QStringLiteral("src"), QStringLiteral("alt"), QStringLiteral("width"),
                       QStringLiteral("height")}},
      {GUMBO_TAG_KBD, {}},
      {GUMBO_TAG_LI, {QStringLiteral("value")}},
      {GUMBO_TAG_OL, {QStringLiteral("type"), QStringLiteral("start")}},
      {GUMBO_TAG_P, {}},
      {GUMBO_TAG_PRE, {}},
      {GUMBO_TAG_S, {}},
      {GUMBO_TAG_SAMP, {}},
      {GUMBO_TAG_SMALL, {}},
      {GUMBO_TAG_SPAN, {}},
      {GUMBO_TAG_STRONG, {}},
      {GUMBO_TAG_SUB, {}},
      {GUMBO_TAG_SUP, {}},
      {GUMBO_TAG_TABLE, {QStringLiteral("border"), QStringLiteral("cellspacing"),
                         QStringLiteral("cellpadding"), QStringLiteral("width")}},
      {GUMBO_TAG_TBODY, {}},
      {GUMBO_TAG_TD, {QStringLiteral("colspan"), QStringLiteral("rowspan"), QStringLiteral("valign"),
                      QStringLiteral("width")}},
      {GUMBO_TAG_TFOOT, {}},
      {GUMBO_TAG_TH, {QStringLiteral("colspan"), QStringLiteral("rowspan"), QStringLiteral("valign"),
                      QStringLiteral("width")}},
      {GUMBO_TAG_THEAD, {}},
      {GUMBO_TAG_TR, {}},
      {GUMBO_TAG_TT, {}},
      {GUMBO_TAG_U, {}},
      {GUMBO_TAG_UL, {QStringLiteral("type")}},
      {GUMBO_TAG_VAR, {}},
  };
  return tags;
}

// Sectioning elements Qt does not know, shown as the blocks they are.
bool renderedAsDiv(GumboTag tag) {
  switch (tag) {
    case GUMBO_TAG_SECTION: case GUMBO_TAG_ARTICLE: case GUMBO_TAG_HEADER: case GUMBO_TAG_FOOTER:
    case GUMBO_TAG_MAIN: case GUMBO_TAG_NAV: case GUMBO_TAG_ASIDE: case GUMBO_TAG_FIGURE:
    case GUMBO_TAG_FIGCAPTION: case GUMBO_TAG_DETAILS: case GUMBO_TAG_SUMMARY: case GUMBO_TAG_HGROUP:
      return true;
    default:
      return false;
  }
}

bool isVoid(GumboTag tag) {
  switch (tag) {
    case GUMBO_TAG_AREA: case GUMBO_TAG_BASE: case GUMBO_TAG_BR: case GUMBO_TAG_COL:
    case GUMBO_TAG_EMBED: case GUMBO_TAG_HR: case GUMBO_TAG_IMG: case GUMBO_TAG_INPUT:
    case GUMBO_TAG_LINK: case GUMBO_TAG_META: case GUMBO_TAG_PARAM: case GUMBO_TAG_SOURCE:
    case GUMBO_TAG_TRACK: case GUMBO_TAG_WBR: case GUMBO_TAG_KEYGEN: case GUMBO_TAG_BGSOUND:
      return true;
    default:
      return false;
  }
}

bool isRawText(GumboTag tag) {
  switch (tag) {
    case GUMBO_TAG_SCRIPT: case GUMBO_TAG_STYLE: case GUMBO_TAG_XMP: case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_NOEMBED: case GUMBO_TAG_NOFRAMES: case GUMBO_TAG_PLAINTEXT: case GUMBO_TAG_NOSCRIPT:
      return true;
    default:
      return false;
  }
}

QString escapeText(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    if (c == u'&') out += QStringLiteral("&amp;");
    else if (c == u'<') out += QStringLiteral("&lt;");
    else if (c == u'>') out += QStringLiteral("&gt;");
    else if (c == QChar(0xA0)) out += QStringLiteral("&nbsp;");
    else out += c;
  }
  return out;
}

// Letters in a row without a place to break the line. Qt's line breaking looks ahead to the end of
// a word on every line it breaks a word across: a word of a thousand letters in large type cost
// most of a tenth of a second to lay out.
constexpr int kMaxUnbrokenRun = 32;
constexpr char16_t kZeroWidthSpace = 0x200B;

// Escapes text and puts an invisible break opportunity inside every run of more than kMaxUnbrokenRun
// characters that Qt's line breaking would keep together (never inside a surrogate pair, nor before
// a combining mark or a break opportunity of its own). A run carries on from one text to the next until reset(): inline elements make
// one word of the texts they hold.
class RunBreaker {
 public:
  QString escape(const QString& text) {
    // The run so far is the context the line-break rules read the new text in.
    const QString joined = tail_ + text;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, joined);
    QString out;
    out.reserve(text.size());
    qsizetype runStart = 0;  // in `joined`
    for (qsizetype i = tail_.size(); i < joined.size(); ++i) {
      const QChar c = joined.at(i);
      breaks.setPosition(static_cast<int>(i));
      if (i > runStart && breaks.isAtBoundary()) {
        runStart = i;
      } else if (i - runStart >= kMaxUnbrokenRun && !c.isLowSurrogate() && !c.isMark() && c != QChar(kZeroWidthSpace)) {
        out += QChar(kZeroWidthSpace);
        runStart = i;
      }
      if (c == u'&') out += QStringLiteral("&amp;");
      else if (c == u'<') out += QStringLiteral("&lt;");
      else if (c == u'>') out += QStringLiteral("&gt;");
      else if (c == QChar(0xA0)) out += QStringLiteral("&nbsp;");
      else out += c;
    }
    tail_ = joined.mid(runStart);
    return out;
  }
  void reset() { tail_.clear(); }

 private:
  QString tail_;  // the text since the last break opportunity
};

QString escapeAttribute(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text) {
    if (c == u'&') out += QStringLiteral("&amp;");
    else if (c == u'"') out += QStringLiteral("&quot;");
    else if (c == u'<') out += QStringLiteral("&lt;");
    else if (c == u'>') out += QStringLiteral("&gt;");
    else if (c == QChar(0xA0)) out += QStringLiteral("&nbsp;");
    else out += c;
  }
  return out;
}

QString tagName(const GumboElement& element) {
  if (element.tag != GUMBO_TAG_UNKNOWN) return QString::fromUtf8(gumbo_normalized_tagname(element.tag));
  GumboStringPiece piece = element.original_tag;
  gumbo_tag_from_original_text(&piece);
  return QString::fromUtf8(piece.data, int(piece.length)).toLower();
}

const GumboVector& childrenOf(const GumboNode* node) {
  return node->type == GUMBO_NODE_DOCUMENT ? node->v.document.children : node->v.element.children;
}

std::span<const GumboNode* const> nodesOf(const GumboVector& list) {
  return {reinterpret_cast<const GumboNode* const*>(list.data), list.length};
}

// The text of a subtree, walked without recursion; `skipDropped` leaves out what the sanitiser drops.
QString textContent(const GumboNode* root, bool skipDropped) {
  QString out;
  std::vector<const GumboNode*> stack{root};
  while (!stack.empty()) {
    const GumboNode* node = stack.back();
    stack.pop_back();
    switch (node->type) {
      case GUMBO_NODE_TEXT: case GUMBO_NODE_WHITESPACE: case GUMBO_NODE_CDATA:
        out += QString::fromUtf8(node->v.text.text);
        break;
      case GUMBO_NODE_ELEMENT: case GUMBO_NODE_TEMPLATE: case GUMBO_NODE_DOCUMENT: {
        if (skipDropped && node->type != GUMBO_NODE_DOCUMENT &&
            (node->type == GUMBO_NODE_TEMPLATE || droppedWithContent().contains(node->v.element.tag)))
          break;
        const GumboVector& children = childrenOf(node);
        for (unsigned i = children.length; i > 0; --i)
          stack.push_back(static_cast<const GumboNode*>(children.data[i - 1]));
        break;
      }
      default:
        break;
    }
  }
  return out;
}

constexpr int kMaxSanitizedDepth = 64;
// The plain serialiser only guards its own recursion; the sanitiser cuts far earlier.
constexpr int kMaxSerializedDepth = 512;

// Elements whose first newline the parser eats: serialise one back so that it survives.
bool eatsLeadingNewline(GumboTag tag) {
  return tag == GUMBO_TAG_PRE || tag == GUMBO_TAG_LISTING || tag == GUMBO_TAG_TEXTAREA;
}

void leadingNewline(const GumboNode* element, QString& out) {
  const GumboVector& children = element->v.element.children;
  if (children.length == 0) return;
  const auto* first = static_cast<const GumboNode*>(children.data[0]);
  if ((first->type == GUMBO_NODE_TEXT || first->type == GUMBO_NODE_WHITESPACE) &&
      first->v.text.text[0] == '\n')
    out += u'\n';
}

// Plain HTML serialisation of the tree (the inner HTML of a document's body).
void serialize(const GumboNode* node, int depth, bool rawParent, QString& out) {
  switch (node->type) {
    case GUMBO_NODE_TEXT: case GUMBO_NODE_WHITESPACE: {
      const QString text = QString::fromUtf8(node->v.text.text);
      out += rawParent ? text : escapeText(text);
      return;
    }
    case GUMBO_NODE_CDATA:
      out += escapeText(QString::fromUtf8(node->v.text.text));
      return;
    case GUMBO_NODE_COMMENT:
      out += QStringLiteral("<!--") + QString::fromUtf8(node->v.text.text) + QStringLiteral("-->");
      return;
    case GUMBO_NODE_ELEMENT: case GUMBO_NODE_TEMPLATE: {
      if (depth > kMaxSerializedDepth) {
        out += escapeText(textContent(node, false));
        return;
      }
      const GumboElement& element = node->v.element;
      const QString name = tagName(element);
      out += u'<' + name;
      for (unsigned i = 0; i < element.attributes.length; ++i) {
        const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
        out += u' ' + QString::fromUtf8(attribute->name) + QStringLiteral("=\"") +
               escapeAttribute(QString::fromUtf8(attribute->value)) + u'"';
      }
      out += u'>';
      if (isVoid(element.tag)) return;
      if (eatsLeadingNewline(element.tag)) leadingNewline(node, out);
      for (unsigned i = 0; i < element.children.length; ++i)
        serialize(static_cast<const GumboNode*>(element.children.data[i]), depth + 1,
                  isRawText(element.tag), out);
      out += QStringLiteral("</") + name + u'>';
      return;
    }
    default:
      return;
  }
}

QString withoutQuery(const QUrl& url) {
  return url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString();
}

std::optional<QUrl> resolvedWithScheme(const QString& value, const QString& baseUrl,
                                       std::initializer_list<const char*> schemes) {
  const QUrl reference(value.trimmed());
  if (!reference.isValid()) return std::nullopt;
  const QUrl resolved = QUrl(baseUrl).resolved(reference);
  if (!resolved.isValid()) return std::nullopt;
  const QString scheme = resolved.scheme().toLower();
  for (const char* allowed : schemes)
    if (scheme == QLatin1String(allowed)) {
      if (scheme == QLatin1String("https") && resolved.host().isEmpty()) return std::nullopt;
      return resolved;
    }
  return std::nullopt;
}

QString attributeValue(const GumboElement& element, const char* name) {
  const GumboAttribute* attribute = gumbo_get_attribute(&element.attributes, name);
  return attribute ? QString::fromUtf8(attribute->value) : QString();
}

// Rich-text layout grows with the table grid and with every nested table (each is laid out again for
// each pass of the table around it): a few kilobytes of colspan="99999" held the program for minutes,
// and so does a ragged table (Qt fills every row to the widest one: one row of 300 cells over 300 rows
// of one cell makes 90,000 cells). Numbers are clamped to what a notice can use (the dialog is at most
// 760 pixels wide), tables nest two deep, and the tables of a notice make at most kMaxTableGrid cells
// together (a nested table's count twice): those past it are shown as their text.
constexpr int kMaxCellSpan = 8;
constexpr int kMaxTableNesting = 2;
constexpr qint64 kMaxTableGrid = 1000;
constexpr int kMaxLengthPixels = 1000;
constexpr int kMaxTableSpacing = 20;
constexpr int kMaxFontSize = 7;
constexpr int kMaxListNumber = 99999;

// The attribute's number within its bounds, or nothing when it is not a plain number.
std::optional<QString> boundedNumber(const QString& attributeName, const QString& value) {
  static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})(%?)$"));
  const QRegularExpressionMatch match = pattern.match(value);
  if (!match.hasMatch()) return std::nullopt;
  const int number = match.captured(1).toInt();
  const bool percent = !match.captured(2).isEmpty();
  const bool length = attributeName == QLatin1String("width") || attributeName == QLatin1String("height");
  if (percent && !length) return std::nullopt;
  int low = 0;
  int high = kMaxListNumber;
  if (attributeName == QLatin1String("colspan") || attributeName == QLatin1String("rowspan")) {
    low = 1;
    high = kMaxCellSpan;
  } else if (length) {
    high = percent ? 100 : kMaxLengthPixels;
  } else if (attributeName == QLatin1String("border") || attributeName == QLatin1String("cellspacing") ||
             attributeName == QLatin1String("cellpadding")) {
    high = kMaxTableSpacing;
  } else if (attributeName == QLatin1String("size")) {
    low = 1;
    high = kMaxFontSize;
  }
  return QString::number(std::clamp(number, low, high)) + match.captured(2);
}

int spanOf(const GumboElement& cell, const char* name) {
  const std::optional<QString> span = boundedNumber(QString::fromLatin1(name), attributeValue(cell, name));
  return span ? span->toInt() : 1;
}

// The cells of the grid Qt builds for `table`: rows times columns, where a row's cells start after the
// columns that cells above still span into, and rows spanned past the last one count too.
qint64 tableGrid(const GumboNode* table) {
  std::vector<const GumboNode*> rows;
  for (const GumboNode* child : nodesOf(childrenOf(table))) {
    if (child->type != GUMBO_NODE_ELEMENT) continue;
    const GumboTag tag = child->v.element.tag;
    if (tag == GUMBO_TAG_TR) rows.push_back(child);
    if (tag == GUMBO_TAG_TBODY || tag == GUMBO_TAG_THEAD || tag == GUMBO_TAG_TFOOT)
      for (const GumboNode* row : nodesOf(childrenOf(child)))
        if (row->type == GUMBO_NODE_ELEMENT && row->v.element.tag == GUMBO_TAG_TR) rows.push_back(row);
  }
  std::vector<int> spannedRows;  // by column: rows still covered by a cell above
  qint64 columns = 0;
  for (const GumboNode* row : rows) {
    size_t column = 0;
    for (const GumboNode* cell : nodesOf(childrenOf(row))) {
      if (cell->type != GUMBO_NODE_ELEMENT) continue;
      if (cell->v.element.tag != GUMBO_TAG_TD && cell->v.element.tag != GUMBO_TAG_TH) continue;
      while (column < spannedRows.size() && spannedRows[column] > 0) ++column;
      const size_t colspan = static_cast<size_t>(spanOf(cell->v.element, "colspan"));
      if (spannedRows.size() < column + colspan) spannedRows.resize(column + colspan, 0);
      std::fill_n(spannedRows.begin() + static_cast<std::ptrdiff_t>(column), colspan, spanOf(cell->v.element, "rowspan"));
      column += colspan;
      columns = std::max<qint64>(columns, static_cast<qint64>(column));
    }
    for (int& left : spannedRows) left = std::max(0, left - 1);
  }
  const int overhang = spannedRows.empty() ? 0 : *std::max_element(spannedRows.begin(), spannedRows.end());
  return (static_cast<qint64>(rows.size()) + overhang) * columns;
}

// Elements inside a word: the text before and after them is one word if no space parts them.
bool runsOnThrough(GumboTag tag) {
  switch (tag) {
    case GUMBO_TAG_A: case GUMBO_TAG_B: case GUMBO_TAG_I: case GUMBO_TAG_U: case GUMBO_TAG_S:
    case GUMBO_TAG_STRIKE: case GUMBO_TAG_EM: case GUMBO_TAG_STRONG: case GUMBO_TAG_SPAN: case GUMBO_TAG_FONT:
    case GUMBO_TAG_BIG: case GUMBO_TAG_SMALL: case GUMBO_TAG_SUB: case GUMBO_TAG_SUP: case GUMBO_TAG_CODE:
    case GUMBO_TAG_TT: case GUMBO_TAG_KBD: case GUMBO_TAG_SAMP: case GUMBO_TAG_VAR: case GUMBO_TAG_CITE:
    case GUMBO_TAG_DFN: case GUMBO_TAG_ABBR: case GUMBO_TAG_ACRONYM: case GUMBO_TAG_Q: case GUMBO_TAG_MARK:
    case GUMBO_TAG_INS: case GUMBO_TAG_DEL: case GUMBO_TAG_NOBR:
      return true;
    default:
      return false;
  }
}

bool isSafeColor(const QString& value) {
  static const QRegularExpression pattern(QStringLiteral("^(#[0-9A-Fa-f]{3,8}|[A-Za-z]{1,20})$"));
  return pattern.match(value).hasMatch();
}

class Sanitizer {
 public:
  Sanitizer(QString baseUrl, qint64 tableGrid) : baseUrl_(std::move(baseUrl)), tableGridLeft_(tableGrid) {}

  qint64 tableGridLeft() const { return tableGridLeft_; }

  void nodes(const GumboVector& list, int depth, QString& out) {
    for (unsigned i = 0; i < list.length; ++i)
      visit(static_cast<const GumboNode*>(list.data[i]), depth, out);
  }

 private:
  void children(const GumboNode* node, int depth, QString& out) { nodes(childrenOf(node), depth, out); }

  void visit(const GumboNode* node, int depth, QString& out) {
    switch (node->type) {
      case GUMBO_NODE_TEXT: case GUMBO_NODE_WHITESPACE: case GUMBO_NODE_CDATA:
        out += runs_.escape(QString::fromUtf8(node->v.text.text));
        return;
      case GUMBO_NODE_ELEMENT:
        element(node, depth, out);
        return;
      default:  // comments, templates
        return;
    }
  }

  void element(const GumboNode* node, int depth, QString& out) {
    const GumboElement& element = node->v.element;
    if (droppedWithContent().contains(element.tag)) return;
    if (depth >= kMaxSanitizedDepth || (element.tag == GUMBO_TAG_TABLE && !takesTable(node))) {
      out += runs_.escape(textContent(node, true));
      return;
    }
    GumboTag tag = element.tag;
    if (renderedAsDiv(tag)) tag = GUMBO_TAG_DIV;
    const auto allowed = allowedTags().constFind(tag);
    if (allowed == allowedTags().constEnd()) {
      // Unknown to Qt but harmless: its content stays, in place.
      children(node, depth, out);
      return;
    }
    // Lines break between blocks and cells: only inline elements carry a word on.
    const bool breaksRun = !runsOnThrough(tag);
    if (breaksRun) runs_.reset();
    const auto runEnds = qScopeGuard([&] {
      if (breaksRun) runs_.reset();
    });
    QString name = QString::fromUtf8(gumbo_normalized_tagname(tag));
    QString attributes;
    if (tag == GUMBO_TAG_A) {
      const QString href = attributeValue(element, "href");
      if (!href.trimmed().isEmpty()) {
        const auto target = resolvedWithScheme(href, baseUrl_, {"https", "mailto"});
        if (target) {
          attributes += QStringLiteral(" href=\"") +
                        escapeAttribute(target->toString(QUrl::FullyEncoded)) + u'"';
        } else {
          debugLog(QStringLiteral("Notification link refused: ") + withoutQuery(QUrl(href.trimmed())));
        }
      }
      // A link without a usable target is its text only.
      if (attributes.isEmpty()) name = QStringLiteral("span");
    } else if (tag == GUMBO_TAG_IMG) {
      const QString src = attributeValue(element, "src");
      const auto target = resolvedWithScheme(src, baseUrl_, {"https"});
      if (!target) {
        if (!src.trimmed().isEmpty())
          debugLog(QStringLiteral("Notification image refused: ") + withoutQuery(QUrl(src.trimmed())));
        return;
      }
      attributes += QStringLiteral(" src=\"") + escapeAttribute(target->toString(QUrl::FullyEncoded)) + u'"';
    }
    for (unsigned i = 0; i < element.attributes.length; ++i) {
      const auto* attribute = static_cast<const GumboAttribute*>(element.attributes.data[i]);
      const QString attributeName = QString::fromUtf8(attribute->name).toLower();
      const QString value = QString::fromUtf8(attribute->value);
      if (attributeName == QLatin1String("href") || attributeName == QLatin1String("src")) continue;
      if (attributeName == QLatin1String("dir")) {
        if (value == QLatin1String("rtl") || value == QLatin1String("ltr"))
          attributes += QStringLiteral(" dir=\"") + value + u'"';
        continue;
      }
      if (attributeName == QLatin1String("align")) {
        static const QSet<QString> alignments{QStringLiteral("left"), QStringLiteral("right"),
                                              QStringLiteral("center"), QStringLiteral("justify")};
        if (alignments.contains(value.toLower()))
          attributes += QStringLiteral(" align=\"") + value.toLower() + u'"';
        continue;
      }
      if (!allowed->contains(attributeName)) continue;
      const bool numeric = attributeName != QLatin1String("alt") && attributeName != QLatin1String("color") &&
                           attributeName != QLatin1String("type") && attributeName != QLatin1String("valign");
      if (numeric) {
        const std::optional<QString> number = boundedNumber(attributeName, value);
        if (number) attributes += u' ' + attributeName + QStringLiteral("=\"") + *number + u'"';
        continue;
      }
      if (attributeName != QLatin1String("alt") && !isSafeColor(value)) continue;  // color, type, valign
      attributes += u' ' + attributeName + QStringLiteral("=\"") + escapeAttribute(value) + u'"';
    }
    out += u'<' + name + attributes + u'>';
    if (isVoid(tag)) return;
    if (eatsLeadingNewline(tag)) leadingNewline(node, out);
    const bool table = tag == GUMBO_TAG_TABLE;
    tableNesting_ += table;
    children(node, depth + 1, out);
    tableNesting_ -= table;
    out += QStringLiteral("</") + name + u'>';
  }

  // Whether `table` stays a table: not nested too deep, and its grid fits what the notice has left.
  bool takesTable(const GumboNode* table) {
    if (tableNesting_ >= kMaxTableNesting) return false;
    // Qt lays a table inside another out again in each of the outer table's passes: its cells count
    // twice.
    const qint64 grid = tableGrid(table) * (tableNesting_ + 1);
    if (grid > tableGridLeft_) return false;
    tableGridLeft_ -= grid;
    return true;
  }

  QString baseUrl_;
  int tableNesting_ = 0;
  qint64 tableGridLeft_;
  RunBreaker runs_;
};

// Cleaned markup and the table grid cells it keeps.
struct Cleaned {
  QString html;
  qint64 tableGrid = 0;
};

Cleaned sanitizeOnce(const QString& html, const QString& baseUrl, qint64 tableGrid) {
  const GumboPtr output = parseFragment(html);
  Sanitizer sanitizer(baseUrl, tableGrid);
  Cleaned cleaned;
  sanitizer.nodes(*fragmentChildren(output.get()), 0, cleaned.html);
  cleaned.tableGrid = tableGrid - sanitizer.tableGridLeft();
  return cleaned;
}

// One pass is stable for what the parser itself produces; the rare markup it re-nests on a second
// reading is passed again until it holds still, and as plain text when it will not.
Cleaned sanitizeWithin(const QString& html, const QString& baseUrl, qint64 tableGrid) {
  Cleaned current = sanitizeOnce(html, baseUrl, tableGrid);
  for (int round = 0; round < 3; ++round) {
    Cleaned next = sanitizeOnce(current.html, baseUrl, tableGrid);
    if (next.html == current.html) return current;
    current = std::move(next);
  }
  const GumboPtr output = parseFragment(current.html);
  RunBreaker runs;
  return {runs.escape(textContent(output->document, true)), 0};
}

QString plainTextOfFragment(const QString& text) {
  const GumboPtr output = parseFragment(text);
  return textContent(output->document, false);
}

}  // namespace

QString normalizeNotificationHtml(const QString& input) {
  QString text = input.trimmed();

  static const QRegularExpression fence(QStringLiteral("^```(?:html)?\\s*([\\s\\S]*?)\\s*```$"),
                                        QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch fenced = fence.match(text);
  if (fenced.hasMatch()) text = fenced.captured(1).trimmed();

  if (!text.contains(u'<')) {
    const QString decoded = plainTextOfFragment(text).trimmed();
    if (decoded.contains(u'<')) text = decoded;
  }

  static const QRegularExpression document(QStringLiteral("<!doctype|<html[\\s>]|<body[\\s>]"),
                                           QRegularExpression::CaseInsensitiveOption);
  if (document.match(text).hasMatch()) {
    const GumboPtr output = parseDocument(text);
    if (const GumboNode* body = findElement(output->document, GUMBO_TAG_BODY)) {
      QString inner;
      for (unsigned i = 0; i < body->v.element.children.length; ++i)
        serialize(static_cast<const GumboNode*>(body->v.element.children.data[i]), 1, false, inner);
      inner = inner.trimmed();
      if (!inner.isEmpty()) text = inner;
    }
  }
  return text;
}

std::optional<QString> extractAttribute(const QString& attributes, const QString& name) {
  const QRegularExpression pattern(QStringLiteral("\\b") + QRegularExpression::escape(name) +
                                       QStringLiteral("\\s*=\\s*([\"'])([\\s\\S]*?)\\1"),
                                   QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = pattern.match(attributes);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(2).trimmed();
}

QList<MacNotificationPart> parseMacNotificationParts(const QString& text) {
  static const QRegularExpression video(
      QStringLiteral("<div\\b[^>]*padding-bottom\\s*:\\s*56\\.25%[^>]*>\\s*<video\\b([^>]*)>[\\s\\S]*?"
                     "</video>\\s*</div>|<video\\b([^>]*)>[\\s\\S]*?</video>"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression source(QStringLiteral("<source\\b([^>]*)>"),
                                         QRegularExpression::CaseInsensitiveOption);
  QList<MacNotificationPart> parts;
  qsizetype last = 0;
  auto addHtml = [&](const QString& html) {
    if (!html.trimmed().isEmpty()) parts.append(MacNotificationPart::htmlPart(html));
  };
  // Every match ends with a closing video tag: after the last one nothing can match, and leaving that
  // tail out spares the pattern a scan to the end from each unclosed opening.
  const qsizetype lastClose = text.lastIndexOf(QLatin1String("</video>"), -1, Qt::CaseInsensitive);
  qsizetype end = lastClose < 0 ? 0 : lastClose + 8;
  if (lastClose >= 0) {
    qsizetype after = end;
    while (after < text.size() && text.at(after).isSpace()) ++after;
    if (text.mid(after, 6).compare(QLatin1String("</div>"), Qt::CaseInsensitive) == 0) end = after + 6;
  }
  const QString searched = text.left(end);
  QRegularExpressionMatchIterator matches = video.globalMatch(searched);
  while (matches.hasNext()) {
    const QRegularExpressionMatch match = matches.next();
    addHtml(text.mid(last, match.capturedStart() - last));
    last = match.capturedEnd();
    QString attributes = match.captured(1);
    if (match.capturedStart(1) < 0) attributes = match.captured(2);
    std::optional<QString> src = extractAttribute(attributes, QStringLiteral("src"));
    if (!src) {
      const QRegularExpressionMatch inner = source.match(match.captured(0));
      if (inner.hasMatch()) src = extractAttribute(inner.captured(1), QStringLiteral("src"));
    }
    if (src && !src->trimmed().isEmpty())
      parts.append(MacNotificationPart::videoPart(src->trimmed(),
                                                  extractAttribute(attributes, QStringLiteral("poster"))));
  }
  addHtml(text.mid(last));
  if (parts.isEmpty()) parts.append(MacNotificationPart::htmlPart(text));
  return parts;
}

QString resolveNotificationMediaUrl(const QString& text, const QString& baseUrl) {
  const QString trimmed = text.trimmed();
  if (trimmed.startsWith(QLatin1String("http://")) || trimmed.startsWith(QLatin1String("https://")))
    return trimmed;
  return QUrl(baseUrl).resolved(QUrl(trimmed)).toString();
}

QString sanitizeNotificationHtml(const QString& html, const QString& baseUrl) {
  return sanitizeWithin(html, baseUrl, kMaxTableGrid).html;
}

QList<MacNotificationPart> prepareNotificationParts(const QString& rawHtml, const QString& baseUrl) {
  QList<MacNotificationPart> prepared;
  // The dialog shows every part at once: their tables share one grid budget.
  qint64 tableGridLeft = kMaxTableGrid;
  for (const MacNotificationPart& part : parseMacNotificationParts(normalizeNotificationHtml(rawHtml))) {
    if (part.kind == MacNotificationPart::Kind::Html) {
      Cleaned cleaned = sanitizeWithin(part.html, baseUrl, tableGridLeft);
      tableGridLeft -= cleaned.tableGrid;
      if (!cleaned.html.trimmed().isEmpty()) prepared.append(MacNotificationPart::htmlPart(std::move(cleaned.html)));
      continue;
    }
    const QUrl src(resolveNotificationMediaUrl(part.src, baseUrl));
    // An unparsable address can still show a scheme and a host; its text form is then empty.
    if (!src.isValid() || src.scheme() != QLatin1String("https") || src.host().isEmpty()) {
      debugLog(QStringLiteral("Notification video refused: ") + withoutQuery(src));
      continue;
    }
    std::optional<QString> poster;
    if (part.poster && !part.poster->trimmed().isEmpty()) {
      const QUrl posterUrl(resolveNotificationMediaUrl(*part.poster, baseUrl));
      if (posterUrl.isValid() && posterUrl.scheme() == QLatin1String("https") && !posterUrl.host().isEmpty())
        poster = posterUrl.toString(QUrl::FullyEncoded);
      else
        debugLog(QStringLiteral("Notification poster refused: ") + withoutQuery(posterUrl));
    }
    prepared.append(MacNotificationPart::videoPart(src.toString(QUrl::FullyEncoded), poster));
  }
  return prepared;
}

QString withNotificationLinkColor(const QString& html, const QColor& linkColor) {
  return QStringLiteral("<style>a { color: %1; }</style>").arg(linkColor.name()) + html;
}

std::optional<QString> notificationLinkTarget(const QString& url, const QString& baseUrl) {
  const QString trimmed = url.trimmed();
  if (trimmed.isEmpty() || trimmed == QLatin1String("#")) return std::nullopt;
  const auto target = resolvedWithScheme(trimmed, baseUrl, {"https", "mailto"});
  if (!target) {
    debugLog(QStringLiteral("Notification link refused: ") + withoutQuery(QUrl(trimmed)));
    return std::nullopt;
  }
  return target->toString(QUrl::FullyEncoded);
}

}  // namespace scrivo
