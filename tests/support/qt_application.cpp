// One QApplication for a whole test program, made before its first test and
// gone after its last: a GoogleTest environment, so that listing the tests
// needs no display. Linked into each Qt test, whose CTest entries choose the
// offscreen platform and no desktop theme.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "ui/qt/widgets/window_fonts.h"

namespace {

class QtApplication : public ::testing::Environment {
 public:
  void SetUp() override {
    application_ = std::make_unique<QApplication>(argc_, argv_);
    widmark::SubstituteWindowFace();  // as main() does
  }
  void TearDown() override { application_.reset(); }

 private:
  int argc_ = 1;
  char name_[16] = "widmark_test";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] ::testing::Environment* const kQtApplication =
    ::testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
