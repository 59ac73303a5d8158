#pragma once

// The bullet's flight, and what the runner can inspect of it.
void RegisterBallisticsTypes();
