#pragma once

// The fortune wheels' component types and inspectable names.
void RegisterWheelTypes();
