#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <unistd.h>

#include "support/async.h"
#include "utils/tcp_socket_owner.h"

using namespace scrivo;

namespace {

// Lines as a little-endian machine's kernel writes them (each 32-bit word of an address in the
// machine's byte order). The IPv4 table: a listener on 127.0.0.1:8081; a connection to it from
// 127.0.0.1:54321 of uid 1000, the listener's side of it (uid 0), and one from the same port of
// 127.0.0.2 (uid 65534); a closed socket waiting out its end (no inode, uid 0); two broken lines.
const QByteArray kIpv4Table =
    "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
    "   0: 0100007F:1F91 00000000:0000 0A 00000000:00000000 00:00000000 00000000     0        0 41001 1 0000000000000000 100 0 0 10 0\n"
    "   1: 0200007F:D431 0100007F:1F91 01 00000000:00000000 00:00000000 00000000 65534        0 41002 1 0000000000000000 20 4 30 10 -1\n"
    "   2: 0100007F:D431 0100007F:1F91 01 00000000:00000000 00:00000000 00000000  1000        0 41003 1 0000000000000000 20 4 30 10 -1\n"
    "   3: 0100007F:1F91 0100007F:D431 01 00000000:00000000 00:00000000 00000000     0        0 41004 1 0000000000000000 20 4 30 10 -1\n"
    "   4: 0100007F:D432 0100007F:1F91 06 00000000:00000000 03:00001720 00000000     0        0 0 3 0000000000000000\n"
    "   5: 0100007F:D433 0100007F:1F91 01 00000000:00000000 00:00000000 00000000  10x0        0 41005 1\n"
    "   6: 01Z0007F:D434 0100007F:1F91 01 00000000:00000000 00:00000000 00000000  1000        0 41006 1\n"
    "   7: 0100007F:D435 0100007F:1F91 01\n";

// The IPv6 table: ::1 port 40000 to ::1 port 8081 of uid 1001, and an IPv4-mapped socket
// (::ffff:127.0.0.1 port 54400) to 127.0.0.1:8081 of uid 1002.
const QByteArray kIpv6Table =
    "  sl  local_address                         remote_address                        st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
    "   0: 00000000000000000000000001000000:9C40 00000000000000000000000001000000:1F91 01 00000000:00000000 00:00000000 00000000  1001        0 52001 1 0000000000000000 20 4 30 10 -1\n"
    "   1: 0000000000000000FFFF00000100007F:D480 0000000000000000FFFF00000100007F:1F91 01 00000000:00000000 00:00000000 00000000  1002        0 52002 1 0000000000000000 20 4 30 10 -1\n";

TcpEnd end(const char* address, quint16 port) { return {QHostAddress(QString::fromLatin1(address)), port}; }

TEST(TcpSocketOwner, FindsTheSocketByBothEndsInEitherTable) {
  const TcpEnd listener = end("127.0.0.1", 8081);
  struct Case {
    const char* name;
    const QByteArray& table;
    TcpEnd local;
    TcpEnd remote;
    std::optional<uint> owner;
  };
  const Case cases[] = {
      {"IPv4 peer", kIpv4Table, end("127.0.0.1", 54321), listener, 1000u},
      {"the same port of another address", kIpv4Table, end("127.0.0.2", 54321), listener, 65534u},
      {"the listener's own side", kIpv4Table, listener, end("127.0.0.1", 54321), 0u},
      {"IPv6", kIpv6Table, end("::1", 40000), end("::1", 8081), 1001u},
      {"IPv4-mapped, asked as IPv4", kIpv6Table, end("127.0.0.1", 54400), listener, 1002u},
      {"IPv4-mapped, asked as mapped", kIpv6Table, end("::ffff:127.0.0.1", 54400), end("::ffff:127.0.0.1", 8081), 1002u},
      {"missing: no such port", kIpv4Table, end("127.0.0.1", 54999), listener, std::nullopt},
      {"missing: the ends swapped", kIpv4Table, listener, end("127.0.0.2", 54321), std::nullopt},
      {"missing: IPv6 ends in the IPv4 table", kIpv4Table, end("::1", 40000), end("::1", 8081), std::nullopt},
      {"closed socket without an inode", kIpv4Table, end("127.0.0.1", 54322), listener, std::nullopt},
      {"malformed uid", kIpv4Table, end("127.0.0.1", 54323), listener, std::nullopt},
      {"malformed address", kIpv4Table, end("127.0.0.1", 54324), listener, std::nullopt},
      {"truncated line", kIpv4Table, end("127.0.0.1", 54325), listener, std::nullopt},
      {"empty table", QByteArray(), end("127.0.0.1", 54321), listener, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(tcpSocketOwner(c.table, c.local, c.remote), c.owner);
  }
}

// A real connection on loopback: the kernel's tables name this process's uid for its peer.
TEST(TcpSocketOwner, NamesThisUserAsThePeerOfItsOwnConnection) {
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
  QTcpSocket client;
  client.connectToHost(QHostAddress::LocalHost, server.serverPort());
  ASSERT_TRUE(test::waitUntil([&] { return server.hasPendingConnections(); }));
  QTcpSocket* accepted = server.nextPendingConnection();
  ASSERT_NE(accepted, nullptr);
  const TcpEnd ours{accepted->localAddress(), accepted->localPort()};
  const TcpEnd peer{accepted->peerAddress(), accepted->peerPort()};
  EXPECT_EQ(tcpPeerOwner(ours, peer), ::getuid());
  EXPECT_EQ(tcpPeerOwner(ours, {peer.address, static_cast<quint16>(peer.port ^ 1)}), std::nullopt);
}

}  // namespace
