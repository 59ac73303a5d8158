#pragma once

#include <string>

namespace modeltest {

// Where the shipped content is: SNIPER_CONTENT_DIR, as every test of the project finds it.
class ModelContent {
public:
    static std::string Path(const std::string& relative);          // "templates/TargetBoard.json"
    static std::string ModelPath(const std::string& fileName);     // "rifle_m24" -> its .glb
};

}  // namespace modeltest
