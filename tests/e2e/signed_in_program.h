#pragma once
// The set-up of the whole-program tests that run signed in: the stand-in, a user signed in to it
// through the keychain, and the real program started for that user with its window dump.
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

#include "main_road.h"

namespace scrivo::test {

// The stand-in and a user signed in to it through the keychain: a SignedInProgram's own, or one that
// the cases of a suite share, emplaced into a std::optional in the suite's SetUpTestSuite and reset
// in its TearDownTestSuite (a stand-in made statically would outlive the test program's application).
class SignedInBackend {
 public:
  SignedInBackend() = default;
  SignedInBackend(const SignedInBackend&) = delete;
  SignedInBackend& operator=(const SignedInBackend&) = delete;
  // A session stored in the test's own keychain goes with it.
  ~SignedInBackend();

  // Starts the stand-in and signs `email` in through the test's own keychain, which needs an X display.
  void start(const QString& email);
  // The same through the keychain of another desktop session (`session` is its environment).
  void start(const QString& email, const QProcessEnvironment& session);

  StandinBackend& backend() { return backend_; }
  const SignedInUser& user() const { return user_; }
  // Why there is no stand-in, or "".
  const QString& failure() const { return failure_; }
  // Why there is no signed-in user, or "".
  const QString& userFailure() const { return userFailure_; }
  // Both are there, or why not.
  ::testing::AssertionResult signedIn() const;

 private:
  StandinBackend backend_;
  SignedInUser user_;
  QString failure_;
  QString userFailure_;
  bool inOwnKeychain_ = false;
};

// The real program for a signed-in user, with its window dump attached from the start. The stand-in
// and the user are its own (see signIn) or a suite's.
class SignedInProgram {
 public:
  // Whether the program writes its window dump: it walks the window's items every 200 ms.
  enum class Dump { Window, None };

  explicit SignedInProgram(Dump dump = Dump::Window);
  explicit SignedInProgram(SignedInBackend& shared, Dump dump = Dump::Window);

  // Starts its own stand-in and signs `email` in. Both are there, or why not.
  ::testing::AssertionResult signIn(const QString& email);
  // The same in another desktop session (`session` is its environment), which the program joins.
  ::testing::AssertionResult signIn(const QString& email, const QProcessEnvironment& session);
  // The stand-in, the signed-in user and the dump's folder are there, or why not.
  ::testing::AssertionResult ready() const;

  StandinBackend& backend() { return backend_->backend(); }
  const SignedInUser& user() const { return backend_->user(); }
  ScrivoProgram& program() { return program_; }
  const WindowDump& dump() const { return dump_; }

  void start() { program_.start(backend()); }
  // Starts the program and waits until its log shows `line`; the failure holds the log's end.
  ::testing::AssertionResult startAndAwait(const QString& line, int timeoutMs = 90000);

 private:
  // The program ends before its stand-in stops and its session leaves the keychain.
  std::unique_ptr<SignedInBackend> own_;
  SignedInBackend* backend_;
  QTemporaryDir dir_;
  WindowDump dump_{dir_.path()};
  ScrivoProgram program_;
};

}  // namespace scrivo::test
