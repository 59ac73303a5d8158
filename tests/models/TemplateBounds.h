#pragma once

#include <map>
#include <string>
#include <vector>

#include "models/GameBox.h"

namespace modeltest {

// The space the built-in primitives of a template or scene take, read from the content file, so a
// model can be held to the size of what it replaces. Every MeshRenderer's mesh and every sprite
// counts, placed by its objects' positions, rotations (degrees, applied z, x, y) and scales.
class TemplateBounds {
public:
    // Under the object at `objectPath` ("" the file's root, "M24" a child of it), in that object's
    // own frame; `rotations` sets a path's rotation in place of the file's (a pose).
    static GameBox OfTemplate(const std::string& file, const std::string& objectPath,
                              const std::map<std::string, Point3>& rotations = {});
    // Round the scene objects named, moved so that the first one stands on the origin (its x and z
    // at 0, the ground at y 0).
    static GameBox OfSceneObjects(const std::string& sceneFile, const std::vector<std::string>& names);
};

}  // namespace modeltest
