#pragma once

// The modes' flow: loading a mode's scene over the menu and unloading it.
void RegisterFlowTypes();
