/*
 * Hands out the scripted pending report. The report is copied before a purge clears it, so the
 * caller still receives it.
 */
#include "platform/ext/crash/CrashDouble.h"

namespace platform {

std::optional<ExceptionReport> CrashDouble::getPendingException(bool purge) {
    calls.push_back(purge ? "getPendingException purge" : "getPendingException keep");
    std::optional<ExceptionReport> report = pending;
    if (purge) pending.reset();
    return report;
}

}  // namespace platform
