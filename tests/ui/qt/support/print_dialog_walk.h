#pragma once

// Helpers for tests that look at Qt's print dialog as a user would: its
// options opened, each tab in turn, the texts it shows.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>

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
      texts.push_back(
          {plain, QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ') +
                      widget->objectName()});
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

}  // namespace widmark::testing
