#pragma once

namespace zentiq {

/// Stored in the preferences. The tutorial runs while the state is below `Phase1Finished`; `Finished` marks a player
/// who had the demo of an earlier version.
enum class TutorialState {
    None = -1,
    Step0,
    Step1,
    Step2,
    Step3,
    Step4,
    Step5,
    Step6,
    Step7,
    Phase1Finished = 10,
    Finished = 100,
};

} // namespace zentiq
