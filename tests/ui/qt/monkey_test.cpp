// A seeded monkey on the real window: random presses of every button, Tab and
// Shift+Tab, Enter and Escape, typing, input-method commits and pastes of any
// kind of text, with every message box answered at random. After each action
// the window must hold exactly what the program's rules make of it.
//
// The seed is printed; WIDMARK_MONKEY_SEED=N repeats a run.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/calculation.h"
#include "core/calculation_inputs.h"
#include "core/report.h"
#include "texts/dialog_texts.h"
#include "ui/qt/form1.h"
#include "ui/qt/widgets/caption_label.h"

namespace widmark::testing {
namespace {

constexpr int kActions = 20000;
// A hang or a crawl fails the run instead of stalling it.
constexpr qint64 kTimeLimitMs = 300'000;

std::uint32_t Seed() {
  if (const char* given = std::getenv("WIDMARK_MONKEY_SEED"))
    return static_cast<std::uint32_t>(std::strtoul(given, nullptr, 10));
  return 20261220;
}

const auto kButtons =
    std::to_array<const char*>({"Command1", "Command2", "Command3", "Command4", "Command5",
                                "Command7", "Command8", "Command9", "Command10", "Command11"});

// The information buttons as the window's design binds them.
Dialog DialogOfButton(std::string_view button) {
  if (button == "Command4") return Dialog::Purpose;
  if (button == "Command7") return Dialog::Ruling;
  if (button == "Command9") return Dialog::Warning;
  if (button == "Command10") return Dialog::Effects;
  EXPECT_EQ(button, "Command11") << "no information button";
  return Dialog::Defaults;
}

// What the clear command writes into Text1 to Text12; Text13 keeps its text.
const auto kClearedTexts = std::to_array<const char*>(
    {"0", "0", "0", "0", "0.7947", "0.78", "0.15", "0", "0", "15", "5", "0"});

const MessageRequest kPrintFailed = {
    "印刷", " 印刷できませんでした。プリンターを確かめてください。", ButtonSet::OkOnly};

// The window's services as the commands see them while the monkey plays:
// texts, captions and visibility are the real window's; message boxes and
// printing are answered by the monkey, and a close request is only counted,
// so that the window stays to take the next action.
class MonkeyServices : public WindowServices {
 public:
  MonkeyServices(Form1& form, std::mt19937& random) : form_(form), random_(random) {}

  MessageReply ShowMessage(const MessageRequest& request) override {
    shown.push_back(request);
    label_while_shown.push_back(
        form_.findChild<CaptionLabel*>(QStringLiteral("Label24"))->Caption());
    if (request.Buttons == ButtonSet::OkOnly) return MessageReply::Ok;
    // Yes, No, or the box closed another way, which replies No.
    const MessageReply reply = Pick(3) == 0 ? MessageReply::Yes : MessageReply::No;
    replies.push_back(reply);
    return reply;
  }
  std::string GetText(std::string_view text_box) override { return Real().GetText(text_box); }
  void SetText(std::string_view text_box, std::string_view text) override {
    Real().SetText(text_box, text);
  }
  void SetCaption(std::string_view label, std::string_view caption) override {
    Real().SetCaption(label, caption);
  }
  void SetVisible(std::string_view button, bool visible) override {
    Real().SetVisible(button, visible);
  }
  void SetFocus(std::string_view control) override { Real().SetFocus(control); }
  PrintTime Now() override { return Real().Now(); }
  PrintResult PrintWindow(const Worksheet&) override {
    print_button_hidden = form_.findChild<QPushButton*>(QStringLiteral("Command3"))->isHidden();
    const PrintResult result = std::array{PrintResult::Printed, PrintResult::Cancelled,
                                          PrintResult::Failed}[static_cast<std::size_t>(Pick(3))];
    prints.push_back(result);
    return result;
  }
  bool EarlierPrintWaiting() override { return Real().EarlierPrintWaiting(); }
  void CancelPrint(const PrintJob& job) override { Real().CancelPrint(job); }
  void CloseWindow() override { ++close_requests; }

  void Forget() {
    shown.clear();
    label_while_shown.clear();
    replies.clear();
    prints.clear();
    close_requests = 0;
    print_button_hidden.reset();
  }

  std::vector<MessageRequest> shown;
  std::vector<QString> label_while_shown;
  std::vector<MessageReply> replies;
  std::vector<PrintResult> prints;
  std::optional<bool> print_button_hidden;
  int close_requests = 0;

 private:
  QtWindowServices& Real() { return form_.Services(); }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  Form1& form_;
  std::mt19937& random_;
};

// Texts of every kind a user, an input method or a paste may bring.
class TextSource {
 public:
  explicit TextSource(std::mt19937& random) : random_(random) {}

  // Any text; `printable` leaves out control characters and what draws nothing.
  QString Any(bool printable) {
    if (Pick(3) == 0) return Typical();
    switch (Pick(printable ? 9 : 10)) {
      case 0:
        return QString::number(Pick(3000) - 500);
      case 1:
        return QString::number(std::uniform_real_distribution<double>(-2, 3000)(random_), 'g',
                               1 + Pick(16));
      case 2:
        return Among({"２００", "０．９６", "－５", "１ｅ３", "＋７０", "３０　０", "１，５００"});
      case 3:
        return Among({"abc", "kg", "70kg", "ＣＣ", "ビール", "x", "0x10", "1,500", "12.5.3", "."});
      case 4:
        return Among({"🍺", "😀1", "2😀", "🇯🇵", "\u3000", "\u3000\u3000200", "2\u300000"});
      case 5:
        return Among(
            {"1e999", "-1e999", "-0", "nan", "inf", "1e-400", "", " ", "-", "+", "1e", "1e+"});
      case 6:  // rarer than the rest: a box keeps it until it is typed over or cleared
        return Pick(8) == 0 ? Long() : QString::number(Pick(100));
      case 7:
        return Typical();
      case 8:
        return Among({" 2 00", "\t5", "0.96 ", "7 0", "2\u00A000", "7\u202F0", "1\u20285"});
      default:  // and what draws nothing, which a box keeps out
        return Among({"\x01", "\r\n", "1\n2", "\x7f", "\x1b", "3\x08", "\t", "2\u200B00",
                      "\u202E70", "7\u20600", "\u00AD"});
    }
  }

 private:
  // What the boxes usually hold.
  QString Typical() {
    return Among({"200",  "300", "70",   "1",    "0.7947", "0.96", "0.19", "0",   "15", "5",
                  "2000", "0.6", "0.11", "1900", "2300",   "30",   "20",   "500", "60", "3"});
  }
  QString Long() {
    switch (Pick(3)) {
      case 0:
        return QString(100000, QLatin1Char('7'));
      case 1:
        return QStringLiteral("1") + QString(99999, QLatin1Char('0'));  // far beyond a double
      default:
        return QString(50000, QChar(0x3000)) + QStringLiteral("5") +
               QString(49999, QLatin1Char('x'));
    }
  }
  QString Among(std::initializer_list<const char*> texts) {
    return QString::fromUtf8(*(texts.begin() + Pick(static_cast<int>(texts.size()))));
  }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::mt19937& random_;
};

// Key presses that carry the text of one character each, as a keyboard or an
// input method in direct mode sends them; QTest's own typing knows ASCII only.
void SendKeys(QWidget& widget, const QString& text) {
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString character = text.mid(i, length);
    const char16_t unit = character[0].unicode();
    const int key = unit >= 'a' && unit <= 'z' ? unit - 'a' + 'A' : unit < 0x80 ? unit : 0;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, character);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, character);
    QApplication::sendEvent(&widget, &release);
    i += length;
  }
}

std::string Shown(const QString& text) {
  std::string utf8 = text.toStdString();
  if (utf8.size() > 40) utf8 = utf8.substr(0, 40) + "…(" + std::to_string(text.size()) + " chars)";
  return utf8;
}

class Monkey {
 public:
  explicit Monkey(std::uint32_t seed) : random_(seed), texts_(random_), services_(form_, random_) {
    form_.SetCommandServices(&services_);
    form_.show();
    for (std::size_t i = 0; i < kInputCount; ++i) {
      boxes_[i] = form_.findChild<QLineEdit*>(QString::fromUtf8(kInputBoxNamesByNumber[i]));
      expected_texts_[i] = boxes_[i]->text();
    }
    label_ = form_.findChild<CaptionLabel*>(QStringLiteral("Label24"));
    expected_label_ = label_->Caption();
  }

  bool Ready() { return QTest::qWaitForWindowExposed(&form_); }

  // One random action; returns what it was, for the log.
  std::string Act() {
    services_.Forget();
    const int kind = Pick(100);
    if (kind < 12) return PressButton("Command1");  // the calculation above all
    if (kind < 30) return PressButton(kButtons[Pick(kButtons.size())]);
    if (kind < 40) return Key(Qt::Key_Tab, {}, "Tab");
    if (kind < 48) return Key(Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab");
    if (kind < 52) return Key(Qt::Key_Return, {}, "Enter");
    if (kind < 54) return Key(Qt::Key_Enter, {}, "keypad Enter");
    if (kind < 57) return Key(Qt::Key_Escape, {}, "Escape");
    return Type(Pick(kInputCount), Pick(5));
  }

  // After every action: the window holds what the rules say, and nothing
  // else has happened.
  void Check(const std::string& action) {
    for (std::size_t i = 0; i < kInputCount; ++i)
      ASSERT_EQ(boxes_[i]->text().toStdString(), expected_texts_[i].toStdString())
          << kInputBoxNamesByNumber[i] << " changed by " << action << ": "
          << Shown(boxes_[i]->text());
    ASSERT_EQ(label_->Caption().toStdString(), expected_label_.toStdString())
        << "Label24 after " << action;
    for (const char* name : kButtons)
      ASSERT_FALSE(form_.findChild<QPushButton*>(QString::fromLatin1(name))->isHidden())
          << name << " left hidden";
    ASSERT_TRUE(form_.isVisible());
    if (const QWidget* focus = QApplication::focusWidget()) {
      ASSERT_EQ(qobject_cast<const CaptionLabel*>(focus), nullptr) << "a label took the focus";
    }
  }

  // The window still answers: a timer posted now fires at once.
  bool Answers() {
    bool fired = false;
    QTimer::singleShot(0, &form_, [&fired] { fired = true; });
    return QTest::qWaitFor([&fired] { return fired; }, 2000);
  }

  int calculations = 0, refused = 0, faults = 0, computed = 0;

 private:
  // A click on the button, or `key` while it has the focus.
  std::string PressButton(const std::string& name, std::optional<Qt::Key> key = {},
                          const char* key_name = "") {
    const std::string action =
        key ? std::string(key_name) + " on " + name : std::string("press ") + name;
    const QString label_before = label_->Caption();
    InputTexts inputs;
    for (std::size_t i = 0; i < kInputCount; ++i) inputs[i] = boxes_[i]->text().toStdString();

    auto* pressed = form_.findChild<QPushButton*>(QString::fromStdString(name));
    if (key)
      QTest::keyClick(pressed, *key);
    else
      QTest::mouseClick(pressed, Qt::LeftButton);
    QCoreApplication::processEvents();

    std::vector<MessageRequest> expected;
    const std::string_view button = name;
    if (button == "Command1") {
      const CalculationOutcome outcome = Calculate(ReadCalculationInputs(inputs));
      const CalculationReport report = MakeReport(outcome);
      ++calculations;
      if (outcome.Kind == OutcomeKind::Computed)
        ++computed;
      else if (outcome.Kind == OutcomeKind::Fault)
        ++faults;
      else
        ++refused;
      expected = {report.Message};
      const QString while_open =
          report.LabelBefore ? QString::fromUtf8(*report.LabelBefore) : label_before;
      if (services_.label_while_shown.size() == 1) {
        EXPECT_EQ(services_.label_while_shown[0].toStdString(), while_open.toStdString())
            << "Label24 while the box was open";
      }
      expected_label_ = report.LabelAfter ? QString::fromUtf8(*report.LabelAfter) : while_open;
    } else if (button == "Command2") {
      for (std::size_t i = 0; i < kClearedTexts.size(); ++i)
        expected_texts_[i] = QString::fromLatin1(kClearedTexts[i]);
      expected_label_ = QStringLiteral("0");
    } else if (button == "Command3") {
      EXPECT_EQ(services_.prints.size(), 1u) << action;
      EXPECT_EQ(services_.print_button_hidden, std::optional<bool>(true))
          << "the print button showed while printing";
      if (!services_.prints.empty() && services_.prints[0] == PrintResult::Failed)
        expected = {kPrintFailed};
    } else if (button == "Command8") {
      EXPECT_EQ(services_.close_requests, 1) << action;
    } else if (button == "Command5") {
      expected.push_back(RequestOf(Inquiry().question));
      if (services_.replies.size() == 1)
        expected.push_back(RequestOf(services_.replies[0] == MessageReply::Yes
                                         ? Inquiry().yes_answer
                                         : Inquiry().other_answer));
    } else {
      for (const BoxText& box : BoxesOf(DialogOfButton(button))) expected.push_back(RequestOf(box));
    }
    EXPECT_EQ(services_.shown, expected) << "the boxes of " << action;
    if (button != "Command8") {
      EXPECT_EQ(services_.close_requests, 0) << action;
    }
    return action;
  }

  std::string Key(Qt::Key key, Qt::KeyboardModifiers modifiers, const char* name) {
    QWidget* target = QApplication::focusWidget();
    // Enter on a button presses it, as Space does.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && qobject_cast<QPushButton*>(target))
      return PressButton(target->objectName().toStdString(), key, name);
    QTest::keyClick(target ? target : &form_, key, modifiers);
    QCoreApplication::processEvents();
    EXPECT_TRUE(services_.shown.empty()) << name << " opened a box";
    EXPECT_EQ(services_.close_requests, 0) << name << " closed the window";
    const QWidget* focus = QApplication::focusWidget();
    return std::string(name) + " to " + (focus ? focus->objectName().toStdString() : "nothing");
  }

  std::string Type(std::size_t box_index, int how) {
    QLineEdit& box = *boxes_[box_index];
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(Pick(box.width()), box.height() / 2));
    std::string action = std::string(kInputBoxNamesByNumber[box_index]);
    std::optional<QString> exact;  // what the box must hold afterwards, where that is known
    switch (how) {
      case 0: {  // an input method's commit over the whole text
        QString text = texts_.Any(true);
        if (text.isEmpty()) text = QStringLiteral("0");  // an input method commits something
        box.selectAll();
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(&box, &commit);
        exact = text;
        action += " IME \"" + Shown(text) + "\"";
        break;
      }
      case 1: {  // keys, appended at the end
        const QString text = texts_.Any(false).left(40);
        QTest::keyClick(&box, Qt::Key_End);
        SendKeys(box, text);
        action += " keys \"" + Shown(text) + "\"";
        break;
      }
      case 2: {  // a paste, over everything or at the cursor
        const QString text = texts_.Any(false);
        QGuiApplication::clipboard()->setText(text);
        if (Pick(2)) QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        action += " paste \"" + Shown(text) + "\"";
        break;
      }
      case 3:  // deleting
        for (int n = Pick(4) + 1; n > 0; --n)
          QTest::keyClick(&box, Pick(2) ? Qt::Key_Backspace : Qt::Key_Delete);
        action += " delete";
        break;
      default: {  // select all and type over it
        const QString text = texts_.Any(true).left(12);
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        SendKeys(box, text);
        action += " typed \"" + Shown(text) + "\"";
        break;
      }
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(services_.shown.empty()) << action << " opened a box";
    if (exact) {
      EXPECT_EQ(box.text().toStdString(), exact->toStdString())
          << action << " lost or changed what was typed";
    }
    expected_texts_[box_index] = box.text();
    return action;
  }

  // A number below `n`, of n's type.
  template <class N>
  N Pick(N n) {
    return static_cast<N>(std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(random_));
  }

  std::mt19937 random_;
  TextSource texts_;
  Form1 form_;
  MonkeyServices services_;
  std::array<QLineEdit*, kInputCount> boxes_{};
  CaptionLabel* label_ = nullptr;
  std::array<QString, kInputCount> expected_texts_;
  QString expected_label_;
};

TEST(Monkey, TwentyThousandRandomActionsLeaveTheWindowAsTheRulesSay) {
  const std::uint32_t seed = Seed();
  std::cout << "monkey seed " << seed << " (repeat with WIDMARK_MONKEY_SEED=" << seed << ")\n";
  Monkey monkey(seed);
  ASSERT_TRUE(monkey.Ready());

  QElapsedTimer clock;
  clock.start();
  std::deque<std::string> recent;
  for (int i = 0; i < kActions; ++i) {
    const std::string action = monkey.Act();
    recent.push_back(action);
    if (recent.size() > 12) recent.pop_front();
    monkey.Check(action);
    if (i % 1000 == 999) {
      EXPECT_TRUE(monkey.Answers()) << "the window stopped answering";
    }
    if (::testing::Test::HasFailure() || clock.elapsed() > kTimeLimitMs) {
      std::ostringstream log;
      for (const std::string& step : recent) log << "\n  " << step;
      ADD_FAILURE() << "seed " << seed << ", action " << i << " of " << kActions << " after "
                    << clock.elapsed() << " ms; the last actions:" << log.str();
      return;
    }
  }
  std::cout << kActions << " actions in " << clock.elapsed() << " ms; " << monkey.calculations
            << " calculations (" << monkey.computed << " computed, " << monkey.refused
            << " refused, " << monkey.faults << " faults)\n";
  EXPECT_GT(monkey.computed, 0);
  EXPECT_GT(monkey.refused, 0);
  EXPECT_GT(monkey.faults, 0);
}

}  // namespace
}  // namespace widmark::testing
