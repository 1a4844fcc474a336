#pragma once

#include "app/common.h"
#include "engine/base/main_queue.h"

namespace zentiq {

/// A callback that any thread may call. `handler` then runs on the main thread, at the start of its next frame.
template <class Notice>
Callback<Notice> onMainThread(Callback<Notice> handler) {
    return Callback<Notice>::unowned([handler, &queue = MainQueue::instance()](Notice notice) {
        queue.post(Callback<>::unowned([handler, notice] { handler(notice); }));
    });
}

} // namespace zentiq
