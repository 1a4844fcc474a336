/*
 * Registers the four scenes with a stage under the names by which they are loaded.
 */
#include "main/scenes.h"

#include "app/launch/splash_script.h"
#include "app/scene_names.h"
#include "app/ui/home/home_ui_manager.h"
#include "game_screen/game_scene.h"

namespace zentiq {
namespace {

// Gives every scene class a factory of the same type. The stage receives the function, so
// registering a scene does not build it.
template <class T>
std::unique_ptr<Scene> make() {
    return std::make_unique<T>();
}

} // namespace

void addScenes(Stage& stage) {
    stage.addScene(SceneNames::splash, make<SplashScript>);
    stage.addScene(SceneNames::home, make<HomeUIManager>);
    stage.addScene(SceneNames::game, make<GameScene>);
    stage.addScene(SceneNames::empty, make<EmptyScript>);
}

} // namespace zentiq
