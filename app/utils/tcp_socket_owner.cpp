#include "utils/tcp_socket_owner.h"

#include <QFile>
#include <QList>
#include <cstring>

namespace scrivo {

namespace {

// An address as the tables print it: the bytes of each 32-bit word in the machine's order, as hex.
std::optional<QHostAddress> parseAddress(const QByteArray& hex) {
  if (hex.size() != 8 && hex.size() != 32) return std::nullopt;
  quint8 bytes[16] = {};
  for (qsizetype word = 0; word < hex.size() / 8; ++word) {
    bool ok = false;
    const quint32 value = hex.mid(word * 8, 8).toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    std::memcpy(bytes + word * 4, &value, 4);
  }
  if (hex.size() == 8) {
    quint32 ipv4 = 0;
    for (int i = 0; i < 4; ++i) ipv4 = (ipv4 << 8) | bytes[i];
    return QHostAddress(ipv4);
  }
  return QHostAddress(bytes);
}

// "ADDRESS:PORT".
std::optional<TcpEnd> parseEnd(const QByteArray& text) {
  const qsizetype colon = text.indexOf(':');
  if (colon < 0 || text.size() - colon - 1 != 4) return std::nullopt;
  const std::optional<QHostAddress> address = parseAddress(text.left(colon));
  bool ok = false;
  const uint port = text.mid(colon + 1).toUInt(&ok, 16);
  if (!address || !ok) return std::nullopt;
  return TcpEnd{*address, static_cast<quint16>(port)};
}

// Compares IPv4 and IPv4-mapped IPv6 forms alike.
bool sameEnd(const TcpEnd& a, const TcpEnd& b) {
  return a.port == b.port && a.address.isEqual(b.address, QHostAddress::TolerantConversion);
}

QByteArray readTable(const char* path) {
  QFile file(QString::fromLatin1(path));
  // The kernel writes these tables as they are read: size() says 0, so read to the end.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

}  // namespace

std::optional<uint> tcpSocketOwner(const QByteArray& table, const TcpEnd& local, const TcpEnd& remote) {
  // Columns: sl local_address rem_address st tx:rx tr:when retrnsmt uid timeout inode ...
  constexpr int kLocal = 1, kRemote = 2, kUid = 7, kInode = 9;
  for (const QByteArray& line : table.split('\n')) {
    const QList<QByteArray> columns = line.simplified().split(' ');
    if (columns.size() <= kInode) continue;
    const std::optional<TcpEnd> lineLocal = parseEnd(columns[kLocal]);
    const std::optional<TcpEnd> lineRemote = parseEnd(columns[kRemote]);
    if (!lineLocal || !lineRemote || !sameEnd(*lineLocal, local) || !sameEnd(*lineRemote, remote)) continue;
    bool uidOk = false;
    bool inodeOk = false;
    const uint uid = columns[kUid].toUInt(&uidOk);
    const qulonglong inode = columns[kInode].toULongLong(&inodeOk);
    if (!uidOk || !inodeOk || inode == 0) return std::nullopt;
    return uid;
  }
  return std::nullopt;
}

std::optional<uint> tcpPeerOwner(const TcpEnd& ours, const TcpEnd& peer) {
  // The peer's socket: its local end is our remote one. An IPv6 socket may reach an IPv4 listener
  // through a mapped address, so both tables count.
  if (const auto owner = tcpSocketOwner(readTable("/proc/net/tcp"), peer, ours)) return owner;
  return tcpSocketOwner(readTable("/proc/net/tcp6"), peer, ours);
}

}  // namespace scrivo
