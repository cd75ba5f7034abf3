#pragma once
// Where this build's checkout, build tree and programs are, as absolute paths. They are defined in
// one source file that the build generates: compiled into a header, they made every file that
// included it miss the compiler cache in a clone in another folder.
#include <QString>

namespace scrivo::test {

QString sourceDir();  // the checkout
QString buildDir();   // the build tree's top
QString cmakeProgram();
QString runnerProgram();
QString standinProgram();
QString textWindowProgram();
// Stores a session in the keychain of the desktop session it runs in (tests/e2e/keychain_tool.cpp).
QString keychainProgram();

}  // namespace scrivo::test
