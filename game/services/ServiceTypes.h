#pragma once

// The outside services' components (ads, analytics, social login) and what the runner can
// inspect of them.
void RegisterServiceTypes();
