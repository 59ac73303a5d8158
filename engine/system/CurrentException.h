#pragma once

#include <string>

namespace engine {

// The message of the exception being handled (inside a catch block), for the log.
std::string CurrentExceptionMessage();

}  // namespace engine
