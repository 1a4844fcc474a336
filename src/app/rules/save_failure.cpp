#include "app/app_manager.h"
#include "app/scene_names.h"
#include "app/screens/dialogs/dialog_data.h"
#include "app/screens/screens_manager.h"
#include "engine/scene/stage.h"
#include "platform/save_file.h"

namespace zentiq {
namespace {

constexpr auto title = "Not saved";
/// The small dialog, so that it can stand over any notice in the large one.
constexpr ScreenType dialog = ScreenType::InfoDialogSmall;

std::string_view cause(StorageFault fault) {
    switch (fault) {
    case StorageFault::DiskFull: return "the device's storage is full";
    case StorageFault::NotWritable: return "the game is not allowed to write its save file";
    case StorageFault::Other: break;
    }
    return "its save file could not be written";
}

std::string message(StorageFault fault) {
    return fmt::format("Your progress cannot be kept: {}. The game keeps trying to save, but what you play until then "
                       "may be lost.",
                       cause(fault));
}

} // namespace

void AppManager::onSaveFailed(StorageFault fault, std::string_view reason) {
    log::always("The game could not be saved: {}", reason);
    if (!std::exchange(saveFailureTold, true))
        untoldSaveFailure = fault;
    tellSaveFailure();
}

bool AppManager::tryStore(const std::function<void()>& write) {
    auto& saveFile = platform::SaveFile::instance();
    if (saveFile.inTransaction()) {
        // Part of a larger action, which lands whole or fails whole where it began.
        try {
            write();
            return true;
        } catch (const StorageError&) {
            saveFile.fail(std::current_exception());
        }
        return false;
    }
    try {
        saveFile.together(write);
        return true;
    } catch (const StorageError& error) {
        onSaveFailed(error.fault, error.what());
    }
    return false;
}

void AppManager::tellSaveFailure() {
    // Next frame, so that the dialog stands over a screen that the tap whose save failed opens after it.
    if (untoldSaveFailure && !tellingSaveFailure.running())
        tellingSaveFailure = after(0, [this] { pushSaveFailure(); });
}

void AppManager::pushSaveFailure() {
    // The splash would take the dialog away with it on its way to Home.
    const ScreensManager* screens = ScreensManager::tryInstance();
    if (!untoldSaveFailure || !screens || stage().sceneName() == SceneNames::splash || screens->isOpen(dialog))
        return;
    log::always("Told the player that progress cannot be saved: {}", cause(*untoldSaveFailure));
    // Held until it is read: a scene that goes meanwhile takes the dialog with it, and the next one shows it again.
    pushScreen(dialog, InfoData{.title = title,
                                .infoText = message(*untoldSaveFailure),
                                .onPop = {this, [this] { untoldSaveFailure.reset(); }}});
}

} // namespace zentiq
