#include <gtest/gtest.h>

#include "main_backend/health_check.h"
#include "shell/shell_test_support.h"
#include "support/standin_fixture.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {

class HealthCheck : public StandinFixture {};

TEST_F(HealthCheck, OnlyA2xxAnswerCountsAsReachable) {
  const auto& certificate = TestCertificates::instance().selfSignedV3Rsa;
  startStandin(certificate, certificate.opensslSpkiPin);
  EXPECT_TRUE(await(isServerHealthy()));
  server->failNext("/api/health", 503);
  EXPECT_FALSE(await(isServerHealthy()));
  EXPECT_TRUE(await(isServerHealthy()));
  // The request carries no headers of the application.
  const auto requests = server->requestsTo("/api/health");
  ASSERT_EQ(requests.size(), 3);
  EXPECT_TRUE(requests.last().header("Authorization").isEmpty());
  EXPECT_TRUE(requests.last().header("Content-Type").isEmpty());
}

TEST_F(HealthCheck, AStoppedBackendOrAnUnpinnedCertificateIsUnreachable) {
  const auto& all = TestCertificates::instance();
  startStandin(all.selfSignedV3Rsa, all.selfSignedV3Ec.opensslSpkiPin);  // pins another key
  EXPECT_FALSE(await(isServerHealthy()));
  startStandin(all.selfSignedV3Rsa, all.selfSignedV3Rsa.opensslSpkiPin);
  server.reset();  // stopped
  EXPECT_FALSE(await(isServerHealthy()));
}

}  // namespace
