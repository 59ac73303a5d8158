#pragma once

// The flying bullet's components: its move to the target, its trace, its scoring and clearing.
void RegisterBulletTypes();
