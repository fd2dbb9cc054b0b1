// Linked into every test program that uses the private print system (the
// widmark_private_print_system target): under LeakSanitizer, a leak of
// Debian 12's libcups 2.4.2 is none of ours. Its _ppdCacheDestroy frees
// neither the finishing templates nor the presets of a PPD's cache, which
// Qt's print support has it make for a queue whose PPD has them, as every
// IPP Everywhere queue's PPD has. The leak is found by the function
// that allocated, so stacks are unwound in full: libcups keeps no frame
// pointers for the fast unwinder.

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() { return "leak:_ppdCacheCreateWithPPD\n"; }
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
#endif
