#include "cups_library.h"

#include <dlfcn.h>

#include <optional>

namespace widmark {
namespace {

// The library that Qt's CUPS plugin links, by its soname.
constexpr const char* kLibcups = "libcups.so.2";

// The library is never closed, so that the functions stay valid.
std::optional<CupsLibrary> Resolve() {
  void* library = dlopen(kLibcups, RTLD_NOW | RTLD_NOLOAD);
  if (!library) library = dlopen(kLibcups, RTLD_NOW);
  if (!library) return std::nullopt;
  CupsLibrary functions;
  bool complete = true;
#define WIDMARK_CUPS_RESOLVE(name)                                                    \
  functions.name = reinterpret_cast<decltype(functions.name)>(dlsym(library, #name)); \
  complete = complete && functions.name;
  WIDMARK_CUPS_FUNCTIONS(WIDMARK_CUPS_RESOLVE)
#undef WIDMARK_CUPS_RESOLVE
  if (!complete) return std::nullopt;
  return functions;
}

}  // namespace

const CupsLibrary* Cups() {
  static const std::optional<CupsLibrary> library = Resolve();
  return library ? &*library : nullptr;
}

}  // namespace widmark
