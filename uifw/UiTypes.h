#pragma once

namespace uifw {

// Makes the UI framework's components known to content files.
void RegisterUiTypes();

}  // namespace uifw
