// Linked into a build made with -finstrument-functions-after-inlining: writes the offset of each function in
// the executable, the first time that it runs, to the file named by $FIRST_CALLS.
#define _GNU_SOURCE
#include <link.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#define NO_HOOK __attribute__((no_instrument_function))
#define SLOTS (1u << 20)

static uintptr_t seen[SLOTS];
static uintptr_t executableStart;
static FILE* out;

NO_HOOK static int TakeFirstObject(struct dl_phdr_info* info, size_t size, void* data) {
  (void)size;
  (void)data;
  executableStart = info->dlpi_addr;
  return 1;
}

// True only for the call that puts the address in the table.
NO_HOOK static int IsFirst(uintptr_t address) {
  for (uint32_t slot = (uint32_t)((address * 0x9E3779B97F4A7C15ull) >> 44) & (SLOTS - 1);;
       slot = (slot + 1) & (SLOTS - 1)) {
    uintptr_t held = 0;
    if (__atomic_compare_exchange_n(&seen[slot], &held, address, 0, __ATOMIC_RELAXED, __ATOMIC_RELAXED))
      return 1;
    if (held == address) return 0;
  }
}

NO_HOOK void __cyg_profile_func_enter(void* function, void* caller) {
  (void)caller;
  if (!IsFirst((uintptr_t)function)) return;
  if (!out) {
    dl_iterate_phdr(TakeFirstObject, NULL);
    const char* path = getenv("FIRST_CALLS");
    if (path) out = fopen(path, "a");
  }
  if (out) {
    fprintf(out, "%016lx\n", (unsigned long)((uintptr_t)function - executableStart));
    fflush(out);
  }
}

NO_HOOK void __cyg_profile_func_exit(void* function, void* caller) {
  (void)function;
  (void)caller;
}
