#pragma once

namespace engine {

// Makes the cameras, renderers, particle systems and lights known to content files.
void RegisterRenderTypes();

}  // namespace engine
