// The leak checker's list for the test programs: an object library linked
// whole into each of them.
#include "app/LeakSuppressions.h"

extern "C" const char* __lsan_default_suppressions() { return platform::kLeakSuppressions; }
extern "C" const char* __lsan_default_options() { return platform::kLeakCheckOptions; }
