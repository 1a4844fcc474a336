/*
 * Offers tiles that lead to the tuning screens and one that edits the block weights. The weights
 * are text in a feature configuration row: the tile reads the row to fill the prompt, and saving
 * reads it again, replaces that text, stores the row and tells the complexity manager. Without a
 * row, or with empty text in it, the weights tile does nothing.
 */
#include "app/app_manager.h"
#include "app/features_types.h"
#include "app/records/configuration.h"
#include "app/screens/screen.h"
#include "app/storage/database_manager.h"
#include "core/complexity_manager.h"
#include "devtools/developer_screens_data.h"
#include "devtools/prompts.h"
#include "devtools/tool_grid.h"

namespace zentiq {
namespace {

std::optional<FeaturesConfig> weightsRow() {
    const auto row = app().GetFeaturesConfig(FeaturesTypes::PiecesProbabs);
    // Missing and empty weights are treated alike, so callers need to test only the optional.
    return row && !row->tag2.empty() ? row : std::nullopt;
}

// The weights are stored with the configuration; the draw keeps to its built-in tables.
void onPiecesChooseInputPop(const std::string& weights) {
    // The row is fetched anew because time has passed since the prompt opened. Only tag2 is
    // replaced, so the other columns are saved as they stand now.
    if (auto row = weightsRow()) {
        row->tag2 = weights;
        database().SaveFeaturesConfig(*row);
        // Has to follow the save, so that the manager is told once the new row is stored.
        ComplexityManager::instance().updatePiecesProbabs();
    }
}

// Data must be the type that the given screen was registered with. It is named by the caller
// because it cannot be deduced from the arguments, and a fresh empty value is made at each press.
template <class Data>
Tool opener(std::string handler, std::string_view symbol, std::string_view text, ScreenType screen) {
    return {std::move(handler), symbol, text, [screen] { pushScreen(screen, Data{}); }, false};
}

class DeveloperOptionScreen : public Screen<DeveloperOptionScreenData> {
public:
    DeveloperOptionScreen() {
        add(ui::page(closable("OPTIONS"))
                .with(toolGrid({.heading = "TUNE BY HAND", .tint = palette::diamond},
                               {opener<DevDBScreenData>("onBtnDB", "storage", "Database", ScreenType::DevDBScreen),
                                opener<DeveloperSoundScreenData>("onBtnSoundOption", "volume_up", "Sounds",
                                                                 ScreenType::DeveloperSoundScreen),
                                opener<DeveloperVibrationScreenData>("onBtnVibrationOption", "vibration", "Vibration",
                                                                     ScreenType::DeveloperVibrationScreen),
                                {"onBtnProb", "equalizer", "Block weights", [this] { onBtnProb(); }, false}})));
    }

private:
    void onBtnProb() {
        // The present weights are offered for editing, so a small change needs no retyping of the
        // whole list.
        if (const auto row = weightsRow())
            askForList(row->tag2, {this, onPiecesChooseInputPop}, "Prob Values");
    }
};

const bool registered = registerScreen<DeveloperOptionScreen>({.type = ScreenType::DeveloperOptionScreen});

} // namespace
} // namespace zentiq
