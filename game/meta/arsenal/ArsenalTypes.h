#pragma once

// The arsenal's and the showcase's component types, for content.
void RegisterArsenalTypes();
