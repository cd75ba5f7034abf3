#include "screen_renders.h"

#include <QDir>
#include <cstdio>

#include "fakes/test_platform.h"
#include "support/screen_fixture.h"
#include "ui/shell/shell_types.h"

namespace scrivo::test {
namespace {

enum class Session { SignedOut, SignedIn };

// One line per scene: its file name, the route it shows and the session it needs, and what is done
// on the screen before it is rendered (nothing when null).
struct Scene {
  const char* name;
  const char* route;
  Session session;
  void (*prepare)(ScreenFixture&) = nullptr;
};

// The account screen's two-factor set-up dialog, open.
void openTwoFactorSetUp(ScreenFixture& run) {
  QQuickItem* button = run.item(QStringLiteral("twoFactorButton"));
  if (!button) return;
  QMetaObject::invokeMethod(button, "clicked");
  run.waitFor([&] {
    QQuickItem* qr = run.item(QStringLiteral("setupQrCode"));
    return qr && qr->isVisible();
  });
}
const Scene kScenes[] = {
    {"root_signed_out", "/", Session::SignedOut},
    {"root_signed_in", "/", Session::SignedIn},
    {"settings", "/settings", Session::SignedIn},
    {"user_management", "/user-management", Session::SignedIn},
    {"user_management_2fa_setup", "/user-management", Session::SignedIn, openTwoFactorSetUp},
};

class SceneRun : public ScreenFixture {
 public:
  void TestBody() override {}
};

bool renderScene(const Scene& scene, const QString& outDir) {
  installFakePlatform();
  bool ok = true;
  {
    SceneRun run;
    run.SetUp();
    if (scene.session == Session::SignedIn)
      run.startSignedIn();
    else
      run.startApp();
    // The window's AppServices singleton comes up without the application here; screens take their
    // controllers from it.
    if (auto* services = run.engine().singletonInstance<AppServices*>(qmlTypeId("Scrivo", 1, 0, "AppServices")))
      if (!services->auth()) services->setApp(&run.app());
    if (QLatin1String(scene.route) != QLatin1String("/")) run.navigator().pushNamed(QString::fromLatin1(scene.route));
    if (scene.prepare) {
      run.waitFor([] { return false; }, 300);
      scene.prepare(run);
    }
    for (const bool dark : {false, true}) {
      run.setDark(dark);
      for (const char* language : {"en", "ar"}) {
        run.setLanguage(QString::fromLatin1(language));
        for (const QSize size : {ScreenFixture::kSmallest, ScreenFixture::kTall}) {
          run.window()->resize(size);
          const QString path = QStringLiteral("%1/%2_%3_%4_%5x%6.png")
                                   .arg(outDir, QString::fromLatin1(scene.name), dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                        QString::fromLatin1(language))
                                   .arg(size.width())
                                   .arg(size.height());
          if (!run.saveScreenshot(path)) {
            std::fprintf(stderr, "could not render %s\n", qPrintable(path));
            ok = false;
          }
        }
      }
    }
    run.TearDown();
  }
  removeFakePlatform();
  return ok;
}

}  // namespace

int renderScreens(const QString& outDir) {
  QDir().mkpath(outDir);
  bool ok = true;
  for (const Scene& scene : kScenes) ok &= renderScene(scene, outDir);
  return ok ? 0 : 1;
}

}  // namespace scrivo::test
