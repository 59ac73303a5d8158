/*
 * Rethrows the exception being handled so that its type can be matched again.
 */
#include "engine/system/CurrentException.h"

#include <exception>

namespace engine {

std::string CurrentExceptionMessage() {
    try {
        // With no exception being handled, this ends the program through std::terminate.
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace engine
