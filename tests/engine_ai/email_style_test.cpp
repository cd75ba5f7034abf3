#include "engine_fixture.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {
const QString kStylePath = QStringLiteral("/api/email-settings/style");
}

class EmailStyleTest : public EngineFixture {};

TEST_F(EmailStyleTest, InitializeLoadsTheServerStyleOverThePreference) {
  fakePreferences().setString("email_reply_style", "old local style");
  data().emailReplyStyle = QStringLiteral("Brief and warm");
  EmailReplySettingsService style(*auth);
  drive(style.initialize());
  EXPECT_TRUE(style.isLoaded());
  EXPECT_EQ(style.emailReplyStyle(), QStringLiteral("Brief and warm")) << log.joined().toStdString() << " routes=" << standin::RouteModule::all().size() << " last=" << server->requestLog().last().path.toStdString();
  EXPECT_EQ(fakePreferences().getString("email_reply_style"), QStringLiteral("Brief and warm"));

  // An unreachable server leaves the preference's style and still ends loaded.
  EmailReplySettingsService offline(*auth);
  fakePreferences().setString("email_reply_style", "kept");
  server->failNext(kStylePath, 503, Json{{"success", false}});
  drive(offline.initialize());
  EXPECT_TRUE(offline.isLoaded());
  EXPECT_EQ(offline.emailReplyStyle(), QStringLiteral("kept"));
}

TEST_F(EmailStyleTest, A401OnTheFetchRefreshesAndResendsOnce) {
  data().emailReplyStyle = QStringLiteral("Formal");
  EmailReplySettingsService style(*auth);
  server->failNext(kStylePath, 401, Json{{"success", false}, {"message", "Token expired"}});
  drive(style.fetchFromServer());
  const auto sent = server->requestsTo(kStylePath);
  ASSERT_EQ(sent.size(), 2);
  EXPECT_NE(sent[0].header("Authorization"), sent[1].header("Authorization"));
  EXPECT_EQ(server->requestsTo(QStringLiteral("/api/auth/refresh-token")).size(), 1);
  EXPECT_EQ(style.emailReplyStyle(), QStringLiteral("Formal"));

  // A second 401 after the refresh is not sent a third time.
  server->failNext(kStylePath, 401, Json{{"success", false}});
  server->failNext(kStylePath, 401, Json{{"success", false}});
  server->clearLog();
  drive(style.fetchFromServer());
  EXPECT_EQ(server->requestsTo(kStylePath).size(), 2);
  EXPECT_EQ(style.emailReplyStyle(), QStringLiteral("Formal"));
}

TEST_F(EmailStyleTest, AfterSignOutAndAnotherUsersSignInASaveSendsThatUsersStyle) {
  data().emailReplyStyle = QStringLiteral("Ada's style");
  state().addUser(QStringLiteral("bob@example.com"), QStringLiteral("correct horse 2"));
  data(QStringLiteral("bob@example.com")).emailReplyStyle = QStringLiteral("Bob's style");

  EmailReplySettingsService style(*auth);
  drive(style.initialize());
  drive(auth->signOut());
  style.clear();
  EXPECT_FALSE(style.isLoaded());

  signIn(QStringLiteral("bob@example.com"), QStringLiteral("correct horse 2"));
  drive(style.fetchFromServer());  // the container's fetch after the session change
  ASSERT_TRUE(style.isLoaded());   // the style page may now fill its editor
  EXPECT_EQ(style.emailReplyStyle(), QStringLiteral("Bob's style"));

  // The page saves what its editor shows.
  drive(style.updateReplyStyle(style.emailReplyStyle() + QStringLiteral(", short")));
  EXPECT_EQ(lastBody(kStylePath).dump(), R"({"email_reply_style":"Bob's style, short"})");
  EXPECT_EQ(data(QStringLiteral("bob@example.com")).emailReplyStyle, QStringLiteral("Bob's style, short"));
  EXPECT_EQ(data().emailReplyStyle, QStringLiteral("Ada's style"));
}

TEST_F(EmailStyleTest, AFetchStartedBeforeAClearDoesNotFillInTheNextUsersStyle) {
  data().emailReplyStyle = QStringLiteral("Ada's style");
  EmailReplySettingsService style(*auth);
  server->delayNext(kStylePath, 300);
  auto pending = style.fetchFromServer();
  style.clear();
  drive(std::move(pending));
  EXPECT_FALSE(style.isLoaded());
  EXPECT_EQ(style.emailReplyStyle(), QString());
}

TEST_F(EmailStyleTest, SavingTrimsAndASignedOutSaveStaysLocal) {
  EmailReplySettingsService style(*auth);
  drive(style.updateReplyStyle(QStringLiteral("   ")));
  EXPECT_EQ(lastBody(kStylePath).dump(), R"({"email_reply_style":""})");

  drive(auth->signOut());
  server->clearLog();
  drive(style.updateReplyStyle(QStringLiteral("  Offline style ")));
  EXPECT_EQ(style.emailReplyStyle(), QStringLiteral("Offline style"));
  EXPECT_EQ(fakePreferences().getString("email_reply_style"), QStringLiteral("Offline style"));
  EXPECT_TRUE(server->requestsTo(kStylePath).isEmpty());
}
