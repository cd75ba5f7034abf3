#pragma once
// Who owns the other end of a local TCP connection, read from the kernel's tables of TCP sockets
// (/proc/net/tcp and /proc/net/tcp6): the line whose local end is the connection's remote end and
// whose remote end is the connection's local end carries the owner's uid.
#include <QByteArray>
#include <QHostAddress>
#include <optional>

namespace scrivo {

struct TcpEnd {
  QHostAddress address;
  quint16 port = 0;
};

// The uid of the socket with `local` and `remote` in one table's text (either form, IPv4 or IPv6;
// an IPv4-mapped IPv6 address matches its IPv4 one). None when no line matches, and for a line
// without an inode: a socket its process has closed belongs to nobody, and reads as uid 0.
std::optional<uint> tcpSocketOwner(const QByteArray& table, const TcpEnd& local, const TcpEnd& remote);

// The owner of the peer of a connection whose ends are `ours` and `peer`, looked up in both tables.
std::optional<uint> tcpPeerOwner(const TcpEnd& ours, const TcpEnd& peer);

}  // namespace scrivo
