#pragma once

namespace zentiq {

/// Whether this process may write a file whose mode forbids it, as root may.
bool overridesFileModes();

/// Runs the current test again in a child process that may not override file modes, as a player's game may not, and
/// gives its exit status: 125 when the rights cannot be given up. Root stays root, so the checkout and the build stay
/// readable wherever they are.
int rerunHeedingFileModes();

} // namespace zentiq
