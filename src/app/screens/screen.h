#pragma once

#include "app/screens/navigation.h"
#include "app/ui/kit/kit.h"

namespace zentiq {

/// What the screen stack sees of a screen. It fills the canvas.
class IScreen : public Node {
public:
    IScreen();

    virtual void Init(const std::any& data) = 0;
    /// The screen has left the stack, and its timers, tweens, callbacks and subscriptions have ended.
    virtual void CleanUp() = 0;
    virtual void OnBtnBack() = 0;

protected:
    void close() { popScreen(type); }
    /// For a frame whose close button does what the back key does.
    FrameSpec closable(std::string_view title) {
        return {title, [this] { OnBtnBack(); }};
    }
    /// A screen without a transition is kept aside for a moment, unless it brings itself on.
    void showAtOnce() { setX(0); }
    static void logWrongRecord();

private:
    friend class ScreensManager;
    ScreenType type{};
};

/// A screen that is opened with a record of type `Data`. Its constructor builds the nodes and `open` fills them in.
template <class Data>
class Screen : public IScreen {
public:
    void Init(const std::any& record) final {
        const Data* typed = std::any_cast<Data>(&record);
        if (!typed)
            return logWrongRecord();
        data = *typed;
        open();
    }

    void CleanUp() override { data = {}; }

    /// Unless overridden: the click, the record's plain `onPop` if it has one, and closing.
    void OnBtnBack() override {
        playClick();
        if constexpr (requires { data.onPop(); })
            data.onPop();
        close();
    }

protected:
    virtual void open() {}

    Data data;
};

/// How the stack treats one type of screen.
struct PrefabClass {
    ScreenType type{};
    /// Leaves the screen below it visible, and opens by growing instead of sliding in.
    bool isSmallScreen = false;
    bool animationOff = false;
    bool isBannerAdOff = false;
    /// Darkens what a small screen leaves visible.
    bool dimsBehind = true;
    /// Each opening starts from a new object.
    bool destroyIt = true;
    std::unique_ptr<IScreen> (*make)() = nullptr;
};

/// Null for a type that has no screen.
const PrefabClass* findInScreenTable(ScreenType type);
bool addToScreenTable(const PrefabClass& row);

/// Each screen enters itself into the table from its own source file:
///
///     const bool registered = registerScreen<InfoDialog>({.type = ScreenType::InfoDialog, .isSmallScreen = true});
template <class T>
bool registerScreen(PrefabClass row) {
    row.make = []() -> std::unique_ptr<IScreen> { return std::make_unique<T>(); };
    return addToScreenTable(row);
}

} // namespace zentiq
