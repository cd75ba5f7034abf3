#pragma once
// Desktop tests need an X display. scripts/test always provides one and sets SCRIVO_REQUIRE_DISPLAY,
// so there a missing display fails the test where a run by hand skips it.
#include <QtGlobal>
#include <gtest/gtest.h>

#define SCRIVO_SKIP_WITHOUT_DISPLAY(available, why)                                         \
  do {                                                                                      \
    if (!(available)) {                                                                     \
      if (!qEnvironmentVariableIsEmpty("SCRIVO_REQUIRE_DISPLAY")) FAIL() << why;            \
      GTEST_SKIP() << why;                                                                  \
    }                                                                                       \
  } while (false)
