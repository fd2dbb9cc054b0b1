#include <QApplication>

#include "ui/form1.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  auto* window = new widmark::Form1;
  window->setAttribute(Qt::WA_DeleteOnClose);  // closing the window destroys it
  window->show();
  return application.exec();
}
