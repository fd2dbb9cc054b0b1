#include "qt_window_services.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <vector>

#include "core/calculation_inputs.h"
#include "texts/dialog_texts.h"
#include "ui/qt/message_box_texts.h"
#include "ui/qt/printing/job_watch.h"
#include "ui/qt/printing/printer_list.h"
#include "ui/qt/printing/window_printer.h"
#include "ui/qt/widgets/caption_label.h"

namespace widmark {

// Holds back a close of the window while one of the services' dialogs is
// open: the dialog would otherwise die with the window inside its exec().
class QtWindowServices::CloseGuard : public QObject {
 public:
  explicit CloseGuard(QtWindowServices& services) : services_(services) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) services_.closing_ = false;
    if (event->type() != QEvent::Close) return false;
    // From now on no box opens: a press still queued, or an accessibility
    // action's delayed click, may run a command after the close.
    services_.closing_ = true;
    if (!services_.DialogOpen()) return false;
    event->ignore();
    // Its own dialogs, also one that a dialog opened (the print dialog's own).
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QDialog*>(widget);
          dialog && dialog->isVisible() && services_.IsOwnDialog(*dialog))
        dialog->reject();
    return true;
  }

 private:
  QtWindowServices& services_;
};

// Counts a dialog as open for its lifetime; the last one to close carries
// out a close that was held back.
class QtWindowServices::OpenDialog {
 public:
  explicit OpenDialog(QtWindowServices& services) : services_(services) {
    ++services_.open_dialogs_;
  }
  // `dialog` is the one open now.
  void Shows(QDialog& dialog) {
    std::erase(services_.shown_, nullptr);
    services_.shown_.emplace_back(&dialog);
  }
  ~OpenDialog() {
    if (--services_.open_dialogs_ > 0 || !services_.closing_) return;
    // Queued, so that the command that opened the dialog runs to its end first.
    QWidget* window = &services_.window_;
    QTimer::singleShot(0, window, [window] { window->close(); });
  }
  OpenDialog(const OpenDialog&) = delete;
  OpenDialog& operator=(const OpenDialog&) = delete;

 private:
  QtWindowServices& services_;
};

namespace {

// The style may make a box's text selectable with the mouse, and a
// selectable label lays its text out as a rich text document, which sizing
// the box does a few dozen times over. Shown alike either way, the text is
// laid out plainly until the pointer first comes over it, and selectable
// from then on.
class SelectableUnderPointer : public QObject {
 public:
  explicit SelectableUnderPointer(QLabel& label)
      : QObject(&label), flags_(label.textInteractionFlags()) {
    label.setTextInteractionFlags(Qt::NoTextInteraction);
    label.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type != QEvent::Enter && type != QEvent::MouseButtonPress &&
        type != QEvent::MouseButtonDblClick)
      return false;
    watched->removeEventFilter(this);
    // Before the label handles the press: a drag from it selects at once.
    static_cast<QLabel*>(watched)->setTextInteractionFlags(flags_);
    deleteLater();
    return false;
  }

 private:
  const Qt::TextInteractionFlags flags_;
};

}  // namespace

QtWindowServices::QtWindowServices(QWidget& window, QWidget& controls)
    : window_(window),
      controls_(controls),
      close_guard_(std::make_unique<CloseGuard>(*this)),
      follow_timer_(std::make_unique<QTimer>()) {
  window_.installEventFilter(close_guard_.get());
  // What the threads that follow jobs found is looked at on this thread.
  follow_timer_->setInterval(200);
  QObject::connect(follow_timer_.get(), &QTimer::timeout, [this] { LookAtJobs(); });
}

QtWindowServices::~QtWindowServices() = default;

bool QtWindowServices::IsOwnDialog(const QDialog& dialog) const {
  for (const QObject* object = &dialog; object; object = object->parent())
    for (const QPointer<QDialog>& opened : shown_)
      if (opened == object) return true;
  return false;
}

template <class Control>
Control* QtWindowServices::Find(std::string_view name) const {
  auto* control =
      controls_.findChild<Control*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
  if (!control)
    qWarning("The window has no control %.*s of that kind", int(name.size()), name.data());
  return control;
}

QPointer<QMessageBox> QtWindowServices::NewBox(std::string_view title, std::string_view prompt) {
  // On the heap and watched, like the print dialog.
  const QPointer<QMessageBox> box = new QMessageBox(&window_);
  box->setWindowTitle(QString::fromUtf8(title));
  box->setFont(window_.font());  // the window's Japanese face, not the desktop's
  box->setIcon(QMessageBox::NoIcon);
  box->setTextFormat(Qt::PlainText);
  // Where the style lets the keyboard at the text too, it stays as it is.
  constexpr Qt::TextInteractionFlags kByMouse =
      Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse;
  if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      label && label->textInteractionFlags() != Qt::NoTextInteraction &&
      !(label->textInteractionFlags() & ~kByMouse))
    new SelectableUnderPointer(*label);
  box->setText(PromptText(prompt));
  return box;
}

MessageReply QtWindowServices::ShowMessage(const MessageRequest& request) {
  const bool yes_no = request.Buttons == ButtonSet::YesNo;
  // The window is closing: the box counts as closed at once.
  if (closing_) return yes_no ? MessageReply::No : MessageReply::Ok;

  OpenDialog open(*this);
  const QPointer<QMessageBox> box = NewBox(request.Title, request.Prompt);
  open.Shows(*box);

  // Buttons of one role keep the order they were added in every platform's
  // layout; Yes and No roles would be swapped by some.
  const QStringList captions = ButtonCaptions(request.Buttons);
  QPushButton* first = box->addButton(captions.front(), QMessageBox::ActionRole);
  QPushButton* last = yes_no ? box->addButton(captions.back(), QMessageBox::ActionRole) : first;
  box->setDefaultButton(first);
  box->setEscapeButton(last);
  box->exec();

  const bool yes = box && box->clickedButton() == first && !closing_;
  delete box;
  if (!yes_no) return MessageReply::Ok;
  return yes ? MessageReply::Yes : MessageReply::No;
}

std::string QtWindowServices::GetText(std::string_view text_box) {
  const auto* edit = Find<QLineEdit>(text_box);
  return edit ? edit->text().toStdString() : std::string();
}

void QtWindowServices::SetText(std::string_view text_box, std::string_view text) {
  if (auto* edit = Find<QLineEdit>(text_box)) edit->setText(QString::fromUtf8(text));
}

void QtWindowServices::SetCaption(std::string_view label, std::string_view caption) {
  if (auto* control = Find<CaptionLabel>(label)) control->SetCaption(QString::fromUtf8(caption));
}

void QtWindowServices::SetVisible(std::string_view button, bool visible) {
  if (auto* control = Find<QPushButton>(button)) control->setVisible(visible);
}

void QtWindowServices::SetFocus(std::string_view control) {
  // Also while a dialog that has just closed leaves the window inactive: it
  // then gets the focus once the window is active again.
  if (auto* widget = Find<QWidget>(control)) widget->setFocus(Qt::OtherFocusReason);
}

QtWindowServices::Asked QtWindowServices::AskForPrinters(OpenDialog& open,
                                                         PrintSystemPrinters& printers) {
  const PrinterListQuestion question;
  QElapsedTimer clock;
  clock.start();
  const auto step = [&] {
    return WhilePrintersAreAsked(std::chrono::milliseconds(clock.elapsed()), times_);
  };
  std::optional<PrintSystemPrinters> answer = question.Answer();
  if (!answer) {
    // A print system that answers at once shows no box. The window paints
    // meanwhile; what is typed waits.
    QEventLoop wait;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &wait, [&] {
      answer = question.Answer();
      if (answer || step() != PrinterListWait::Quietly) wait.quit();
    });
    poll.start(10);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
  }
  if (!answer && !closing_) {
    const WaitingBoxText& text = PrinterListWaitingBox();
    const QPointer<QMessageBox> box = NewBox(text.title, JoinLines(text.lines));
    open.Shows(*box);
    QPushButton* cancel = box->addButton(QString::fromUtf8(text.button), QMessageBox::RejectRole);
    box->setDefaultButton(cancel);
    box->setEscapeButton(cancel);
    bool gave_up = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, box, [&] {
      answer = question.Answer();
      gave_up = !answer && step() == PrinterListWait::GiveUp;
      if (answer || gave_up) box->done(QDialog::Accepted);
    });
    poll.start(20);
    box->exec();
    const bool cancelled = !box || box->clickedButton() == cancel;
    delete box;
    if (gave_up) return Asked::NoAnswer;
    if (cancelled) return Asked::Cancelled;
  }
  if (!answer || closing_) return Asked::Cancelled;
  printers = std::move(*answer);
  return Asked::Answered;
}

PrintResult QtWindowServices::PrintWindow(const Worksheet& worksheet) {
  if (closing_) return PrintResult::Cancelled;
  OpenDialog open(*this);
  PrintSystemPrinters printers;
  switch (AskForPrinters(open, printers)) {
    case Asked::Cancelled:
      return PrintResult::Cancelled;
    case Asked::NoAnswer:
      return PrintResult::Failed;
    case Asked::Answered:
      break;
  }
  std::optional<TakenJob> taken;
  const PrintResult result =
      PrintWindowWithDialog(controls_, worksheet,
                            {&printers, [&open](QDialog& dialog) { open.Shows(dialog); }, &taken,
                             times_.printer_list_bound});
  if (taken) Follow(*taken);
  return result;
}

void QtWindowServices::Follow(const TakenJob& job) {
  watches_.push_back(std::make_unique<JobWatch>(job, times_, followed_));
  follow_timer_->start();
}

void QtWindowServices::LookAtJobs() {
  for (const auto& watch : watches_)
    if (const int id = watch->Job().id;
        id != 0 && std::find(followed_.begin(), followed_.end(), id) == followed_.end())
      followed_.push_back(id);
  std::erase_if(watches_, [](const auto& watch) { return watch->Done(); });
  if (watches_.empty()) {
    follow_timer_->stop();
    return;
  }
  const bool news = std::any_of(watches_.begin(), watches_.end(),
                                [](const auto& watch) { return watch->News().has_value(); });
  if (news && news_waiting_ && FreeToTell()) news_waiting_();
}

bool QtWindowServices::FreeToTell() const {
  return !DialogOpen() && !closing_ && window_.isVisible() && !QApplication::activeModalWidget() &&
         !QApplication::activePopupWidget();
}

std::optional<PrintNews> QtWindowServices::TakePrintNews() {
  if (!FreeToTell()) return std::nullopt;
  for (const auto& watch : watches_)
    if (std::optional<PrintNews> news = watch->News()) {
      watch->Told(news->notice);
      return news;
    }
  return std::nullopt;
}

bool QtWindowServices::EarlierPrintWaiting() {
  return std::any_of(watches_.begin(), watches_.end(),
                     [](const auto& watch) { return watch->Waiting(); });
}

void QtWindowServices::CancelPrint(const PrintJob& job) {
  for (const auto& watch : watches_)
    if (watch->Job() == job) return watch->Cancel();
  CancelJob(job);
}

PrintTime QtWindowServices::Now() {
  const QDateTime now = QDateTime::currentDateTime();
  return {now.date().year(), now.date().month(),  now.date().day(),
          now.time().hour(), now.time().minute(), now.time().second()};
}

void QtWindowServices::CloseWindow() { window_.close(); }

}  // namespace widmark
