/*
 * Wraps the game's small dialogs for the developer tools and parses the lists of numbers typed
 * into them. The prompts return at once; the answer comes later through the callback.
 */
#include "devtools/prompts.h"

#include "app/screens/dialogs/dialog_data.h"
#include "platform/parse.h"

namespace zentiq {
namespace {

// Counted in characters, not in numbers: "1,12" just passes, while "1,2" is one short.
constexpr int shortestList = 4;
constexpr int longestList = 200;

} // namespace

void explain(std::string title, std::string message) {
    pushScreen(ScreenType::InfoDialogSmall, InfoData{std::move(title), std::move(message)});
}

void askFor(std::string text, int minLength, int maxLength, Callback<const std::string&> onSave, std::string title) {
    pushScreen(ScreenType::InputDialogSmall, InputDialogData{.title = std::move(title),
                                                             .minCharLimit = minLength,
                                                             .maxCharLimit = maxLength,
                                                             .invalidVals = {"err"},
                                                             .onSave = std::move(onSave),
                                                             .inputFieldText = std::move(text)});
}

void askForList(std::string text, Callback<const std::string&> onSave, std::string title) {
    askFor(std::move(text), shortestList, longestList, std::move(onSave), std::move(title));
}

std::vector<int> getNumberList(std::string_view input) {
    std::vector<int> numbers;
    // Order and duplicates are kept, and a piece that does not parse leaves no gap: "7,x,9" gives
    // 7 and 9. Callers that need a certain count must check the size, as empty input gives an
    // empty list.
    for (const std::string& piece : platform::split(input, ','))
        if (const auto number = platform::parseInt(piece))
            numbers.push_back(*number);
    return numbers;
}

} // namespace zentiq
