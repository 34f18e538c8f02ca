#pragma once

namespace game::Developer {

/// Whether this run was started with the developer tools. Only then do the GM button, the GM panel and the console
/// exist; the host sets it before the first scene loads.
bool Enabled();
void SetEnabled(bool enabled);

}  // namespace game::Developer
