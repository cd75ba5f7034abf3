#pragma once
// A URL opener that records every URL asked for and answers as the test sets.
#include <QList>
#include <QUrl>

#include "platform/url_opener.h"

namespace scrivo::test {

class FakeUrlOpener : public UrlOpener {
 public:
  bool openUrl(const QUrl& url) override {
    requested.append(url);
    return opens;
  }

  QList<QUrl> requested;  // every URL asked for, in order
  bool opens = true;      // false: answers as though no program accepted the URL
};

}  // namespace scrivo::test
