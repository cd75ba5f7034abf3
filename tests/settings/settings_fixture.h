#pragma once
// The settings screens' controllers over real services against the stand-in, a user signed in, the
// manual clock, the English message table and the window's message bars.
#include <QDir>
#include <QFile>

#include "engine_ai/engine_fixture.h"
#include "l10n/localization_bridge.h"
#include "services/message_bars.h"
#include "utils/detached_task.h"

namespace scrivo::test {

class SettingsFixture : public EngineFixture {
 public:
  void SetUp() override {
    EngineFixture::SetUp();
    l10n = std::make_unique<LocalizationBridge>(QStringLiteral("en"));
    bars = std::make_unique<MessageBars>();
    QObject::connect(bars.get(), &MessageBars::currentChanged, [this] {
      if (bars->isVisible()) shownBars << bars->text();
    });
  }
  void TearDown() override {
    bars.reset();
    l10n.reset();
    EngineFixture::TearDown();
  }

  QString makeFile(const QString& name, qint64 size) {
    const QString path = QDir(fakeAppInfo().temporaryDirectory()).filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray(size, 'a'));
    return path;
  }

  std::unique_ptr<LocalizationBridge> l10n;
  std::unique_ptr<MessageBars> bars;
  // Every bar that came up, in order.
  QStringList shownBars;
};

}  // namespace scrivo::test
