#pragma once
// Awaits a task and keeps what it raised. C++20 allows no co_await inside a handler, so a coroutine
// that must still await or act after a failure takes the failure out of its try block through here,
// instead of spelling out "try, remember the error, act after the catch" again.
#include <QCoroTask>
#include <QString>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "utils/errors.h"

namespace scrivo {

template <typename T>
struct Attempt {
  using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
  std::optional<Value> value;    // what the task gave, when it ended normally
  std::exception_ptr exception;  // what it raised otherwise

  bool failed() const { return exception != nullptr; }
  // The error's text form ("Exception: ...", "SocketException: ..."); empty after a success.
  QString error() const { return exception ? describeCurrentException(exception) : QString(); }
  // Whether the task raised an E (or a class derived from it).
  template <typename E>
  bool raised() const {
    if (!exception) return false;
    try {
      std::rethrow_exception(exception);
    } catch (const E&) {
      return true;
    } catch (...) {
      return false;
    }
  }
};

template <typename T>
QCoro::Task<Attempt<T>> attempt(QCoro::Task<T> task) {
  Attempt<T> outcome;
  try {
    if constexpr (std::is_void_v<T>) {
      co_await std::move(task);
      outcome.value.emplace();
    } else {
      T value = co_await std::move(task);
      outcome.value.emplace(std::move(value));
    }
  } catch (...) {
    outcome.exception = std::current_exception();
  }
  co_return outcome;
}

}  // namespace scrivo
