#pragma once
// The backend's notification message: its clean-up, its division into HTML and video parts, the
// resolution of its media addresses, and the rebuilding of each HTML part into markup that Qt's
// rich text can show without running or fetching anything it should not.
#include <QColor>
#include <QList>
#include <QString>
#include <optional>

namespace scrivo {

struct MacNotificationPart {
  enum class Kind { Html, Video };
  Kind kind = Kind::Html;
  QString html;                   // Html parts
  QString src;                    // Video parts, trimmed
  std::optional<QString> poster;  // Video parts

  static MacNotificationPart htmlPart(QString html) { return {Kind::Html, std::move(html), {}, {}}; }
  static MacNotificationPart videoPart(QString src, std::optional<QString> poster) {
    return {Kind::Video, {}, std::move(src), std::move(poster)};
  }
  friend bool operator==(const MacNotificationPart&, const MacNotificationPart&) = default;
};

// Fences, escaped markup and whole documents taken off; the text is otherwise kept.
QString normalizeNotificationHtml(const QString& text);

// HTML parts and video parts in document order; never empty.
QList<MacNotificationPart> parseMacNotificationParts(const QString& text);

// The trimmed value of a quoted attribute, or nothing; unquoted values are not read.
std::optional<QString> extractAttribute(const QString& attributes, const QString& name);

// Absolute http(s) addresses unchanged; anything else resolved against the site root.
QString resolveNotificationMediaUrl(const QString& text, const QString& baseUrl);

// The markup rebuilt through an allow-list of what Qt rich text renders: no scripts, styles,
// frames, plug-ins, forms, media or event attributes; links only https or mailto, images only
// https, both resolved against the site root; nesting cut at 64 levels, tables at two; spans, sizes
// and the tables' grid cells bounded so that its layout is. The result is a fixed point.
QString sanitizeNotificationHtml(const QString& html, const QString& baseUrl);

// The parts ready for the dialog: each HTML part sanitised, each video's source and poster resolved
// and kept only when https (a video without a usable source is dropped).
QList<MacNotificationPart> prepareNotificationParts(const QString& rawHtml, const QString& baseUrl);

// A cleaned HTML part with its links drawn in `linkColor`. Qt's rich text takes the link colour
// from the document's style sheet alone, not from the item that shows it.
QString withNotificationLinkColor(const QString& html, const QColor& linkColor);

// An https or mailto link to hand to the browser, or nothing (logged without its query).
std::optional<QString> notificationLinkTarget(const QString& url, const QString& baseUrl);

}  // namespace scrivo
