#include "ui/qt/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include "core/version.h"

namespace widmark {
namespace {

// The options that QGuiApplication, QApplication and the X11 platform read
// for themselves; taken with or without a value, as Qt takes them.
const char* const kQtOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "qwindowicon",
    "qwindowtitle",
    "session",
    "display",
    "geometry",
    "title",
    "icon",
    "name",
    "style",
    "stylesheet",
    "dialogs",
    "fontengine",
    "qmljsdebugger",
};
const char* const kQtFlags[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};

void AddHidden(QCommandLineParser& parser, const char* name, bool takes_value) {
  QCommandLineOption option(QString::fromLatin1(name));
  if (takes_value) option.setValueName(QStringLiteral("value"));
  option.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(option);
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, char* argv[]) {
  // A core application only, which needs no display; the window's comes later.
  QCoreApplication probe(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("widmark"));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Widmark法算定計算: estimates breath alcohol (mg/L) by the Widmark method.\n"
                     "ウィドマーク法で呼気中アルコール濃度を算定します。\n"
                     "With no options it opens the calculator window."));
  // Qt's options are single-dash words, so "-style" is one option, not five.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  for (const char* name : kQtOptionsWithValue) AddHidden(parser, name, true);
  for (const char* name : kQtFlags) AddHidden(parser, name, false);

  if (!parser.parse(QCoreApplication::arguments())) {
    std::fprintf(stderr, "widmark: %s\nTry 'widmark --help'.\n", qPrintable(parser.errorText()));
    return 2;
  }
  if (!parser.positionalArguments().isEmpty()) {
    std::fprintf(stderr, "widmark: unexpected argument '%s'\nTry 'widmark --help'.\n",
                 qPrintable(parser.positionalArguments().constFirst()));
    return 2;
  }
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) parser.showHelp(0);
  if (parser.isSet(version)) parser.showVersion();
  return std::nullopt;
}

}  // namespace widmark
