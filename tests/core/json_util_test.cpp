#include <gtest/gtest.h>

#include <functional>

#include "utils/errors.h"
#include "utils/json_util.h"

using namespace scrivo;

namespace {

// What a reader made of a member: its text, "<nothing>", or the text form of the error it raised.
QString outcome(const std::function<std::optional<QString>()>& read) {
  try {
    return read().value_or(QStringLiteral("<nothing>"));
  } catch (const ScrivoError& error) {
    return QStringLiteral("raised ") + error.toString();
  }
}

TEST(JsonTextReaders, EachReaderTreatsAbsenceNullAndOtherKindsItsOwnWay) {
  struct Case {
    const char* member;  // the JSON of {"v": ...}; empty: no member at all
    QString text;        // textMember
    QString ifText;      // textIfText
    QString textForm;    // textFormOf
  };
  const Case cases[] = {
      {"", "<nothing>", "<nothing>", "<nothing>"},
      {"null", "<nothing>", "<nothing>", "<nothing>"},
      {R"("Ada")", "Ada", "Ada", "Ada"},
      {R"("")", "", "", ""},
      {"8000", "raised Expected a text, got a whole number", "<nothing>", "8000"},
      {"8000.0", "raised Expected a text, got a number", "<nothing>", "8000.0"},
      {"false", "raised Expected a text, got a true or false value", "<nothing>", "false"},
      {"[1,2]", "raised Expected a text, got a list", "<nothing>", "[...]"},
      {R"({"a":1})", "raised Expected a text, got an object", "<nothing>", "{...}"},
  };
  for (const Case& c : cases) {
    const std::string body = *c.member ? std::string(R"({"v":)") + c.member + "}" : std::string("{}");
    const Json object = parseJson(QByteArray::fromStdString(body));
    EXPECT_EQ(outcome([&] { return textMember(object, "v"); }), c.text) << body;
    EXPECT_EQ(outcome([&] { return textIfText(object, "v"); }), c.ifText) << body;
    EXPECT_EQ(outcome([&] { return textFormOf(object, "v"); }), c.textForm) << body;
  }
}

TEST(JsonTextReaders, AValueThatIsNoObjectHasNoMembers) {
  for (const Json& notAnObject : {Json(), Json("v"), Json::array({"v"}), Json(3)}) {
    EXPECT_EQ(outcome([&] { return textMember(notAnObject, "v"); }), "<nothing>") << notAnObject.dump();
    EXPECT_EQ(outcome([&] { return textIfText(notAnObject, "v"); }), "<nothing>") << notAnObject.dump();
    EXPECT_EQ(outcome([&] { return textFormOf(notAnObject, "v"); }), "<nothing>") << notAnObject.dump();
  }
}

TEST(JsonTextReaders, AReplyThatIsNoObjectNamesWhatWasExpectedAndWhatCame) {
  const std::pair<QByteArray, QString> cases[] = {
      {"[1]", "Expected an object, got a list"},
      {"\"text\"", "Expected an object, got a text"},
      {"null", "Expected an object, got null"},
      {"12", "Expected an object, got a whole number"},
  };
  for (const auto& [body, expected] : cases)
    EXPECT_EQ(outcome([&] {
                parseJsonObject(body);
                return std::optional<QString>();
              }),
              QStringLiteral("raised ") + expected)
        << body.toStdString();
}

}  // namespace
