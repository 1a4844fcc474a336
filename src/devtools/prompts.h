#pragma once

#include "app/common.h"

namespace zentiq {

/// Says why a tool did nothing.
void explain(std::string title, std::string message);

/// Asks for a line of text, offering `text` to edit.
void askFor(std::string text, int minLength, int maxLength, Callback<const std::string&> onSave,
            std::string title = {});
/// The same with the limits that suit a list of numbers.
void askForList(std::string text, Callback<const std::string&> onSave, std::string title = {});
inline constexpr auto exampleList = "Like 1,12,2";

/// The numbers between the commas; whatever else is there is skipped.
std::vector<int> getNumberList(std::string_view input);

} // namespace zentiq
