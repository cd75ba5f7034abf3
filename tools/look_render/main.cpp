// scrivo-look-render OUTDIR: renders the shared look in the light and dark themes into OUTDIR
// (run it on a real X server, such as Xvfb: the offscreen platform skips effects).
// scrivo-look-render --logos SVGDIR ASSETDIR: draws the logo and tray images from their SVG drawings.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSvgRenderer>
#include <QTimer>
#include <cstdio>

#include "l10n/localization_bridge.h"
#include "services/quick_actions.h"
#include "services/theme_controller.h"
#include "ui/design_system/design_system_types.h"
#include "ui/design_system/icon_font.h"
#include "ui/shell/shell_types.h"
#include "utils/keyboard_shortcut_helper.h"

using namespace scrivo;

namespace {

const char* kTitleBarScene = R"(
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Scrivo
import Scrivo.DesignSystem

Item {
    id: page
    width: 900; height: 420
    // What the bar and the cards blur: the page background and the content under them.
    AppSurfaceBackground {
        id: backdrop
        anchors.fill: parent
        Rectangle { x: 80; y: 150; width: 260; height: 180; radius: 90; color: Theme.current.secondary; opacity: 0.55 }
        Rectangle { x: 520; y: 120; width: 240; height: 240; radius: 120; color: Theme.current.primary; opacity: 0.5 }
        Text { x: 40; y: 8; text: "Content under the bar"; font.pixelSize: 28; color: Theme.current.primary }
    }
    AppTitleBar {
        id: bar
        anchors.left: parent.left; anchors.right: parent.right
        backdrop: backdrop
        title: Component { Text { text: "Scrivo"; font: Theme.current.titleMedium; color: Theme.current.textColor } }
        statusDot: TitleBarStatusDot.Active
        statusText: "Hotkeys active"
        actions: [ Component { WinButton { icon: "refresh"; tooltip: "Refresh" } } ]
    }
    ColumnLayout {
        anchors.top: bar.bottom; anchors.left: parent.left; anchors.right: parent.right
        anchors.margins: 24
        SectionHeader {
            Layout.fillWidth: true
            title: "Quick actions"
            subtitle: "Run an action from the app or use the shortcut anywhere on your desktop."
        }
        GlossyCard {
            Layout.fillWidth: true
            padding: 16
            backdrop: backdrop
            GridLayout {
                width: parent.width
                columns: 3; columnSpacing: 12; rowSpacing: 12
                ModernActionTile { Layout.fillWidth: true; icon: "bolt"; title: "Rewrite Text"; description: "Rewrite the selected text clearly, keeping its meaning."; shortcutLabel: "%1"; accentColor: Theme.current.primary }
                ModernActionTile { Layout.fillWidth: true; icon: "mail"; title: "Email Reply"; description: "Write a professional reply to the selected e-mail, positive and friendly in tone, without a subject line."; shortcutLabel: "%2"; accentColor: Theme.current.secondary }
                ModernActionTile { Layout.fillWidth: true; icon: "notes"; title: "A summary tile whose title is far too long for one line"; description: "%3"; accentColor: "#F59E0B" }
            }
        }
    }
}
)";

const char* kNetworkIssueScene = R"(
import QtQuick
import Scrivo

NetworkIssuePage {
    width: 700; height: 480
    isChecking: %1
    title: "Network issue detected"
    message: "Scrivo cannot reach its server. Check your internet connection; we will retry automatically every 10 seconds."
}
)";

// A default hotkey as the cards show it: "Super+Alt+T".
QString cardShortcut(QuickActionId id) { return KeyboardShortcutHelper::formatShortcutWithSymbol(quickAction(id).hotkeyLabel); }

// The title bar scene with the built-in actions' own shortcuts and prompt.
QByteArray titleBarScene() {
  return QString::fromUtf8(kTitleBarScene)
      .arg(cardShortcut(QuickActionId::Rewrite), cardShortcut(QuickActionId::EmailReplyPositive),
           quickAction(QuickActionId::Summarize).prompt)
      .toUtf8();
}

bool render(QQmlEngine& engine, const QByteArray& qml, const QString& path) {
  QQmlComponent component(&engine);
  component.setData(qml, QUrl(QStringLiteral("qrc:/look_render/Scene.qml")));
  std::unique_ptr<QObject> object(component.create());
  auto* item = qobject_cast<QQuickItem*>(object.get());
  if (!item) {
    std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
    return false;
  }
  QQuickWindow window;
  window.resize(static_cast<int>(item->width()), static_cast<int>(item->height()));
  item->setParentItem(window.contentItem());
  window.show();
  QEventLoop loop;
  QTimer::singleShot(600, &loop, &QEventLoop::quit);  // let effects and animations settle
  loop.exec();
  const QImage image = window.grabWindow();
  item->setParentItem(nullptr);
  return !image.isNull() && image.save(path);
}

int renderLogos(const QString& svgDir, const QString& assetDir) {
  struct Job {
    const char* svg;
    const char* out;
    int size;
  };
  for (const Job& job : {Job{"logo_light.svg", "logos/logo_light_master.png", 512}, Job{"logo_dark.svg", "logos/logo_dark_master.png", 512},
                         Job{"logo_light.svg", "appicons/tray_square_template.png", 64}}) {
    QSvgRenderer svg(svgDir + QLatin1Char('/') + QLatin1String(job.svg));
    if (!svg.isValid()) return 1;
    QImage image(job.size, job.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    if (!image.save(assetDir + QLatin1Char('/') + QLatin1String(job.out))) return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() == 4 && args[1] == QLatin1String("--logos")) return renderLogos(args[2], args[3]);
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: scrivo-look-render OUTDIR | --logos SVGDIR ASSETDIR\n");
    return 2;
  }
  QQuickStyle::setStyle(QStringLiteral("Material"));
  loadIconFont();
  const QString out = args[1];
  QDir().mkpath(out);

  ThemeController theme;
  setDesignSystemTheme(&theme);
  LocalizationBridge localization;
  setQmlLocalization(&localization);
  QQmlEngine engine;
  prepareQmlEngine(engine);
  bool ok = true;
  for (const auto mode : {ThemeService::ThemeMode::Light, ThemeService::ThemeMode::Dark}) {
    theme.setFallbackMode(mode);
    const QString name = ThemeService::nameOf(mode);
    ok &= render(engine, titleBarScene(), out + QStringLiteral("/title_bar_cards_") + name + QStringLiteral(".png"));
    ok &= render(engine, QString::fromLatin1(kNetworkIssueScene).arg(QStringLiteral("false")).toUtf8(),
                 out + QStringLiteral("/network_issue_") + name + QStringLiteral(".png"));
    ok &= render(engine, QString::fromLatin1(kNetworkIssueScene).arg(QStringLiteral("true")).toUtf8(),
                 out + QStringLiteral("/network_issue_checking_") + name + QStringLiteral(".png"));
  }
  return ok ? 0 : 1;
}
