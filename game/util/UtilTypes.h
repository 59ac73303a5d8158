#pragma once

// Makes the scene utilities (frame-rate read-out, turntable, billboard) known to content.
void RegisterUtilTypes();
