/*
 * Builds content paths from SNIPER_CONTENT_DIR, or from a content folder in the working directory
 * when that is unset.
 */
#include "models/ModelContent.h"

#include <cstdlib>

namespace modeltest {

std::string ModelContent::Path(const std::string& relative) {
    const char* root = std::getenv("SNIPER_CONTENT_DIR");
    return std::string(root ? root : "content") + "/" + relative;
}

std::string ModelContent::ModelPath(const std::string& fileName) { return Path("models/" + fileName + ".glb"); }

}  // namespace modeltest
