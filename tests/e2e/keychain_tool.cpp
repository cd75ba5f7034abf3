// Stores the program's session in the keychain of the desktop session it runs in: a test
// process keeps its own bus for its life, and a program in another session (another bus) reads
// another keychain.
//   scrivo-test-keychain store   (a JSON object of item key -> value on standard input)
#include <QCoreApplication>
#include <QFile>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "linux_secure_storage.h"
#include "support/async.h"

using scrivo::linux_platform::SecretServiceStorage;
using scrivo::test::await;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  if (arguments != QStringList{QStringLiteral("store")}) {
    std::fprintf(stderr, "usage: scrivo-test-keychain store < items.json\n");
    return 2;
  }
  QFile input;
  input.open(stdin, QIODevice::ReadOnly);
  const auto items = nlohmann::json::parse(input.readAll().toStdString(), nullptr, false);
  if (!items.is_object()) {
    std::fprintf(stderr, "scrivo-test-keychain: no JSON object on standard input\n");
    return 2;
  }
  SecretServiceStorage storage;
  for (const auto& [key, value] : items.items()) {
    try {
      await(storage.write(QString::fromStdString(key), QString::fromStdString(value.get<std::string>())));
    } catch (...) {
      std::fprintf(stderr, "scrivo-test-keychain: the keychain refused %s\n", key.c_str());
      return 1;
    }
  }
  return 0;
}
