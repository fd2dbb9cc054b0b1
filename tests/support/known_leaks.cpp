// Leaks of the libraries below Qt that LeakSanitizer would report against
// any test that meets them. Linked into each Qt test.

#if defined(__SANITIZE_ADDRESS__)
// libcups 2.4 keeps parts of the cache it makes of a driverless printer's
// description in cupsMarkOptions (its strings and presets) that ppdClose
// does not free, and Qt's print support makes one each time such a printer
// is chosen. The checker's stacks end in libcups, which has no frame
// pointers, so the library is named as a whole.
extern "C" const char* __lsan_default_suppressions() { return "leak:libcups.so.2\n"; }
#endif
