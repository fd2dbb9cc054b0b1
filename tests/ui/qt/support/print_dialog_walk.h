#pragma once

// Helpers for tests that look at Qt's print dialog as a user would: its
// options opened, each tab in turn, the texts it shows.

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QWidget>
#include <functional>
#include <string>

namespace widmark::testing {

// Opens the lower half of the print dialog (its オプション >> button).
inline void ExpandOptions(QDialog& dialog) {
  for (auto* buttons : dialog.findChildren<QDialogButtonBox*>())
    for (QAbstractButton* button : buttons->buttons())
      if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole) {
        QWidget* pane = dialog.findChild<QTabWidget*>(QStringLiteral("tabs"));
        if (pane && !pane->isVisibleTo(&dialog)) button->click();
      }
  QApplication::processEvents();
}

// Runs `look` once for every page of every tab widget of `dialog` made
// current in turn (the first page of the others); a widget is before the
// user when it is visible to the dialog during one of these.
template <typename Look>
void ForEveryTab(QDialog& dialog, Look look) {
  const QList<QTabWidget*> tabs = dialog.findChildren<QTabWidget*>();
  look();
  for (QTabWidget* tab : tabs) {
    if (!tab->isVisibleTo(&dialog)) continue;
    const int shown = tab->currentIndex();
    for (int i = 0; i < tab->count(); ++i) {
      if (!tab->isTabEnabled(i)) continue;
      tab->setCurrentIndex(i);
      QApplication::processEvents();
      look();
    }
    tab->setCurrentIndex(shown);
  }
}

// Whether `widget` is before the user in some tab of `dialog` (its options
// opened).
inline bool IsOffered(QDialog& dialog, const QWidget* widget) {
  if (!widget) return false;
  ExpandOptions(dialog);
  bool seen = false;
  ForEveryTab(dialog, [&] { seen = seen || widget->isVisibleTo(&dialog); });
  return seen;
}

// A text that the dialog shows, and where.
struct ShownText {
  QString text;
  QString where;  // the widget's class and name
};

// Every text that the widgets visible in `dialog` show now: labels, buttons,
// group titles, the items of combo boxes, tab titles, tool tips, the
// window's title. The widgets named in `data` show the printer's own data
// (its name, make and place), not words of the dialog.
inline QList<ShownText> TextsShown(QDialog& dialog, const QStringList& data = {}) {
  QList<ShownText> texts;
  const auto add = [&](const QWidget* widget, const QString& text) {
    const QString plain = QString(text).remove(QLatin1Char('&'));
    if (!plain.trimmed().isEmpty())
      texts.push_back({plain, QString::fromLatin1(widget->metaObject()->className()) +
                                  QLatin1Char(' ') + widget->objectName()});
  };
  add(&dialog, dialog.windowTitle());
  for (QWidget* widget : dialog.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&dialog) || data.contains(widget->objectName())) continue;
    add(widget, widget->toolTip());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) add(widget, button->text());
    if (auto* label = qobject_cast<QLabel*>(widget)) add(widget, label->text());
    if (auto* group = qobject_cast<QGroupBox*>(widget)) add(widget, group->title());
    if (auto* combo = qobject_cast<QComboBox*>(widget))
      for (int i = 0; i < combo->count(); ++i) add(widget, combo->itemText(i));
    if (auto* tab = qobject_cast<QTabWidget*>(widget))
      for (int i = 0; i < tab->count(); ++i) add(widget, tab->tabText(i));
  }
  return texts;
}

// A translation that has nothing, installed before all others so that it is
// asked last: it notes what Qt asked of the print dialog's, its properties'
// and the file dialog's texts that no translation had.
class UntranslatedTexts : public QTranslator {
 public:
  QString translate(const char* context, const char* source, const char* disambiguation,
                    int) const override {
    static const QStringList kContexts{QStringLiteral("QPrintDialog"),
                                       QStringLiteral("QPrintSettingsOutput"),
                                       QStringLiteral("QPrintWidget"),
                                       QStringLiteral("QPrintPropertiesWidget"),
                                       QStringLiteral("QPrintPropertiesDialog"),
                                       QStringLiteral("QPageSetupWidget"),
                                       QStringLiteral("QCupsJobWidget"),
                                       QStringLiteral("QUnixPrintWidget"),
                                       QStringLiteral("QPageSize"),
                                       QStringLiteral("QFileDialog"),
                                       QStringLiteral("QFileSystemModel"),
                                       QStringLiteral("QAbstractFileIconProvider"),
                                       QStringLiteral("QMessageBox"),
                                       QStringLiteral("QPlatformTheme")};
    const QString name = QString::fromUtf8(context);
    if (kContexts.contains(name)) {
      QString text = name + QStringLiteral(": ") + QString::fromUtf8(source);
      if (disambiguation && *disambiguation)
        text += QStringLiteral(" (") + QString::fromUtf8(disambiguation) + QLatin1Char(')');
      if (!texts_.contains(text)) texts_ << text;
    }
    return {};
  }
  bool isEmpty() const override { return false; }

  // One a line.
  std::string Texts() const { return texts_.join(QLatin1Char('\n')).toStdString(); }

 private:
  mutable QStringList texts_;
};

// The words of Latin letters in `text`, two letters or more, that are not
// names or units written so in Japanese as well (PDF, DPI, mm, ...).
inline QStringList EnglishWords(const QString& text) {
  static const QStringList kKept{
      QStringLiteral("PDF"),  QStringLiteral("OK"),         QStringLiteral("DPI"),
      QStringLiteral("ANSI"), QStringLiteral("ISO"),        QStringLiteral("JIS"),
      QStringLiteral("ARCH"), QStringLiteral("RA"),         QStringLiteral("SRA"),
      QStringLiteral("DL"),   QStringLiteral("US"),         QStringLiteral("PRC"),
      QStringLiteral("OHP"),  QStringLiteral("PostScript"), QStringLiteral("mm"),
      QStringLiteral("in"),   QStringLiteral("pt"),         QStringLiteral("pc"),
      QStringLiteral("DD"),   QStringLiteral("CC")};
  QStringList words;
  static const QRegularExpression kWord(QStringLiteral("[A-Za-z]{2,}"));
  for (auto it = kWord.globalMatch(text); it.hasNext();) {
    const QString word = it.next().captured();
    if (!kKept.contains(word)) words << word;
  }
  return words;
}

// Runs `look` on the modal dialog that pressing `button` opens, once it
// shows, and closes it. False when none opened within 10 s.
inline bool LookIntoDialogOf(QAbstractButton& button, const std::function<void(QDialog&)>& look) {
  QWidget* owner = button.window();
  bool seen = false;
  QElapsedTimer clock;
  clock.start();
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog && dialog != owner && dialog->isVisible()) {
      poll.stop();
      seen = true;
      look(*dialog);
      dialog->reject();
    } else if (clock.elapsed() > 10000) {
      poll.stop();
    }
  });
  poll.start(20);
  button.click();  // returns once the dialog has closed
  poll.stop();
  return seen;
}

// What the file dialog lists in its detail view: the headings, and of each
// entry its kind. The names are the files'; sizes and dates Qt words in the
// desktop's own locale, as the desktop's file manager does.
inline QList<ShownText> FileDetailsShown(QDialog& files) {
  QList<ShownText> texts;
  if (auto* detail = files.findChild<QAbstractButton*>(QStringLiteral("detailModeButton")))
    detail->click();
  auto* view = files.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!view || !view->model()) return texts;
  QAbstractItemModel& model = *view->model();
  if (!QTest::qWaitFor([&] { return model.rowCount(view->rootIndex()) > 0; }, 5000)) return texts;
  const QString where = QStringLiteral("QTreeView treeView");
  for (int column = 0; column < model.columnCount(view->rootIndex()); ++column)
    if (!view->isColumnHidden(column))
      texts.push_back({model.headerData(column, Qt::Horizontal).toString(), where});
  constexpr int kKind = 2;  // QFileSystemModel's columns: name, size, kind, date
  for (int row = 0; row < model.rowCount(view->rootIndex()); ++row)
    texts.push_back({model.index(row, kKind, view->rootIndex()).data().toString(), where});
  return texts;
}

// Everything that the print dialog shows, its options opened, in each of
// its tabs, and what its printer properties (プロパティ) and the file dialog
// of its output file (...) show, in each of theirs. The printer's own name,
// make and place, the file's name and folder are data, not words of the
// dialog. `opened` counts the dialogs seen besides the print dialog.
inline QList<ShownText> EveryTextOf(QPrintDialog& dialog, int* opened = nullptr) {
  const QStringList data{QStringLiteral("printers"), QStringLiteral("type"),
                         QStringLiteral("location"), QStringLiteral("lookInCombo"),
                         QStringLiteral("sidebar"),  QStringLiteral("listView")};
  QList<ShownText> texts;
  ExpandOptions(dialog);
  ForEveryTab(dialog, [&] { texts += TextsShown(dialog, data); });
  const auto look = [&](QDialog& sub) {
    if (opened) ++*opened;
    ForEveryTab(sub, [&] { texts += TextsShown(sub, data); });
    if (qobject_cast<QFileDialog*>(&sub)) texts += FileDetailsShown(sub);
  };
  for (const char* name : {"properties", "fileBrowser"})
    if (auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(name));
        button && button->isVisibleTo(&dialog) && button->isEnabled())
      LookIntoDialogOf(*button, look);
  return texts;
}

// The texts of `texts` with English words in them, one a line.
inline std::string EnglishOf(const QList<ShownText>& texts) {
  QStringList english;
  for (const ShownText& shown : texts)
    if (!EnglishWords(shown.text).isEmpty())
      english << shown.where + QStringLiteral(": ") + shown.text;
  english.removeDuplicates();
  return english.join(QLatin1Char('\n')).toStdString();
}

}  // namespace widmark::testing
