#pragma once

// The game's tables and stored records: the table reader's component, and what the headless
// runner can inspect of the profile, the records and the settings.
void RegisterDataTypes();
