#pragma once

// The declarations of libcups only: the program links no part of it.
#include <cups/cups.h>

namespace widmark {

// The functions of libcups that the program calls itself, besides what Qt's
// print engine calls. To call another, name it here; it is then a member of
// CupsLibrary of the same name and type.
#define WIDMARK_CUPS_FUNCTIONS(X) \
  X(cupsLastError)                \
  X(cupsGetNamedDest)             \
  X(cupsGetDests2)                \
  X(cupsFreeDests)                \
  X(cupsGetOption)                \
  X(cupsUser)                     \
  X(cupsCancelJob2)               \
  X(cupsDoRequest)                \
  X(ippNewRequest)                \
  X(ippAddString)                 \
  X(ippAddStrings)                \
  X(ippAddBoolean)                \
  X(ippAddInteger)                \
  X(ippDelete)                    \
  X(ippFirstAttribute)            \
  X(ippNextAttribute)             \
  X(ippFindAttribute)             \
  X(ippGetName)                   \
  X(ippGetGroupTag)               \
  X(ippGetCount)                  \
  X(ippGetString)                 \
  X(ippGetInteger)

struct CupsLibrary {
#define WIDMARK_CUPS_POINTER(name) decltype(&::name) name = nullptr;
  WIDMARK_CUPS_FUNCTIONS(WIDMARK_CUPS_POINTER)
#undef WIDMARK_CUPS_POINTER
};

// libcups, resolved at the first call, from any thread. Nothing of the print
// system is loaded before the first print: by then Qt's print support for
// CUPS has loaded libcups, and this is that same copy (whose per-thread
// state, such as cupsLastError(), is the one Qt's calls left); only where
// it has not, it is loaded here, and Qt's plugin then finds it. Null where
// libcups cannot be loaded or lacks one of the functions.
const CupsLibrary* Cups();

}  // namespace widmark
