#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace zentiq::engine {

/// One line of typed text. It has no background of its own. Tapping it gives it the keyboard.
class TextField : public Button {
public:
    explicit TextField(const TextStyle& style = {});

    const std::string& text() const { return label->text(); }
    /// Does not call `onChange`.
    void setText(std::string_view text);
    void setPlaceholder(std::string_view text) { placeholder->setText(text); }
    /// In characters.
    void setMaxLength(int length) { maxLength = length; }
    void focus();

    Callback<const std::string&> onChange;
    /// Enter was pressed, or the keyboard went elsewhere.
    Callback<const std::string&> onEndEdit;

    /// Called by the input.
    void type(std::string_view typed);
    void backspace();
    void setFocused(bool focused);

protected:
    void showPressed(bool) override {}
    void onLayout() override;

private:
    void edit(const std::string& text);

    Label* label = nullptr;
    Label* placeholder = nullptr;
    Node* caret = nullptr;
    int maxLength = 200;
};

} // namespace zentiq::engine
