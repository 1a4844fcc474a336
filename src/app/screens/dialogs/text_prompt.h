#pragma once

#include "app/ui/kit/frames.h"

namespace zentiq {

namespace engine {
class TextField;
} // namespace engine

/// A dialog that asks for one line of text, and refuses what breaks its rules with a message and a shake. Children
/// given to it go between the field and the buttons.
class TextPrompt : public Dialog {
public:
    struct Rules {
        /// In characters, not counting blanks.
        int minCharLimit = 0;
        int maxCharLimit = 0;
        std::vector<std::string> invalidVals;
    };

    TextPrompt(std::function<void(const std::string&)> onAccept, std::function<void()> onCancel);

    Node& content() { return *extras; }

    /// Takes the rules and the starting text from a screen's record, and makes its entrance.
    template <class Record>
    void ask(std::string_view title, std::string_view placeholder, const Record& record) {
        rules = {record.minCharLimit, record.maxCharLimit, record.invalidVals};
        enter(title, placeholder, record.inputFieldText);
    }

private:
    void enter(std::string_view title, std::string_view placeholder, std::string_view text);
    void onBtnOkClick();
    void refuse(std::string_view objection);

    std::function<void(const std::string&)> onAccept;
    Rules rules;
    TextField* inputField = nullptr;
    Label* errorText = nullptr;
    Node* extras = nullptr;
    Task wiggle;
};

} // namespace zentiq
