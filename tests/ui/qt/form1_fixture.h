#pragma once

// A fresh Form1, shown and active on the offscreen platform, with its
// commands' message boxes answered by a script.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "ui/qt/form1.h"
#include "ui/qt/support/scripted_messages.h"
#include "ui/qt/widgets/caption_label.h"

namespace widmark::testing {

class Form1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<Form1>();
    messages = std::make_unique<ScriptedMessages>(form->Services());
    form->SetCommandServices(messages.get());
    form->show();
    ASSERT_TRUE(Shown());
  }

  // Active on the offscreen platform; a fixture on X without a window
  // manager, where nothing becomes active, waits for the window to be exposed.
  virtual bool Shown() { return QTest::qWaitForWindowActive(form.get()); }

  template <class Control>
  Control& Find(const std::string& name) {
    auto* control = form->findChild<Control*>(QString::fromStdString(name));
    if (!control) ADD_FAILURE() << "no " << name << " of that kind";
    static Control missing;  // keeps a failing test running
    return control ? *control : missing;
  }
  QLineEdit& TextBox(const std::string& name) { return Find<QLineEdit>(name); }
  CaptionLabel& Label(const std::string& name) { return Find<CaptionLabel>(name); }
  QPushButton& Button(const std::string& name) { return Find<QPushButton>(name); }

  std::string FocusName() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : "(nothing)";
  }

  std::unique_ptr<Form1> form;
  std::unique_ptr<ScriptedMessages> messages;
};

}  // namespace widmark::testing
