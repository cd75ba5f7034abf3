// The test session itself: what it offers, and that nothing it started outlives it.
#include <QDBusConnectionInterface>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

#include "support/wayland_session.h"

namespace scrivo {
namespace {
using namespace scrivo::test;

// Running, or stopped; an ended process not yet reaped by its new parent counts as ended.
bool alive(qint64 pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray text = stat.readAll();
  const int state = text.lastIndexOf(')') + 2;
  return state > 1 && state < text.size() && text.at(state) != 'Z' && text.at(state) != 'X';
}

TEST(WaylandSessionTest, EverythingItStartedEndsWithIt) {
  auto session = std::make_unique<WaylandSession>(WaylandSession::Options{{}, false, true});
  ASSERT_TRUE(session->error().isEmpty()) << session->error().toStdString();
  // kwin, XWayland, the bus, both portals and the keyring at least, some started by others.
  const QList<qint64> started = session->processes();
  EXPECT_GE(started.size(), 6);
  EXPECT_TRUE(session->bus().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value());
  // A program storing a session here reaches the Secret Service, not KWallet.
  const QStringList activatable = session->bus().interface()->activatableServiceNames().value();
  EXPECT_FALSE(activatable.isEmpty());
  EXPECT_FALSE(activatable.contains(QStringLiteral("org.kde.kwalletd5")));
  EXPECT_FALSE(session->xDisplay().isEmpty());
  session.reset();
  for (qint64 pid : started) EXPECT_FALSE(alive(pid)) << pid;
}

}  // namespace
}  // namespace scrivo
