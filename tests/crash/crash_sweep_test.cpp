#include "crash/crash_sweep.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <iostream>

namespace zentiq {
namespace {

// Home after a launch, with its buttons.
const Script home{"wait 3", "state"};

const CrashAction actions[] = {
    {.name = "Wheel",
     .setUp = {"wait 3", "tap OnBtnWheelClick", "wait 1"},
     .action = {"tap onBtnWheelStopClick", "wait 12"},
     .look = {"wait 3", "state", "tap OnBtnWheelClick", "wait 1.5", "state"}},
    {.name = "DailyReward",
     .setUp = {"wait 3", "tap OnBtnDailyDRClick", "wait 2"},
     .action = {"tap onBtnClaimClick", "wait 2"},
     .look = {"wait 3", "state", "tap OnBtnDailyDRClick", "wait 2", "state"}},
};

class CrashSweep : public testing::TestWithParam<CrashAction> {};

TEST_P(CrashSweep, ARelaunchShowsTheActionWholeOrNotAtAll) {
    const CrashAction& action = GetParam();
    const SweepReport report = sweep(action);
    std::cout << fmt::format("{}: writes {} to {} ({} points), {} mixed, {:.1f} s\n", action.name,
                             report.setUpWrites + 1, report.allWrites, report.actionWrites(), report.findings.size(),
                             report.seconds);
    EXPECT_GT(report.actionWrites(), 0) << "the action wrote nothing";
    EXPECT_NE(report.before, report.after) << "the look sees nothing of the action";
    for (const CrashFinding& finding : report.findings)
        ADD_FAILURE() << fmt::format("crash before write {} ({}): {}", finding.write, finding.call, finding.mix);
}

INSTANTIATE_TEST_SUITE_P(Actions, CrashSweep, testing::ValuesIn(actions),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zentiq
