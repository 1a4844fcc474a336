#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/screen.h"
#include "app/texts.h"
#include "app/ui/kit/indicators.h"

namespace zentiq {
namespace {

constexpr float dotSide = 56;

class Loader : public Screen<LoaderData> {
public:
    Loader() {
        add(ui::panel({.color = palette::panel,
                       .radius = 48,
                       .sheen = 0.04f,
                       .lip = 10,
                       .border = 3,
                       .borderColor = palette::rim,
                       .shadow = 40})
                .column(Gap::large)
                .padding(Gap::huge)
                .with(ui::make<DotsLoaderController>(dotSide).as(dots), ui::label(Texts::loaderTitle, style::heading)));
    }

private:
    void open() override { dots->showLoader(); }

    DotsLoaderController* dots = nullptr;
};

// Without a transition it appears only after a moment, so a quick reply never makes it flash.
const bool registered =
    registerScreen<Loader>({.type = ScreenType::Loader, .isSmallScreen = true, .animationOff = true});

} // namespace
} // namespace zentiq
