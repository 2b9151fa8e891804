/*
 * Keeps the address exactly as given, with no parsing or checking.
 */
#include "platform/net/URLRequest.h"

namespace platform {

URLRequest::URLRequest(std::string address) : url(std::move(address)) {}

}  // namespace platform
