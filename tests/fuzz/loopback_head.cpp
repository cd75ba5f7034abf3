// The sign-in server's reading of a request head as it arrives: in pieces of any size, up to the
// size limit, with bytes after the head. The first byte chooses the pieces' sizes (and, when odd,
// pads the request line to just about the limit); the rest is what the peer sends.
#include <QByteArray>
#include <algorithm>

#include "fuzz/fuzz_support.h"
#include "services/oauth_callback_server.h"

using namespace scrivo;
using Head = OAuthCallbackServer::RequestHead;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::setUpOnce();
  if (size == 0) return 0;
  const unsigned char choice = data[0];
  QByteArray sent = fuzz::bytesOf(data + 1, size - 1);
  if (choice & 1) {
    // Near the limit: "GET /aaaa…" then what the input holds.
    const qsizetype padding = OAuthCallbackServer::kMaxHeadBytes - 8 - (choice >> 3);
    sent.prepend("GET /" + QByteArray(padding, 'a'));
  }
  const qsizetype piece = 1 + ((choice >> 1) & 0x3) * 7 + (choice >> 3);

  // As a connection reads: at most the room the head has left, piece by piece, until decided.
  QByteArray head;
  qsizetype offered = 0;
  Head decided;
  while (offered < sent.size()) {
    // Bytes beyond the room stay unread, as they stay in the socket.
    const QByteArray taken = sent.mid(offered, std::min(piece, OAuthCallbackServer::headRoom(head)));
    offered += taken.size();
    head += taken;
    decided = OAuthCallbackServer::readRequestHead(head);
    if (decided.state != Head::State::Incomplete) break;
  }
  FUZZ_CHECK(head.size() <= OAuthCallbackServer::kMaxHeadBytes + 4);
  // A full head buffer is always decided: a connection never waits with no room left.
  FUZZ_CHECK(decided.state != Head::State::Incomplete || head.size() < OAuthCallbackServer::kMaxHeadBytes);
  if (decided.state == Head::State::Incomplete) return 0;

  // Whatever comes after the decision changes nothing of it.
  const Head later = OAuthCallbackServer::readRequestHead(head + sent.mid(offered, 64));
  const Head whole = OAuthCallbackServer::readRequestHead(head + sent.mid(offered));
  for (const Head& other : {later, whole}) {
    FUZZ_CHECK(other.state == decided.state);
    FUZZ_CHECK(other.method == decided.method && other.target == decided.target);
  }
  return 0;
}
