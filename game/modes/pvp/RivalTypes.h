#pragma once

// Makes the rival marksman's components (figure, target, target points, target placing and
// framing) known to content.
void RegisterRivalTypes();
