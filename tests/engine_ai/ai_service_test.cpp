#include "engine_fixture.h"

using namespace scrivo;
using namespace scrivo::test;

namespace {
const QString kTransform = QStringLiteral("/api/ai/transform");
const QString kEmail = QStringLiteral("Write a professional email reply without a subject line.");

QCoro::Task<> noop() { co_return; }
}  // namespace

class AiServiceTest : public EngineFixture {};

TEST_F(AiServiceTest, RequestBodiesCarryTheTypeAndOnlyAnEmailReplyCarriesStyleAndSentiment) {
  struct Case {
    QString instruction;
    std::optional<QString> sentiment, style;
    std::string body;
  };
  const Case cases[] = {
      {QStringLiteral("Rewrite this text clearly."), QStringLiteral("positive"), QStringLiteral("terse"),
       R"({"inputText":"hi there","transformationType":"rewrite","model":"gpt-4o-mini"})"},
      {QStringLiteral("Summarize into 3 bullet points."), {}, {},
       R"({"inputText":"hi there","transformationType":"summarize","model":"gpt-4o-mini"})"},
      {QStringLiteral("Explain this text in simple terms."), {}, QStringLiteral("warm"),
       R"({"inputText":"hi there","transformationType":"explain","model":"gpt-4o-mini"})"},
      {kEmail, {}, {}, R"({"inputText":"hi there","transformationType":"email_reply","model":"gpt-4o-mini"})"},
      {kEmail, QStringLiteral(" negative "), QStringLiteral("  Short, no jargon "),
       R"({"inputText":"hi there","transformationType":"email_reply","model":"gpt-4o-mini","email_style":"Short, no jargon","email_sentiment":"negative"})"},
      {kEmail, QStringLiteral("positive"), QStringLiteral("   "),
       R"({"inputText":"hi there","transformationType":"email_reply","model":"gpt-4o-mini","email_sentiment":"positive"})"},
      // "reply" wins over "summarize".
      {QStringLiteral("Summarize the reply"), {}, {}, R"({"inputText":"hi there","transformationType":"email_reply","model":"gpt-4o-mini"})"},
  };
  for (const auto& c : cases) {
    server->clearLog();
    const QString answer = drive(ai->transformText(c.instruction, QStringLiteral("hi there"), c.sentiment, c.style, noop, noop));
    EXPECT_FALSE(answer.isEmpty());
    if (answer.isEmpty()) for (const auto& r : server->requestLog()) ADD_FAILURE() << r.path.toStdString() << " " << r.header("Authorization").toStdString();
    EXPECT_EQ(lastBody(kTransform).dump(), c.body) << c.instruction.toStdString();
  }
}

TEST_F(AiServiceTest, TheAnswerDependsOnTypeSentimentAndStyle) {
  const QString positive = drive(ai->transformText(kEmail, QStringLiteral("Can we meet on Friday?"), QStringLiteral("positive"),
                                                   QStringLiteral("Formal"), noop, noop));
  const QString negative = drive(ai->transformText(kEmail, QStringLiteral("Can we meet on Friday?"), QStringLiteral("negative"),
                                                   QStringLiteral("Formal"), noop, noop));
  EXPECT_NE(positive, negative);
  EXPECT_TRUE(positive.contains(QStringLiteral("Formal")));
  EXPECT_EQ(drive(ai->transformText(QStringLiteral("Summarize into 3 bullet points."), QStringLiteral("One. Two. Three. Four."),
                                    {}, {}, noop, noop)),
            QStringLiteral("• One.\n• Two.\n• Three."));
}

TEST_F(AiServiceTest, ReplyRules) {
  struct Case {
    int status;
    QByteArray body;
    std::string expected;
  };
  const Case cases[] = {
      {400, R"({"success":false,"code":"input_too_long","maxChars":8000.7})", "InputTooLongException: max 8000 characters"},
      {400, R"({"success":false,"code":"input_too_long"})", "InputTooLongException: max 10000 characters"},
      {400, R"({"success":false,"message":"Input too long, max 8000"})", "InputTooLongException: max 8000 characters"},
      {400, R"j({"success":false,"message":"Text too long (Max 8000)"})j", "InputTooLongException: max 10000 characters"},
      // A limit that is no number in 1..10,000,000 counts as absent.
      {400, R"({"success":false,"code":"input_too_long","maxChars":10000000})", "InputTooLongException: max 10000000 characters"},
      {400, R"({"success":false,"code":"input_too_long","maxChars":10000001})", "InputTooLongException: max 10000 characters"},
      {400, R"({"success":false,"code":"input_too_long","maxChars":1e12})", "InputTooLongException: max 10000 characters"},
      {400, R"({"success":false,"code":"input_too_long","maxChars":0.5})", "InputTooLongException: max 10000 characters"},
      {400, R"({"success":false,"code":"input_too_long","maxChars":-8000})", "InputTooLongException: max 10000 characters"},
      {400, R"({"success":false,"code":"input_too_long","maxChars":"8000"})", "InputTooLongException: max 10000 characters"},
      {400, R"({"success":false,"message":"Input too long, max 0"})", "InputTooLongException: max 10000 characters"},
      {400, R"({"success":false,"message":"Bad input"})", "Exception: Bad input"},
      {500, R"({"success":false,"message":"Boom","error":"E1"})", "Exception: Boom (E1)"},
      {500, R"({})", "Exception: Request failed"},
  };
  for (const auto& c : cases) {
    server->failNextRaw(QStringLiteral("/api/ai/history"), c.status, c.body, "application/json");
    EXPECT_EQ(failureOf([&]() -> QCoro::Task<> { co_await ai->fetchActivityHistory(1); }()), c.expected) << c.body.toStdString();
  }

  // A gateway's HTML page fails as not JSON, whatever its status.
  server->failNextRaw(QStringLiteral("/api/ai/history"), 502, "<html>Bad Gateway</html>", "text/html");
  EXPECT_EQ(failureOf([&]() -> QCoro::Task<> { co_await ai->fetchActivityHistory(1); }()).rfind("FormatException: ", 0), 0u);
}

TEST_F(AiServiceTest, ATooLongRefusalPassesThroughWithoutCallbacksAndOtherFailuresRunTheFailureCallback) {
  int failures = 0, successes = 0;
  auto onFailure = [&]() -> QCoro::Task<> { ++failures; co_return; };
  auto onSuccess = [&]() -> QCoro::Task<> { ++successes; co_return; };

  server->failNext(kTransform, 400, Json{{"success", false}, {"code", "input_too_long"}, {"maxChars", 8000}});
  EXPECT_EQ(failureOf([&]() -> QCoro::Task<> { co_await ai->transformText(kEmail, "x", {}, {}, onFailure, onSuccess); }()),
            "InputTooLongException: max 8000 characters");
  EXPECT_EQ(failures, 0);

  server->failNext(kTransform, 500, Json{{"success", false}, {"message", "Boom"}, {"error", "E1"}});
  EXPECT_EQ(failureOf([&]() -> QCoro::Task<> { co_await ai->transformText(kEmail, "x", {}, {}, onFailure, onSuccess); }()),
            "Exception: Failed to transform text: Exception: Boom (E1)");
  EXPECT_EQ(failures, 1);

  pointAt(closedPort());
  EXPECT_EQ(failureOf([&]() -> QCoro::Task<> { co_await ai->transformText(kEmail, "x", {}, {}, onFailure, onSuccess); }()),
            "Exception: Cannot connect to server. Please check your internet connection and ensure the server is running.");
  EXPECT_EQ(failures, 2);
  EXPECT_EQ(successes, 0);
}

TEST_F(AiServiceTest, A401RefreshesOnceAndIsNotSentAgain) {
  server->failNext(kTransform, 401, Json{{"success", false}, {"message", "Token expired"}});
  EXPECT_EQ(failureOf([&]() -> QCoro::Task<> { co_await ai->transformText(kEmail, "x", {}, {}, noop, noop); }()),
            "Exception: Failed to transform text: Exception: Token expired, please retry");
  EXPECT_EQ(server->requestsTo(QStringLiteral("/api/auth/refresh-token")).size(), 1);
  EXPECT_EQ(server->requestsTo(kTransform).size(), 1);
  EXPECT_TRUE(auth->isAuthenticated());
}

TEST_F(AiServiceTest, SignedOutOperationsFailWithoutARequest) {
  drive(auth->signOut());
  server->clearLog();
  EXPECT_EQ(failureOf([&]() -> QCoro::Task<> { co_await ai->transformText(kEmail, "x", {}, {}, noop, noop); }()),
            "Exception: User not authenticated");
  EXPECT_EQ(failureOf([&]() -> QCoro::Task<> { co_await ai->fetchActivityHistory(1); }()), "Exception: User not authenticated");
  EXPECT_EQ(failureOf([&]() -> QCoro::Task<> { co_await ai->deleteCustomHotkey("1"); }()), "Exception: User not authenticated");
  drive(ai->fetchCustomHotkeys());
  EXPECT_TRUE(server->requestLog().isEmpty());
}

TEST_F(AiServiceTest, HistoryQueryIsFormEncodedAndPagesFallBackToTheRequest) {
  data().history.append({1, QDateTime::currentDateTimeUtc(), "rewrite", "text_transformation", "c++ & x rocks", "C++ & x rocks."});
  data().history.append({2, QDateTime::currentDateTimeUtc(), "explain", "text_transformation", "other", "other"});
  const BackendAIService::ActivityPage page =
      drive(ai->fetchActivityHistory(1, QStringLiteral(" c++ & x "), QStringLiteral("text_transformation")));
  ASSERT_EQ(page.items.size(), 1u);
  EXPECT_EQ(page.items[0]["inputText"], "c++ & x rocks");
  const auto request = server->requestsTo(QStringLiteral("/api/ai/history")).last();
  QUrlQuery query(request.query);
  QString q = query.queryItemValue("q", QUrl::FullyEncoded).replace('+', ' ');
  EXPECT_EQ(QUrl::fromPercentEncoding(q.toUtf8()), QStringLiteral("c++ & x"));

  // Blank search, no filter, no dates: only page and limit; a reply without pagination falls back.
  server->failNext(QStringLiteral("/api/ai/history"), 200,
                   Json{{"success", true}, {"history", Json::array({Json{{"id", 1}}, Json{{"id", 2}}, Json{{"id", 3}}})}});
  const BackendAIService::ActivityPage second = drive(ai->fetchActivityHistory(2, QStringLiteral("   ")));
  EXPECT_EQ(server->requestsTo(QStringLiteral("/api/ai/history")).last().query, QStringLiteral("page=2&limit=20"));
  EXPECT_EQ(second.items.dump(), R"([{"id":1},{"id":2},{"id":3}])");
  EXPECT_EQ(second.page, 2);
  EXPECT_EQ(second.limit, 20);
  EXPECT_EQ(second.total, 3);
  EXPECT_FALSE(second.hasMore);

  const QDateTime start(QDate(2026, 1, 2), QTime(3, 4, 5, 6), Qt::UTC);
  drive(ai->fetchActivityHistory(1, {}, {}, start, std::nullopt));
  EXPECT_EQ(server->requestsTo(QStringLiteral("/api/ai/history")).last().query,
            QStringLiteral("page=1&limit=20&startDate=2026-01-02T03%3A04%3A05.006Z"));
}

TEST_F(AiServiceTest, CustomHotkeysAreStoredNormalisedAndAnnounced) {
  std::vector<std::vector<QString>> announced;
  ai->onCustomHotkeysChanged = [&](const std::vector<CustomHotkey>& records) {
    std::vector<QString> ids;
    for (const auto& r : records) ids.push_back(r.id);
    announced.push_back(ids);
  };
  BackendAIService::HotkeyFields fields{"translate", "ctrl+alt+k", "To French", "Translate {{text}}", Json{{"description", "fr"}}};
  const auto created = drive(ai->createCustomHotkey(fields));
  ASSERT_TRUE(created);
  EXPECT_EQ(lastBody(QStringLiteral("/api/hotkeys")).dump(),
            R"({"name":"To French","key_combination":"ctrl+alt+k","prompt_template":"Translate {{text}}","action_type":"translate","settings":{"description":"fr"}})");
  ASSERT_EQ(ai->customHotkeys().size(), 1u);
  // The stand-in sends "is_active": 1 and "usage_count": "0".
  EXPECT_TRUE(ai->customHotkeys()[0].isActive);
  EXPECT_EQ(ai->customHotkeys()[0].usageCount, 0);
  const QString id = ai->customHotkeys()[0].id;

  EXPECT_TRUE(drive(ai->toggleCustomHotkey(id)));
  EXPECT_FALSE(ai->customHotkeys()[0].isActive);
  ASSERT_EQ(announced.size(), 2u);
  EXPECT_EQ(announced[1].size(), 0u);  // only active records are announced

  // A refused creation raises the server's message bare; a refused update wraps it.
  EXPECT_EQ(failureOf([&]() -> QCoro::Task<> { co_await ai->createCustomHotkey(fields); }()),
            "Exception: A hotkey with this key combination already exists");
  server->failNext(QStringLiteral("/api/hotkeys/") + id, 200, Json{{"success", false}, {"message", "Nope"}});
  EXPECT_EQ(failureOf([&]() -> QCoro::Task<> { co_await ai->updateCustomHotkey(id, fields); }()),
            "Exception: Failed to update custom hotkey: Exception: Nope");
  // An id that would leave its path segment is refused before any request.
  server->clearLog();
  EXPECT_EQ(failureOf([&]() -> QCoro::Task<> { co_await ai->deleteCustomHotkey("../auth/profile"); }()),
            "Exception: Failed to delete custom hotkey: Exception: Invalid custom hotkey id");
  EXPECT_TRUE(server->requestLog().isEmpty());

  EXPECT_TRUE(drive(ai->deleteCustomHotkey(id)));
  EXPECT_TRUE(ai->customHotkeys().empty());
  ai->clear();
  EXPECT_EQ(announced.back().size(), 0u);
  EXPECT_EQ(announced.size(), 4u);  // create, toggle, delete fetches, then clear
}
