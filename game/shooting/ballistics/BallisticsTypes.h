#pragma once

// The bullet's flight and the current room's record, and what the runner can inspect of them.
void RegisterBallisticsTypes();
