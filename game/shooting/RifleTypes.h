#pragma once

// Makes the rifle controllers and the touch aiming camera known to content files.
void RegisterRifleTypes();
